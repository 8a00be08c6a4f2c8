/*
 * Turns a reward effect type into the start, end, bend and light position of its coin flight.
 * Types without numbers of their own use the class's default fields, and every type that has a
 * flight ends at defultEndPos. CustomStartPos leaves its start and light at zero.
 */
#include "lobby/rewards/CoinRewardPositionMag.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <string>

using engine::Vector2;
using engine::Vector3;

ENGINE_ENUM(RewardFXType, "RewardFXType",
            {{0, "Null"},
             {1, "Chest"},
             {2, "InviteFriend"},
             {3, "AD"},
             {4, "LevelUp"},
             {5, "FBFirstReward"},
             {6, "Mission"},
             {7, "CustomStartPos"},
             {8, "CustomStartEndPos"}});

CoinRewardData CoinRewardPositionMag::GetPositionData(RewardFXType rewardFx) const {
    switch (rewardFx) {
        case RewardFXType::Chest:
        case RewardFXType::InviteFriend:
        case RewardFXType::FBFirstReward:
            return SetPositionData(defultStartPos, defultEndPos, defultDir, defultLightFXPos);
        case RewardFXType::AD:
            // The bend is an offset from the start: (412, -149.56) plus (-197, 29) puts it at
            // (215, -120.56), so these coins first head left.
            return SetPositionData(Vector3(412, -149.56f, 0), defultEndPos, Vector2(-197, 29), Vector3(422, -168, 0));
        case RewardFXType::LevelUp:
            return SetPositionData(Vector3(-2, -46, 0), defultEndPos, defultDir, Vector3(0, -63, 0));
        case RewardFXType::Mission:
            return SetPositionData(Vector3(-0.5f, -180, 0), defultEndPos, defultDir, defultLightFXPos);
        case RewardFXType::CustomStartPos: return SetPositionData(Vector3(), defultEndPos, defultDir, Vector3());
        case RewardFXType::Null:
        case RewardFXType::CustomStartEndPos: return {};
    }
    // Every case returns, so only a value without a case gets this far.
    engine::Log::Warning("CoinRewardPositionMag",
                         "沒有 Reward enum type: " + std::to_string(static_cast<int32_t>(rewardFx)));
    return {};
}

CoinRewardData CoinRewardPositionMag::SetPositionData(Vector3 startPos, Vector3 endPos, Vector2 dir, Vector3 FXPos) {
    return CoinRewardData{startPos, endPos, dir, FXPos};
}
