/*
 * Turns a text mask of a card, 5 columns by 3 rows, into a bool per cell, column and row pairs,
 * and an integer whose bits allow containment tests. ParsePatternCode fills the mask before
 * SetPositions and CalculateCode read it. The constructor resets first and counts cells last,
 * since the count comes from the parsed mask.
 */
#include "bingo/base/PBPattern.h"

#include <algorithm>

namespace RIZori {

PBPattern::PBPattern(int32_t id, std::string name, int32_t prize, const std::string& shape) {
    Init();
    ID = id;
    sName = std::move(name);
    iPrize = prize;
    ParsePatternCode(shape);
    iCount = GetPatternCount();
}

int32_t PBPattern::ParsePatternCode(const std::string& r_sPosition) {
    ary_bPosition.fill(false);
    if (r_sPosition.size() != ary_bPosition.size()) {
        iCode = -1;
        return iCode;
    }
    for (size_t cell = 0; cell < r_sPosition.size(); ++cell) ary_bPosition[cell] = r_sPosition[cell] == '1';
    SetPositions();
    return CalculateCode();
}

int32_t PBPattern::GetPatternCount() const {
    return static_cast<int32_t>(std::count(ary_bPosition.begin(), ary_bPosition.end(), true));
}

void PBPattern::SetPositions() {
    vec_tPosition.clear();
    for (size_t cell = 0; cell < ary_bPosition.size(); ++cell)
        if (ary_bPosition[cell])
            vec_tPosition.emplace_back(static_cast<int32_t>(cell / 3), static_cast<int32_t>(cell % 3));
}

void PBPattern::Init() {
    ID = -1;
    iPrize = 0;
    iCount = 0;
    iCode = 0;
    sName = "None";
    ary_bPosition.fill(false);
    std::fill(iCoverPattern.begin(), iCoverPattern.end(), -1);
    vec_iCoverPattern.clear();
}

int32_t PBPattern::CalculateCode() {
    iCode = 0;
    // Cell 0 is shifted up 14 times, so a shape with only cells 0 and 14 gives 16384 + 1 = 16385.
    for (bool cell : ary_bPosition) iCode = iCode * 2 + (cell ? 1 : 0);
    return iCode;
}

std::string PBPattern::ToString() const {
    m_sbLog = "---------------- Pattern Info ----------------\nID:" + std::to_string(ID) + "\nName:" + sName +
              "\n----------------------------------------------\n";
    return m_sbLog;
}

const PBPattern* FindPattern(const std::vector<PBPattern>& patterns, int32_t id) {
    // The id is used as the index and ID is not compared, so a list must hold its patterns in id
    // order from 0.
    if (id < 0 || id >= static_cast<int32_t>(patterns.size())) return nullptr;
    return &patterns[static_cast<size_t>(id)];
}

}  // namespace RIZori
