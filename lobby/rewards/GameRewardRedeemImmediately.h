#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/rewards/RewardViews.h"
#include "ui/core/PanelBase.h"

#include <cstdint>

// The game-rewards bar before it is full: what the filled part is worth, paid at once after a
// rewarded video, or, with nothing filled, a reminder of the full reward.
class GameRewardRedeemImmediately : public PanelBase {
public:
    static constexpr const char* SuspendKey = "GameRewardRedeemImmediately";

    engine::Ref<engine::Slider> GRValueBar;
    engine::Ref<engine::Text> GRPercentage;
    engine::Ref<engine::GameObject> MoneyImmediatelyRedeemObj, MoneyRemindObj, PopHideGrp;
    engine::Ref<engine::Text> RewardImmediatelyValuesText, RewardImmediatelyValuesContentText;
    engine::Ref<engine::Text> RemindTip, BonusMoney, ConnectFBtext, ConfrimBtnText;
    int32_t RewardImmediatelyValue = 0;

    GameRewardRedeemImmediately() = default;
    GameRewardRedeemImmediately(const GameRewardRedeemImmediately& other);

    PanelType Type() const override { return PanelType::GameRewardRedeemImmediately; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    void OnClickWatchAdToCollectBtn();
    void OnClose() override;

protected:
    void OnDestroy() override;

private:
    RewardViews::SuspendHold suspend_{SuspendKey};
};
