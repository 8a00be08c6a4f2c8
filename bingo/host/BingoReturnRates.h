#pragma once

#include "bingo/base/BingoProtocol.h"

#include <cstdint>
#include <optional>

// The return rates the host gives a title, from the lobby's server game settings
// (CSGameConfig::GameRtp: "<base rate>&<extra rate at or below the newbie level>&<extra rate above it>").
// Main thread only, as the settings are written there.
struct BingoReturnRates {
    int16_t baseRate = 90;
    double extraRate = 90.0;

    // 90 and 90.0 without an entry or with a malformed one.
    static BingoReturnRates For(BingoProtocol::GameType type, int32_t level);
    // The extra rate alone, when the title has a well-formed entry.
    static std::optional<double> ExtraRateFor(BingoProtocol::GameType type, int32_t level);
};
