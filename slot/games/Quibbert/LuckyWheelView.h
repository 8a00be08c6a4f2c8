/*
 * Declares the wheel's view: the parts and spin lists it is set up with, the values of the current
 * run, and the private steps that WheelEnter sets going. The outcome is fixed before the spin by
 * the stop and symbol passed in; chance picks only the curve, duration and rounds that lead there.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Korvane {

class SoundService;

}  // namespace Korvane

namespace Korvane::Slot::Quibbert {

// Only declared here, because the mediator's header includes this one and including it back would
// make a cycle.
class LuckyWheelMediator;

// The lucky wheel: six segments, a spin by a value tween to the stop segment, and the chosen seven.
class LuckyWheelView : public engine::Behaviour, public IView {
public:
    // Six of these make the full 360 degrees, so the value has to follow the number of segments.
    static constexpr float SEGMENT_DEGREES = 60.0f;

    std::shared_ptr<LuckyWheelMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;    // injected
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::SpriteRenderer>> rotationItems;
    int32_t plusRollingCount = 7;
    engine::Ref<engine::GameObject> rollingRoot;
    // Entry i of the curves, durations and rounds together describes one spin; the plus lists pair
    // up in the same way.
    std::vector<engine::AnimationCurve> spinCurves;
    std::vector<float> spinDuration;
    std::vector<int32_t> spinRounds;
    std::vector<engine::AnimationCurve> spinCurves_plus;
    std::vector<float> spinDuration_plus;
    std::vector<int32_t> spinRounds_plus;
    engine::Ref<engine::GameObject> bingoRoot;
    engine::Ref<engine::SpriteRenderer> bingoMask;
    engine::Ref<engine::GameObject> bingoParticle;
    engine::Ref<engine::SpriteRenderer> bingoSR;
    engine::Ref<engine::SpriteRenderer> bingo7SR;
    engine::Ref<engine::GameObject> lightSweepA;
    engine::Ref<engine::GameObject> lightSweepB;
    std::vector<std::shared_ptr<engine::Sprite>> bingoMaskSprites;
    // Indexed by the symbol id itself, so id 1 takes the second sprite; bingoMaskSprites is
    // indexed by layout values.
    std::vector<std::shared_ptr<engine::Sprite>> wheelSevenSprite;
    float beforeWheelEnter = 0.5f;
    float beforeStartRolling = 0.5f;
    float afterRollingComplete = 1.0f;
    float afterRollingComplete_nothing = 0.5f;
    float afterHideWheel = 0.5f;

    int32_t changeSymbolId = 0;
    int32_t targetIndex = 0;
    int32_t segmentValue = -1;  // the stop segment's value once the wheel rests

    LuckyWheelView() = default;
    LuckyWheelView(const LuckyWheelView&) = default;

    // The angle the wheel comes to rest at for `rounds` whole turns and stop segment `target`.
    static float FinalAngle(int32_t rounds, int32_t target) {
        // Three rounds and stop 2 give -(1080 + 120 + 360) = -1560: four full turns and 120
        // degrees. The added 360 ensures a full turn even for zero rounds.
        return -(360.0f * rounds + SEGMENT_DEGREES * target + 360.0f);
    }

    void WheelEnter(const std::vector<int32_t>& layout, int32_t stop, int32_t changeSymbol, int32_t sevens);
    void ChangeToDefault();
    float angle() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Spin(int32_t rounds, float duration, const engine::AnimationCurve* curve);
    void OnRollingComplete();
    void Later(float seconds, std::function<void()> step);
    void PlayLayer(const char* state, int32_t layer);
    void Broadcast(const char* name);
    // A copy of the layout, so the stop's value can be read after the spin without relying on the
    // caller's list.
    std::vector<int32_t> layout_;
    float angle_ = 0;
    // Handles of delayed calls and spin tweens, kept until OnDisable kills and clears them.
    std::vector<engine::Tween> steps_;
};

}  // namespace Korvane::Slot::Quibbert
