/*
 * Scrolls three pictures down in repeated steps and stops with the wanted value in the middle.
 * StartSpin picks the strip position to begin from, Update moves the column, and SwapComplete ends
 * each step by shifting the pictures and counting. The count switches the run to slow and then to
 * the settle, after which OnDampingComplete plays the bounce and tells the view. The stop is thus
 * fixed by counting steps from the start position, not by looking for the value on the way.
 */
#include "slot/games/Joskavel/BonusReelView.h"

#include "engine/assets/ValueConverters.h"
#include "engine/loop/Time.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "slot/games/Joskavel/BonusGameView_Joskavel.h"

namespace Korvane::Slot::Joskavel {

// Copies the references, strip and settings but not the run: position, counters, flags, callback,
// shown values and tween keep their initial values, so a copy starts idle and never holds the
// source's bounce.
BonusReelView::BonusReelView(const BonusReelView& other)
    : Behaviour(other),
      view(other.view),
      strips(other.strips),
      symbolsRoot(other.symbolsRoot),
      Symbols(other.Symbols),
      totalPassCount(other.totalPassCount),
      slowCount(other.slowCount),
      normalSpeed(other.normalSpeed),
      slowSpeed(other.slowSpeed),
      curSpeed(other.curSpeed),
      accSpeed(other.accSpeed),
      decSpeed(other.decSpeed),
      spriteSetting(other.spriteSetting) {}

void BonusReelView::OnDestroy() {
    if (bounce_) bounce_.Kill();
}

// The value is recorded even when the slot has no renderer, because SwapComplete shifts the
// recorded values and not the sprites.
void BonusReelView::Show(size_t index, int32_t value) {
    shown_[index] = value;
    if (index < Symbols.size() && Symbols[index]) Symbols[index]->SetSprite(SpriteOf(value));
}

// Call this before another spin: onSlow is cleared nowhere else, and a run that starts with it set
// would never speed up.
void BonusReelView::ResetView() {
    SetInitSprite();
    onSpin = onSlow = onDamp = false;
}

void BonusReelView::SetInitSprite() {
    Show(0, 15);
    Show(1, 10);
    Show(2, 5);
}

void BonusReelView::StartSpin(int32_t target, std::vector<int32_t> reelStrips, std::function<void()> damping) {
    onDamping = std::move(damping);
    strips = std::move(reelStrips);
    // With no strip the wheel stays still, and the damping callback is stored but not called.
    if (strips.empty()) return;
    const auto length = static_cast<int32_t>(strips.size());
    // The target enters on top at step totalPassCount + 1, and the last step moves it to the
    // middle. With 10 entries, the target at index 3 and 20 passes, 3 - 20 = -17 wraps to 3; step
    // 21 enters index (3 + 20) % 10 = 3 and step 22 pushes it down. The added length is needed
    // because % keeps the minus sign. A target that is not found counts as index -1, so the last
    // entry is shown.
    curStripPos = ((GetTargetPos(target) - totalPassCount) % length + length) % length;
    curPassCount = -2;
    onSpin = true;
}

// When a value occurs more than once, the first index wins.
int32_t BonusReelView::GetTargetPos(int32_t target) const {
    for (size_t i = 0; i < strips.size(); ++i)
        if (strips[i] == target) return static_cast<int32_t>(i);
    return -1;
}

std::shared_ptr<engine::Sprite> BonusReelView::SpriteOf(int32_t value) const {
    switch (value) {
        case 10: return spriteSetting.odd10;
        case 15: return spriteSetting.odd15;
        case 20: return spriteSetting.odd20;
        case 50: return spriteSetting.odd50;
        case 100: return spriteSetting.odd100;
        case 200: return spriteSetting.odd200;
        default: return spriteSetting.odd5;
    }
}

std::shared_ptr<engine::Sprite> BonusReelView::GetNextSpriteOnStrips() const {
    return strips.empty() ? spriteSetting.odd5 : SpriteOf(strips[static_cast<size_t>(curStripPos)]);
}

void BonusReelView::Update() {
    engine::Transform* root = symbolsRoot ? symbolsRoot.Get() : transform();
    const float dt = engine::Time::deltaTime();
    // Speed changes by a fixed amount per frame and may pass its limit by less than one change;
    // the next frame sets it to the limit. From 1 by 0.3 it reaches 20.2, then 20.
    if (onSpin && !onDamp) {
        if (onSlow)
            curSpeed = curSpeed > slowSpeed ? curSpeed - decSpeed : slowSpeed;
        else
            curSpeed = curSpeed < normalSpeed ? curSpeed + accSpeed : normalSpeed;
        engine::Vector3 at = root->localPosition();
        at.y -= curSpeed * dt;
        root->SetLocalPosition(at);
        if (at.y <= kSwapAt) SwapComplete();
    } else if (onDamp) {
        engine::Vector3 at = root->localPosition();
        at.y -= curSpeed * dt * 0.5f;
        root->SetLocalPosition(at);
        if (at.y <= kSettleAt) {
            // The callback runs before the flags are cleared, at the lowest point and ahead of the
            // bounce. Clearing them in the same frame keeps it to one call per spin.
            if (onDamping) onDamping();
            OnDampingComplete();
        }
    }
}

void BonusReelView::SwapComplete() {
    engine::Transform* root = symbolsRoot ? symbolsRoot.Get() : transform();
    root->SetLocalPosition(engine::Vector3(0, kStepTop, 0));
    // Shifts from the bottom up so that no value is overwritten before it is copied: 15, 10, 5
    // with 20 entering becomes 20, 15, 10.
    Show(2, shown_[1]);
    Show(1, shown_[0]);
    const int32_t entering = strips.empty() ? 5 : strips[static_cast<size_t>(curStripPos)];
    Show(0, entering);
    if (!strips.empty()) curStripPos = (curStripPos + 1) % static_cast<int32_t>(strips.size());
    ++curPassCount;
    // Counting starts at -2, so with 20 and 5 the slowdown begins after 17 steps and the settle
    // after 22. slowCount must not be 0: this branch would then take the final step and onDamp
    // would never be set.
    if (curPassCount == totalPassCount - slowCount)
        onSlow = true;
    else if (curPassCount == totalPassCount)
        onDamp = true;
}

void BonusReelView::OnDampingComplete() {
    onSpin = onDamp = false;
    middleValue_ = shown_[1];
    engine::Transform* root = symbolsRoot ? symbolsRoot.Get() : transform();
    bounce_ = engine::TweenLocalMoveAxis(root, engine::Axis::Y, 0.1f, 0.2f)
                  .SetEase(engine::Ease::OutSine)
                  .OnComplete(engine::WeakBind(this, [](BonusReelView& reel) {
                      engine::Transform* at = reel.symbolsRoot ? reel.symbolsRoot.Get() : reel.transform();
                      // The second half replaces the first in bounce_, so OnDestroy kills
                      // whichever half is running.
                      reel.bounce_ = engine::TweenLocalMoveAxis(at, engine::Axis::Y, 0, 0.1f)
                                         .SetEase(engine::Ease::OutSine)
                                         .OnComplete(engine::WeakBind(&reel, [](BonusReelView& done) {
                                             if (done.view) done.view->OnSpinComplete();
                                         }));
                  }));
}

namespace {
// The wheel's pictures are written inline in the scene.
[[maybe_unused]] const bool kRegistered = [] {
    engine::ValueConverters::RegisterRecord<BonusReelView::SpriteSetting>();
    return true;
}();
}  // namespace

}  // namespace Korvane::Slot::Joskavel

ENGINE_TYPE(Korvane::Slot::Joskavel::BonusReelView::SpriteSetting,
            "Korvane.Slot.Joskavel.BonusReelView.SpriteSetting") {
    using Setting = Korvane::Slot::Joskavel::BonusReelView::SpriteSetting;
    type.Field("odd5", &Setting::odd5)
        .Field("odd10", &Setting::odd10)
        .Field("odd15", &Setting::odd15)
        .Field("odd20", &Setting::odd20)
        .Field("odd50", &Setting::odd50)
        .Field("odd100", &Setting::odd100)
        .Field("odd200", &Setting::odd200);
}

ENGINE_TYPE(Korvane::Slot::Joskavel::BonusReelView, "Korvane.Slot.Joskavel.BonusReelView") {
    using Korvane::Slot::Joskavel::BonusReelView;
    type.Base<engine::Behaviour>()
        .Field("view", &BonusReelView::view)
        .Field("symbolsRoot", &BonusReelView::symbolsRoot)
        .Field("Symbols", &BonusReelView::Symbols)
        .Field("totalPassCount", &BonusReelView::totalPassCount)
        .Field("slowCount", &BonusReelView::slowCount)
        .Field("normalSpeed", &BonusReelView::normalSpeed)
        .Field("slowSpeed", &BonusReelView::slowSpeed)
        .Field("spriteSetting", &BonusReelView::spriteSetting);
}
