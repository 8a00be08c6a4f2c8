#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>

// The host's pool amounts of a game's four jackpot levels.
class InGameJackpotPrizeInfo {
public:
    int64_t grand = 0;
    int64_t major = 0;
    int64_t minor = 0;
    int64_t mini = 0;
};

// What the host fills before it asks a game's jackpot meters to start or to move: the amount each
// pool restarts from once won, the amounts to show first, and the latest.
class InGameJackpotInfo {
public:
    InGameJackpotPrizeInfo basePrizeInfo;
    InGameJackpotPrizeInfo initPrizeInfo;
    InGameJackpotPrizeInfo currentPrizeInfo;
};

// The last in-game jackpot a player hit: its level and prize.
class InGameJackpotHitInfo {
public:
    int32_t level = 0;
    int64_t prize = 0;
};
LOBBY_RECORD_DECL(InGameJackpotPrizeInfo)
LOBBY_RECORD_DECL(InGameJackpotInfo)
LOBBY_RECORD_DECL(InGameJackpotHitInfo)
