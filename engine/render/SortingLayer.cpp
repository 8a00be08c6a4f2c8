/*
 * Keeps one table of layer names in drawing order plus the id given to each name. A layer's value
 * is its position relative to "Default", computed on lookup, so reordering changes values but not
 * ids.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

struct LayerTable {
    std::vector<std::string> order{"Default"};
    // Also keeps names dropped from the order, so that a layer which returns gets its old id.
    std::map<std::string, int32_t, std::less<>> ids{{"Default", 0}};
    int32_t nextId = 1;

    int32_t IndexOf(std::string_view name) const {
        auto it = std::find(order.begin(), order.end(), name);
        return it == order.end() ? -1 : static_cast<int32_t>(it - order.begin());
    }
    int32_t DefaultIndex() const { return IndexOf("Default"); }
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& namesInOrder) {
    LayerTable& table = Table();
    table.order.clear();
    // A repeated name counts at its first place only.
    for (const std::string& name : namesInOrder)
        if (table.IndexOf(name) < 0) table.order.push_back(name);
    if (table.IndexOf("Default") < 0) table.order.insert(table.order.begin(), "Default");
    // With Back, Default, Front on a fresh table, Back gets id 1 and Front id 2, while their
    // values are -1 and 1.
    for (const std::string& name : table.order)
        if (!table.ids.contains(name)) table.ids.emplace(name, table.nextId++);
}

std::vector<SortingLayer> SortingLayer::layers() {
    const LayerTable& table = Table();
    std::vector<SortingLayer> all;
    for (size_t i = 0; i < table.order.size(); ++i) {
        const std::string& name = table.order[i];
        all.push_back(SortingLayer(table.ids.at(name), name, static_cast<int32_t>(i) - table.DefaultIndex()));
    }
    return all;
}

int32_t SortingLayer::NameToID(std::string_view name) {
    const LayerTable& table = Table();
    // The order decides, not the id map: a dropped name still has an id there but must read as 0.
    if (table.IndexOf(name) < 0) return 0;
    return table.ids.find(name)->second;
}

std::string SortingLayer::IDToName(int32_t id) {
    for (const std::string& name : Table().order)
        if (Table().ids.at(name) == id) return name;
    return "Default";
}

bool SortingLayer::IsValid(int32_t id) {
    for (const std::string& name : Table().order)
        if (Table().ids.at(name) == id) return true;
    return false;
}

int32_t SortingLayer::GetLayerValueFromID(int32_t id) { return GetLayerValueFromName(IDToName(id)); }

// An unknown name gives 0 and so sorts together with "Default".
int32_t SortingLayer::GetLayerValueFromName(std::string_view name) {
    const LayerTable& table = Table();
    const int32_t index = table.IndexOf(name);
    return index < 0 ? 0 : index - table.DefaultIndex();
}

// Ids start over too, so the same name may get another id afterwards.
void SortingLayer::Reset() { Table() = LayerTable{}; }

}  // namespace engine
