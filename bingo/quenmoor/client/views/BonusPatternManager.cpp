/*
 * Maps Quenmoor pattern ids to slots of the pay panel.
 */
#include "bingo/quenmoor/client/views/BonusPatternManager.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Quenmoor::BonusPatternManager, "Korvane.Bingo.Quenmoor.BonusPatternManager") {
    type.Base<Korvane::Bingo::Client::BonusPatternManager>();
}

namespace Korvane::Bingo::Quenmoor {

// With twelve slots, 3 to 7 give 1 to 5, 8 to 10 give 6, and 11 to 15 give 7 to 11.
int32_t BonusPatternManager::PatternMapping(int32_t id) const {
    const int32_t L = SlotCount();
    if (id >= 0 && id <= 2) return 0;
    if (id >= 3 && id <= 7) return L - 11 + (id - 3);
    if (id >= 8 && id <= 10) return L - 6;
    if (id >= 11 && id <= 15) return L - 5 + (id - 11);
    return L - 6;
}

}  // namespace Korvane::Bingo::Quenmoor
