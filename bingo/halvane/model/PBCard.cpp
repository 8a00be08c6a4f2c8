#include "bingo/halvane/model/PBCard.h"

#include "bingo/halvane/model/PatternBingoDefine.h"

#include <algorithm>

namespace RIZori::Halvane {

PBCard::PBCard() {
    vec_cPattern(PBPattern::patterns());
    InitPossiblePatternInfo();
}

void PBCard::InitPossiblePatternInfo() {
    for (PBPatternInfo& info : m_ary_cPossiblePatternInfo) info.Init();
}

void PBCard::Init() {
    RIZori::PBCard::Init();
    InitPossiblePatternInfo();
}

void PBCard::ClearMark() {
    RIZori::PBCard::ClearMark();
    InitPossiblePatternInfo();
}

void PBCard::OnPossiblePattern(int32_t iPatternID, int32_t iCell) {
    if (iPatternID < 0 || iPatternID >= static_cast<int32_t>(m_ary_cPossiblePatternInfo.size())) return;
    PBPatternInfo& info = m_ary_cPossiblePatternInfo[static_cast<size_t>(iPatternID)];
    info.SetiPatternID(iPatternID);
    info.SetiType(1);
    info.SetiPossiblePos(iCell);
}

int32_t PBCard::BlackoutID() const { return static_cast<int32_t>(EnumPatternID::Blackout); }

bool PBCard::IsSqueezePattern(int32_t iPatternID) const { return PatternBingoDefine::IsSqueezePattern(iPatternID); }

bool PBCard::HasBonusPossiblePattern() const {
    return std::any_of(m_vec_iPossiblePatternID.begin(), m_vec_iPossiblePatternID.end(),
                       PatternBingoDefine::IsBonusPattern);
}

std::vector<int32_t> PBCard::GetBonusPossiblePatternIDs() const {
    std::vector<int32_t> ids;
    std::copy_if(m_vec_iPossiblePatternID.begin(), m_vec_iPossiblePatternID.end(), std::back_inserter(ids),
                 PatternBingoDefine::IsBonusPattern);
    return ids;
}

std::vector<int32_t> PBCard::GetPossiblePatternCellIndexes(const std::vector<int32_t>& ary_iPatternIDs) const {
    std::vector<int32_t> cells;
    for (int32_t id : ary_iPatternIDs) {
        const auto it = std::find(m_vec_iPossiblePatternID.begin(), m_vec_iPossiblePatternID.end(), id);
        if (it != m_vec_iPossiblePatternID.end())
            cells.push_back(m_vec_iPossiblePatternPos[static_cast<size_t>(it - m_vec_iPossiblePatternID.begin())]);
    }
    return cells;
}

// Both battle patterns missing one cell weigh it twice.
void PBCard::WeighCandidateCells(std::array<int32_t, 15>& weighted) const {
    for (int32_t cell : GetPossiblePatternCellIndexes(GetBonusPossiblePatternIDs()))
        if (cell >= 0 && cell < kCells) weighted[At(cell)] += PatternBingoDefine::BONUS_AVG_PAY;
}

}  // namespace RIZori::Halvane
