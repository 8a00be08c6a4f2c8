#pragma once

#include "bingo/common/math/udcGameInfo.h"

#include <cstdint>
#include <vector>

namespace BingoMath {

// What the math asks of its card-and-ball dealer: the cards, the balls in and out of play, each
// play's dealt balls and extra-ball pool, and the pool's bookkeeping.
class IRandomCardAlgorithm {
public:
    virtual ~IRandomCardAlgorithm() = default;

    virtual int32_t TotalCardCount() const = 0;
    virtual int32_t TotalCardCell() const = 0;
    virtual const std::vector<uint32_t>& GameUsedBalls() const = 0;
    virtual const std::vector<uint32_t>& GameNotUsedBalls() const = 0;
    virtual const std::vector<int32_t>& NormalBallPool() const = 0;
    virtual const std::vector<int32_t>& ExtraBallPool() const = 0;
    virtual const std::vector<uint32_t>& CardNumbers() const = 0;
    // New cards for every position.
    virtual const std::vector<uint32_t>& ShuffleCardNumbers() = 0;
    // A play's dealt balls and its extra-ball pool.
    virtual void ShuffleBalls() = 0;
    virtual bool RemoveExtraBallByIndex(int32_t idx) = 0;
    virtual void RemoveExtraBallByNumber(int32_t number) = 0;
    virtual bool RecoverData(const udcGameInfo& data) = 0;
    virtual void RecoverExtraBall(const std::vector<int32_t>& data) = 0;
};

}  // namespace BingoMath
