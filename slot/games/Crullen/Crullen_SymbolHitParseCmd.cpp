/*
 * Marks symbol hits and cancelled reels for a new spin by walking every payline for each hit
 * setting. The line table is taken for the current scene, the old marks are cleared, and the
 * results gather in reelProxy. Each way out reports the job complete, including those that lack a
 * reel model or settings.
 */
#include "slot/games/Crullen/Crullen_SymbolHitParseCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/IndexRange.h"

namespace Korvane::Slot::Crullen {

void Crullen_SymbolHitParseCmd::OnSpinDataSetup() {
    if (!reelProxy) {
        SetisJobComplete(true);
        return;
    }
    if (initProxy && gameStateProxy) TakeLineTable(*initProxy, gameStateProxy->curScene, lineTable, logger.get());
    // Cleared before the settings are looked up, so a spin without settings does not keep the last
    // spin's marks.
    reelProxy->ClearHitDictionary();
    std::shared_ptr<SymbolHitSettingCollection> collection =
        symbolHitSettingCollection ? symbolHitSettingCollection->GetInstance<SymbolHitSettingCollection>(true)
                                   : nullptr;
    screenSymbol_ = reelDataSource ? reelDataSource->screenSymbol() : std::vector<std::vector<int32_t>>();
    if (!collection) {
        SetisJobComplete(true);
        return;
    }
    const bool maxTrigger = reelDataSource && reelDataSource->isMaxTrigger();
    for (const SymbolHitSetting& setting : collection->symbolHitSettings) {
        ResetVariable();
        if (setting.dontHitWhenMaxTrigger && maxTrigger) continue;
        for (const std::vector<int32_t>& rows : lineTable) {
            // A miss belongs to one line only; carried over, it would cancel reels on the next
            // line.
            ResetVariable();
            for (int32_t x = 0; x < static_cast<int32_t>(rows.size()) && x < static_cast<int32_t>(screenSymbol_.size());
                 ++x) {
                if (!InRange(setting.CheckReels, x) || !setting.CheckReels[Index(x)]) continue;
                // If a sequence setting checks reels 0 to 4 and misses on reel 1, reel 1 is
                // cancelled below and reels 2 to 4 are cancelled here without being examined.
                if (failToMatch) {
                    reelProxy->SetHitCancelDictionary(setting.symbolID, x, true);
                    continue;
                }
                ParseSlowMotion(setting, x);
                // The line's entry for this reel is the row it crosses there; a row outside the
                // screen leaves matched false and so counts as a miss.
                const int32_t y = rows[Index(x)];
                bool matched = false;
                if (InRange(screenSymbol_[Index(x)], y) && ParseSymbolHit(setting, screenSymbol_, x, y, matched))
                    ParseHitSound(setting, x, 0);
                ParseExtraSetting(setting, x);
                // Settings that are not sequences may miss a reel and go on being judged on the
                // next.
                if (!matched && setting.isSequence) {
                    reelProxy->SetHitCancelDictionary(setting.symbolID, x, true);
                    failToMatch = true;
                }
            }
        }
    }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::Crullen_SymbolHitParseCmd, "Korvane.Slot.Crullen.Crullen_SymbolHitParseCmd") {
    using Korvane::Slot::Crullen::Crullen_SymbolHitParseCmd;
    type.Base<Korvane::Slot::SymbolHitParseCmd>()
        .Field("initProxy", &Crullen_SymbolHitParseCmd::initProxy, {{"inject"}})
        .Field("gameStateProxy", &Crullen_SymbolHitParseCmd::gameStateProxy, {{"inject"}});
}
