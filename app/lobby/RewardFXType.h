#pragma once

#include <cstdint>

// The coin fly-in's kind; it chooses the coin and light geometry. Stored in templates and passed
// by the lobby's reward callers: do not renumber.
enum class RewardFXType : int32_t {
    Null = 0,
    Chest = 1,
    InviteFriend = 2,
    AD = 3,
    LevelUp = 4,
    FBFirstReward = 5,
    Mission = 6,
    CustomStartPos = 7,     // the caller gives the start
    CustomStartEndPos = 8,  // the caller gives start, end and bend
};
