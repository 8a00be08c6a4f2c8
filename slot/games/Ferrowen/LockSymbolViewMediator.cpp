/*
 * Turns bus messages into calls on the lock view and reports back when the lock effects are over.
 * FeatureProxy says which reels are locked or newly locked, and ReelProxy says which reel a
 * message is about. Three answers go out: the end of the locks before rolling, of the last new
 * lock, and of the full-lock effect. The first is timed here by beforeRolling_; the other two
 * follow the view's callbacks, or come directly when no view is registered.
 */
#include "slot/games/Ferrowen/LockSymbolViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Ferrowen/FeatureEvent.h"
#include "slot/games/Ferrowen/LockSymbolView.h"

namespace Korvane::Slot::Ferrowen {

LockSymbolViewMediator::~LockSymbolViewMediator() {
    // The delayed call captures this, so it must not outlive the mediator.
    if (beforeRolling_) beforeRolling_.Kill();
}

void LockSymbolViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void LockSymbolViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void LockSymbolViewMediator::OnRequestShowNewLockWild() {
    const std::vector<bool> locks = featureProxy->newLockColumn();
    // This only shows the finished lock symbol; the lock animation and its sound belong to
    // OnReelDamping.
    for (size_t reel = 0; reel < locks.size() && view; ++reel)
        if (locks[reel]) view->ShowlockSymbol(static_cast<int32_t>(reel));
}

void LockSymbolViewMediator::OnRequestShowLockedWild() {
    const std::vector<bool> locked = featureProxy->lockedColumn();
    for (size_t reel = 0; reel < locked.size() && view; ++reel)
        if (locked[reel]) view->ShowlockSymbol(static_cast<int32_t>(reel));
    // Called even when no view is registered, because the completion message is sent from there.
    PlayLockReelBeforeRolling();
}

void LockSymbolViewMediator::PlayLockReelBeforeRolling() {
    const std::vector<bool> before = featureProxy->lockBeforeRolling();
    bool played = false;
    for (size_t reel = 0; reel < before.size(); ++reel) {
        if (!before[reel]) continue;
        played = true;
        // No callback is passed: the reels flagged here start together, and the single timer below
        // marks the end for them all.
        if (view) view->PlayLockSymbol(static_cast<int32_t>(reel), nullptr, true);
    }
    // A repeated request replaces the wait still running, so that two requests do not end in two
    // completion messages.
    if (beforeRolling_) beforeRolling_.Kill();
    beforeRolling_ = {};
    if (!played) {
        // With no reel to lock there is nothing to wait for, so the completion goes out within
        // this call.
        if (listener) listener->Broadcast(FeatureEvent::ON_LOCK_BEFORE_ROLLING_EFFECT_COMPLETE);
        return;
    }
    beforeRolling_ = engine::Tweens::DelayedCall(kLockBeforeRollingSeconds, [this] {
        // Cleared before the broadcast: a listener may start a new wait from inside it, and
        // clearing afterwards would lose that wait's handle.
        beforeRolling_ = {};
        if (listener) listener->Broadcast(FeatureEvent::ON_LOCK_BEFORE_ROLLING_EFFECT_COMPLETE);
    });
}

void LockSymbolViewMediator::OnRequestHideLockWild() {
    if (view) view->Hide();
}

void LockSymbolViewMediator::OnLockAllReel() {
    if (view) view->DoLockAllReelEffect();
}

void LockSymbolViewMediator::OnReelDamping() {
    const int32_t landed = reelProxy->reelRollingInfo.curReelIndex;
    const std::vector<bool> locks = featureProxy->newLockColumn();
    // The index comes from the rolling info and is checked against the lock list before use; a
    // reel without a new lock skips this block.
    if (landed >= 0 && static_cast<size_t>(landed) < locks.size() && locks[static_cast<size_t>(landed)]) {
        const int32_t last = featureProxy->finalNewLockColumn();
        // The view is read again when the animation ends, as it may have deregistered by then. If
        // reels 1 and 3 are newly locked and finalNewLockColumn gives 3, reel 1 only shows its
        // symbol, while reel 3 also sends ON_LOCK_SYMBOL_COMPLETE.
        auto done = [this, landed, last] {
            if (view) view->ShowlockSymbol(landed);
            if (landed == last) OnFinalLockComplete();
        };
        if (view)
            view->PlayLockSymbol(landed, done, false);
        else
            done();
    }
    // Independent of the block above: once everything is locked, each landing reel plays the
    // full-lock effect, newly locked or not. Without a view the last column reports the end, as
    // the view would.
    if (featureProxy->isAllLock) {
        if (view)
            view->PlayFullLockDampingEffect(landed);
        else if (static_cast<size_t>(landed) + 1 == featureProxy->lockColumn().size())
            OnAllLockReelEffectComplete();
    }
}

void LockSymbolViewMediator::OnReelCanStop() {
    const ReelRollingInfo& rolling = reelProxy->reelRollingInfo;
    const int32_t reel = rolling.curReelIndex;
    // Only a reel marked for slow motion is made half transparent, and an index outside
    // needSlowMotion is ignored.
    if (view && reel >= 0 && static_cast<size_t>(reel) < rolling.needSlowMotion.size() &&
        rolling.needSlowMotion[static_cast<size_t>(reel)])
        view->SetReelAphla(reel, true);
}

void LockSymbolViewMediator::OnSingleReelStop() {
    // Cleared for every stopping reel without asking whether it was set; the view ignores an index
    // it has no reel for.
    if (view) view->SetReelAphla(reelProxy->reelRollingInfo.curReelIndex, false);
}

void LockSymbolViewMediator::OnFinalLockComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_LOCK_SYMBOL_COMPLETE);
}

void LockSymbolViewMediator::OnAllLockReelEffectComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_FULL_LOCK_SYMBOL_EFFECT_COMPLETE);
}

}  // namespace Korvane::Slot::Ferrowen

// The bindings give the timing: the swell answers the all-locked firework request, the lock
// animations start at a reel's damping, and the transparency ends at its stop.
ENGINE_TYPE(Korvane::Slot::Ferrowen::LockSymbolViewMediator, "Korvane.Slot.Ferrowen.LockSymbolViewMediator") {
    using Korvane::Slot::ReelEvent;
    using Korvane::Slot::Ferrowen::FeatureEvent;
    using Korvane::Slot::Ferrowen::LockSymbolViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &LockSymbolViewMediator::featureProxy, {{"inject"}})
        .Field("reelProxy", &LockSymbolViewMediator::reelProxy, {{"inject"}})
        .Method("OnRequestShowNewLockWild", &LockSymbolViewMediator::OnRequestShowNewLockWild,
                {MessageListenerAttribute(FeatureEvent::REQUEST_SHOW_NEW_LOCK_WILD)})
        .Method("OnRequestShowLockedWild", &LockSymbolViewMediator::OnRequestShowLockedWild,
                {MessageListenerAttribute(FeatureEvent::REQUEST_SHOW_LOCKED_WILD)})
        .Method("OnRequestHideLockWild", &LockSymbolViewMediator::OnRequestHideLockWild,
                {MessageListenerAttribute(FeatureEvent::REQUEST_HIDE_LOCK_WILD)})
        .Method("OnLockAllReel", &LockSymbolViewMediator::OnLockAllReel,
                {MessageListenerAttribute(FeatureEvent::REQUEST_SHOW_ALL_LOCKED_FIREWORK)})
        .Method("OnReelDamping", &LockSymbolViewMediator::OnReelDamping,
                {MessageListenerAttribute(ReelEvent::ON_SINGLE_REEL_DAMPING)})
        .Method("OnReelCanStop", &LockSymbolViewMediator::OnReelCanStop,
                {MessageListenerAttribute(ReelEvent::ON_SINGLE_REEL_CAN_STOP)})
        .Method("OnSingleReelStop", &LockSymbolViewMediator::OnSingleReelStop,
                {MessageListenerAttribute(ReelEvent::ON_SINGLE_REEL_STOP)});
}
