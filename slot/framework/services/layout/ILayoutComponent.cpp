/*
 * Gathers layout items for the setters and filters out those destroyed since.
 */
#include "slot/framework/services/layout/ILayoutComponent.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

std::vector<engine::Ref<ILayoutComponent>> CollectLayoutItems(engine::GameObject& root) {
    std::vector<engine::Ref<ILayoutComponent>> items;
    // The false argument leaves out inactive objects, so hidden items take no space in a layout.
    for (ILayoutComponent* item : root.GetComponentsInChildren<ILayoutComponent>(false)) items.emplace_back(item);
    return items;
}

// Returns raw pointers for immediate use; keep the Refs, not this list, across frames.
std::vector<ILayoutComponent*> LiveLayoutItems(const std::vector<engine::Ref<ILayoutComponent>>& items) {
    std::vector<ILayoutComponent*> live;
    for (const auto& item : items)
        if (ILayoutComponent* component = item.Get()) live.push_back(component);
    return live;
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::ILayoutComponent, "Korvane.ILayoutComponent") { type.Base<engine::Behaviour>(); }
