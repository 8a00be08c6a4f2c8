#pragma once

#include "bingo/quenmoor/math/PatternBingoCard.h"
#include "bingo/quenmoor/math/SpinResultData.h"
#include "bingo/quenmoor/math/udcGameInfo.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV003::Core {

// What the game server asks of its math.
class IMathBase {
public:
    virtual ~IMathBase() = default;
    virtual const std::vector<Data::PatternBingoCard>& vec_cCards() const = 0;
    virtual Data::SpinResultData& SpinResult() = 0;
    virtual int32_t NextExtraBallNumber() const = 0;
    // Deals four new cards; their 60 numbers, card by card in cell order.
    virtual const std::vector<uint32_t>& GetChangeCardInfo() = 0;
    // Deals 30 balls and scores the cards in play.
    virtual void GetSpinResult() = 0;
    // Draws the next extra ball; true when it is a wild ball (its number waits for the player).
    virtual bool PickExtraBall() = 0;
    virtual std::vector<int32_t> GetRemainBall() = 0;
    virtual void CalculateExtraBallResult() = 0;
    virtual void ResetSeed() = 0;
    virtual bool RecoverData(const Data::udcGameInfo& r_clsGameInfo) = 0;
    virtual const std::vector<uint32_t>& uiSelectBall() const = 0;
    virtual const std::vector<uint32_t>& uiNonSelectBall() const = 0;
    virtual void GameEnd() = 0;
    virtual void SetPlayerLevel(int32_t level) = 0;
    virtual void SetWildRange(int32_t lower, int32_t higher) = 0;
    virtual void SetExtraRTP(double rtp) = 0;
};

}  // namespace MathDLL_QLV003::Core
