/*
 * Holds the colour list and timings beside the running state: the index, the image, the timer and
 * the current tween.
 */
#pragma once

#include "core/timer/TimerEx.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

// Cycles an image's colour through a list, passing through white, every `nextDuration` seconds.
class AdLineChangeColor : public engine::Behaviour {
public:
    std::vector<engine::Color> colors;
    float nextDuration = 5;
    float colorDuration = 1;
    // Entry of `colors` last chosen as a target; it moves on before each change.
    int32_t colorIndex = 0;

    AdLineChangeColor() = default;
    // Copies the settings only. The index restarts at 0, and the image, timer and tween stay
    // empty, so destroying one object does not stop the other's animation.
    AdLineChangeColor(const AdLineChangeColor& other)
        : Behaviour(other),
          colors(other.colors),
          nextDuration(other.nextDuration),
          colorDuration(other.colorDuration) {}

    void TransformColor();
    void TransformtTargetColor();
    void SwitchColor();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartTimer();
    void ColorTo(engine::Color target, float seconds, std::function<void()> done);
    engine::Ref<engine::Image> line;
    std::shared_ptr<TimerEx::ITimer> timer_;
    engine::Tween tween_;
};
