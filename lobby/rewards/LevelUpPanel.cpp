/*
 * Shows a gained level and claims its reward. Init fills the texts and suspends the game; a
 * collect press or a paid advert then posts the claim from a coroutine that can outlive the panel.
 * The reply's rows wait in _serverRewards until the coin effect credits them, after the doubling
 * animation if an advert was watched. The effect's end closes the panel and opens the unlock-game
 * panel. holding_ records who must lift the suspension: this panel while it is true, the
 * unlock-game panel once the reward has cleared it.
 */
#include "lobby/rewards/LevelUpPanel.h"

#include "app/CSMessage.h"
#include "app/GameCommonManager.h"
#include "app/LobbyCall.h"
#include "app/PlayerPrefsName.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/audio/CSAudio.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/UserData.h"
#include "data/models/CSGameConfig.h"
#include "data/models/ResourceManager.h"
#include "engine/object/WeakBind.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/rewards/RewardRequests.h"
#include "lobby/rewards/RewardVideos.h"
#include "net/DataStruct/RewardService.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

#include <string>

using namespace Pellarine::Lobby::DataStruct;
using LobbyViewSupport::Msg;

namespace {

// Null when the level table is not loaded; callers test the result for a missing row as well.
const Common::Settings::TablesV3::LevelTableRow* LevelRow(int32_t level) {
    return TableManager::ContainsTable("#level") ? CSSettingsV3::Level()->Item(level) : nullptr;
}

}  // namespace

int32_t LevelUpPanel::Level() {
    return GameDatasManager::Contains<Common::Data::UserData>()
               ? GameDatasManager::Get<Common::Data::UserData>().Level()
               : 0;
}

// The amount comes from the level table, not from the server's reply, and is worked out at each
// call. A level worth 500 reads 500 at opening and 1000 once _watchAdFlag is set, so the moment of
// the call matters.
int64_t LevelUpPanel::Rewards() const {
    const auto* row = LevelRow(Level());
    int64_t amount = 0;
    if (row) {
        try {
            amount = BGUtility::GetResourceValue(row->Rewards, static_cast<int32_t>(ResourceItemType::MONEY));
        } catch (const std::exception&) {
            amount = 0;  // a book row the table cannot read shows no reward
        }
    }
    return _watchAdFlag ? amount * 2 : amount;
}

// Compares the bet ids of this level and the one before. If level 9 has id 3 and level 10 has id
// 4, reaching 10 returns the bet of id 4; equal ids, or no row for either level, give 0.
int32_t LevelUpPanel::MaxBetChange() const {
    const auto* now = LevelRow(Level());
    const auto* before = LevelRow(Level() - 1);
    if (!now || !before || now->SlotMaxBetId == before->SlotMaxBetId) return 0;
    const auto* bet = TableManager::ContainsTable("#level#betlevel")
                          ? CSSettingsV3::Level()->Betlevel()->Item(now->SlotMaxBetId)
                          : nullptr;
    return bet ? bet->SlotBet : 0;
}

engine::Coroutine LevelUpPanel::Init(::PopType popType, engine::ObjectArray) {
    PopType = popType;
    // Hidden while the texts and layouts are set; Show comes once they are complete.
    Hide();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::LEVEL_UP);
    // Cleared before Rewards() is read below, or a flag left from an earlier advert would double
    // the first text.
    _watchAdFlag = false;
    _isCollect = false;
    if (AnimNumber) {
        // The animation's callbacks go through this reference, so an event that arrives after the
        // panel is gone does nothing.
        const engine::Ref<LevelUpPanel> panel(this);
        AnimNumber->SetCallBack(
            [panel] {
                if (LevelUpPanel* live = panel.Get()) live->SetMotionTextChange();
            },
            [panel] {
                if (LevelUpPanel* live = panel.Get()) live->EndAnimDoubleMotion();
            });
    }
    // One layout shows at a time: UpObj[0] for a plain level, UpObj[1] in its place when the
    // maximum bet rises. With fewer than two layouts the plain one stays.
    for (const auto& layout : UpObj) LobbyViewSupport::SetActive(layout, false);
    if (LevetTxt) LevetTxt->SetText(std::to_string(Level()));
    if (RewardsTxt) RewardsTxt->SetText(std::to_string(Rewards()));
    if (!UpObj.empty()) LobbyViewSupport::SetActive(UpObj[0], true);
    if (const int32_t maxBet = MaxBetChange(); maxBet != 0 && UpObj.size() > 1) {
        if (MaxBetTxt) MaxBetTxt->SetText(std::to_string(maxBet));
        LobbyViewSupport::SetActive(UpObj[0], false);
        LobbyViewSupport::SetActive(UpObj[1], true);
    }
    // The panel's own hold is taken before the one under CheckSuspendKey is lifted, so the game is
    // not let go between the two.
    GameCommonManager::Instance()->OnLobbySuspend(SuspendKey);
    holding_ = true;
    GameCommonManager::Instance()->OnLobbyUnSuspend(CheckSuspendKey);
    if (LevelUpText) LevelUpText->SetText(Msg(831));
    if (NewLevelBenefitsText) NewLevelBenefitsText->SetText(Msg(832));
    if (CollectBtnText) CollectBtnText->SetText(Msg(834));
    if (ShareBtnext) ShareBtnext->SetText(Msg(833));
    if (MaxBetTxtTitle) MaxBetTxtTitle->SetText(Msg(835));
    Show();
    sendEvent();
    co_return;
}

// An unset hook sends nothing, and an exception ends here so that it cannot break off Init after
// the panel is shown.
void LevelUpPanel::sendEvent() {
    try {
        if (const auto& send = LobbyPanelHooks::Instance().sendAttribution)
            send("af_levelup", {{"Level", std::to_string(Level())}});
    } catch (const std::exception&) {
        // The attribution report is best effort.
    }
}

void LevelUpPanel::OnClickCollect() {
    if (!Pellarine::Lobby::WebService::Instance().IsConnectToServer()) {
        CSMessage::createOkUI(Msg(1204));
        return;
    }
    if (_isCollect) return;
    // Set before the request leaves, so a second press finds it and returns; a failed reply clears
    // it again.
    _isCollect = true;
    // Started on the web service and not on the panel, as the reply must still be handled if the
    // panel closes first.
    CoroutineV2::Single(GetLevelUpRewardToServer(false))->Start(&Pellarine::Lobby::WebService::Instance());
}

void LevelUpPanel::OnClickWatchAds() {
    if (!Pellarine::Lobby::WebService::Instance().IsConnectToServer()) {
        CSMessage::createOkUI(Msg(1204));
        return;
    }
    if (_isCollect) return;
    // The claim flag is left alone while the video plays; OnAdFinished sets it. If a collect press
    // has claimed in the meantime, OnAdFinished sends nothing more.
    RewardVideos::Play(RewardVideos::AdsType::LevelUpBonus, engine::WeakBind(this, &LevelUpPanel::OnAdFinished),
                       engine::WeakBind(this, &LevelUpPanel::OnAdClose));
}

void LevelUpPanel::OnAdFinished() {
    if (_isCollect) return;
    _isCollect = true;
    // From here Rewards() returns the doubled amount, which both the counter and the coin effect
    // read.
    _watchAdFlag = true;
    CoroutineV2::Single(GetLevelUpRewardToServer(true))->Start(&Pellarine::Lobby::WebService::Instance());
}

// The request is filled before the first wait. After it the panel is reached through the reference
// alone, because this object may no longer exist.
engine::Coroutine LevelUpPanel::GetLevelUpRewardToServer(bool isWatchAds) {
    const engine::Ref<LevelUpPanel> panel(this);
    RewardService_GetLvUpReward_Request request;
    request.account = engine::PlayerPrefs::GetString(PlayerPrefsName::Account, "");
    if (GameDatasManager::Contains<Common::Data::UserData>()) {
        request.lv = GameDatasManager::Get<Common::Data::UserData>().Level();
        request.exp = GameDatasManager::Get<Common::Data::UserData>().Exp;
    }
    request.watchADS = isWatchAds;
    auto call = LobbyCall<RewardService_GetLvUpReward_Response>::Post("RewardService/GetLvReward", request);
    while (!call->arrived) co_yield nullptr;
    LevelUpPanel* live = panel.Get();
    if (!RewardRequests::Succeeded(call)) {
        // Lets the player press again after a failed claim.
        if (live) live->_isCollect = false;
        co_return;
    }
    engine::Log::Info("LevelUpPanel", "Get LevelUp Rewards");
    RewardFx::Rows rewards = call->reply.rewards.value_or(RewardFx::Rows{});
    if (!live) {
        // Closed meanwhile: the claim is the server's, so its credit is shown all the same.
        ResourceManager::AddResourceItemsFromServer(rewards);
        co_return;
    }
    // Stored before any effect starts, since ScrollMoney credits from this member.
    live->_serverRewards = std::move(rewards);
    if (isWatchAds && live->AnimDouble) {
        // With an advert the effect waits for the animation: its events call SetMotionTextChange,
        // then EndAnimDoubleMotion, which starts the coins. The branch below makes the same two
        // calls in the same order when there is no controller to raise them.
        live->AnimDouble->SetTrigger(ShareTrigger);
        Common::Audio::CSAudio::Play(Common::Audio::AudioID::LEVEL_UP_COLLECT);
        // Without a doubling clip to raise its events, the counter is done at once.
        if (!live->AnimDouble->runtimeAnimatorController()) {
            live->SetMotionTextChange();
            live->EndAnimDoubleMotion();
        }
    } else {
        live->PlayRewardFx();
    }
}

// Must run before PlayRewardFx, which clears the doubling flag that Rewards() reads.
void LevelUpPanel::SetMotionTextChange() {
    if (AnimNumber) AnimNumber->SetLevelUpReward(std::to_string(Rewards()));
}

void LevelUpPanel::PlayRewardFx() {
    const engine::Ref<LevelUpPanel> panel(this);
    auto scroll = [panel] {
        if (LevelUpPanel* live = panel.Get()) live->ScrollMoney();
    };
    auto done = [panel] {
        if (LevelUpPanel* live = panel.Get()) {
            // Cleared before closing so that ReleaseGame lifts nothing: the suspension passes on
            // to the unlock-game panel opened below, which ends it through NotifyLevelUpComplete.
            live->holding_ = false;
            live->OnClose();
        }
        // Outside the test on purpose of the hand-over: the unlock step runs even if the panel has
        // gone while the coins flew.
        CheckGameUnlock();
    };
    // The level's amount, doubled after an advert; without one the rewards are credited and the
    // panel moves on at once, as after the coins.
    RewardFx::OnReward(LobbyViewSupport::NowCanvas(), Rewards(), RewardFXType::LevelUp, std::move(scroll),
                       std::move(done));
    // Cleared after Rewards() has been passed to the effect; earlier, the coins would show the
    // single amount.
    _watchAdFlag = false;
    // With this flag down LevelUpPanelSetting::CanShow refuses the panel until it is raised again.
    if (GameDatasManager::Contains<Common::Data::UserData>())
        GameDatasManager::Get<Common::Data::UserData>().LevelUpPopFlag = false;
}

void LevelUpPanel::OnClose() {
    ReleaseGame();
    PanelBase::OnClose();
}

// Clearing holding_ first means a repeated close lifts the suspension once. It does nothing after
// the reward has handed the hold over.
void LevelUpPanel::ReleaseGame() {
    if (!holding_) return;
    holding_ = false;
    NotifyLevelUpComplete();
}

// Credits the rows the server sent, whatever amount the panel displayed.
void LevelUpPanel::ScrollMoney() { ResourceManager::AddResourceItemsFromServer(_serverRewards); }

void LevelUpPanel::NotifyLevelUpComplete() { GameCommonManager::Instance()->OnLobbyUnSuspend(SuspendKey); }

// The flag is set before the panel is requested, so it is already up when that panel starts.
void LevelUpPanel::CheckGameUnlock() {
    Common::Data::CSGameConfig::SetUnLockGamePopFlag(true);
    CoroutineV2::StartCoroutine(PanelManager::Instance().AddObject(
        PanelType::UnLoackGamePanel, LobbyViewSupport::NowCanvas(), PopType::None, engine::ObjectArray{}));
}

// The notice is a static function, so the hook works without a living LevelUpPanel.
void LevelUpPanel::BindHooks() {
    LobbyPanelHooks::Instance().notifyLevelUpComplete = &LevelUpPanel::NotifyLevelUpComplete;
}

ENGINE_TYPE(LevelUpPanel, "LevelUpPanel") {
    type.Base<PanelBase>()
        .Field("LevetTxt", &LevelUpPanel::LevetTxt)
        .Field("RewardsTxt", &LevelUpPanel::RewardsTxt)
        .Field("UpObj", &LevelUpPanel::UpObj)
        .Field("MaxBetTxtTitle", &LevelUpPanel::MaxBetTxtTitle)
        .Field("MaxBetTxt", &LevelUpPanel::MaxBetTxt)
        .Field("NewLevelBenefitsText", &LevelUpPanel::NewLevelBenefitsText)
        .Field("LevelUpText", &LevelUpPanel::LevelUpText)
        .Field("CollectBtnText", &LevelUpPanel::CollectBtnText)
        .Field("ShareBtnext", &LevelUpPanel::ShareBtnext)
        .Field("AnimDouble", &LevelUpPanel::AnimDouble)
        .Field("AnimNumber", &LevelUpPanel::AnimNumber)
        .Method("OnClickCollect", &LevelUpPanel::OnClickCollect)
        .Method("OnClickWatchAds", &LevelUpPanel::OnClickWatchAds);
}
