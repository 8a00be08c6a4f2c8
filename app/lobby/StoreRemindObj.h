#pragma once

#include "data/models/GameRewardsType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

// What a store visit rewards: a gift or a coupon, and the reward amount.
class StoreRemindObj : public engine::Behaviour {
public:
    StoreRemindObj() = default;
    StoreRemindObj(const StoreRemindObj& other) = default;

    engine::Ref<engine::GameObject> Gift;
    engine::Ref<engine::Text> ContentGift;
    engine::Ref<engine::GameObject> Coupon;
    engine::Ref<engine::Text> ContentCoupon;
    engine::Ref<engine::Text> BonusMoney;
    engine::Ref<engine::Text> ConnectFBtext;
    engine::Ref<engine::Text> StoreBtnText;

    void Init();
    // Coupon shows the coupon, Gift the gift; any other changes nothing.
    void SetRewardStatus(GameRewardsType type);
    void SetDisable();
};
