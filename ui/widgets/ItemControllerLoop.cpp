/*
 * Folds the unbounded index the list announces into the range from 0 to the item count, then
 * stores it in the item. Setup takes effect once per controller.
 */
#include "ui/widgets/ItemControllerLoop.h"

#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

ENGINE_TYPE(ItemControllerLoop, "ItemControllerLoop") { type.Base<UIBehaviour>(); }

void ItemControllerLoop::OnPostSetupItems() {
    // A second pass would add the listener again, and each announcement would be handled twice.
    if (isSetuped) return;
    if (auto* list = GetComponent<InfiniteScroll>())
        list->onUpdateItem.AddListener(
            InfiniteScroll::OnItemPositionChange::Listener(WeakBind(this, &ItemControllerLoop::OnUpdateItem)));
    // A loop has no ends to be held to.
    if (auto* scroll = GetComponentInParent<ScrollRect>())
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    isSetuped = true;
}

void ItemControllerLoop::OnUpdateItem(int32_t itemCount, GameObject* obj) {
    const auto* list = GetComponent<InfiniteScroll>();
    ScrollItem* item = obj ? obj->GetComponentInChildren<ScrollItem>() : nullptr;
    if (!list || !item) return;
    const int32_t count = static_cast<int32_t>(list->items().size());
    if (count <= 0) return;
    // In C++ the remainder keeps the sign of the index, hence the added count: with 9 items, -1
    // becomes 8 and 9 becomes 0.
    item->UpdateItem(((itemCount % count) + count) % count);
}
