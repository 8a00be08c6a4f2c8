#pragma once

#include "bingo/base/PBPossibleCard.h"
#include "bingo/quenmoor/model/PBPattern.h"
#include "bingo/quenmoor/model/PBPatternInfo.h"
#include "bingo/quenmoor/model/PBScenario.h"
#include "bingo/quenmoor/model/PBUtil.h"
#include "bingo/quenmoor/model/PatternBingoDefine.h"

#include <array>
#include <cstdint>
#include <vector>

namespace RIZori::Quenmoor {

using BingoType = RIZori::BingoType;
using TBingoColumn = RIZori::TBingoColumn;

// A Quenmoor card: the shared card on the Quenmoor table, with its one-away pattern records and
// the bonus patterns' weight on the wild-ball candidate.
class PBCard : public PBPossibleCard<PBPattern, PatternBingoDefine, PBPatternInfo, 16> {
public:
    int32_t BlackoutID() const override;
    bool IsSqueezePattern(int32_t iPatternID) const override;

protected:
    void WeighCandidateCells(std::array<int32_t, 15>& weighted) const override;
};

}  // namespace RIZori::Quenmoor
