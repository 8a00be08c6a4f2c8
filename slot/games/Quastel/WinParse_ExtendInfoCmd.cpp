/*
 * Rewrites the spin's strips in place from the free record, then passes the record on to the
 * feature proxy. A null record leaves the strips plain and is passed on as well.
 */
#include "slot/games/Quastel/WinParse_ExtendInfoCmd.h"

#include "slot/framework/models/RoundParseFields.h"

namespace Korvane::Slot::Quastel {

void WinParse_ExtendInfoCmd::Take(FreeRecord record, bool) {
    SpinProxy::Grid& strips = spinProxy->strips;
    if (record) {
        const std::vector<int32_t>& marks = record->mSymbolToWild;
        for (size_t i = 0; i < marks.size(); ++i) {
            if (marks[i] != FeatureExtendInfoForFreeGameResult::kGoldEarlier) continue;
            // Mark i belongs to id M1 + i: index 2 is id 5, which becomes 16.
            const int32_t plain = static_cast<int32_t>(i) + SymbolID::M1;
            // The first reel never shows gold symbols.
            for (size_t reel = 1; reel < strips.size(); ++reel)
                for (int32_t& id : strips[reel])
                    if (id == plain) id = plain + SymbolID::GoldOffset;
        }
        // With none added, the fifteenth ball came in an earlier round; the round that adds it
        // keeps plain C2.
        if (record->featureSymbolCount == kMostBalls && record->addFeatureSymbolCount == 0 && !strips.empty())
            for (int32_t& id : strips.back())
                if (id == SymbolID::C2) id = SymbolID::GoldC2;
    }
    featureProxy->SetRoundInfo(std::move(record));
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::WinParse_ExtendInfoCmd, "Korvane.Slot.Quastel.WinParse_ExtendInfoCmd") {
    Korvane::Slot::RoundParseFields::Describe(type);
}
