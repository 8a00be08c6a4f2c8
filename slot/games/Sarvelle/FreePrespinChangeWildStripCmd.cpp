/*
 * Rebuilds the strips of reels 1 onward once a free round's feature data are complete. The cut and
 * the rows come from the feature proxy, CutRefusal checks them against each of those strips, and
 * only then is a strip written. A set wildStripsLaid tells FreeSpinDelayStopCmd that there is a
 * filler to take off. Laid or refused, the strips are announced and the job completes, so the
 * round goes on.
 */
#include "slot/games/Sarvelle/FreePrespinChangeWildStripCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "slot/framework/flows/FeatureProxyEvent.h"
#include "slot/framework/reels/ReelEvent.h"

#include <string>

namespace Korvane::Slot::Sarvelle {

namespace {

// Why the round's strips cannot take its cut, wilds and filler; empty when they can.
std::string CutRefusal(const SpinProxy::Grid& strips, int32_t cut, int32_t wilds, int32_t filler) {
    if (cut < 0 || filler < 0) return "a negative cut or filler";
    // Reel 0 is skipped because it is never cut. One failing reel refuses the whole round before a
    // strip has changed.
    for (size_t reel = 1; reel < strips.size(); ++reel) {
        const auto length = static_cast<int64_t>(strips[reel].size());
        // Two kept symbols at least, the wilds among them, and room to draw the filler's start.
        if (length - cut < 2 || length - cut < wilds || length - filler - 2 < 0)
            return "reel " + std::to_string(reel) + " of " + std::to_string(length) + " symbols";
    }
    return {};
}

}  // namespace

void FreePrespinChangeWildStripCmd::OnFeatureDataComplete() {
    const int32_t rows = FeatureProxy::RowsPerReel(featureProxy->specialFeatureIndex());
    const int32_t cut = featureProxy->reelLengthChangeNum;
    const int32_t filler = cloneShowWildCount;
    const bool wilds = featureProxy->roundNumber() <= FeatureProxy::kLastWildRound;
    SpinProxy::Grid& strips = spinProxy->strips;
    const std::string refusal = featureProxy->currentRoundInfo ? CutRefusal(strips, cut, wilds ? rows : 0, filler)
                                                               : std::string("no record for the round");
    if (refusal.empty()) {
        for (size_t reel = 1; reel < strips.size(); ++reel) {
            const std::vector<int32_t>& old = strips[reel];
            const auto length = static_cast<int32_t>(old.size());
            const int32_t kept = length - cut;
            // The upper bound is exclusive: 40 symbols and a filler of 6 draw 0 to 32, so the run
            // ends at index 37 at the latest.
            const int32_t start = engine::Random::Global().Next(0, length - filler - 1);
            // Built beside the old strip, because the filler is copied from the uncut symbols and
            // may reach past the cut.
            std::vector<int32_t> strip(old.begin(), old.begin() + kept);
            strip.insert(strip.end(), old.begin() + start, old.begin() + start + filler);
            // The wilds overwrite the end of the kept part, ahead of the filler: 32 kept and two
            // rows set indices 31 and 30.
            if (wilds)
                for (int32_t i = 1; i <= rows; ++i) strip[static_cast<size_t>(kept - i)] = SPWildID;
            strips[reel] = std::move(strip);
        }
        featureProxy->wildStripsLaid = true;
    } else if (logger) {
        logger->LogError("The round's strips are not cut: " + refusal);
    }
    if (listener) listener->Broadcast(ReelEvent::REFRESH_STRIP);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Sarvelle

ENGINE_TYPE(Korvane::Slot::Sarvelle::FreePrespinChangeWildStripCmd,
            "Korvane.Slot.Sarvelle.FreePrespinChangeWildStripCmd") {
    using Korvane::Slot::Sarvelle::FreePrespinChangeWildStripCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &FreePrespinChangeWildStripCmd::spinProxy, {{"inject"}})
        .Field("reelProxy", &FreePrespinChangeWildStripCmd::reelProxy, {{"inject"}})
        .Field("featureProxy", &FreePrespinChangeWildStripCmd::featureProxy, {{"inject"}})
        .Field("SPWildID", &FreePrespinChangeWildStripCmd::SPWildID)
        .Field("cloneShowWildCount", &FreePrespinChangeWildStripCmd::cloneShowWildCount)
        .Method("OnFeatureDataComplete", &FreePrespinChangeWildStripCmd::OnFeatureDataComplete,
                {MessageListenerAttribute(Korvane::Slot::FeatureProxyEvent::ON_FEATURE_DATA_COMPLETE)});
}
