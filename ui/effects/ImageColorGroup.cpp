#include "ui/effects/ImageColorGroup.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/effects/ColorGroupTweens.h"

using namespace engine;

ENGINE_TYPE(ImageColorGroup, "ImageColorGroup") {
    type.Base<Behaviour>().Field("allGraphic", &ImageColorGroup::allGraphic).Field("referenceByManual", &ImageColorGroup::referenceByManual);
}

namespace {
Color Get(const Graphic& g) { return g.color(); }
void Set(Graphic& g, const Color& c) { g.SetColor(c); }
}  // namespace

void ImageColorGroup::Awake() {
    if (!referenceByManual) Reset();
}

void ImageColorGroup::OnDestroy() {
    if (tweenSeq) tweenSeq.Kill(false);
}

void ImageColorGroup::Reset() {
    allGraphic.clear();
    for (Graphic* graphic : gameObject()->GetComponentsInChildren<Graphic>(true)) allGraphic.emplace_back(graphic);
}

void ImageColorGroup::SetColor(Color color) {
    for (Ref<Graphic>& g : allGraphic)
        if (Graphic* live = g.Get()) live->SetColor(color);
}

void ImageColorGroup::SetFade(float a) {
    for (Ref<Graphic>& g : allGraphic)
        if (Graphic* live = g.Get()) {
            Color c = live->color();
            c.a = a;
            live->SetColor(c);
        }
}

Sequence ImageColorGroup::SetColorTween(Color startColor, Color endColor, float duration, std::function<void()> callback) {
    if (tweenSeq) tweenSeq.Kill(false);
    SetColor(startColor);
    return ColorGroupTweens::Run(tweenSeq, allGraphic, Get, Set, [endColor](Color) { return endColor; }, duration, std::move(callback));
}

Sequence ImageColorGroup::SetFadeTween(float alpha, float duration, std::function<void()> callback) {
    return ColorGroupTweens::Run(
        tweenSeq, allGraphic, Get, Set, [alpha](Color c) { return Color(c.r, c.g, c.b, alpha); }, duration, std::move(callback));
}
