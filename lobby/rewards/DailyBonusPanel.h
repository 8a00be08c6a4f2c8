#pragma once

#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "lobby/rewards/RewardFx.h"
#include "ui/core/PanelBase.h"

#include <cstdint>
#include <vector>

// The daily bonus: the seven days of the cycle with their rewards, today highlighted and the days
// collected marked, and the button that claims today's bonus.
class DailyBonusPanel : public PanelBase {
public:
    static constexpr const char* SuspendKey = "DailyBounsPanel";

    DailyBonusPanel() = default;
    DailyBonusPanel(const DailyBonusPanel& other) = default;

    std::vector<engine::Ref<engine::GameObject>> ItemContainer;
    std::vector<engine::Ref<engine::GameObject>> DaySelectSet;
    std::vector<engine::Ref<engine::GameObject>> GetRewardsSet;
    std::vector<engine::Ref<engine::GameObject>> BtnStatus;
    std::vector<engine::Ref<engine::Transform>> DailyBonusPos;
    engine::Ref<engine::Text> PanelTitle;
    std::vector<engine::Ref<engine::Text>> DayText;
    engine::Ref<engine::Text> ConfrimBtnText;
    engine::Ref<engine::Text> CollectBtnText;
    engine::Ref<engine::Text> ReadyInText;

    PanelType Type() const override { return PanelType::DailyBounsPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    // Claims today's bonus; a press while a claim is on its way sends nothing.
    void OnClickGetReward();
    // Plays a rewarded video; once it has paid, the claim is sent with the advert flag.
    void OnClickWatchAd();
    void OnAdFinished();
    void OnAdClose() {}
    void OnClickClose() { OnClose(); }
    engine::Coroutine GetDailyReward(bool isWatchAds);
    void DailyBounsStatus();
    void OnDailyBonusCountDown(const Common::Event::EventParam& obj);
    void OnDailyBonusCountDownComplete(const Common::Event::EventParam& obj);
    void OnClose() override;

    int32_t nowDay() const { return _nowDay; }
    bool isClaiming() const { return claiming_; }

protected:
    void OnDestroy() override;

private:
    void AddEvent();
    void RemoveEvent();
    // The claim's reply, on a panel that may have closed meanwhile.
    static void OnClaimed(engine::Ref<DailyBonusPanel> panel, RewardFx::Rows rewards);

    int32_t _nowDay = 0;
    bool claiming_ = false;
};
