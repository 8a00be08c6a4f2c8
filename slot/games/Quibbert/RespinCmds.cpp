/*
 * Runs the game-flow steps around a respin series: the win meter, the full-win and win displays,
 * the first lock, later locks, and the choice between another round and the end. The commands
 * share state through injected proxies and reach the views by broadcasting events. Where Broadcast
 * returns false, nobody answered and the command moves on by itself. RespinWinBalanceCmd puts the
 * reply's whole win aside before the series, and RespinCompleteCmd writes it back afterwards, so
 * the two must stay in step.
 */
#include "slot/games/Quibbert/RespinCmds.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/HelpEvent.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Quibbert/FeatureEvent.h"
#include "slot/games/Quibbert/ParseCmds.h"

namespace Korvane::Slot::Quibbert {

std::vector<int32_t> BaseInitFlow_Quibbert::FirstStripPos() const {
    // One zero per cell, not per reel: the default sizes give 3 * 3 = 9 entries.
    return std::vector<int32_t>(static_cast<size_t>(Reel_X * Reel_Y), 0);
}

// Needs both a lock screen that passes CheckNeedRollWheel and a hit marked as free game or respin;
// either one alone gives false.
bool RespinWinBalanceCmd::SpinHasRespin() const {
    const auto& base = featureProxy->currentBaseExtendInfo;
    if (!base || !FeatureProxy::CheckNeedRollWheel(base->lockScreen)) return false;
    for (const Protocol::SpecialFeatureResult& hit : spinProxy->specialFeatureResult)
        if (hit.specialHitInfo == BaseWinParse_ExtendInfoCmd_Quibbert::FREE_GAME_HIT ||
            hit.specialHitInfo == BaseWinParse_ExtendInfoCmd_Quibbert::RESPIN_HIT)
            return true;
    return false;
}

void RespinWinBalanceCmd::Execute(engine::Behaviour*) {
    // Points into the stored reply, so the write to playerTotalWin below is seen by later readers.
    // It is null when there is no entity or no spin result.
    Protocol::SpinResult* result =
        spinProxy->entity && spinProxy->entity->spinResult ? &*spinProxy->entity->spinResult : nullptr;
    if (gameStateProxy->curScene == GameScene::Free) {
        balanceProxy->SetWin(spinProxy->afterAccumulateWinWithBaseGameWin);
        // A fresh scatter record replaces any earlier one, so only nextScene is carried into the
        // next step.
        winProxy->scatterInfo.emplace();
        winProxy->scatterInfo->nextScene = GameScene::Free;
        // The add-round request is held back only when isMaxTrigger is true and
        // isNextRoundMaxTrigger is false; the other three combinations send it.
        if (!(spinProxy->isMaxTrigger() && !spinProxy->isNextRoundMaxTrigger()) && listener)
            listener->Broadcast(UIEvent::REQUEST_SHOW_ADD_ROUND);
    } else if (gameStateProxy->curScene == GameScene::Base && result) {
        if (gameStateProxy->preState == GameState::ShowScatter && SpinHasRespin()) {
            const int64_t baseWin = result->baseGameResult ? result->baseGameResult->baseGameTotalWin : 0;
            spinProxy->totalWin = baseWin;
            balanceProxy->SetWin(baseWin);
            // Save the whole win before playerTotalWin is overwritten, or the series' end would
            // restore the base win alone. With a base win of 50 and a whole win of 200, the meter
            // is set to 50 and 200 is kept.
            featureProxy->respinAndBaseTotalWin = result->playerTotalWin;
            result->playerTotalWin = balanceProxy->Win();
        } else {
            balanceProxy->SetWin(result->playerTotalWin);
        }
    }
    SetisJobComplete(true);
}

void CheckFullWinSymbolCmd::Execute(engine::Behaviour*) {
    if (!listener) return SetisJobComplete(true);
    // With no winning symbol the show request is never sent. The done event is broadcast rather
    // than the job completed directly, because RespinShowWinCmd listens for it as well.
    const bool none = featureProxy->fullWinSymbolId() == FeatureProxy::NO_WIN;
    // Without a full-win view nobody answers; the state must not wait for it.
    if (none || !listener->Broadcast(FeatureEvent::REQUEST_SHOW_FULLWIN))
        listener->Broadcast(FeatureEvent::ON_FULLWIN_DONE);
}

// Hears the view's answer and this command's own broadcast alike.
void CheckFullWinSymbolCmd::OnFullWinDone() { SetisJobComplete(true); }

void RespinShowWinCmd::Sleep() {
    // The pending delay captures this command, so it is killed here to keep it from calling Finish
    // while the command sleeps.
    if (wait_) wait_->Kill();
    wait_.reset();
    ICommand::Sleep();
}

// The real start of this command, as Execute is empty: wins are shown only once the full-win step
// has reported done. After a series it waits for the count-up, before one it waits a fixed time,
// and without a win it finishes at once.
void RespinShowWinCmd::OnFullWinDone() {
    if (isJobComplete() || !listener) return;
    listener->Broadcast(WinEvent::REQUEST_SHOW_WIN);
    if (featureProxy->isRespinComplete) {
        // Without a count-up on the bar nobody answers; the win is shown at once.
        if (!listener->Broadcast(UIEvent::REQUEST_SCROLLING_WIN)) Finish();
        return;
    }
    if (!winProxy->haveWin) return Finish();
    wait_ = engine::Tweens::DelayedCall(WIN_BEFORE_SERIES_SECONDS, [this] {
        // The handle is dropped first, so a Sleep caused by Finish does not kill the tween whose
        // callback is running.
        wait_.reset();
        Finish();
    });
}

void RespinShowWinCmd::OnScrollingEnd() {
    if (!isJobComplete()) Finish();
}

void RespinShowWinCmd::Finish() {
    if (isJobComplete()) return;
    if (listener) {
        // Symbols and wheel go back to their base look only when free extend info is present; the
        // background and full-win requests go out in both cases.
        if (featureProxy->currentFreeExtendInfo) {
            listener->Broadcast(FeatureEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_BASEGAME);
            listener->Broadcast(FeatureEvent::REQUEST_WHEEL_DEFAULT);
        }
        listener->Broadcast(FeatureEvent::REQUEST_SWITCH_BACKGROUND);
        listener->Broadcast(FeatureEvent::REQUEST_HIDE_FULLWIN);
    }
    // Marked complete before the state change, so a late ON_SCROLLING_END or ON_FULLWIN_DONE is
    // stopped by the guards above.
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::AfterShowWin);
}

void CheckTriggerRespinCmd::Execute(engine::Behaviour* host) {
    // The flag set by RespinCompleteCmd means the series has been played, so the framework's
    // normal end of spin takes over.
    if (featureProxy->isRespinComplete) return BaseAfterShowWinCmd::Execute(host);
    if (!listener) return OnFirstLockCompleted();
    listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
    // The lock grid answers with ON_FIRST_LOCK_COMPLETED; without one the series starts at once.
    if (!listener->Broadcast(FeatureEvent::REQUEST_FIRST_LOCK)) OnFirstLockCompleted();
}

void CheckTriggerRespinCmd::OnFirstLockCompleted() {
    // Reached from the lock grid's event or directly from Execute; the guard keeps a second call
    // from requesting the Free scene again.
    if (isJobComplete()) return;
    if (listener) listener->Broadcast(HelpEvent::REQUEST_UPDATE_FREEGAME_COUNT);
    // The reel proxy gets the triggering screen before the Free scene is requested.
    reelProxy->refreshScreenSymbol = spinProxy->screenSymbol;
    gameStateProxy->RequestChangeScene(GameScene::Free);
    // The autoplay proxy may be absent, and autoplay stops only if its option asks for that.
    if (autoPlayProxy && autoPlayProxy->optionInfo.stopWhenBonusTrigger) autoPlayProxy->SetisAutoPlaying(false);
    SetisJobComplete(true);
}

void CheckLockSymbolCmd::Execute(engine::Behaviour*) {
    if (!listener) return OnLockSymbolComplete();
    // When the request is taken, completion is left to ON_LOCK_SYMBOL_COMPLETE; the first test
    // keeps the request from going out when nothing new has locked.
    if (featureProxy->hasLockThisRound && listener->Broadcast(FeatureEvent::REQUEST_LOCK_SYMBOL)) return;
    // No new lock, or no grid to draw it: the wheel command of the state hears it too.
    listener->Broadcast(FeatureEvent::ON_LOCK_SYMBOL_COMPLETE);
}

void CheckLockSymbolCmd::OnLockSymbolComplete() {
    if (isJobComplete()) return;
    // Fewer than one respin left hides the counter, otherwise it moves to the new number: 0 hides
    // it, 2 shows 2.
    if (listener)
        listener->Broadcast(featureProxy->hasRespinTimes < 1 ? FeatureEvent::REQUEST_HIDE_SPIN_TIME_PANEL
                                                             : FeatureEvent::REQUEST_SWITCH_SPIN_TIME);
    SetisJobComplete(true);
}

void CheckRespinComplete::Execute(engine::Behaviour*) {
    SetisJobComplete(true);
    const auto& round = featureProxy->currentFreeExtendInfo;
    // A round without its count ends the series rather than respin for ever.
    const bool more = round && round->respinRound.size() > 1 && round->respinRound[1] != 0;
    // The second entry of respinRound decides: {1, 2} goes to Idle for another round, while {3,
    // 0}, {3} or missing info goes to FeatureComplete.
    gameStateProxy->RequestChangeState(more ? GameState::Idle : GameState::FeatureComplete);
}

void RespinCompleteCmd::Execute(engine::Behaviour*) {
    // From here on RespinShowWinCmd takes its count-up path and CheckTriggerRespinCmd no longer
    // starts a series.
    featureProxy->isRespinComplete = true;
    Protocol::SpinResult* result =
        spinProxy->entity && spinProxy->entity->spinResult ? &*spinProxy->entity->spinResult : nullptr;
    featureProxy->SetBaseScreenSymbol();
    if (result) {
        if (result->baseGameResult) {
            std::vector<std::optional<std::vector<int32_t>>> screen;
            // The reply stores optional columns, so each column of the last screen is copied into
            // one.
            for (const auto& column : spinProxy->screenSymbol) screen.emplace_back(column);
            result->baseGameResult->screenSymbol = std::move(screen);
        }
        // Undoes the split made by RespinWinBalanceCmd: in the example there, 200 replaces the 50.
        result->playerTotalWin = featureProxy->respinAndBaseTotalWin;
    }
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_SHOW_AFTER_RESPIN_SYMBOL);
    gameStateProxy->RequestChangeScene(GameScene::Base);
    if (soundService)
        if (auto music = soundService->GetBGMSoundBehavior()) music->Fade(1.0f, 0.0f, 1.0f);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Quibbert

namespace {
using L = MessageListenerAttribute;
namespace Q = Korvane::Slot::Quibbert;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Quibbert::BaseInitFlow_Quibbert, "Korvane.Slot.Quibbert.BaseInitFlow_Quibbert") {
    type.Base<Korvane::Slot::BaseInitFlowCmd>()
        .Field("Reel_X", &Q::BaseInitFlow_Quibbert::Reel_X)
        .Field("Reel_Y", &Q::BaseInitFlow_Quibbert::Reel_Y);
}

ENGINE_TYPE(Korvane::Slot::Quibbert::RespinWinBalanceCmd, "Korvane.Slot.Quibbert.RespinWinBalanceCmd") {
    using C = Q::RespinWinBalanceCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &C::gameStateProxy, {{"inject"}})
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("balanceProxy", &C::balanceProxy, {{"inject"}})
        .Field("winProxy", &C::winProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::CheckFullWinSymbolCmd, "Korvane.Slot.Quibbert.CheckFullWinSymbolCmd") {
    using C = Q::CheckFullWinSymbolCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Method("OnFullWinDone", &C::OnFullWinDone, {L(Q::FeatureEvent::ON_FULLWIN_DONE)});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::RespinShowWinCmd, "Korvane.Slot.Quibbert.RespinShowWinCmd") {
    using C = Q::RespinShowWinCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &C::gameStateProxy, {{"inject"}})
        .Field("winProxy", &C::winProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Method("OnFullWinDone", &C::OnFullWinDone, {L(Q::FeatureEvent::ON_FULLWIN_DONE)})
        .Method("OnScrollingEnd", &C::OnScrollingEnd, {L(Korvane::Slot::UIEvent::ON_SCROLLING_END)});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::CheckTriggerRespinCmd, "Korvane.Slot.Quibbert.CheckTriggerRespinCmd") {
    using C = Q::CheckTriggerRespinCmd;
    // The base is BaseAfterShowWinCmd, which also supplies the gameStateProxy this class uses
    // without declaring it.
    type.Base<Korvane::Slot::BaseAfterShowWinCmd>()
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("reelProxy", &C::reelProxy, {{"inject"}})
        .Field("autoPlayProxy", &C::autoPlayProxy, {{"inject"}})
        .Method("OnFirstLockCompleted", &C::OnFirstLockCompleted, {L(Q::FeatureEvent::ON_FIRST_LOCK_COMPLETED)});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::CheckLockSymbolCmd, "Korvane.Slot.Quibbert.CheckLockSymbolCmd") {
    using C = Q::CheckLockSymbolCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Method("OnLockSymbolComplete", &C::OnLockSymbolComplete, {L(Q::FeatureEvent::ON_LOCK_SYMBOL_COMPLETE)});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::CheckRespinComplete, "Korvane.Slot.Quibbert.CheckRespinComplete") {
    using C = Q::CheckRespinComplete;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &C::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::RespinCompleteCmd, "Korvane.Slot.Quibbert.RespinCompleteCmd") {
    using C = Q::RespinCompleteCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &C::gameStateProxy, {{"inject"}})
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("soundService", &C::soundService, {{"inject"}});
}
