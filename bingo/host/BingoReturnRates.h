#pragma once

#include "bingo/base/BingoProtocol.h"

#include <cstdint>
#include <map>
#include <string>

// The server game settings the host reads when it opens a title (filled by the lobby from its
// game-settings table).
struct BingoGameConfig {
    // "<base rate>&<extra rate at or below the newbie level>&<extra rate above it>".
    std::map<BingoProtocol::GameType, std::string> GameRtp;
    int32_t NewBieLuckyLevel = 0;
    int32_t NewBieLuckyBouns = -1;
    int32_t LuclyWildStart = 0;
    int32_t LuclyWildEnd = 0;
    int32_t NormalWildStart = 0;
    int32_t NormalWildEnd = 0;
    // Percentage of each stake that fills the game-rewards meter.
    int32_t CouponMultiple = 0;
    int32_t TotalBetMax = 0;

    struct Rates {
        int16_t baseRate = 90;
        double extraRate = 90.0;
    };
    // The rates of a title for a level; 90 and 90.0 without an entry or with a malformed one.
    Rates RatesFor(BingoProtocol::GameType type, int32_t level) const;
    // The extra rate of a title for a level, when the title has a well-formed entry.
    bool ExtraRateFor(BingoProtocol::GameType type, int32_t level, double& rate) const;
};
