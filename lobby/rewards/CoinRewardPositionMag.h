#pragma once

#include "engine/runtime/Vector.h"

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

// One fly-in's geometry, in the canvas's world coordinates.
struct CoinRewardData {
    engine::Vector3 coinStartPos;  // where the coins leave
    engine::Vector3 coinEndPos;    // where they land
    engine::Vector2 coinDir;       // the path's middle way point, from the start
    engine::Vector3 lightFXPos;    // where the bonus text's light sits
};

// The coin-flight geometry of each reward effect type.
class CoinRewardPositionMag {
public:
    engine::Vector3 defultStartPos{-9.527954f, -149.56f, 0};
    engine::Vector3 defultEndPos{235.5f, 287.4f, 0};
    engine::Vector3 defultLightFXPos{0, -211, 0};
    engine::Vector2 defultDir{101, 29};

    // All zero for Null and CustomStartEndPos; a value outside the type is logged and flies as Null.
    CoinRewardData GetPositionData(RewardFXType rewardFx) const;
    static CoinRewardData SetPositionData(engine::Vector3 startPos, engine::Vector3 endPos, engine::Vector2 dir,
                                          engine::Vector3 FXPos);
};
