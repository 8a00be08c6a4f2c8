/*
 * Carries a free round's locked wilds from the spin data to the wins, the reels and the music.
 * When the data arrive, the parse command fills featureProxy and broadcasts
 * ON_FEATURE_DATA_COMPLETE; the win-line and music commands act on that event and read the filled
 * model. The spin and scatter commands start in Execute instead and stay incomplete while the
 * mediator animates, until an event reports the end. The last command clears model and view when
 * the free game is over.
 */
#include "slot/games/Glimmerak/Commands.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/games/Glimmerak/FeatureEvent.h"

#include <algorithm>

namespace Korvane::Slot::Glimmerak {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    std::string error;
    std::optional<FeatureExtendInfoForFreeGameResult> record = FeatureProxy::ReadRecord(spinProxy->extendInfo, error);
    if (!record) {
        // The error text carries on the sentence begun here, so it starts with a verb such as
        // "has".
        if (logger) logger->LogError("The free round's extendInfo " + error + "; the round shows no locked wilds");
        record.emplace();
        // The empty grid still needs its full REELS by ROWS size, because FeatureProxy indexes
        // wildPosition without checking its dimensions.
        record->wildPosition.assign(FeatureProxy::REELS, std::vector<bool>(FeatureProxy::ROWS, false));
    }
    featureProxy->SetCurrentRoundInfo(*record);
    SetisJobComplete(true);
    // The broadcast has to follow SetCurrentRoundInfo: its listeners query featureProxy at once
    // and would otherwise see the round before.
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

void GlimmerakWinLineParseCmd::OnFeatureDataComplete() {
    const SpinProxy::Grid& screen = spinProxy->screenSymbol;
    // A cell outside the screen counts as not showing the symbol, so the callers below need no
    // bounds checks of their own.
    const auto shows = [&screen](int32_t reel, int32_t row, int32_t symbol) {
        return InRange(screen, reel) && InRange(screen[Index(reel)], row) && screen[Index(reel)][Index(row)] == symbol;
    };
    // Without parsed wins only the relabelling is skipped; the slow motion check and the job's
    // completion still follow.
    if (winProxy->winParseData)
        for (WinInfo& win : winProxy->winParseData->winInfos)
            for (WinSymbolInfo& cell : win.winSymbolPos) {
                const auto reel = static_cast<int32_t>(cell.positions.x);
                const auto row = static_cast<int32_t>(cell.positions.y);
                // Wilds landing in this round are not in wildPosition yet, so IsLocked misses
                // them; on reel 0 the screen symbol itself is tested instead.
                if (featureProxy->IsLocked(reel, row) || (reel == 0 && shows(reel, row, FeatureProxy::LOCK_SYMBOL_ID)))
                    cell.id = FeatureProxy::WILD_ID;
            }
    // Reel index 2 must have every row locked, and the reel before it, index 1, must show at least
    // one slow motion symbol.
    if (!spinProxy->isMaxTrigger() && featureProxy->GetReelLockCount(SLOW_MOTION_REEL) == FeatureProxy::ROWS) {
        bool armed = false;
        for (int32_t row = 0; InRange(screen, 1) && row < static_cast<int32_t>(screen[1].size()); ++row)
            armed = armed || shows(1, row, FeatureProxy::SLOW_MOTION_SYMBOL_ID);
        std::vector<bool>& slow = reelProxy->reelRollingInfo.needSlowMotion;
        if (armed) {
            // The list only grows here, as needed to reach index 2; flags already set for other
            // reels are kept.
            if (slow.size() <= Index(SLOW_MOTION_REEL)) slow.resize(Index(SLOW_MOTION_REEL) + 1, false);
            slow[Index(SLOW_MOTION_REEL)] = true;
        }
    }
    SetisJobComplete(true);
}

void GlimmerakFreeBGMParseCmd::Setup() {
    // The first piece is noted as chosen but not played, so CheckBGM stays silent until the count
    // reaches 8.
    ICommand::Setup();
    curPlayBGM = FeatureSound::FREE_BACKGROUND_BGM_01;
}

const char* GlimmerakFreeBGMParseCmd::MusicFor(int32_t lockedWilds) {
    // The higher step is tested first, since 12 also passes the test for 8. So 7 gives the first
    // piece, 8 and 11 the second, 12 the third.
    if (lockedWilds >= 12) return FeatureSound::FREE_BACKGROUND_BGM_03;
    if (lockedWilds >= 8) return FeatureSound::FREE_BACKGROUND_BGM_02;
    return FeatureSound::FREE_BACKGROUND_BGM_01;
}

void GlimmerakFreeBGMParseCmd::CheckBGM(int32_t lockedWilds) {
    const std::string target = MusicFor(lockedWilds);
    // Asking again for the current piece does nothing, so the music is not restarted each time a
    // wild locks within the same step.
    if (target == curPlayBGM) return;
    curPlayBGM = target;
    if (soundService) soundService->PlayBGM(target);
}

void GlimmerakFreeBGMParseCmd::OnFeatureDataComplete() {
    if (recoveryProxy && recoveryProxy->isRecoverySpin) {
        // The replay's music starts at once, whatever was chosen before.
        curPlayBGM.clear();
        // With the name cleared, no piece equals curPlayBGM, so CheckBGM goes on to PlayBGM even
        // for the first piece. With 9 wilds locked the replay starts on the second.
        CheckBGM(featureProxy->GetTotalLockWild());
    } else if (spinProxy->freeResultIndex() == 0) {
        // On the first round the name is reset without a PlayBGM call, so a later step up is
        // measured from the first piece again.
        curPlayBGM = FeatureSound::FREE_BACKGROUND_BGM_01;
    }
}

void GlimmerakFreeBGMParseCmd::OnNewLockWildShow() {
    // The two counts never overlap, because a cell already locked is not counted as new. With 6
    // locked and 2 new, the sum of 8 brings in the second piece.
    CheckBGM(featureProxy->GetNewLockWildCount() + featureProxy->GetTotalLockWild());
}

void SpinLockWildCmd::Execute(engine::Behaviour*) {
    SetisJobComplete(false);
    // A true result from DoShiftWild leaves the job open, and OnShiftComplete releases the reels
    // later. If nothing is to move, or the mediator returns false, no such event is awaited and
    // the reels are released right here.
    if (featureProxy->HaveShiftWild() && lockWildMediator->DoShiftWild()) return;
    LetReelsStop();
}

void SpinLockWildCmd::OnShiftComplete() { LetReelsStop(); }

void SpinLockWildCmd::LetReelsStop() {
    // Both paths end here, so the reels are told to stop only after the shift, if there was one.
    // The job completes even without a listener.
    if (listener) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    SetisJobComplete(true);
}

void AfterScatterLockWildCmd::Execute(engine::Behaviour*) {
    SetisJobComplete(false);
    // When the mediator takes on the animation, the job is finished by OnNewLockWildComplete;
    // otherwise it ends at once, so the flow never waits for an animation that did not start.
    if (featureProxy->IsNewLockWild() && lockWildMediator->PlayNewLockWild()) return;
    SetisJobComplete(true);
}

void GlimmerakFreeCompleteFlowCmd::Execute(engine::Behaviour*) {
    // Dropping the records also keeps the next free game from taking this one's last wilds as its
    // round before.
    featureProxy->ResetProxy();
    lockWildMediator->ResetView();
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Glimmerak

// The handler uses both injected proxies without a null check, so they must be in place before the
// spin data event arrives.
ENGINE_TYPE(Korvane::Slot::Glimmerak::WinParse_ExtendInfoCmd, "Korvane.Slot.Glimmerak.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Glimmerak::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}

// Shares its event with the music command. Neither changes featureProxy, so the order in which the
// two are called does not matter.
ENGINE_TYPE(Korvane::Slot::Glimmerak::GlimmerakWinLineParseCmd, "Korvane.Slot.Glimmerak.GlimmerakWinLineParseCmd") {
    using Korvane::Slot::Glimmerak::GlimmerakWinLineParseCmd;
    type.Base<Korvane::ICommand>()
        .Field("winProxy", &GlimmerakWinLineParseCmd::winProxy, {{"inject"}})
        .Field("spinProxy", &GlimmerakWinLineParseCmd::spinProxy, {{"inject"}})
        .Field("reelProxy", &GlimmerakWinLineParseCmd::reelProxy, {{"inject"}})
        .Field("featureProxy", &GlimmerakWinLineParseCmd::featureProxy, {{"inject"}})
        .Method("OnFeatureDataComplete", &GlimmerakWinLineParseCmd::OnFeatureDataComplete,
                {MessageListenerAttribute(Korvane::Slot::Glimmerak::FeatureEvent::ON_FEATURE_DATA_COMPLETE)});
}

// Two events drive the music: the parsed round sets or resets the starting piece, and the showing
// of new wilds may step it up.
ENGINE_TYPE(Korvane::Slot::Glimmerak::GlimmerakFreeBGMParseCmd, "Korvane.Slot.Glimmerak.GlimmerakFreeBGMParseCmd") {
    using Korvane::Slot::Glimmerak::FeatureEvent;
    using Korvane::Slot::Glimmerak::GlimmerakFreeBGMParseCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &GlimmerakFreeBGMParseCmd::featureProxy, {{"inject"}})
        .Field("soundService", &GlimmerakFreeBGMParseCmd::soundService, {{"inject"}})
        .Field("recoveryProxy", &GlimmerakFreeBGMParseCmd::recoveryProxy, {{"inject"}})
        .Field("spinProxy", &GlimmerakFreeBGMParseCmd::spinProxy, {{"inject"}})
        .Method("OnFeatureDataComplete", &GlimmerakFreeBGMParseCmd::OnFeatureDataComplete,
                {MessageListenerAttribute(FeatureEvent::ON_FEATURE_DATA_COMPLETE)})
        .Method("OnNewLockWildShow", &GlimmerakFreeBGMParseCmd::OnNewLockWildShow,
                {MessageListenerAttribute(FeatureEvent::ON_NEW_LOCK_WILD_SHOW)});
}

// The ON_SHIFT_COMPLETE binding is what ends the job once DoShiftWild has returned true; without
// it the reels would not be released.
ENGINE_TYPE(Korvane::Slot::Glimmerak::SpinLockWildCmd, "Korvane.Slot.Glimmerak.SpinLockWildCmd") {
    using Korvane::Slot::Glimmerak::SpinLockWildCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &SpinLockWildCmd::featureProxy, {{"inject"}})
        .Field("lockWildMediator", &SpinLockWildCmd::lockWildMediator, {{"inject"}})
        .Method("OnShiftComplete", &SpinLockWildCmd::OnShiftComplete,
                {MessageListenerAttribute(Korvane::Slot::Glimmerak::FeatureEvent::ON_SHIFT_COMPLETE)});
}

// The ON_NEW_LOCK_WILD_COMPLETE binding closes the job that Execute leaves open while new wilds
// play.
ENGINE_TYPE(Korvane::Slot::Glimmerak::AfterScatterLockWildCmd, "Korvane.Slot.Glimmerak.AfterScatterLockWildCmd") {
    using Korvane::Slot::Glimmerak::AfterScatterLockWildCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &AfterScatterLockWildCmd::featureProxy, {{"inject"}})
        .Field("lockWildMediator", &AfterScatterLockWildCmd::lockWildMediator, {{"inject"}})
        .Method("OnNewLockWildComplete", &AfterScatterLockWildCmd::OnNewLockWildComplete,
                {MessageListenerAttribute(Korvane::Slot::Glimmerak::FeatureEvent::ON_NEW_LOCK_WILD_COMPLETE)});
}

// No listener is bound, as Execute does the whole job in one call and waits for nothing.
ENGINE_TYPE(Korvane::Slot::Glimmerak::GlimmerakFreeCompleteFlowCmd,
            "Korvane.Slot.Glimmerak.GlimmerakFreeCompleteFlowCmd") {
    using Korvane::Slot::Glimmerak::GlimmerakFreeCompleteFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &GlimmerakFreeCompleteFlowCmd::featureProxy, {{"inject"}})
        .Field("lockWildMediator", &GlimmerakFreeCompleteFlowCmd::lockWildMediator, {{"inject"}});
}
