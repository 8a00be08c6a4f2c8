#pragma once

#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

// The big wheel's spin: the animator turns it and stops it on the segment and multiplier the
// server chose; the wheel's own labels show that multiplier.
class BigWheelAnim : public engine::Behaviour {
public:
    // A normal spin starts its stop phase this long after it began; a skip jumps after the short wait.
    static constexpr float RollEndDelay = 6.0f;
    static constexpr float SkipDelay = 0.1f;

    engine::Ref<engine::Animator> animator;
    int32_t scorePos = -1;
    int32_t multiplePos = -1;
    engine::CoroutineHandle wheelCorountine;
    std::vector<engine::Ref<engine::Text>> labMultipleText;  // four labels

    BigWheelAnim() = default;
    BigWheelAnim(const BigWheelAnim& other)
        : Behaviour(other), animator(other.animator), labMultipleText(other.labMultipleText) {}

    void SetWheelEndPos(int32_t index) { scorePos = index; }
    void SetWheelMultiplePos(int32_t index, int32_t multiple);
    void OnPlayWheel();
    void OnSkipWheel();
    void ResetWheelAnim();
    void PlayRolling();
    void PlayRollEnd();
    void PlaySkipRolling();

private:
    void StopWheel();
    // The animator's parameters only once it has a controller that names them.
    engine::Animator* Live() const;
};
