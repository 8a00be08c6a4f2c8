#include "ui/effects/SpriteColorGroup.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/effects/ColorGroupTweens.h"

using namespace engine;

ENGINE_TYPE(SpriteColorGroup, "SpriteColorGroup") {
    type.Base<Behaviour>().Field("allRenderers", &SpriteColorGroup::allRenderers).Field("referenceByManual", &SpriteColorGroup::referenceByManual);
}

namespace {
Color Get(const SpriteRenderer& g) { return g.color; }
void Set(SpriteRenderer& g, const Color& c) { g.color = c; }
}  // namespace

void SpriteColorGroup::Awake() {
    if (!referenceByManual) Reset();
}

void SpriteColorGroup::OnDestroy() {
    if (tweenSeq) tweenSeq.Kill(false);
}

void SpriteColorGroup::Reset() {
    allRenderers.clear();
    for (SpriteRenderer* graphic : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) allRenderers.emplace_back(graphic);
}

void SpriteColorGroup::SetColor(Color color) {
    for (Ref<SpriteRenderer>& g : allRenderers)
        if (SpriteRenderer* live = g.Get()) live->color = color;
}

void SpriteColorGroup::SetFade(float a) {
    for (Ref<SpriteRenderer>& g : allRenderers)
        if (SpriteRenderer* live = g.Get()) live->color.a = a;
}

Sequence SpriteColorGroup::SetColorTween(Color startColor, Color endColor, float duration, std::function<void()> callback) {
    if (tweenSeq) tweenSeq.Kill(false);
    SetColor(startColor);
    return ColorGroupTweens::Run(tweenSeq, allRenderers, Get, Set, [endColor](Color) { return endColor; }, duration, std::move(callback));
}

Sequence SpriteColorGroup::SetFadeTween(float alpha, float duration, std::function<void()> callback) {
    return ColorGroupTweens::Run(
        tweenSeq, allRenderers, Get, Set, [alpha](Color c) { return Color(c.r, c.g, c.b, alpha); }, duration, std::move(callback));
}
