/*
 * Offers the credit reward of a full bar and pays it through GameRewardsManager, at once or after
 * a rewarded video. Init fills the labels, takes the suspend hold and shows the panel; both
 * collect buttons end in Collect and differ in the flag they pass. A finished claim, the
 * social-login button and the end of a scan all close the panel through OnClose, which gives the
 * hold back.
 */
#include "lobby/rewards/GameRewardPanel.h"

#include "app/GameCommonManager.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/audio/CSAudio.h"
#include "core/extensions/NumberExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/CSGameConfig.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/GameRewardsManager.h"
#include "lobby/rewards/RewardVideos.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

using Lobby::GameReward::GameRewardsManager;
using LobbyViewSupport::Msg;

ENGINE_TYPE(GameRewardPanel, "GameRewardPanel") {
    type.Base<PanelBase>()
        .Field("StoreRewardsObj", &GameRewardPanel::StoreRewardsObj)
        .Field("RewardMoney", &GameRewardPanel::RewardMoney)
        .Field("OneOnceTip", &GameRewardPanel::OneOnceTip)
        .Field("CollectBtnText", &GameRewardPanel::CollectBtnText)
        .Method("OnClickMoneyCollect", &GameRewardPanel::OnClickMoneyCollect)
        .Method("OnClickWatchAdMoneyCollect", &GameRewardPanel::OnClickWatchAdMoneyCollect)
        .Method("OnClickFbBtn", &GameRewardPanel::OnClickFbBtn)
        .Method("OnScanFinish", &GameRewardPanel::OnScanFinish)
        .Method("OnClickStoreBtn", &GameRewardPanel::OnClickStoreBtn)
        .Method("OnClose", static_cast<void (GameRewardPanel::*)()>(&GameRewardPanel::OnClose));
}

engine::Coroutine GameRewardPanel::Init(::PopType popType, engine::ObjectArray) {
    PopType = popType;
    Hide();
    if (RewardMoney)
        RewardMoney->SetText(NumberExtension::ExFormatNumberWithComma(Common::Data::CSGameConfig::GameRewardMoney));
    if (OneOnceTip) OneOnceTip->SetText(Msg(620));
    if (CollectBtnText) CollectBtnText->SetText(Msg(62));
    if (engine::GameObject* store = StoreRewardsObj.Get()) store->SetActive(false);
    // Taken before Show, so the suspension is already in force when the panel becomes visible;
    // OnClose and OnDestroy release it.
    suspend_.Hold();
    Show();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_COLLECT_PANEL);
    co_return;
}

void GameRewardPanel::OnClickMoneyCollect() { Collect(false); }

// Collect(true) runs from the video's callback, not from the press itself. The binding is weak
// because the panel may be gone by then, and the last callback is left empty, so the panel adds no
// step of its own there.
void GameRewardPanel::OnClickWatchAdMoneyCollect() {
    RewardVideos::Play(RewardVideos::AdsType::GameRewardFinisd,
                       engine::WeakBind(this, [](GameRewardPanel& panel) { panel.Collect(true); }), {});
}

void GameRewardPanel::OnClickFbBtn() {
    // Closing comes first, so this panel's hold is released before the next panel is requested.
    // Nothing after it uses the panel's members.
    OnClose();
    CoroutineV2::StartCoroutine(PanelManager::Instance().AddObject(
        PanelType::ConnectFBPanel, LobbyViewSupport::NowCanvas(), ::PopType::None, engine::ObjectArray{}));
}

void GameRewardPanel::OnScanFinish(const engine::Any&) { OnClose(); }

// The claim is started on the WebService instance, not on the panel, and gets OnClose as its
// callback, so the panel stays open until the manager reports back. The weak binding covers a
// panel that has gone by then.
void GameRewardPanel::Collect(bool isWatchAds) {
    CoroutineV2::Single(
        GameRewardsManager::Instance()->OnRewardCollect(engine::WeakBind(this, &GameRewardPanel::OnClose), isWatchAds))
        ->Start(&Pellarine::Lobby::WebService::Instance());
}

void GameRewardPanel::OnClose() {
    suspend_.Release();
    PanelBase::OnClose();
}

// Covers a panel destroyed without being closed. After a normal close it releases a second time,
// so Release has to bear a repeat.
void GameRewardPanel::OnDestroy() { suspend_.Release(); }
