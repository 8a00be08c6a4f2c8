/*
 * Builds the pattern table from the math's pay rows and finds patterns in it by id.
 */
#include "bingo/tovenar/model/PBPattern.h"

#include "bingo/tovenar/math/MathGameFeature_QLV002.h"
#include "bingo/tovenar/model/EnumPatternID.h"

namespace RIZori::Tovenar {

const std::vector<RIZori::PBPattern>& PBPattern::patterns() {
    // Built once, on the first call; the static keeps returned references valid afterwards.
    static const std::vector<RIZori::PBPattern> table = PatternsOfPayRows(
        MathDLL_QLV002::MathGameFeature_QLV002::ary_PBPayCombo(), static_cast<int32_t>(EnumPatternID::Blackout));
    return table;
}

const RIZori::PBPattern* PBPattern::GetPatternByID(int32_t iPatternID) { return FindPattern(patterns(), iPatternID); }

}  // namespace RIZori::Tovenar
