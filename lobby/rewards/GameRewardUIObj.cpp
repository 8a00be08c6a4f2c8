/*
 * Keeps the lobby bar's game-rewards widget in step with the player's progress: a fill and an info
 * button until the bar is full, a collect button after that. Init finds the animation components,
 * subscribes to reward and language changes, and calls both handlers by hand to draw the first
 * state. The handlers ignore their argument and read current data, so those calls can pass
 * nullptr. OnOpenPanel uses the same IsFull test as the buttons, and OnClose undoes the
 * subscriptions.
 */
#include "lobby/rewards/GameRewardUIObj.h"

#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/GameRewardsBar.h"

#include <vector>

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventParam;
using Common::Event::EventTable::LobbyUpdate;
using Common::Event::EventTable::UserUpdate;

// The animation references are left out, as Init looks them up on the copy's own game object.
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

// Asks the player's data on each call and caches nothing, so the answer can change between two
// calls.
bool GameRewardUIObj::IsFull() { return GameRewardsBar::PlayerBarFull(); }

engine::Coroutine GameRewardUIObj::Init() {
    _animMag = engine::Ref<StoreCollectObjAnimMag>(gameObject()->GetComponent<StoreCollectObjAnimMag>());
    _animMag2 = engine::Ref<StoreCollectObj2AnimMag>(gameObject()->GetComponent<StoreCollectObj2AnimMag>());
    LobbyViewSupport::AddOnce(EventManager::UserEvent(), UserUpdate::GameRewards,
                              EventCallback::Bind(this, &GameRewardUIObj::SetGameRewardsBar));
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::ChangeLanguage,
                              EventCallback::Bind(this, &GameRewardUIObj::OnLanguageChange));
    OnLanguageChange(nullptr);
    // The first draw also passes BarSeconds, so the fill moves into place on opening as it does on
    // later changes.
    SetGameRewardsBar(nullptr);
    co_return;
}

void GameRewardUIObj::OnLanguageChange(const EventParam&) {
    if (GRText) GRText->SetText(LobbyViewSupport::Msg(62));
}

void GameRewardUIObj::SetGameRewardsBar(const EventParam&) {
    GameRewardsBar::ShowFill(GRValueBar, GRPercentage, GameRewardsBar::PlayerPercentage(), BarSeconds);
    SetGameRewardsButtonStatus();
}

void GameRewardUIObj::SetGameRewardsButtonStatus() {
    // Read once, so the three switches below follow the same answer and the collect button does
    // not show together with the bar.
    const bool full = IsFull();
    LobbyViewSupport::SetActive(GRButton, full);
    LobbyViewSupport::SetActive(GRBarObj, !full);
    LobbyViewSupport::SetActive(InfoButton, !full);
}

void GameRewardUIObj::OnOpenPanel() {
    // The test is made again at the press, so the panel matches the progress at that moment even
    // if the buttons were drawn earlier.
    const PanelType type = IsFull() ? PanelType::GameRewardsPanel : PanelType::GameRewardRedeemImmediately;
    GameRewardsBar::OpenPanel(type);
}

// The float argument is ignored. The animation plays in any lobby mode when its component exists,
// while the sound is kept to LOBBY mode.
void GameRewardUIObj::PresentAinmation(float) {
    if (_animMag2) _animMag2->Play();
    if (LobbyController::LobbyMode == LobbyController::LobbyType::LOBBY)
        Common::Audio::CSAudio::Play(Common::Audio::AudioID::STORE_BOUNS_NOTICE);
}

// Each removal must name the same event and method as its registration in Init; a handler added
// there needs its counterpart here, or it stays registered after the widget closes.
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
