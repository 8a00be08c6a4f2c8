#pragma once

#include "engine/object/Ref.h"
#include "engine/runtime/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <vector>

// Sets or tweens the colour or transparency of every UI graphic of a group at once.
class ImageColorGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Graphic>> allGraphic;
    bool referenceByManual = false;

    ImageColorGroup() = default;
    ImageColorGroup(const ImageColorGroup& other) : Behaviour(other), allGraphic(other.allGraphic), referenceByManual(other.referenceByManual) {}

    void Reset();
    void SetColor(engine::Color color);
    void SetFade(float a);
    engine::Sequence SetColorTween(engine::Color startColor, engine::Color endColor, float duration, std::function<void()> callback = {});
    engine::Sequence SetFadeTween(float alpha, float duration, std::function<void()> callback = {});

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence tweenSeq;
};
