#pragma once

#include "bingo/common/math/PatternBingoCard.h"
#include "bingo/common/math/udcGameInfo.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace BingoMath {

// What a game server asks of its title's math, whose play record is Spin and whose cards are Card.
template <class Spin, class Card = PatternBingoCard>
class IMathBase {
public:
    virtual ~IMathBase() = default;
    virtual const std::vector<Card>& vec_cCards() const = 0;
    virtual Spin& SpinResult() = 0;
    virtual int32_t NextExtraBallNumber() const = 0;
    // Deals a new card set; its numbers, card by card in cell order.
    virtual const std::vector<uint32_t>& GetChangeCardInfo() = 0;
    // Deals 30 balls and scores the cards in play.
    virtual void GetSpinResult() = 0;
    // Draws the next extra ball; true when it is a wild ball (its number waits for the player).
    virtual bool PickExtraBall() = 0;
    virtual std::vector<int32_t> GetRemainBall() = 0;
    virtual void CalculateExtraBallResult() = 0;
    virtual void ResetSeed() = 0;
    virtual bool RecoverData(const udcGameInfo& r_clsGameInfo) = 0;
    virtual const std::vector<uint32_t>& uiSelectBall() const = 0;
    virtual const std::vector<uint32_t>& uiNonSelectBall() const = 0;
    virtual void GameEnd() = 0;
    virtual void SetPlayerLevel(int32_t level) = 0;
    virtual void SetWildRange(int32_t lower, int32_t higher) = 0;
    virtual void SetExtraRTP(double rtp) = 0;
};

}  // namespace BingoMath
