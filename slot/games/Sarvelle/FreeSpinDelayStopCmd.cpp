/*
 * Keeps a free spin rolling for a computed time, then hands over the stops. Execute sets the start
 * positions and arms a delayed call; Release takes off the filler, turns the special wilds into
 * plain ones and broadcasts. The strip command has to run first, since the positions are measured
 * on strips that still carry the filler. The delayed call captures the command, so a reset and the
 * destructor both kill it.
 */
#include "slot/games/Sarvelle/FreeSpinDelayStopCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/ReelEvent.h"

#include <algorithm>
#include <string>

namespace Korvane::Slot::Sarvelle {

FreeSpinDelayStopCmd::~FreeSpinDelayStopCmd() {
    if (releaseTween_) releaseTween_.Kill();
}

FreeSpinDelayStopCmd::ReleaseDelay FreeSpinDelayStopCmd::DelayTime(float normalSpeed, int32_t addedWilds,
                                                                   int32_t minRollingCount,
                                                                   int32_t cloneShowWildCount) {
    // Without a speed the reels would never be released: they are released at once.
    if (!(normalSpeed > 0)) return {};
    const float symbolTime = 1 / normalSpeed;
    ReleaseDelay delay;
    // At 20 symbols a second each takes 0.05 s. With 24 added wilds, 4 rolling and 6 filler
    // symbols that is 34 symbols or 1.7 s, held below to 25 symbols or 1.25 s.
    delay.uncapped = symbolTime * static_cast<float>(addedWilds + minRollingCount + cloneShowWildCount);
    const float most = symbolTime * static_cast<float>(minRollingCount + cloneShowWildCount + kMostAddedWilds);
    delay.seconds = std::min(delay.uncapped, most);
    return delay;
}

int32_t FreeSpinDelayStopCmd::FirstReelStart(int32_t stripLength) {
    const int32_t last = stripLength - 2;
    if (last < 0) return -1;
    const auto barred = [](int32_t p) {
        for (const auto& run : kBarredStarts)
            if (p >= run[0] && p <= run[1]) return true;
        return false;
    };
    // Drawn among the open starts alone, so that the draw is one and always ends.
    int32_t open = 0;
    for (int32_t p = 0; p <= last; ++p) open += barred(p) ? 0 : 1;
    // Position 0 is open, so there is at least one start to pick. With 40 symbols 31 are open, and
    // a pick of 13 walks past 0 to 12 and the barred 13 to 16 to give 17.
    int32_t pick = engine::Random::Global().Next(0, open);
    for (int32_t p = 0; p <= last; ++p)
        if (!barred(p) && pick-- == 0) return p;
    return 0;
}

void FreeSpinDelayStopCmd::DoReset() {
    ICommand::DoReset();
    if (releaseTween_) releaseTween_.Kill();
    releaseTween_ = {};
}

void FreeSpinDelayStopCmd::Execute(engine::Behaviour*) {
    const int32_t rows = FeatureProxy::RowsPerReel(featureProxy->specialFeatureIndex());
    // A smaller cut means more wilds added: 20 in the first round and 16 now give 4, multiplied by
    // the rows below. A cut larger than the first round's counts as 0.
    const int32_t added = std::max(featureProxy->firstRoundChangeNum - featureProxy->reelLengthChangeNum, 0);
    const SpinProxy::Grid& strips = spinProxy->strips;
    std::vector<int32_t> positions(spinProxy->screenSymbol.size(), 0);
    for (size_t reel = 0; reel < positions.size() && reel < strips.size(); ++reel) {
        const auto length = static_cast<int32_t>(strips[reel].size());
        if (reel == 0) {
            const int32_t start = FirstReelStart(length);
            if (start < 0 && logger) logger->LogError("Reel 0's strip is too short to draw a start on");
            positions[reel] = std::max(start, 0);
        } else {
            // Starts on the last symbol, which is the filler's end: 32 kept and 6 filler symbols
            // give 37.
            positions[reel] = std::max(length - 1, 0);
        }
    }
    // Stored before the broadcast, so that listeners find the new positions.
    reelProxy->refreshStripPos = std::move(positions);
    if (listener) listener->Broadcast(ReelEvent::SET_CURRENT_STRIP_POS);

    if (!reelSetting && logger) logger->LogError("No reel setting: the reels are released at once");
    const ReleaseDelay delay =
        DelayTime(reelSetting ? reelSetting->normalSpeed : 0, added * rows, minRollingCount, cloneShowWildCount);
    // The time logged is the uncapped one, so it can exceed the actual wait.
    if (logger)
        logger->Log("Add Wild Count :" + std::to_string(added * rows) +
                    ", DelayTime : " + engine::NetFormat::ToString(delay.uncapped));
    if (releaseTween_) releaseTween_.Kill();
    releaseTween_ = engine::Tweens::DelayedCall(delay.seconds, [this] {
        // Dropped before Release, so that code run by its broadcasts finds no pending call.
        releaseTween_ = {};
        Release();
    });
}

void FreeSpinDelayStopCmd::Release() {
    // Without laid strips there is no filler, and shortening them would take off real symbols.
    if (featureProxy->wildStripsLaid) {
        const int32_t rows = FeatureProxy::RowsPerReel(featureProxy->specialFeatureIndex());
        const bool wilds = featureProxy->roundNumber() <= FeatureProxy::kLastWildRound;
        SpinProxy::Grid& strips = spinProxy->strips;
        for (size_t reel = 1; reel < strips.size(); ++reel) {
            std::vector<int32_t>& strip = strips[reel];
            // The minimum keeps the unsigned subtraction from wrapping on a strip shorter than the
            // filler.
            strip.resize(strip.size() - static_cast<size_t>(
                                            std::min<int64_t>(cloneShowWildCount, static_cast<int64_t>(strip.size()))));
            // Same rows and same round limit as when the strips were laid, so exactly the special
            // wilds are replaced.
            if (wilds)
                for (size_t i = 1; i <= static_cast<size_t>(rows) && i <= strip.size(); ++i)
                    strip[strip.size() - i] = kWildSymbolID;
        }
        // Cleared so that another release doesn't shorten the same strips again.
        featureProxy->wildStripsLaid = false;
    }
    // The order matters to listeners: the final strips go out before the stops that are to be read
    // on them.
    if (listener) listener->Broadcast(ReelEvent::REFRESH_STRIP);
    SetisJobComplete(true);
    if (listener) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
}

}  // namespace Korvane::Slot::Sarvelle

ENGINE_TYPE(Korvane::Slot::Sarvelle::FreeSpinDelayStopCmd, "Korvane.Slot.Sarvelle.FreeSpinDelayStopCmd") {
    using Korvane::Slot::Sarvelle::FreeSpinDelayStopCmd;
    type.Base<Korvane::ICommand>()
        .Field("reelProxy", &FreeSpinDelayStopCmd::reelProxy, {{"inject"}})
        .Field("spinProxy", &FreeSpinDelayStopCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &FreeSpinDelayStopCmd::featureProxy, {{"inject"}})
        .Field("reelSetting", &FreeSpinDelayStopCmd::reelSetting)
        .Field("minRollingCount", &FreeSpinDelayStopCmd::minRollingCount)
        .Field("cloneShowWildCount", &FreeSpinDelayStopCmd::cloneShowWildCount);
}
