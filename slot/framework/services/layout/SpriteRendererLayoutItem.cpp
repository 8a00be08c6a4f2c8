/*
 * Measures a sprite as a layout item and registers its type. The setters call the getters, which
 * measure anew, so `size` is a record that changes only through UpdateSize.
 */
#include "slot/framework/services/layout/SpriteRendererLayoutItem.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

void SpriteRendererLayoutItem::Awake() {
    if (!sp) sp = GetComponent<engine::SpriteRenderer>();
    UpdateSize();
}

// A sprite 200 wide at local scale 0.5 reports 100; without a renderer it reports 0.
float SpriteRendererLayoutItem::GetWidth() { return sp ? sp->size().x * transform()->localScale().x : 0; }

float SpriteRendererLayoutItem::GetHeight() { return sp ? sp->size().y * transform()->localScale().y : 0; }

void SpriteRendererLayoutItem::UpdateSize() { size = engine::Vector2(GetWidth(), GetHeight()); }

}  // namespace Korvane

ENGINE_TYPE(Korvane::SpriteRendererLayoutItem, "Korvane.SpriteRendererLayoutItem") {
    using Korvane::SpriteRendererLayoutItem;
    type.Base<Korvane::ILayoutComponent>()
        .Field("size", &SpriteRendererLayoutItem::size)
        .Field("sp", &SpriteRendererLayoutItem::sp);
}
