#include "bingo/quenmoor/model/PBCard.h"

#include "bingo/quenmoor/model/PatternBingoDefine.h"

#include <algorithm>

namespace RIZori::Quenmoor {

PBCard::PBCard() {
    vec_cPattern(PBPattern::patterns());
    InitPossiblePatternInfo();
}

void PBCard::InitPossiblePatternInfo() {
    for (auto& info : m_ary_cPossiblePatternInfo) info.Init();
}

void PBCard::Init() {
    RIZori::PBCard::Init();
    InitPossiblePatternInfo();
}

void PBCard::ClearMark() {
    RIZori::PBCard::ClearMark();
    InitPossiblePatternInfo();
}

int32_t PBCard::BlackoutID() const { return static_cast<int32_t>(EnumPatternID::Blackout); }

bool PBCard::IsSqueezePattern(int32_t iPatternID) const { return PatternBingoDefine::IsSqueezePattern(iPatternID); }

void PBCard::WeighCandidateCells(std::array<int32_t, 15>& weighted) const {
    for (size_t i = 0; i < m_vec_iPossiblePatternID.size(); ++i)
        if (PatternBingoDefine::IsBonusPattern(m_vec_iPossiblePatternID[i]))
            weighted[At(m_vec_iPossiblePatternPos[i])] += PatternBingoDefine::BONUS_AVG_PAY;
}

void PBCard::OnPossiblePattern(int32_t iPatternID, int32_t iCell) {
    if (iPatternID < 0 || iPatternID >= static_cast<int32_t>(m_ary_cPossiblePatternInfo.size())) return;
    auto& info = m_ary_cPossiblePatternInfo[At(iPatternID)];
    info.SetiPatternID(iPatternID);
    info.SetiType(1);
    info.SetiPossiblePos(iCell);
}

bool PBCard::HasBonusPossiblePattern() const {
    return std::any_of(m_vec_iPossiblePatternID.begin(), m_vec_iPossiblePatternID.end(),
                       PatternBingoDefine::IsBonusPattern);
}

std::vector<int32_t> PBCard::GetBonusPossiblePatternIDs() const {
    std::vector<int32_t> ids;
    for (int32_t id : m_vec_iPossiblePatternID)
        if (PatternBingoDefine::IsBonusPattern(id)) ids.push_back(id);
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

}  // namespace RIZori::Quenmoor
