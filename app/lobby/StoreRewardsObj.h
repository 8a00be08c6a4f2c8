#pragma once

#include "data/models/GameRewardsType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "net/transport/LoginPlatform.h"

#include <cstdint>

// The store reward block of the game-reward panel: reward, collect time, and either the scan
// tips (social login) or the connect offer (guest).
class StoreRewardsObj : public engine::Behaviour {
public:
    StoreRewardsObj() = default;
    StoreRewardsObj(const StoreRewardsObj& other) = default;

    engine::Ref<engine::GameObject> Coupon;
    engine::Ref<engine::GameObject> Gift;
    engine::Ref<engine::GameObject> CollectTime;
    engine::Ref<engine::Text> OneOnceTip;
    engine::Ref<engine::GameObject> Scan;
    engine::Ref<engine::Text> ScanTip1;
    engine::Ref<engine::Text> ScanTip2;
    engine::Ref<engine::GameObject> ConnectFB;
    engine::Ref<engine::Text> ConnectFBText;
    engine::Ref<engine::Text> ConnectFBBtnText;
    engine::Ref<engine::Text> ButtonInfoStore;
    engine::Ref<engine::Text> ButtonInfoScan;
    engine::Ref<engine::Text> CouponMoney;
    engine::Ref<engine::Text> TitleText;

    void Init();
    void SetPanelStatus(LoginPlatform platform);
    void SetRewardStatus(GameRewardsType type);
    void SetDisable();
};
