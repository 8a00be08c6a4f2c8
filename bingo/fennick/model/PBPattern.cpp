#include "bingo/fennick/model/PBPattern.h"

#include "bingo/fennick/math/MathGameFeature_QLV007.h"
#include "bingo/fennick/model/EnumPatternID.h"

namespace RIZori::Fennick {

// Read from the math's table, so the client scores the patterns the server pays.
const std::vector<RIZori::PBPattern>& PBPattern::patterns() {
    static const std::vector<RIZori::PBPattern> table = [] {
        std::vector<RIZori::PBPattern> rows;
        for (const auto& p : MathDLL_QLV007::MathGameFeature_QLV007::ary_PBPayCombo())
            rows.emplace_back(p.iID, p.iID == static_cast<int32_t>(EnumPatternID::Blackout) ? "Blackout" : p.sName,
                              p.iPrize, p.sPosition);
        return rows;
    }();
    return table;
}

const RIZori::PBPattern* PBPattern::GetPatternByID(int32_t iPatternID) { return FindPattern(patterns(), iPatternID); }

}  // namespace RIZori::Fennick
