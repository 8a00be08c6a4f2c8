#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ZentIoC {

// One binding: requests for class `bind` under `scope` create class `to`.
struct BindMap {
    std::string bind;
    std::string to;
    std::string scope;
    std::string note;
};

// One value: `fieldPath` is the class full name, a point and the field name.
struct PrimitiveMap {
    std::string fieldPath;
    std::string fieldValue;
    std::string note;
};

// One value list; an entry may have no list at all.
struct PrimitiveArrayMap {
    std::string fieldPath;
    std::optional<std::vector<std::string>> fieldValue;
    std::string note;
};

}  // namespace ZentIoC
