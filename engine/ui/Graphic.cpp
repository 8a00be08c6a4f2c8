/*
 * Finds the canvas a graphic belongs to and works out its visible colour from its own colour, a
 * separate fade tint and the canvas groups' alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// The nearest enabled canvas wins, starting on the graphic's own object; a disabled one is passed
// over and the search goes on upwards.
Canvas* Graphic::canvas() const {
    for (const Transform* at = transform(); at; at = at->parent())
        for (Canvas* c : at->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    (void)duration;
    (void)ignoreTimeScale;
    // Without useAlpha the tint keeps its present alpha.
    crossFadeColor_ = useAlpha ? target : Color(target.r, target.g, target.b, crossFadeColor_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    (void)duration;
    (void)ignoreTimeScale;
    crossFadeColor_.a = alpha;
}

bool Graphic::Raycast(Vector2 point) const {
    (void)point;
    return IsActive();
}

Color Graphic::visibleColor() const {
    Color c = color_ * crossFadeColor_;
    // Group alpha multiplies on top: 0.5 after the tint and 0.5 from the groups give 0.25, while
    // color_ stays untouched.
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

}  // namespace engine

ENGINE_TYPE(engine::Graphic, "engine.Graphic") {
    using G = engine::Graphic;
    type.Base<engine::UIBehaviour>()
        .Property("color", &G::color, &G::SetColor)
        .Property("raycastTarget", &G::raycastTarget, &G::SetRaycastTarget)
        .Property("material", &G::material, &G::SetMaterial);
}
ENGINE_TYPE(engine::MaskableGraphic, "engine.MaskableGraphic") {
    using G = engine::MaskableGraphic;
    type.Base<engine::Graphic>().Property("maskable", &G::maskable, &G::SetMaskable);
}
