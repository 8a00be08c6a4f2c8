#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Color.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <vector>

namespace engine {
class Graphic;
class SpriteRenderer;
}  // namespace engine

// Sets or tweens the colour or transparency of every member T of a group at once. The members are
// the T below the object, collected at creation unless the scene lists them (referenceByManual).
template <class T>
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
    // The scene's list of members.
    virtual std::vector<engine::Ref<T>>& Members() = 0;

private:
    engine::Sequence tweenSeq;
};

extern template class ColorGroup<engine::Graphic>;
extern template class ColorGroup<engine::SpriteRenderer>;
