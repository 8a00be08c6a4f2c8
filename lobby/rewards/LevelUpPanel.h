#pragma once

#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/core/PanelBase.h"
#include "ui/effects/AddAnimNumber.h"

#include <cstdint>
#include <string>
#include <vector>

// The level-up panel: the new level, its credit reward and any new maximum slot bet; the claim
// goes to the lobby server, whose reward list is credited when the coins land; then the unlock-game
// panel shows what the level opens.
class LevelUpPanel : public PanelBase {
public:
    static constexpr const char* SuspendKey = "LevelUpPanel";
    static constexpr const char* CheckSuspendKey = "CheckLevelUpSuspendGameKey";
    static constexpr const char* ShareTrigger = "Share";

    LevelUpPanel() = default;
    LevelUpPanel(const LevelUpPanel& other) = default;

    engine::Ref<engine::Text> LevetTxt;
    engine::Ref<engine::Text> RewardsTxt;
    std::vector<engine::Ref<engine::GameObject>> UpObj;
    engine::Ref<engine::Text> MaxBetTxtTitle;
    engine::Ref<engine::Text> MaxBetTxt;
    engine::Ref<engine::Text> NewLevelBenefitsText;
    engine::Ref<engine::Text> LevelUpText;
    engine::Ref<engine::Text> CollectBtnText;
    engine::Ref<engine::Text> ShareBtnext;
    engine::Ref<engine::Animator> AnimDouble;
    engine::Ref<::AddAnimNumber> AnimNumber;

    PanelType Type() const override { return PanelType::LevelUpPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    // Claims the reward; a press while a claim is on its way, or without a network, sends nothing.
    void OnClickCollect();
    // Plays a rewarded video; once it has paid, the claim is sent doubled. Refused like collect.
    void OnClickWatchAds();
    // The rewarded advert's callbacks (the advert manager doubles the claim).
    void OnAdFinished();
    void OnAdClose() { _isCollect = false; }
    engine::Coroutine GetLevelUpRewardToServer(bool isWatchAds);
    void SetMotionTextChange();
    void EndAnimDoubleMotion() { PlayRewardFx(); }
    void AfterUpdateMotion() { CheckGameUnlock(); }
    // The panel has no close of its own: whatever closes it other than its reward (going home,
    // a game opened, a forced logout) lets the game go, as the unlock-game panel does after the
    // reward.
    void OnClose() override;

    // The level's credit reward from the level book: every MONEY entry, doubled after an advert.
    int64_t Rewards() const;
    // The new maximum slot bet when the level raises it, else 0.
    int32_t MaxBetChange() const;
    bool isCollect() const { return _isCollect; }

    // Lifts the game suspension held while the level-up panel showed.
    static void NotifyLevelUpComplete();
    // After the level-up panel has closed: sets the unlock pop-up flag and opens the unlock-game
    // panel, which shows the game the new level opens, if any.
    static void CheckGameUnlock();
    // Makes the unlock-game panel send this panel's completion notice.
    static void BindHooks();

private:
    void PlayRewardFx();
    // Lifts the panel's hold on the game, when it still has it.
    void ReleaseGame();
    void ScrollMoney();
    void sendEvent();
    static int32_t Level();

    bool _watchAdFlag = false;
    bool _isCollect = false;
    std::vector<std::vector<int64_t>> _serverRewards;
    // The panel holds the game: from its opening until the reward hands the hold to the
    // unlock-game panel or the panel closes otherwise.
    bool holding_ = false;
};
