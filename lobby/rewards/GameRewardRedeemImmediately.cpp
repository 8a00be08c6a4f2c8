/*
 * Shows how far the bar is filled and what that part is worth, and pays it after a rewarded video.
 * Init reads the player's value once and derives the slider, the label and the amount from it,
 * then shows either the redeem offer or, for an empty bar, a reminder of the full reward. Nothing
 * here refreshes these figures while the panel is open. The button plays the video, its callback
 * starts the claim in GameRewardsManager, and the claim's callback closes the panel and releases
 * the suspend hold taken in Init.
 */
#include "lobby/rewards/GameRewardRedeemImmediately.h"

#include "app/GameCommonManager.h"
#include "app/SystemStringSource.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/audio/CSAudio.h"
#include "core/extensions/NumberExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/CSGameConfig.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/GameRewardsManager.h"
#include "lobby/rewards/RewardVideos.h"
#include "lobby/rewards/RewardViews.h"
#include "net/WebService.h"

#include <cmath>

using Common::Data::CSGameConfig;
using Lobby::GameReward::GameRewardsManager;
using LobbyViewSupport::Msg;

using RewardViews::SetActive;
using RewardViews::SetText;

ENGINE_TYPE(GameRewardRedeemImmediately, "GameRewardRedeemImmediately") {
    type.Base<PanelBase>()
        .Field("GRValueBar", &GameRewardRedeemImmediately::GRValueBar)
        .Field("GRPercentage", &GameRewardRedeemImmediately::GRPercentage)
        .Field("MoneyImmediatelyRedeemObj", &GameRewardRedeemImmediately::MoneyImmediatelyRedeemObj)
        .Field("MoneyRemindObj", &GameRewardRedeemImmediately::MoneyRemindObj)
        .Field("PopHideGrp", &GameRewardRedeemImmediately::PopHideGrp)
        .Field("RewardImmediatelyValuesText", &GameRewardRedeemImmediately::RewardImmediatelyValuesText)
        .Field("RewardImmediatelyValuesContentText", &GameRewardRedeemImmediately::RewardImmediatelyValuesContentText)
        .Field("RemindTip", &GameRewardRedeemImmediately::RemindTip)
        .Field("BonusMoney", &GameRewardRedeemImmediately::BonusMoney)
        .Field("ConnectFBtext", &GameRewardRedeemImmediately::ConnectFBtext)
        .Field("ConfrimBtnText", &GameRewardRedeemImmediately::ConfrimBtnText)
        .Method("OnClickWatchAdToCollectBtn", &GameRewardRedeemImmediately::OnClickWatchAdToCollectBtn)
        .Method("OnClose", static_cast<void (GameRewardRedeemImmediately::*)()>(&GameRewardRedeemImmediately::OnClose));
}

// RewardImmediatelyValue and the suspend hold are not copied: a copy starts with 0 and a fresh
// hold of its own, and gets its figures when its Init runs.
GameRewardRedeemImmediately::GameRewardRedeemImmediately(const GameRewardRedeemImmediately& other)
    : PanelBase(other),
      GRValueBar(other.GRValueBar),
      GRPercentage(other.GRPercentage),
      MoneyImmediatelyRedeemObj(other.MoneyImmediatelyRedeemObj),
      MoneyRemindObj(other.MoneyRemindObj),
      PopHideGrp(other.PopHideGrp),
      RewardImmediatelyValuesText(other.RewardImmediatelyValuesText),
      RewardImmediatelyValuesContentText(other.RewardImmediatelyValuesContentText),
      RemindTip(other.RemindTip),
      BonusMoney(other.BonusMoney),
      ConnectFBtext(other.ConnectFBtext),
      ConfrimBtnText(other.ConfrimBtnText) {}

engine::Coroutine GameRewardRedeemImmediately::Init(::PopType popType, engine::ObjectArray) {
    PopType = popType;
    Hide();
    // Without user data the value counts as 0 and the panel still opens.
    const int32_t value = GameDatasManager::Contains<Common::Data::UserData>()
                              ? GameDatasManager::Get<Common::Data::UserData>().GameRewardsValue()
                              : 0;
    // The percentage runs on a scale of 100 while the slider takes a fraction, so 25 sets the bar
    // to 0.25. The amount below uses the same fraction: with a full reward of 10, 25 percent is
    // 2.5 and becomes 2, while 75 percent is 7.5 and becomes 8.
    const float percentage = GameRewardsManager::Percentage(value, CSGameConfig::TotalBetMax);
    if (engine::Slider* bar = GRValueBar.Get()) bar->SetValue(percentage / 100.0f);
    SetText(GRPercentage, GameRewardsManager::PercentageText(percentage));
    // In single precision, halves to the even neighbour.
    RewardImmediatelyValue =
        static_cast<int32_t>(std::nearbyint(static_cast<float>(CSGameConfig::GameRewardMoney) * (percentage / 100.0f)));
    SetActive(PopHideGrp, false);
    // The choice rests on the percentage, not on the rounded amount, so even a small fill gets the
    // redeem offer. Each branch switches both groups, so the result does not depend on which one
    // was active before.
    if (percentage > 0) {
        SetText(RewardImmediatelyValuesText, NumberExtension::ExFormatNumberWithComma(RewardImmediatelyValue));
        SetText(RewardImmediatelyValuesContentText,
                NumberExtension::ExFormatNumberWithComma(CSGameConfig::GameRewardMoney));
        SetActive(MoneyImmediatelyRedeemObj, true);
        SetActive(MoneyRemindObj, false);
    } else {
        SetText(RemindTip, Msg(624));
        SetText(ConnectFBtext, Msg(622));
        SetText(ConfrimBtnText, SystemStringSource::Get(1));
        SetText(BonusMoney, NumberExtension::ExFormatNumberWithComma(CSGameConfig::GameRewardMoney));
        SetActive(MoneyRemindObj, true);
        SetActive(MoneyImmediatelyRedeemObj, false);
    }
    // Held for either group, just before the panel becomes visible.
    suspend_.Hold();
    Show();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_COLLECT_PANEL);
    co_return;
}

// The press only starts the video; the claim waits for its callback. If the panel has gone in the
// meantime, the weak binding keeps the callback from reaching it.
void GameRewardRedeemImmediately::OnClickWatchAdToCollectBtn() {
    RewardVideos::Play(
        RewardVideos::AdsType::GameRewardImmediately,
        engine::WeakBind(this,
                         [](GameRewardRedeemImmediately& panel) {
                             // The panel is bound weakly a second time, because the claim goes on
                             // after this callback returns. It runs on the WebService instance and
                             // reports the video as watched with true; the panel closes when the
                             // manager calls back.
                             CoroutineV2::Single(
                                 GameRewardsManager::Instance()->OnRewardCollect(
                                     engine::WeakBind(&panel, &GameRewardRedeemImmediately::OnClose), true))
                                 ->Start(&Pellarine::Lobby::WebService::Instance());
                         }),
        {});
}

// The hold is given back before the base class closes the panel.
void GameRewardRedeemImmediately::OnClose() {
    suspend_.Release();
    PanelBase::OnClose();
}

// Releases the hold when the panel is destroyed without OnClose; after a normal close this is a
// repeat.
void GameRewardRedeemImmediately::OnDestroy() { suspend_.Release(); }
