#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Color.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <tuple>
#include <vector>

namespace engine {
class Graphic;
class SpriteRenderer;
class Text;
class TextMesh;
}  // namespace engine

// Sets or tweens the colour or transparency of every member of a group at once; the members are
// the components of the kinds T below the object, collected at creation unless the scene lists
// them (referenceByManual). Plain text meshes take a colour or a fade but no tween.
template <class... T>
class ColorGroup : public engine::Behaviour {
public:
    bool referenceByManual = false;

    void Reset();
    void SetColor(engine::Color color);
    void SetFade(float a);
    engine::Sequence SetColorTween(engine::Color startColor, engine::Color endColor, float duration,
                                   std::function<void()> callback = {});
    engine::Sequence SetFadeTween(float alpha, float duration, std::function<void()> callback = {});

protected:
    ColorGroup() = default;
    ColorGroup(const ColorGroup& other) : Behaviour(other), referenceByManual(other.referenceByManual) {}

    void Awake() override;
    void OnDestroy() override;
    // The scene's lists of members, one per kind.
    virtual std::tuple<std::vector<engine::Ref<T>>&...> Members() = 0;

private:
    engine::Sequence tweenSeq;
};

extern template class ColorGroup<engine::Graphic>;
extern template class ColorGroup<engine::SpriteRenderer, engine::Text, engine::TextMesh>;
