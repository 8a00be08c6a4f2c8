#pragma once

#include "bingo/base/PBCard.h"
#include "bingo/quenmoor/model/PBPattern.h"
#include "bingo/quenmoor/model/PBPatternInfo.h"
#include "bingo/quenmoor/model/PBScenario.h"
#include "bingo/quenmoor/model/PBUtil.h"

#include <array>
#include <cstdint>
#include <vector>

namespace RIZori::Quenmoor {

using BingoType = RIZori::BingoType;
using TBingoColumn = RIZori::TBingoColumn;

// A Quenmoor card: the shared card on the Quenmoor table, with its one-away pattern records and
// the bonus patterns' weight on the wild-ball candidate.
class PBCard : public RIZori::PBCard {
public:
    PBCard();

    using RIZori::PBCard::ClearMark;
    void Init() override;
    void ClearMark() override;
    int32_t BlackoutID() const override;
    bool IsSqueezePattern(int32_t iPatternID) const override;

    bool HasBonusPossiblePattern() const;
    std::vector<int32_t> GetBonusPossiblePatternIDs() const;
    std::vector<int32_t> GetPossiblePatternCellIndexes(const std::vector<int32_t>& ary_iPatternIDs) const;
    const std::array<PBPatternInfo, 16>& ary_cPossiblePatternInfo() const { return m_ary_cPossiblePatternInfo; }

protected:
    void WeighCandidateCells(std::array<int32_t, 15>& weighted) const override;
    void OnPossiblePattern(int32_t iPatternID, int32_t iCell) override;

private:
    void InitPossiblePatternInfo();

    std::array<PBPatternInfo, 16> m_ary_cPossiblePatternInfo;
};

}  // namespace RIZori::Quenmoor
