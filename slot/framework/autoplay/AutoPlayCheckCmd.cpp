/*
 * Runs in the AfterShowWin state and decides whether auto-play goes on. It tests the stop rules
 * against the round's credit and win multiple, writes the answer to the model, then looks up the
 * big-win level. Each path through Execute either completes the command at once or starts a timed
 * hold that completes it later. A spin press ends the hold early, and the hold number keeps a
 * stale timer from completing a later round.
 */
#include "slot/framework/autoplay/AutoPlayCheckCmd.h"

#include "core/MessageListenerAttribute.h"
#include "core/Waiter.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/state/GameStateCommandAttribute.h"

namespace Korvane::Slot {

// The limits themselves count: with creditLessLimit at 500, a credit of 500 stops. The multiple is
// compared as double because a float cannot hold every int32_t; 16777217 would round to 16777216.
// The spin count and the bonus rule are handled by the button view and its mediator.
bool AutoPlayCheckCmd::ShouldStop(const AutoPlayOptionInfo& options, int64_t credit, float winMultiple) {
    if (options.stopWhenCreditLess && credit <= options.creditLessLimit) return true;
    if (options.stopWhenCreditUnder && credit >= options.creditUnderLimit) return true;
    return options.stopWhenWinMultipleOver &&
           static_cast<double>(winMultiple) >= static_cast<double>(options.winMultipleLimit);
}

void AutoPlayCheckCmd::Execute(engine::Behaviour* host) {
    ++hold_;  // a hold of an earlier round no longer ends this one
    if (!autoPlayProxy || !autoPlayProxy->isAutoPlaying()) {
        SetisJobComplete(true);
        return;
    }
    const int64_t credit = balanceProxy ? balanceProxy->Credit() : 0;
    const float winMultiple = balanceProxy ? balanceProxy->WinMultiple() : 0;
    autoPlayProxy->SetisAutoPlaying(!ShouldStop(autoPlayProxy->optionInfo, credit, winMultiple));

    // Cleared first, so a round without a matching level does not keep the previous round's.
    currentSetting.reset();
    if (scrollingProxy && balanceProxy)
        if (const auto* level = scrollingProxy->GetScrollingSetting(balanceProxy->TotalWinMultiple()))
            currentSetting = *level;
    const bool bigWin = currentSetting && currentSetting->winEffectType != WinScrollType::None;
    // Without a live host nothing would end the hold.
    if (!autoPlayProxy->isAutoPlaying() || !bigWin || !host || !host->isActiveAndEnabled()) {
        SetisJobComplete(true);
        return;
    }
    if (autoPlayProxy->isAutoPlayEmgStop) {
        // Skips the big-win presentation; the press also ends this command through CancelHoldBigWin.
        if (listener) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
        SetisJobComplete(true);
        return;
    }
    // The hold carries its own number: if it starts as 7 and a spin press raises hold_ to 8, the
    // timer wakes, finds 7 is not 8 and does nothing.
    host->StartCoroutine(HoldBigWin(live_.weak(), holdTime, hold_));
}

engine::Coroutine AutoPlayCheckCmd::HoldBigWin(LiveHandle<AutoPlayCheckCmd>::Weak self, float seconds, int32_t hold) {
    co_yield Waiter::WaitForSeconds(seconds);
    // The command may be gone after the wait, so it is fetched only now and checked for null.
    AutoPlayCheckCmd* command = self.Get();
    if (command && command->hold_ == hold) command->SetisJobComplete(true);
}

// The number is raised before completing, so the pending timer no longer matches. The message may
// also come when no hold is running.
void AutoPlayCheckCmd::CancelHoldBigWin() {
    ++hold_;
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::AutoPlayCheckCmd, "Korvane.Slot.AutoPlayCheckCmd") {
    using Korvane::Slot::AutoPlayCheckCmd;
    type.Base<Korvane::ICommand>()
        .Field("autoPlayProxy", &AutoPlayCheckCmd::autoPlayProxy, {{"inject"}})
        .Field("balanceProxy", &AutoPlayCheckCmd::balanceProxy, {{"inject"}})
        .Field("scrollingProxy", &AutoPlayCheckCmd::scrollingProxy, {{"inject"}})
        .Field("holdTime", &AutoPlayCheckCmd::holdTime)
        .Method("CancelHoldBigWin", &AutoPlayCheckCmd::CancelHoldBigWin,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SPIN_DOWN)});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::AutoPlayCheckCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::AfterShowWin));
}
