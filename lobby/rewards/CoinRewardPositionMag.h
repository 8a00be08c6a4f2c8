#pragma once

#include "app/lobby/RewardFXType.h"
#include "engine/runtime/Vector.h"

#include <cstdint>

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
