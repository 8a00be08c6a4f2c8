#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/Any.h"
#include "engine/ui/Text.h"
#include "lobby/rewards/RewardViews.h"
#include "ui/core/PanelBase.h"

// The full game-rewards bar: its credit reward, collected plainly or after a rewarded video.
class GameRewardPanel : public PanelBase {
public:
    static constexpr const char* SuspendKey = "GameRewardsPanel";

    engine::Ref<engine::GameObject> StoreRewardsObj;
    // The full-bar reward (MoneyRewardObj's labels).
    engine::Ref<engine::Text> RewardMoney, OneOnceTip, CollectBtnText;

    GameRewardPanel() = default;
    GameRewardPanel(const GameRewardPanel& other)
        : PanelBase(other),
          StoreRewardsObj(other.StoreRewardsObj),
          RewardMoney(other.RewardMoney),
          OneOnceTip(other.OneOnceTip),
          CollectBtnText(other.CollectBtnText) {}

    PanelType Type() const override { return PanelType::GameRewardsPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    void OnClickMoneyCollect();
    void OnClickWatchAdMoneyCollect();
    // Closes the panel for the social-login panel.
    void OnClickFbBtn();
    // A store scan ended: the panel closes.
    void OnScanFinish(const engine::Any& obj);
    // The store button takes no action here.
    void OnClickStoreBtn() {}
    void OnClose() override;

protected:
    void OnDestroy() override;

private:
    void Collect(bool isWatchAds);
    RewardViews::SuspendHold suspend_{SuspendKey};
};
