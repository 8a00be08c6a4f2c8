#include "bingo/tovenar/model/PBPattern.h"

#include "bingo/tovenar/math/MathGameFeature_QLV002.h"
#include "bingo/tovenar/model/EnumPatternID.h"

namespace RIZori::Tovenar {

// Read from the math's table, so the client scores the patterns the server pays.
const std::vector<RIZori::PBPattern>& PBPattern::patterns() {
    static const std::vector<RIZori::PBPattern> table = [] {
        std::vector<RIZori::PBPattern> rows;
        for (const auto& p : MathDLL_QLV002::MathGameFeature_QLV002::ary_PBPayCombo())
            rows.emplace_back(p.iID, p.iID == static_cast<int32_t>(EnumPatternID::Blackout) ? "Blackout" : p.sName,
                              p.iPrize, p.sPosition);
        return rows;
    }();
    return table;
}

const RIZori::PBPattern* PBPattern::GetPatternByID(int32_t iPatternID) { return FindPattern(patterns(), iPatternID); }

}  // namespace RIZori::Tovenar
