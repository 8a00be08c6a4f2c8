#include "lobby/rewards/GameRewardUIObj.h"

#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/CSGameConfig.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "lobby/rewards/GameRewardsManager.h"
#include "ui/core/PanelManager.h"

#include <vector>

using Common::Data::CSGameConfig;
using Common::Data::UserData;
using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventParam;
using Common::Event::EventTable::LobbyUpdate;
using Common::Event::EventTable::UserUpdate;
using Lobby::GameReward::GameRewardsManager;

namespace {

float BarPercentage() {
    const int32_t value =
        GameDatasManager::Contains<UserData>() ? GameDatasManager::Get<UserData>().GameRewardsValue() : 0;
    return GameRewardsManager::Percentage(value, CSGameConfig::TotalBetMax);
}

}  // namespace

GameRewardUIObj::GameRewardUIObj(const GameRewardUIObj& other)
    : LobbyBarWidget(other),
      GRValueBar(other.GRValueBar),
      GRBarObj(other.GRBarObj),
      InfoButton(other.InfoButton),
      GRPercentage(other.GRPercentage),
      GRButton(other.GRButton),
      GRText(other.GRText),
      GRCollectTime(other.GRCollectTime),
      TaskNotActivity(other.TaskNotActivity) {}

bool GameRewardUIObj::IsFull() {
    return GameDatasManager::Contains<UserData>() && GameDatasManager::Get<UserData>().IsGameRewardsFinish();
}

engine::Coroutine GameRewardUIObj::Init() {
    std::vector<AnimManagerBasic*> notices = gameObject()->GetComponents<AnimManagerBasic>();
    _animMag = notices.size() > 0 ? engine::Ref<AnimManagerBasic>(notices[0]) : engine::Ref<AnimManagerBasic>();
    _animMag2 = notices.size() > 1 ? engine::Ref<AnimManagerBasic>(notices[1]) : engine::Ref<AnimManagerBasic>();
    LobbyViewSupport::AddOnce(EventManager::UserEvent(), UserUpdate::GameRewards,
                              EventCallback::Bind(this, &GameRewardUIObj::SetGameRewardsBar));
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::ChangeLanguage,
                              EventCallback::Bind(this, &GameRewardUIObj::OnLanguageChange));
    OnLanguageChange(nullptr);
    SetGameRewardsBar(nullptr);
    co_return;
}

void GameRewardUIObj::OnLanguageChange(const EventParam&) {
    if (GRText) GRText->SetText(LobbyViewSupport::Msg(62));
}

void GameRewardUIObj::SetGameRewardsBar(const EventParam&) {
    const float percentage = BarPercentage();
    if (engine::Ref<engine::Slider> bar = GRValueBar) {
        engine::Tweens::To([bar] { return bar ? bar->value() : 0.0f; },
                           [bar](const float& value) {
                               if (bar) bar->SetValue(value);
                           },
                           percentage / 100.0f, BarSeconds);
    }
    if (GRPercentage) GRPercentage->SetText(GameRewardsManager::PercentageText(percentage));
    SetGameRewardsButtonStatus();
}

void GameRewardUIObj::SetGameRewardsButtonStatus() {
    const bool full = IsFull();
    LobbyViewSupport::SetActive(GRButton, full);
    LobbyViewSupport::SetActive(GRBarObj, !full);
    LobbyViewSupport::SetActive(InfoButton, !full);
}

void GameRewardUIObj::OnOpenPanel() {
    const PanelType type = IsFull() ? PanelType::GameRewardsPanel : PanelType::GameRewardRedeemImmediately;
    CoroutineV2::StartCoroutine(
        PanelManager::Instance().AddObject(type, LobbyViewSupport::NowCanvas(), PopType::None, engine::ObjectArray{}));
}

void GameRewardUIObj::PresentAinmation(float) {
    if (_animMag2) _animMag2->Play();
    if (LobbyController::LobbyMode == LobbyController::LobbyType::LOBBY)
        Common::Audio::CSAudio::Play(Common::Audio::AudioID::STORE_BOUNS_NOTICE);
}

void GameRewardUIObj::OnClose() {
    LobbyViewSupport::Remove(EventManager::UserEvent(), UserUpdate::GameRewards,
                             EventCallback::Bind(this, &GameRewardUIObj::SetGameRewardsBar));
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::ChangeLanguage,
                             EventCallback::Bind(this, &GameRewardUIObj::OnLanguageChange));
}

ENGINE_TYPE(GameRewardUIObj, "GameRewardUIObj") {
    type.Base<LobbyBarWidget>()
        .Field("GRValueBar", &GameRewardUIObj::GRValueBar)
        .Field("GRBarObj", &GameRewardUIObj::GRBarObj)
        .Field("InfoButton", &GameRewardUIObj::InfoButton)
        .Field("GRPercentage", &GameRewardUIObj::GRPercentage)
        .Field("GRButton", &GameRewardUIObj::GRButton)
        .Field("GRText", &GameRewardUIObj::GRText)
        .Field("GRCollectTime", &GameRewardUIObj::GRCollectTime)
        .Field("TaskNotActivity", &GameRewardUIObj::TaskNotActivity)
        .Method("OnClickCollectBtn", &GameRewardUIObj::OnClickCollectBtn)
        .Method("OnClickInfoBtn", &GameRewardUIObj::OnClickInfoBtn);
}
