#pragma once

#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/RectTransform.h"
#include "ui/effects/AnimManagerBasic.h"

#include <cstdint>
#include <functional>

// The lobby's bonus text: a plus sign and the amount won, whose animation launches the coin
// fly-in and then ends it.
class BonusTextAnimMag : public AnimManagerBasic {
public:
    // Launches the coin fly-in under `parent`; the reward features install it. Arguments: reward
    // effect type, start, end (may be none), turn direction, money-count and finished callbacks.
    using CoinLauncher = std::function<void(engine::Transform* parent, int32_t rewardFX, engine::Transform* start,
                                            engine::Transform* end, engine::Vector2 turnDir,
                                            std::function<void()> scrollMoney, std::function<void()> finished)>;
    static void SetCoinLauncher(CoinLauncher launcher);
    // The light-effect position of a reward effect type, from the coin-flight geometry.
    static void SetLightPositionOf(std::function<engine::Vector3(int32_t rewardFX)> positionOf);

    static constexpr int32_t CustomStartPos = 7;
    static constexpr int32_t CustomStartEndPos = 8;

    std::function<void()> MotionFinishCallBack;
    std::function<void()> ScrollMoney;
    int32_t rewardFX = 0;
    engine::Ref<engine::RectTransform> lightFXPos;
    engine::Ref<engine::RectTransform> coinEndPos;
    engine::Vector2 coinTurnDir;

    BonusTextAnimMag() = default;
    BonusTextAnimMag(const BonusTextAnimMag& other)
        : AnimManagerBasic(other),
          rewardFX(other.rewardFX),
          lightFXPos(other.lightFXPos),
          coinEndPos(other.coinEndPos),
          coinTurnDir(other.coinTurnDir) {}

    void Play() override;
    void Stop() override;
    void SetLightFXPos();
    void SetLightFXPos(engine::Transform* startPos);
    void SetLightFXPos(engine::Transform* startPos, engine::Transform* endPos, engine::Vector2 turnDir);
    void PlayCollectCoin();
};
