#include "bingo/quenmoor/model/PBPattern.h"

#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"

namespace RIZori::Quenmoor {

namespace {
constexpr int32_t kBlackout = 15;
}

void PBPattern::Init() {
    ID = -1;
    iPrize = 0;
    iCount = 0;
    sName = "None";
    ary_bPosition.fill(false);
    iCoverPattern.fill(-1);
    vec_iCoverPattern.clear();
}

int32_t PBPattern::CalculateCode() {
    iCode = 0;
    for (bool cell : ary_bPosition) iCode = iCode * 2 + (cell ? 1 : 0);
    return iCode;
}

std::string PBPattern::ToString() const {
    return "---------------- Pattern Info ----------------\nID:" + std::to_string(ID) + "\nName:" + sName +
           "\n----------------------------------------------\n";
}

std::vector<PBPattern> PBPattern::BuildTable(const MathDLL_QLV003::PayTable& table) {
    std::vector<PBPattern> list;
    list.reserve(table.patterns.size());
    for (const auto& row : table.patterns) {
        PBPattern p;
        p.ID = row.iID;
        p.sName = row.iID == kBlackout ? "Blackout" : row.sName;
        p.iPrize = row.iPrize;
        for (size_t cell = 0; cell < p.ary_bPosition.size() && cell < row.sPosition.size(); ++cell) {
            if (row.sPosition[cell] != '1') continue;
            p.ary_bPosition[cell] = true;
            ++p.iCount;
            p.vec_tPosition.emplace_back(static_cast<int32_t>(cell / 3), static_cast<int32_t>(cell % 3));
        }
        list.push_back(std::move(p));
    }
    for (auto& p : list) {
        if (p.ID == kBlackout)
            for (const auto& other : list) p.vec_iCoverPattern.push_back(other.ID);
        p.CalculateCode();
    }
    return list;
}

const std::vector<PBPattern>& PBPattern::patterns() {
    static const std::vector<PBPattern> table = BuildTable(MathDLL_QLV003::MathGameFeature_QLV003::Table());
    return table;
}

const PBPattern* PBPattern::GetPatternByID(int32_t iPatternID) {
    const auto& table = patterns();
    if (iPatternID < 0 || iPatternID >= static_cast<int32_t>(table.size())) return nullptr;
    return &table[static_cast<size_t>(iPatternID)];
}

}  // namespace RIZori::Quenmoor
