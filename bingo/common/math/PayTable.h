#pragma once

#include "bingo/base/BingoProtocol.h"
#include "bingo/common/math/PBPattern.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace BingoMath {

// What a bingo title's cards are scored by: its patterns (each listed after every pattern it
// contains), the patterns that trigger its bonus game, the value a bonus game adds to a bonus
// pattern that is still possible, the whole-card pattern (a mission event for the title) and how
// a ball's gain is counted. A variant title gives its own table.
struct PayTable {
    std::vector<PBPattern> patterns;
    std::vector<int32_t> triggerBonusPatterns;
    int32_t unitBonusAvgPay = 0;
    int32_t bingoPattern = -1;
    BingoProtocol::GameType gameType = BingoProtocol::GameType::ALL_GAME;
    // A ball's gain on a card: the pays it completes less the won patterns they would replace,
    // with the bonus value for a bonus pattern (true), or the plain pays it completes (false).
    bool ballGainNetOfCover = true;
    // The last count of extra balls taken after which a card is still priced for the next one;
    // past it only won patterns are scored.
    int32_t lastPricedExtraBall = 11;

    bool IsTriggerPattern(int32_t id) const {
        for (int32_t t : triggerBonusPatterns)
            if (t == id) return true;
        return false;
    }
};

}  // namespace BingoMath
