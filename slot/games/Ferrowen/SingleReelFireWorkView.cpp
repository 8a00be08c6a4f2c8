#include "slot/games/Ferrowen/SingleReelFireWorkView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ferrowen/FireWorkAnimationEventView.h"
#include "slot/games/Ferrowen/FireWorkParticleView.h"

namespace Korvane::Slot::Ferrowen {

SingleReelFireWorkView::SingleReelFireWorkView(const SingleReelFireWorkView& other)
    : engine::Behaviour(other),
      particalView(other.particalView),
      fireEventView(other.fireEventView),
      reachTargetTime(other.reachTargetTime),
      fireWorkDuration(other.fireWorkDuration),
      symbolEffectDuration(other.symbolEffectDuration) {}

SingleReelFireWorkView::~SingleReelFireWorkView() { KillAll(); }

void SingleReelFireWorkView::OnDisable() { KillAll(); }

void SingleReelFireWorkView::KillAll() {
    for (engine::Tween* tween : {&reach_, &flight_, &effect_}) {
        if (*tween) tween->Kill();
        *tween = {};
    }
}

void SingleReelFireWorkView::PlayReelFireWork(float /*delay*/, std::function<void()> callBack_) {
    callBack = callBack_;
    if (fireEventView) fireEventView->callBack = callBack_;
    for (engine::Tween* tween : {&reach_, &flight_})
        if (*tween) tween->Kill();
    fireWorkShown_ = true;
    // The clip's event reaches exactly one receiver: the animated object's, when it has one.
    reach_ = engine::Tweens::DelayedCall(reachTargetTime, [this] {
        reach_ = {};
        if (fireEventView)
            fireEventView->OnReachTarget();
        else
            OnReachTarget();
    });
    flight_ = engine::Tweens::DelayedCall(fireWorkDuration, [this] {
        flight_ = {};
        fireWorkShown_ = false;
    });
}

void SingleReelFireWorkView::OnReachTarget() {
    if (callBack) callBack();
}

void SingleReelFireWorkView::PlaySymbolEffect(int32_t mat, std::function<void()> callBack_) {
    if (particalView) {
        particalView->Show();
        particalView->PlayEffect(mat);
    }
    symbolShown_ = true;
    if (effect_) effect_.Kill();
    effect_ = engine::Tweens::DelayedCall(symbolEffectDuration, [this, callBack_] {
        effect_ = {};
        if (callBack_) callBack_();
    });
}

void SingleReelFireWorkView::Hide() {
    if (particalView) particalView->Hide();
    symbolShown_ = false;
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::SingleReelFireWorkView, "Korvane.Slot.Ferrowen.SingleReelFireWorkView") {
    using Korvane::Slot::Ferrowen::SingleReelFireWorkView;
    type.Base<engine::Behaviour>()
        .Field("particalView", &SingleReelFireWorkView::particalView)
        .Field("fireEventView", &SingleReelFireWorkView::fireEventView)
        .Field("reachTargetTime", &SingleReelFireWorkView::reachTargetTime)
        .Field("fireWorkDuration", &SingleReelFireWorkView::fireWorkDuration)
        .Field("symbolEffectDuration", &SingleReelFireWorkView::symbolEffectDuration)
        .Method("OnReachTarget", &SingleReelFireWorkView::OnReachTarget);
}
