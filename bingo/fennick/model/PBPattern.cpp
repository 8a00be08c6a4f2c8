/*
 * Builds Fennick's pattern table from the math's pay rows for cards, model and id lookups.
 */
#include "bingo/fennick/model/PBPattern.h"

#include "bingo/fennick/math/MathGameFeature_QLV007.h"
#include "bingo/fennick/model/EnumPatternID.h"

namespace RIZori::Fennick {

const std::vector<RIZori::PBPattern>& PBPattern::patterns() {
    // Built on first call, because kFennick takes the table's address during static
    // initialization.
    static const std::vector<RIZori::PBPattern> table = PatternsOfPayRows(
        MathDLL_QLV007::MathGameFeature_QLV007::ary_PBPayCombo(), static_cast<int32_t>(EnumPatternID::Blackout));
    return table;
}

const RIZori::PBPattern* PBPattern::GetPatternByID(int32_t iPatternID) { return FindPattern(patterns(), iPatternID); }

}  // namespace RIZori::Fennick
