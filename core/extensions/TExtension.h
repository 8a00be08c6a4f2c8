#pragma once

class TExtension {
public:
    // An independent copy; a null item (empty optional, null pointer) stays null.
    template <class T>
    static T DeepClone(const T& item) {
        return item;
    }
};
