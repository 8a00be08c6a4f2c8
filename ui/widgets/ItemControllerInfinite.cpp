/*
 * Stores each announced index unchanged, negative ones included, in the ScrollItem under the
 * announced object. Setup has to run first, because it adds the listener through which the list
 * reaches OnUpdateItem.
 */
#include "ui/widgets/ItemControllerInfinite.h"

#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

ENGINE_TYPE(ItemControllerInfinite, "ItemControllerInfinite") { type.Base<UIBehaviour>(); }

void ItemControllerInfinite::OnPostSetupItems() {
    if (auto* list = GetComponent<InfiniteScroll>())
        list->onUpdateItem.AddListener(
            InfiniteScroll::OnItemPositionChange::Listener(WeakBind(this, &ItemControllerInfinite::OnUpdateItem)));
    // A list without ends cannot be held to the size of its content.
    if (auto* scroll = GetComponentInParent<ScrollRect>())
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
}

// A null object, or one without a ScrollItem, is passed over silently.
void ItemControllerInfinite::OnUpdateItem(int32_t itemCount, GameObject* obj) {
    if (ScrollItem* item = obj ? obj->GetComponentInChildren<ScrollItem>() : nullptr) item->UpdateItem(itemCount);
}
