#pragma once

#include "bingo/common/math/udcGameInfo.h"
#include "bingo/fennick/math/PatternBingoCard.h"
#include "bingo/fennick/math/SpinResultData.h"

#include <cstdint>
#include <vector>

namespace MathDLL_QLV007::Core {

// What Fennick's game server asks of its math. Amounts in hundredths of a credit.
class IMathBase {
public:
    virtual ~IMathBase() = default;
    virtual const std::vector<Data::PatternBingoCard>& vec_cCards() const = 0;
    virtual SpinResultData& SpinResult() = 0;
    virtual int32_t NextExtraBallNumber() const = 0;
    // Deals twelve new cards: their 180 numbers, card by card.
    virtual const std::vector<uint32_t>& GetChangeCardInfo() = 0;
    // Deals 30 balls and scores the picked cards, for the card amount, bet and picks in SpinResult.
    virtual void GetSpinResult() = 0;
    // Draws the next extra ball; true when it is the wild ball (its number waits for the player).
    virtual bool PickExtraBall() = 0;
    // A copy of the game balls not yet drawn, in pool order.
    virtual std::vector<int32_t> GetRemainBall() = 0;
    // Applies the latest extra ball, or the wild number when SpinResult has a wild.
    virtual void CalculateExtraBallResult() = 0;
    virtual void ResetSeed() = 0;
    virtual bool RecoverData(const BingoMath::udcGameInfo& r_clsGameInfo) = 0;
    virtual const std::vector<uint32_t>& uiSelectBall() const = 0;
    virtual const std::vector<uint32_t>& uiNonSelectBall() const = 0;
    virtual const std::vector<uint32_t>& ary_uiMultiplier() const = 0;
    virtual int32_t iCurrentAddDeadBallToListCount() const = 0;
    virtual void GameEnd() = 0;
    virtual void SetPlayerLevel(int32_t level) = 0;
    virtual void SetWildRange(int32_t low, int32_t high) = 0;
    // Fennick has no extra-ball return setting of its own.
    virtual void SetExtraRTP(double) {}
};

}  // namespace MathDLL_QLV007::Core
