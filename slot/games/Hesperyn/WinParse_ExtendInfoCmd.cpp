/*
 * Prepares the bout data of a spin as soon as its reply is set, on a message and not in Execute.
 * OnSpinDataSetup stores the record before the spin and the spin's own in the feature proxy, then
 * CheckScatterPos collects the positions of the scatters. The feature data message goes out last,
 * because its listeners read what was stored.
 */
#include "slot/games/Hesperyn/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/games/Hesperyn/FeatureEvent.h"

namespace Korvane::Slot::Hesperyn {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    const std::vector<BoutRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    const int32_t taken = spinProxy->freeResultIndex();
    // An index outside the free records falls back to the spin's own extend info. The result may
    // be empty, when a record was refused.
    BoutRecord current =
        InRange(records, taken) ? records[Index(taken)] : FeatureProxy::ReadRecord(spinProxy->extendInfo, logger.get());
    // A copy, so clearing its count below leaves the dummy at 0 for the next first spin.
    FeatureExtendInfoForFreeGameResult previous = dummyFreeExtendInfo;
    if (taken >= 1) {
        // A spin before whose record was refused counts as none: the counter starts from 0.
        if (InRange(records, taken - 1) && records[Index(taken - 1)]) previous = *records[Index(taken - 1)];
        // A new bout starts with an empty count.
        if (current && previous.currentBout != current->currentBout) previous.nextBoutSpinTime = 0;
    }
    // Spins for the next bout are this game's own count, never a retrigger: each bout ends at its total.
    if (spinProxy->roundInfo) spinProxy->roundInfo->addRound = 0;
    featureProxy->SetLastRoundInfo(previous);
    featureProxy->SetCurrentRoundInfo(std::move(current));
    CheckScatterPos();
    SetisJobComplete(true);
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

// Walks each reel from row 0 down, reel by reel; the positions, and so the flights, keep this
// order.
void WinParse_ExtendInfoCmd::CheckScatterPos() {
    featureProxy->scatterPos.clear();
    const SpinProxy::Grid& screen = spinProxy->screenSymbol;
    int32_t found = 0;
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row) {
            if (screen[reel][row] != kScatter) continue;
            // Counted before the cell is checked, so a scatter without a cell still uses up a
            // number.
            ++found;
            const auto i = static_cast<int32_t>(reel);
            const auto j = static_cast<int32_t>(row);
            // The reel is checked before its rows, as the row check indexes allSymbols by reel.
            if (!reelProxy || !InRange(reelProxy->allSymbols, i) || !InRange(reelProxy->allSymbols[reel], j)) {
                if (logger)
                    logger->LogError("The screen's scatter at reel " + std::to_string(reel) + ", row " +
                                     std::to_string(row) + " has no reel cell; it is not collected");
                continue;
            }
            featureProxy->scatterPos.push_back(reelProxy->allSymbols[reel][row].position);
            std::vector<std::string>& sounds = reelProxy->reelRollingInfo.dampingSounds;
            // A later scatter on the same reel overwrites the name. Two on reel 1 and one on reel
            // 3 leave number 2 on reel 1 and number 3 on reel 3.
            if (InRange(sounds, i)) sounds[reel] = scatterHitSoundName + std::to_string(found);
        }
}

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::WinParse_ExtendInfoCmd, "Korvane.Slot.Hesperyn.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Hesperyn::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Field("winProxy", &WinParse_ExtendInfoCmd::winProxy, {{"inject"}})
        .Field("reelProxy", &WinParse_ExtendInfoCmd::reelProxy, {{"inject"}})
        .Field("scatterHitSoundName", &WinParse_ExtendInfoCmd::scatterHitSoundName)
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
