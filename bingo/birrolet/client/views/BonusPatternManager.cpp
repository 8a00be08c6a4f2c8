/*
 * Turns a pattern id into its slot on the pattern board by a fixed table.
 */
#include "bingo/birrolet/client/views/BonusPatternManager.h"

#include "engine/reflect/TypeBuilder.h"

#include <array>

ENGINE_TYPE(Korvane::Bingo::Birrolet::BonusPatternManager, "Korvane.Bingo.Birrolet.BonusPatternManager") {
    type.Base<Korvane::Bingo::Client::BonusPatternManager>();
}

namespace Korvane::Bingo::Birrolet {

// Ids 9 and 10 both give slot 7; ids -1 and 21 fall outside the table and give 0.
int32_t BonusPatternManager::PatternMapping(int32_t iPattern) const {
    // By pattern id 0 to 20; any other id lights the first slot.
    static constexpr std::array<int32_t, 21> kSlots{0, 0, 0, 1, 2, 0, 6, 4, 5, 7, 7, 8, 9, 9, 10, 0, 0, 0, 0, 13, 14};
    if (iPattern < 0 || iPattern >= static_cast<int32_t>(kSlots.size())) return 0;
    return kSlots[static_cast<size_t>(iPattern)];
}

}  // namespace Korvane::Bingo::Birrolet
