#pragma once

#include <memory>
#include <vector>

namespace slotmath {

// One address per type, the same in every library of the program: how a mechanic's struct is found
// among those of other mechanics.
template <class T>
const void* MechanicKey() {
    static const char key = 0;
    return &key;
}

// The parsed parameters of mechanics that keep their parameter struct in their own file, found by
// its type. Filled while the math file is read, const after: copies of a title's math share them.
class MechanicParameters {
public:
    // A new struct of `Parameters`, default-initialised, for the mechanic's parser to fill.
    template <class Parameters>
    Parameters& Add() {
        auto parameters = std::make_shared<Parameters>();
        Parameters& added = *parameters;
        entries_.push_back({MechanicKey<Parameters>(), std::move(parameters)});
        return added;
    }
    // The title's `Parameters`, or null when its math does not hold the mechanic.
    template <class Parameters>
    const Parameters* Find() const {
        for (const Entry& entry : entries_)
            if (entry.key == MechanicKey<Parameters>()) return static_cast<const Parameters*>(entry.value.get());
        return nullptr;
    }

private:
    struct Entry {
        const void* key;
        std::shared_ptr<const void> value;
    };
    std::vector<Entry> entries_;
};

}  // namespace slotmath
