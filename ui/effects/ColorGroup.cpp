#include "ui/effects/ColorGroup.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "ui/effects/ColorGroupTweens.h"

using namespace engine;

namespace {

Color Get(const Graphic& g) { return g.color(); }
void Set(Graphic& g, const Color& c) { g.SetColor(c); }
Color Get(const SpriteRenderer& g) { return g.color; }
void Set(SpriteRenderer& g, const Color& c) { g.color = c; }

}  // namespace

template <class T>
void ColorGroup<T>::Awake() {
    if (!referenceByManual) Reset();
}

template <class T>
void ColorGroup<T>::OnDestroy() {
    if (tweenSeq) tweenSeq.Kill(false);
}

template <class T>
void ColorGroup<T>::Reset() {
    std::vector<Ref<T>>& members = Members();
    members.clear();
    for (T* member : gameObject()->template GetComponentsInChildren<T>(true)) members.emplace_back(member);
}

template <class T>
void ColorGroup<T>::SetColor(Color color) {
    for (Ref<T>& member : Members())
        if (T* live = member.Get()) Set(*live, color);
}

template <class T>
void ColorGroup<T>::SetFade(float a) {
    for (Ref<T>& member : Members())
        if (T* live = member.Get()) {
            Color c = Get(*live);
            c.a = a;
            Set(*live, c);
        }
}

template <class T>
Sequence ColorGroup<T>::SetColorTween(Color startColor, Color endColor, float duration,
                                      std::function<void()> callback) {
    if (tweenSeq) tweenSeq.Kill(false);
    SetColor(startColor);
    return ColorGroupTweens::Run(
        tweenSeq, Members(), [](const T& m) { return Get(m); }, [](T& m, const Color& c) { Set(m, c); },
        [endColor](Color) { return endColor; }, duration, std::move(callback));
}

template <class T>
Sequence ColorGroup<T>::SetFadeTween(float alpha, float duration, std::function<void()> callback) {
    return ColorGroupTweens::Run(
        tweenSeq, Members(), [](const T& m) { return Get(m); }, [](T& m, const Color& c) { Set(m, c); },
        [alpha](Color c) { return Color(c.r, c.g, c.b, alpha); }, duration, std::move(callback));
}

template class ColorGroup<Graphic>;
template class ColorGroup<SpriteRenderer>;
