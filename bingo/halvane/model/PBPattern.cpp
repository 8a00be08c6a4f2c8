/*
 * Builds the client's pattern table from the math's table and looks patterns up in it by ID.
 */
#include "bingo/halvane/model/PBPattern.h"

#include "bingo/halvane/math/MathGameFeature_QLV005.h"
#include "bingo/halvane/model/EnumPatternID.h"

namespace RIZori::Halvane {

// Read from the math's table, so the client scores the patterns the server pays.
const std::vector<RIZori::PBPattern>& PBPattern::patterns() {
    // Built once, on the first call, and kept until the program ends, so references to it stay
    // valid.
    static const std::vector<RIZori::PBPattern> table = [] {
        std::vector<RIZori::PBPattern> rows;
        for (const auto& p : MathDLL_QLV005::MathGameFeature_QLV005::Table().patterns)
            rows.emplace_back(p.iID, p.iID == static_cast<int32_t>(EnumPatternID::Blackout) ? "Blackout" : p.sName,
                              p.iPrize, p.sPosition);
        return rows;
    }();
    return table;
}

// Calling this early moves the cost of building the table away from the first lookup.
void PBPattern::InitPattern() { patterns(); }

const RIZori::PBPattern* PBPattern::GetPatternByID(int32_t iPatternID) { return FindPattern(patterns(), iPatternID); }

}  // namespace RIZori::Halvane
