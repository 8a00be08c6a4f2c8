#pragma once

#include "engine/object/Object.h"
#include "engine/reflect/Any.h"
#include "engine/runtime/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace Korvane::Bingo::Client {

// Keeps the underscore fields of scene components across a reload of the bingo scene, in memory
// for the run. Fields are those the component's type registers; one entry per exact type and
// title, so a title's meters never open with another title's figures. A component's title is that
// of the game controller above it when it loads (none where there is none).
class Model1 {
public:
    static Model1& Instance();

    // Records every registered field of the component whose name begins with "_".
    void Save(const engine::Object& controller);
    // Writes back what was recorded for the component's type; a value that no longer fits the
    // field ends the load with the error, the fields written before it keep their new values.
    void Load(engine::Object& controller);

    // Whether the title (-1: none) has a saved entry for the type.
    bool Has(std::type_index type, int32_t title = -1) const { return dictionary.count({title, type}) != 0; }

private:
    using Key = std::pair<int32_t, std::type_index>;
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return std::hash<std::type_index>()(key.second) * 31 + std::hash<int32_t>()(key.first);
        }
    };
    static int32_t TitleAbove(const engine::Object& controller);

    std::unordered_map<Key, engine::OrderedMap<std::string, engine::Any>, KeyHash> dictionary;
    // The title each loaded component found above it, for its save: the scene may be torn down
    // around it by then.
    std::unordered_map<const engine::Object*, int32_t> titleOf_;
};

}  // namespace Korvane::Bingo::Client
