#pragma once

#include "core/BaseEvent.h"
#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/rewards/DailyBingoModule.h"
#include "lobby/rewards/RewardFx.h"
#include "ui/core/PanelBase.h"
#include "ui/effects/AudioManager.h"
#include "ui/effects/CurvedTMP.h"

#include <cstdint>
#include <memory>
#include <vector>

// The daily bingo ball draw: a screen per step of the day (free draw, ball drawn, over for today,
// red ball on offer, red ball drawn) laid out from each reply of the module, with the draw
// animations when the reply answers the player's own move. Its delayed steps run on the panel, so
// closing it cancels the ones still waiting.
class DailyBingoPanel : public PanelBase {
public:
    enum DailyBingoClientState : int32_t {
        Begin = 0,
        Played = 1,
        Wait = 2,
        Purchase = 3,
        Purchasing = 4,
        PurchaseDone = 5
    };

    static constexpr const char* START = "Start";
    static constexpr const char* PLAYSHOW = "PlayShow";
    static constexpr const char* PLAYHIDE = "PlayHide";
    static constexpr const char* NORMAL = "Normal";
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* MONEY = "Money";
    static constexpr const char* RESULT = "Result";
    // The clip of the panel's sound player that plays as the leave reminder opens.
    static constexpr size_t RemindClip = 2;

    std::vector<engine::Ref<engine::GameObject>> StataPanels;
    engine::Ref<engine::Text> BaseRewards;
    engine::Ref<engine::Text> TotalBonus;
    engine::Ref<engine::Animator> BGAnimation;
    engine::Ref<engine::Animator> Ball01_Animation;
    engine::Ref<engine::Animator> Ball02_Animation;
    engine::Ref<engine::Animator> TotalRewardsNum_Animation;
    std::vector<std::shared_ptr<engine::Sprite>> Balls_Bg_Sprites;
    std::vector<engine::Ref<engine::Image>> Balls_Bg;
    std::vector<engine::Ref<engine::Text>> Balls_Nums;
    engine::Ref<engine::GameObject> CloseButton;
    engine::Ref<engine::GameObject> RewardsPos;
    engine::Ref<Tools::AudioManager> AudioManager;
    engine::Ref<engine::Text> CountDownText;
    engine::Ref<engine::Text> RemindMoneyText;
    engine::Ref<engine::GameObject> LeaveRemind;
    engine::Ref<CurvedTMP> BuyPanelTitle;
    engine::Ref<engine::Text> BuyButton;
    engine::Ref<engine::Text> RemindBuyButton;
    DailyBingoClientState CurrentState = Begin;

    DailyBingoPanel() = default;
    DailyBingoPanel(const DailyBingoPanel& other) = default;

    PanelType Type() const override { return PanelType::DailyBingoPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    void OnClickPlay();
    void OnPlayCompleteClickCollect();
    // The free ball's reward after a rewarded video (the server multiplies it); only while it waits.
    void OnClickWatcheAds();
    void OnClickBuyAndPlay();
    void OnClickCloseBuy() { SwitchRemindPanel(true); }
    void OnClickRemindPanelClose();
    void OnPurchasesCompleteClickCollect();
    void OnDailyBingoStateResponse(const Common::Event::EventParam& obj);
    void OnDailyBingoCountDown(const Common::Event::EventParam& obj);
    void OnDailyBingoPurchasesComplete(const Common::Event::EventParam& obj);
    void SetupState(const DailyBingoModule::Response& data, bool isPlayflow);
    void OnClose() override;
    // Developer hooks for the panel's looks; none sends a request or credits anything: the leave
    // reminder opened and closed, the red ball's draw animations of a purchase reply, and the
    // paid collect's effect that then closes the panel.
    void TestOpenBuyPanel() { SwitchRemindPanel(true); }
    void TestCloseBuyPanel() { SwitchRemindPanel(false); }
    void TestPlayRedBingo();
    void TestOnPurchasesCompleteClickCollect();

    bool isMoving() const { return moving_; }

protected:
    void OnDestroy() override;

private:
    void InitState00(const DailyBingoModule::Response& data);
    void InitState01(const DailyBingoModule::Response& data, bool isPlayflow);
    void InitState02(const DailyBingoModule::Response& data);
    void InitState03(const DailyBingoModule::Response& data, bool isPlayflow);
    void InitState04(const DailyBingoModule::Response& data, bool isPlayflow);
    void GetRewards(bool isWatchAds);
    void OnDailyBingoTempReceiptPurchases();
    void SendPurchase(const std::string& receipt, const std::string& signature, int32_t productIndex,
                      int32_t productType);
    // Sends one move; another is refused until its reply is in.
    void Move(DailyBingoModule::Request request, bool isCloseRemind = false);
    void SetBallsInfo(int32_t num, int32_t bgType);
    void ShowBall(const DailyBingoModule::Response& data);
    void SwitchState(int32_t id);
    void SwitchRemindPanel(bool isActive);
    void SetBaseRewardsText(int64_t value);
    void SetTotalBonusText(int64_t value);
    void ShowTotals(const DailyBingoModule::Response& data);
    void After(float seconds, std::function<void()> step);
    void AddEvent();
    void RemoveEvent();
    static void Fire(const engine::Ref<engine::Animator>& animator, const char* trigger);
    // The rewards fly to the credit, `credit` adding them to the resources as they land; then the
    // money look plays and the panel closes.
    void PlayRewardAndClose(const RewardFx::Rows& rewards, bool credit);
    static engine::Coroutine Moving(engine::Ref<DailyBingoPanel> panel, engine::Coroutine move);

    bool moving_ = false;
};
