/*
 * Plays the wheel as a chain of timed steps: WheelEnter dresses the segments, the wheel appears,
 * Spin turns it to its stop, OnRollingComplete shows the result, and after the exit the mediator
 * is told to go on. Each step schedules the next, and the handles share steps_, which OnDisable
 * kills. With the default delays a run takes 2.5 seconds plus the spin when a symbol is chosen,
 * and 2 seconds plus the spin when changeSymbolId is 0.
 */
#include "slot/games/Quibbert/LuckyWheelView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Quibbert/FeatureEvent.h"
#include "slot/games/Quibbert/LuckyWheelMediator.h"

#include <vector>

namespace Korvane::Slot::Quibbert {

// Fills in the mediator and sound service that OnEnable and the later steps use.
void LuckyWheelView::Awake() { Injector::Inject(this); }

void LuckyWheelView::OnEnable() {
    if (mediator) mediator->Register(this);
}

// The steps capture this as a raw pointer, so they must not outlive the enabled view.
void LuckyWheelView::OnDisable() {
    for (engine::Tween& step : steps_)
        if (step) step.Kill();
    steps_.clear();
    if (mediator) mediator->Deregister(this);
}

void LuckyWheelView::Broadcast(const char* name) {
    if (mediator && mediator->listener) mediator->listener->Broadcast(name);
}

float LuckyWheelView::angle() const { return angle_; }

void LuckyWheelView::Later(float seconds, std::function<void()> step) {
    steps_.push_back(engine::Tweens::DelayedCall(seconds, std::move(step)));
}

// Layer 0 carries the wheel's own states and layer 1 the bulbs, so the two play side by side;
// without a controller nothing is played.
void LuckyWheelView::PlayLayer(const char* state, int32_t layer) {
    if (animator && animator->runtimeAnimatorController()) animator->Play(state, layer, 0);
}

void LuckyWheelView::WheelEnter(const std::vector<int32_t>& layout, int32_t stop, int32_t changeSymbol,
                                int32_t sevens) {
    changeSymbolId = changeSymbol;
    layout_ = layout;
    segmentValue = -1;
    // An index outside the list gives a null sprite instead of a read past the end.
    const auto spriteOf = [](const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int32_t i) {
        return i >= 0 && static_cast<size_t>(i) < sprites.size() ? sprites[static_cast<size_t>(i)] : nullptr;
    };
    // Stops at the shorter list: with six items and a layout of four, the last two items keep the
    // sprites they had.
    for (size_t k = 0; k < rotationItems.size() && k < layout.size(); ++k)
        if (rotationItems[k]) rotationItems[k]->SetSprite(spriteOf(bingoMaskSprites, layout[k]));
    if (bingo7SR) bingo7SR->SetSprite(spriteOf(wheelSevenSprite, changeSymbolId));
    targetIndex = stop;
    // The stored angle and the root go back to zero together, because FinalAngle is measured from
    // an unturned wheel.
    angle_ = 0;
    if (rollingRoot) rollingRoot->transform()->SetLocalEulerAngles({0, 0, 0});
    if (soundService) soundService->PlayFX("Sound_Free_WheelShowUp");
    Later(beforeWheelEnter, [this, sevens] {
        PlayLayer("Free_WheelEnter", 0);
        PlayLayer("Free_WheelBulbIdle", 1);
        Broadcast(FeatureEvent::REQUEST_SHOW_WHEELENTER_BACKGROUND);
        Later(beforeStartRolling, [this, sevens] {
            // With the default plusRollingCount of 7, six sevens spin by the normal lists and
            // seven by the plus lists.
            const bool plus = sevens >= plusRollingCount;
            const auto& curves = plus ? spinCurves_plus : spinCurves;
            const auto& durations = plus ? spinDuration_plus : spinDuration;
            const auto& rounds = plus ? spinRounds_plus : spinRounds;
            // One random index serves all three lists, so the shortest sets the limit: 3 curves, 2
            // durations and 3 rounds leave two sets to draw from.
            const size_t sets = std::min({curves.size(), durations.size(), rounds.size()});
            // With no full set the zero duration puts the wheel on its stop at once, and the chain
            // still runs to its end.
            if (sets == 0) return Spin(0, 0, nullptr);
            const auto i = static_cast<size_t>(engine::Random::Global().Next(static_cast<int32_t>(sets)));
            Spin(rounds[i], durations[i], &curves[i]);
        });
    });
}

void LuckyWheelView::Spin(int32_t rounds, float duration, const engine::AnimationCurve* curve) {
    PlayLayer("Free_WheelBulbSpin", 1);
    if (soundService) soundService->PlayFX("Sound_Free_WheelSpinning");
    const float final = FinalAngle(rounds, targetIndex);
    // The curve scales the whole turn, so it has to reach 1 at t = 1 for the wheel to rest on its
    // stop; without a curve the turn is even. The pointer leads into this view's own curve lists,
    // which must not change during a spin.
    const auto turn = [this, final, curve](float t) {
        angle_ = final * (curve ? curve->Evaluate(t) : t);
        if (rollingRoot) rollingRoot->transform()->SetLocalEulerAngles({0, 0, angle_});
    };
    if (duration <= 0) {
        turn(1.0f);
        return OnRollingComplete();
    }
    // The curve shapes the turn; the tween itself runs evenly.
    steps_.push_back(engine::Tweens::Value(0.0f, 1.0f, duration, turn).SetEase(engine::Ease::Linear).OnComplete([this] {
        OnRollingComplete();
    }));
}

void LuckyWheelView::OnRollingComplete() {
    // A layout of {3, 0, 2, 1} with stop 2 gives the value 2, which then picks the sprite; a stop
    // outside the layout leaves -1 and so a null sprite.
    if (targetIndex >= 0 && static_cast<size_t>(targetIndex) < layout_.size())
        segmentValue = layout_[static_cast<size_t>(targetIndex)];
    // With 0 there is no chosen symbol to show, so the wheel just rests for the shorter wait and
    // leaves.
    if (changeSymbolId != 0) {
        if (bingoParticle) bingoParticle->SetActive(true);
        if (bingo7SR) bingo7SR->gameObject()->SetActive(true);
        if (lightSweepA) lightSweepA->SetActive(true);
        if (lightSweepB) lightSweepB->SetActive(true);
        const auto sprite = segmentValue >= 0 && static_cast<size_t>(segmentValue) < bingoMaskSprites.size()
                                ? bingoMaskSprites[static_cast<size_t>(segmentValue)]
                                : nullptr;
        if (bingoSR) bingoSR->SetSprite(sprite);
        if (bingoMask) bingoMask->SetSprite(sprite);
        if (bingoRoot) bingoRoot->SetActive(true);
        PlayLayer("Free_Wheel_Selected", 0);
        PlayLayer("Free_WheelBulbIdle", 1);
        Broadcast(FeatureEvent::REQUEST_SHOW_COLOR_SEVEN_BACKGROUND);
    }
    if (soundService) soundService->PlayFX("Sound_Free_WheelLockM" + std::to_string(changeSymbolId));
    Later(changeSymbolId != 0 ? afterRollingComplete : afterRollingComplete_nothing, [this] {
        if (soundService) soundService->PlayFX("Sound_Free_WheelBack");
        PlayLayer("Free_WheelExit", 0);
        // Only the particle and the sweeps go off here; the bingo root and the seven stay on until
        // ChangeToDefault.
        if (bingoParticle) bingoParticle->SetActive(false);
        if (lightSweepA) lightSweepA->SetActive(false);
        if (lightSweepB) lightSweepB->SetActive(false);
        Later(afterHideWheel, [this] {
            if (mediator) mediator->AfterHideWheel();
        });
    });
}

void LuckyWheelView::ChangeToDefault() {
    if (bingo7SR) bingo7SR->gameObject()->SetActive(false);
    if (bingoRoot) bingoRoot->SetActive(false);
    // The animator is put back only from the exit state, so a wheel that is entering or spinning
    // is not cut short.
    if (animator && animator->runtimeAnimatorController() &&
        animator->GetCurrentAnimatorStateInfo(0).IsName("Free_WheelExit"))
        animator->Play("Free_WheelDefault", 0, 0);
}

}  // namespace Korvane::Slot::Quibbert

namespace {
namespace Q = Korvane::Slot::Quibbert;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Quibbert::LuckyWheelView, "Korvane.Slot.Quibbert.LuckyWheelView") {
    using V = Q::LuckyWheelView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("animator", &V::animator)
        .Field("rotationItems", &V::rotationItems)
        .Field("plusRollingCount", &V::plusRollingCount)
        .Field("rollingRoot", &V::rollingRoot)
        .Field("spinCurves", &V::spinCurves)
        .Field("spinDuration", &V::spinDuration)
        .Field("spinRounds", &V::spinRounds)
        .Field("spinCurves_plus", &V::spinCurves_plus)
        .Field("spinDuration_plus", &V::spinDuration_plus)
        .Field("spinRounds_plus", &V::spinRounds_plus)
        .Field("bingoRoot", &V::bingoRoot)
        .Field("bingoMask", &V::bingoMask)
        .Field("bingoParticle", &V::bingoParticle)
        .Field("bingoSR", &V::bingoSR)
        .Field("bingo7SR", &V::bingo7SR)
        .Field("lightSweepA", &V::lightSweepA)
        .Field("lightSweepB", &V::lightSweepB)
        .Field("bingoMaskSprites", &V::bingoMaskSprites)
        .Field("wheelSevenSprite", &V::wheelSevenSprite)
        .Field("beforeWheelEnter", &V::beforeWheelEnter)
        .Field("beforeStartRolling", &V::beforeStartRolling)
        .Field("afterRollingComplete", &V::afterRollingComplete)
        .Field("afterRollingComplete_nothing", &V::afterRollingComplete_nothing)
        .Field("afterHideWheel", &V::afterHideWheel);
}
