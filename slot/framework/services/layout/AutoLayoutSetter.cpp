/*
 * Places layout items along one axis by their share of the total size. UpdateLayout starts a
 * coroutine that waits for the end of the frame, then gathers the items afresh and positions them.
 */
#include "slot/framework/services/layout/AutoLayoutSetter.h"

#include "core/Waiter.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Korvane {

void AutoLayoutSetter::UpdateLayout() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(DoLayout());
}

engine::Coroutine AutoLayoutSetter::DoLayout() {
    co_yield Waiter::endOffFrame;
    Layout();
}

void AutoLayoutSetter::GetAllObject() {
    layoutObjects = CollectLayoutItems(*gameObject());
    if (includeGrandChildren) return;
    engine::Transform* self = transform();
    // Keeps direct children only; an item on the setter's own object goes too, as its parent is
    // not itself.
    std::erase_if(layoutObjects,
                  [self](const engine::Ref<ILayoutComponent>& item) { return item->transform()->parent() != self; });
}

void AutoLayoutSetter::Layout() {
    GetAllObject();
    const bool horizontal = direction == Direction::Horizontal;
    auto sizeOf = [horizontal](ILayoutComponent* item) { return horizontal ? item->GetWidth() : item->GetHeight(); };
    const engine::Vector3 start =
        horizontal ? engine::Vector3(edgePosition.x, 0, 0) : engine::Vector3(0, edgePosition.x, 0);
    const engine::Vector3 end =
        horizontal ? engine::Vector3(edgePosition.y, 0, 0) : engine::Vector3(0, edgePosition.y, 0);
    float total = 0;
    // The total must be known before the first item is placed, hence two passes over the items.
    for (ILayoutComponent* item : LiveLayoutItems(layoutObjects)) total += sizeOf(item);
    float running = 0;
    for (ILayoutComponent* item : LiveLayoutItems(layoutObjects)) {
        const float size = sizeOf(item);
        // Half the size before placing and half after puts the centre in the middle of the share.
        // With edges 0 and 800 and sizes 100 and 300, t is 50/400 and 250/400, giving positions
        // 100 and 500.
        running += size / 2;
        // With nothing to share, every item stays at the start.
        const float t = total > 0 ? running / total : 0;
        // Sets the other two coordinates to 0.
        item->transform()->SetLocalPosition(start + (end - start) * t);
        running += size / 2;
    }
}

}  // namespace Korvane

ENGINE_ENUM(Korvane::AutoLayoutSetter::Direction, "Korvane.AutoLayoutSetter.Direction",
            {{0, "Vertical"}, {1, "Horizontal"}});
ENGINE_TYPE(Korvane::AutoLayoutSetter, "Korvane.AutoLayoutSetter") {
    using Korvane::AutoLayoutSetter;
    type.Base<engine::Behaviour>()
        .Field("includeGrandChildren", &AutoLayoutSetter::includeGrandChildren)
        .Field("autoUpdate", &AutoLayoutSetter::autoUpdate)
        .Field("edgePosition", &AutoLayoutSetter::edgePosition)
        .Field("direction", &AutoLayoutSetter::direction)
        .Method("UpdateLayout", &AutoLayoutSetter::UpdateLayout);
}
