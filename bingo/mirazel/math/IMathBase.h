#pragma once

#include "bingo/mirazel/math/PatternBingoCard.h"
#include "bingo/mirazel/math/SpinResultData.h"

#include <array>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV009::Core {

// What Mirazel's game server asks of its math.
class IMathBase {
public:
    virtual ~IMathBase() = default;
    virtual const std::vector<Data::PatternBingoCard>& vec_cCards() const = 0;
    virtual Data::SpinResultData& SpinResult() = 0;
    virtual int32_t NextExtraBallNumber() const = 0;
    // Deals twenty new cards: their 300 numbers, card by card.
    virtual const std::vector<uint32_t>& GetChangeCardInfo() = 0;
    // Deals 30 balls, scores the picked cards and prices the first extra ball.
    virtual void GetSpinResult() = 0;
    // Draws the next extra ball; true when the draw became a wild ball.
    virtual bool PickExtraBall() = 0;
    virtual std::vector<int32_t> GetRemainBall() = 0;
    virtual void CalculateExtraBallResult() = 0;
    virtual void ResetSeed() = 0;
    virtual bool RecoverData(const Data::udcGameInfo& info) = 0;
    virtual const std::vector<uint32_t>& uiSelectBall() const = 0;
    virtual const std::vector<uint32_t>& uiNonSelectBall() const = 0;
    virtual const std::array<uint32_t, 10>& ary_uiMultiplier() const = 0;
    virtual int32_t iCurrentAddDeadBallToListCount() const = 0;
    virtual void GameEnd() = 0;
    virtual void SetPlayerLevel(int32_t level) = 0;
    virtual void SetWildRange(int32_t low, int32_t high) = 0;
    virtual void SetExtraRTP(double rtp) = 0;
};

}  // namespace MathDLL_QLV009::Core
