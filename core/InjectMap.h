#pragma once

#include "core/BindMap.h"
#include "core/ISetting.h"

#include <vector>

// A binding map: bindings, values and value lists. Every lookup takes the first matching entry.
class InjectMap : public ISetting {
public:
    std::vector<ZentIoC::BindMap> bind;
    std::vector<ZentIoC::PrimitiveMap> primitive;
    std::vector<ZentIoC::PrimitiveArrayMap> primitiveArray;

    // Folds `other` into this map: each entry of `other` replaces the first entry here with the same
    // key (bind and scope for bindings, fieldPath for values and value lists), or is appended.
    void MergeFrom(const InjectMap& other);
};
