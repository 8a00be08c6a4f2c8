#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Where the shell reads its numbered system strings. The data layer installs the lookup once its
// strings are loaded; until then, and for an unknown id, the text is empty.
class SystemStringSource {
public:
    static std::function<std::string(int32_t)>& Lookup() {
        static std::function<std::string(int32_t)> lookup;
        return lookup;
    }
    static std::string Get(int32_t id) { return Lookup() ? Lookup()(id) : std::string(); }
};
