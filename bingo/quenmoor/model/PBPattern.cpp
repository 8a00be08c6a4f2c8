/*
 * Turns the math's pay table into the model's pattern list, one record per row in row order. The
 * list is built on first use and then shared, so pointers into it stay valid while the program
 * runs.
 */
#include "bingo/quenmoor/model/PBPattern.h"

#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"

namespace RIZori::Quenmoor {

namespace {
constexpr int32_t kBlackout = 15;
}

std::vector<RIZori::PBPattern> PBPattern::BuildTable(const MathDLL_QLV003::PayTable& table) {
    std::vector<RIZori::PBPattern> list;
    list.reserve(table.patterns.size());
    for (const auto& row : table.patterns) {
        RIZori::PBPattern p;
        p.ID = row.iID;
        p.sName = row.iID == kBlackout ? "Blackout" : row.sName;
        p.iPrize = row.iPrize;
        for (size_t cell = 0; cell < p.ary_bPosition.size() && cell < row.sPosition.size(); ++cell) {
            // Each '1' marks a cell and raises iCount, so a row with five of them ends at 5; a
            // short string leaves the remaining cells unmarked.
            if (row.sPosition[cell] != '1') continue;
            p.ary_bPosition[cell] = true;
            ++p.iCount;
        }
        p.iCoverPattern.assign(table.patterns.size(), -1);
        // Called once the cells and their count are final.
        p.SetPositions();
        p.CalculateCode();
        list.push_back(std::move(p));
    }
    // The whole card covers every pattern, itself too.
    for (RIZori::PBPattern& p : list)
        if (p.ID == kBlackout)
            for (const RIZori::PBPattern& other : list) p.vec_iCoverPattern.push_back(other.ID);
    return list;
}

const std::vector<RIZori::PBPattern>& PBPattern::patterns() {
    static const std::vector<RIZori::PBPattern> m_vec_cPattern =
        BuildTable(MathDLL_QLV003::MathGameFeature_QLV003::Table());
    return m_vec_cPattern;
}

const RIZori::PBPattern* PBPattern::GetPatternByID(int32_t iPatternID) { return FindPattern(patterns(), iPatternID); }

}  // namespace RIZori::Quenmoor
