/*
 * Holds back the reel stop in a free game long enough for the symbols its rule adds to the strips
 * to roll past. Execute places the reels on their strips, refreshes the screen symbols, then
 * starts a delayed call; when that fires, Release completes the job and broadcasts
 * ON_SPIN_DATA_SETUP. One pending call exists at a time, and a reset, a sleep or destruction
 * cancels it.
 */
#include "slot/framework/reels/FreeDelayStopCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/ReelEvent.h"

#include <sstream>
#include <string>

namespace Korvane::Slot {

FreeDelayStopCmd::~FreeDelayStopCmd() {
    // The delayed call captures this, so it must not outlive the command.
    if (delay_) delay_.Kill();
}

float FreeDelayStopCmd::DelaySeconds() const {
    const int32_t added = rule.AddedCount(FirstRoundCut(), RoundCut());
    // The delay covers the added symbols plus minRollingCount, so a round that adds none still
    // rolls for that minimum. Without a reelSetting the speed passed is 0.
    return FreeStripCut::Delay(added + minRollingCount, reelSetting ? reelSetting->normalSpeed : 0.0f);
}

void FreeDelayStopCmd::Execute(engine::Behaviour*) {
    if (spinProxy && reelProxy) {
        std::vector<int32_t> positions = reelProxy->refreshStripPos.value_or(std::vector<int32_t>());
        // A reel the rule leaves alone and nothing placed yet starts at its strip's last symbol.
        for (size_t reel = positions.size(); reel < spinProxy->strips.size(); ++reel)
            positions.push_back(static_cast<int32_t>(spinProxy->strips[reel].size()) - 1);
        // Runs once every strip has a position: a 20-symbol strip without one was given 19 above.
        rule.StartPositions(spinProxy->strips, positions);
        // Leaves one position per screen column: with five strips and three columns the last two
        // go, and columns beyond the strips start at 0. An empty screen leaves the list alone.
        if (!spinProxy->screenSymbol.empty()) positions.resize(spinProxy->screenSymbol.size(), 0);
        // Stored before the broadcast, so that listeners read the new positions.
        reelProxy->refreshStripPos = std::move(positions);
        if (listener) listener->Broadcast(ReelEvent::SET_CURRENT_STRIP_POS);
    }
    RefreshScreenSymbol();
    const int32_t added = rule.AddedCount(FirstRoundCut(), RoundCut());
    const float seconds = DelaySeconds();
    if (logger) {
        std::ostringstream text;
        text << "Add Wild Count :" << added << ", DelayTime : " << seconds;
        logger->Log(text.str());
        if (!reelSetting || !(reelSetting->normalSpeed > 0.0f))
            logger->LogError("No reel speed to time the stop by; the stops are handed over at once");
    }
    // Running again before the last delay ends replaces it; otherwise both calls would fire and
    // release the stop twice.
    if (delay_) delay_.Kill();
    delay_ = engine::Tweens::DelayedCall(seconds, [this] {
        // Cleared before Release, whose listeners may run this command again; clearing it
        // afterwards would drop the handle of the new delay.
        delay_ = {};
        Release();
    });
}

void FreeDelayStopCmd::RefreshScreenSymbol() {
    if (rule.dampingSymbol == FreeStripCut::kNoDamping || !reelProxy || !spinProxy) return;
    // One row with an entry per screen column: five columns and a dampingSymbol of 7 give {{7, 7,
    // 7, 7, 7}}.
    reelProxy->refreshScreenSymbol_DampingSymbol =
        std::vector<std::vector<int32_t>>{std::vector<int32_t>(spinProxy->screenSymbol.size(), rule.dampingSymbol)};
    reelProxy->refreshScreenSymbol = std::nullopt;
    if (listener) listener->Broadcast(ReelEvent::REFRESH_REEL_BY_SCREEN_SYMBOL);
}

void FreeDelayStopCmd::Release() {
    // The job is marked complete first, so listeners to the broadcast already find it done.
    SetisJobComplete(true);
    if (listener) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
}

void FreeDelayStopCmd::DoReset() {
    ICommand::DoReset();
    // The stop that was waiting is dropped, not released early; only another Execute starts a new
    // delay.
    if (delay_) delay_.Kill();
    delay_ = {};
}

void FreeDelayStopCmd::Sleep() {
    if (delay_) delay_.Kill();
    delay_ = {};
    ICommand::Sleep();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeDelayStopCmd, "Korvane.Slot.FreeDelayStopCmd") {
    using Korvane::Slot::FreeDelayStopCmd;
    // rule is not registered here, so it has to be set in code, unlike reelSetting and
    // minRollingCount.
    type.Base<Korvane::ICommand>()
        .Field("reelProxy", &FreeDelayStopCmd::reelProxy, {{"inject"}})
        .Field("spinProxy", &FreeDelayStopCmd::spinProxy, {{"inject"}})
        .Field("reelSetting", &FreeDelayStopCmd::reelSetting)
        .Field("minRollingCount", &FreeDelayStopCmd::minRollingCount);
}
