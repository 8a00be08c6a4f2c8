#pragma once

#include "engine/object/Object.h"
#include "engine/reflect/Any.h"
#include "engine/runtime/OrderedMap.h"

#include <string>
#include <typeindex>
#include <unordered_map>

namespace Korvane::Bingo::Client {

// Keeps the underscore fields of scene components across a reload of the bingo scene, in memory
// for the run. Fields are those the component's type registers; one entry per exact type.
class Model1 {
public:
    static Model1& Instance();

    // Records every registered field of the component whose name begins with "_".
    void Save(const engine::Object& controller);
    // Writes back what was recorded for the component's type; a value that no longer fits the
    // field ends the load with the error, the fields written before it keep their new values.
    void Load(engine::Object& controller) const;

    bool Has(std::type_index type) const { return dictionary.count(type) != 0; }

private:
    std::unordered_map<std::type_index, engine::OrderedMap<std::string, engine::Any>> dictionary;
};

}  // namespace Korvane::Bingo::Client
