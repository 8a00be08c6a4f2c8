#pragma once

#include "bingo/base/PBCard.h"
#include "bingo/base/PBPatternInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace RIZori {

// A card that keeps, per pattern id below kSlots, the whole-card check's entry of a pattern one
// cell away, and answers which of its one-away patterns are bonus patterns. The title gives its
// pattern table (Pattern::patterns()), its pattern-info record and its bonus patterns
// (Define::IsBonusPattern); the weights on the wild-ball candidate stay with the title.
template <class Pattern, class Define, class Info, size_t kSlots>
class PBPossibleCard : public PBCard {
public:
    PBPossibleCard() {
        vec_cPattern(Pattern::patterns());
        InitPossiblePatternInfo();
    }

    using PBCard::ClearMark;
    void Init() override {
        PBCard::Init();
        InitPossiblePatternInfo();
    }
    void ClearMark() override {
        PBCard::ClearMark();
        InitPossiblePatternInfo();
    }

    bool HasBonusPossiblePattern() const {
        return std::any_of(m_vec_iPossiblePatternID.begin(), m_vec_iPossiblePatternID.end(), Define::IsBonusPattern);
    }
    // The bonus patterns one cell away, in the possible list's order.
    std::vector<int32_t> GetBonusPossiblePatternIDs() const {
        std::vector<int32_t> ids;
        std::copy_if(m_vec_iPossiblePatternID.begin(), m_vec_iPossiblePatternID.end(), std::back_inserter(ids),
                     Define::IsBonusPattern);
        return ids;
    }
    // The missing cell of each of those patterns that is possible, in the order given.
    std::vector<int32_t> GetPossiblePatternCellIndexes(const std::vector<int32_t>& ary_iPatternIDs) const {
        std::vector<int32_t> cells;
        for (int32_t id : ary_iPatternIDs) {
            const auto it = std::find(m_vec_iPossiblePatternID.begin(), m_vec_iPossiblePatternID.end(), id);
            if (it != m_vec_iPossiblePatternID.end())
                cells.push_back(m_vec_iPossiblePatternPos[static_cast<size_t>(it - m_vec_iPossiblePatternID.begin())]);
        }
        return cells;
    }
    // Per pattern id, the entry of a pattern one cell away; -1s for the others.
    const std::array<Info, kSlots>& ary_cPossiblePatternInfo() const { return m_ary_cPossiblePatternInfo; }

protected:
    void OnPossiblePattern(int32_t iPatternID, int32_t iCell) override {
        if (iPatternID < 0 || iPatternID >= static_cast<int32_t>(kSlots)) return;
        Info& info = m_ary_cPossiblePatternInfo[At(iPatternID)];
        info.SetiPatternID(iPatternID);
        info.SetiType(1);
        info.SetiPossiblePos(iCell);
    }

private:
    void InitPossiblePatternInfo() {
        for (Info& info : m_ary_cPossiblePatternInfo) info.Init();
    }

    std::array<Info, kSlots> m_ary_cPossiblePatternInfo;
};

}  // namespace RIZori
