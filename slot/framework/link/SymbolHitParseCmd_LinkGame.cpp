/*
 * Cancels a symbol's hit animation as soon as the matches so far, plus those still possible,
 * cannot reach the number it needs.
 */
#include "slot/framework/link/SymbolHitParseCmd_LinkGame.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelProxy.h"

namespace Korvane::Slot {

void SymbolHitParseCmd_LinkGame::ParseExtraSetting(const SymbolHitSetting& setting, int32_t x) {
    if (!setting.extraSetting) return;
    int32_t possible = ReelLeft(setting.CheckReels, x);
    if (setting.isLinkSymbol) {
        const int32_t rows = x >= 0 && x < static_cast<int32_t>(screenSymbol_.size())
                                 ? static_cast<int32_t>(screenSymbol_[static_cast<size_t>(x)].size())
                                 : 0;
        // A link symbol may fill each row: 2 reels left with 3 rows make 6.
        possible *= rows;
    }
    // With 1 match, 6 possible and 8 needed, 7 < 8 cancels.
    if (symbolMatchCount + possible < setting.NumberToCancelAnimation) {
        reelProxy->SetHitCancelDictionary(setting.symbolID, x, true);
        failToMatch = true;
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SymbolHitParseCmd_LinkGame, "Korvane.Slot.SymbolHitParseCmd_LinkGame") {
    type.Base<Korvane::Slot::SymbolHitParseCmd>();
}
