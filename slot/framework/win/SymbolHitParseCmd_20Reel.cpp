/*
 * Replaces only the hit-sound step, storing sounds by cell and ending hopeless chains.
 */
#include "slot/framework/win/SymbolHitParseCmd_20Reel.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void SymbolHitParseCmd_20Reel::ParseHitSound(const SymbolHitSetting& setting, int32_t x, int32_t y) {
    std::string sound;
    bool overrideDamping = false;
    ChooseHitSound(setting, x, sound, overrideDamping);
    const int32_t rows = static_cast<int32_t>(screenSymbol_[static_cast<size_t>(x)].size());
    // The count already includes this cell. With 4 rows and a threshold of 3, a first hit at row 1
    // gives 3 and continues; at row 2 it gives 2 and fails.
    if (rows - 1 - y + symbolMatchCount < setting.NumberToCancelAnimation) {
        failToMatch = true;
        return;
    }
    StoreHitSound(x + y * static_cast<int32_t>(screenSymbol_.size()), overrideDamping, sound);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SymbolHitParseCmd_20Reel, "Korvane.Slot.SymbolHitParseCmd_20Reel") {
    type.Base<Korvane::Slot::SymbolHitParseCmd>();
}
