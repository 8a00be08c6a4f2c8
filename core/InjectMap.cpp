#include "core/InjectMap.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

ENGINE_TYPE(InjectMap, "InjectMap") {
    type.Base<ISetting>()
        .Field("bind", &InjectMap::bind)
        .Field("primitive", &InjectMap::primitive)
        .Field("primitiveArray", &InjectMap::primitiveArray);
}

namespace {

template <class Entry, class Same>
void MergeList(std::vector<Entry>& into, const std::vector<Entry>& from, Same same) {
    for (const Entry& entry : from) {
        auto found = std::find_if(into.begin(), into.end(), [&](const Entry& e) { return same(e, entry); });
        if (found != into.end()) {
            *found = entry;
        } else {
            into.push_back(entry);
        }
    }
}

}  // namespace

void InjectMap::MergeFrom(const InjectMap& other) {
    // Copies first: `other` may be this map.
    std::vector<ZentIoC::BindMap> binds = other.bind;
    std::vector<ZentIoC::PrimitiveMap> values = other.primitive;
    std::vector<ZentIoC::PrimitiveArrayMap> lists = other.primitiveArray;
    // A binding replaces the one of its class and scope only: matched by class alone, a class bound
    // under two scopes would lose the first, and nothing could be made for that scope.
    MergeList(bind, binds, [](const auto& a, const auto& b) { return a.bind == b.bind && a.scope == b.scope; });
    MergeList(primitive, values, [](const auto& a, const auto& b) { return a.fieldPath == b.fieldPath; });
    MergeList(primitiveArray, lists, [](const auto& a, const auto& b) { return a.fieldPath == b.fieldPath; });
}
