/*
 * Sizes the content to fit the entries at setup, then shows or hides each announced item by its
 * index. The list must sit on the same object, since without it setup ends before it adds a
 * listener or touches the content.
 */
#include "ui/widgets/ItemControllerLimited.h"

#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

ENGINE_TYPE(ItemControllerLimited, "ItemControllerLimited") {
    type.Base<UIBehaviour>().Field("max", &ItemControllerLimited::max);
}

void ItemControllerLimited::OnPostSetupItems() {
    infiniteScroll = GetComponent<InfiniteScroll>();
    InfiniteScroll* list = infiniteScroll.Get();
    if (!list) return;
    list->onUpdateItem.AddListener(
        InfiniteScroll::OnItemPositionChange::Listener(WeakBind(this, &ItemControllerLimited::OnUpdateItem)));
    // The content ends with the last entry, so the scroll view stops there.
    if (RectTransform* content = rectTransform()) {
        Vector2 size = content->sizeDelta();
        // With max 30 and an item scale of 100 the length is 3000; the other axis keeps its size.
        const float length = list->ItemScale() * static_cast<float>(max);
        if (list->direction == InfiniteScroll::Direction::Vertical)
            size.y = length;
        else
            size.x = length;
        content->SetSizeDelta(size);
    }
}

void ItemControllerLimited::OnUpdateItem(int32_t itemCount, GameObject* obj) {
    if (!obj) return;
    const bool inList = itemCount >= 0 && itemCount < max;
    obj->SetActive(inList);
    // A hidden item keeps its previous index.
    if (!inList) return;
    if (ScrollItem* item = obj->GetComponentInChildren<ScrollItem>()) item->UpdateItem(itemCount);
}
