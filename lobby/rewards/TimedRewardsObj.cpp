/*
 * Runs the lobby bar entry for the time rewards: a button that opens the panel, and a marker that
 * is on while the vault or the treasury can be collected. The marker is worked out afresh from the
 * module's handlers at each subscribed event and on return to the lobby, so the event's payload is
 * not used.
 */
#include "lobby/rewards/TimedRewardsObj.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/GameModuleManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/TimeRewardsModule.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::TimeRewardsUpdate;

engine::Coroutine TimedRewardsObj::Init() {
    auto* channel = EventManager::TimeRewardsEvent();
    const EventCallback check = EventCallback::Bind(this, &TimedRewardsObj::CheckNotiflyState);
    LobbyViewSupport::AddOnce(channel, TimeRewardsUpdate::RefreshNotifly, check);
    LobbyViewSupport::AddOnce(channel, TimeRewardsUpdate::OnVaultRewardStatusChange, check);
    LobbyViewSupport::AddOnce(channel, TimeRewardsUpdate::OnTreasuryRewardStatusChange, check);
    // Sets the marker at once, as events raised before the subscription were missed.
    ApplyStatus();
    co_return;
}

void TimedRewardsObj::BackToLobby() { ApplyStatus(); }

// The button shows whatever the reward status is; the marker alone tells whether something is
// ready.
void TimedRewardsObj::ApplyStatus() {
    LobbyViewSupport::SetActive(CoinCollectText, true);
    LobbyViewSupport::SetActive(CoinCollectButton, true);
    LobbyViewSupport::SetActive(CoinCollectTimeobj, false);
    if (SmallCoin) SmallCoin->Ready();
    CheckNotiflyState();
}

void TimedRewardsObj::CheckNotiflyState(const Common::Event::EventParam&) {
    // Contains is asked before Get, so an event or a lobby return without the module just turns
    // the marker off.
    const bool hasModule = GameModuleManager::Contains<TimeRewardsModule>();
    const TimeRewardsModule* module = hasModule ? &GameModuleManager::Get<TimeRewardsModule>() : nullptr;
    LobbyViewSupport::SetActive(NotiflyObj, module && (module->VaultBonusHandler.IsCanCollect() ||
                                                       module->TreasuryBonusHandler.IsCanCollect()));
}

// PopType::None passes the panel's CanShow at any status, so a click can open it even when the
// lucky bonus is idle.
void TimedRewardsObj::OnClickCollectBtn() {
    CoroutineV2::Single(PanelManager::Instance().AddObject(PanelType::TimeRewardsPanel, LobbyViewSupport::NowCanvas(),
                                                           PopType::None, engine::ObjectArray{}))
        ->Start(&Pellarine::Lobby::WebService::Instance());
}

void TimedRewardsObj::OnEnable() {
    if (SmallCoin) SmallCoin->Ready();
}

// Must name the same three events as Init, with a callback bound to the same method.
void TimedRewardsObj::RemoveEvent() {
    auto* channel = EventManager::TimeRewardsEvent();
    const EventCallback check = EventCallback::Bind(this, &TimedRewardsObj::CheckNotiflyState);
    LobbyViewSupport::Remove(channel, TimeRewardsUpdate::RefreshNotifly, check);
    LobbyViewSupport::Remove(channel, TimeRewardsUpdate::OnVaultRewardStatusChange, check);
    LobbyViewSupport::Remove(channel, TimeRewardsUpdate::OnTreasuryRewardStatusChange, check);
}

ENGINE_TYPE(TimedRewardsObj, "TimedRewardsObj") {
    type.Base<LobbyBarWidget>()
        .Field("CoinCollectText", &TimedRewardsObj::CoinCollectText)
        .Field("CoinCollectButton", &TimedRewardsObj::CoinCollectButton)
        .Field("CoinCollectTimeobj", &TimedRewardsObj::CoinCollectTimeobj)
        .Field("NotiflyObj", &TimedRewardsObj::NotiflyObj)
        .Field("CoinCollectTime", &TimedRewardsObj::CoinCollectTime)
        .Field("CollectMoney", &TimedRewardsObj::CollectMoney)
        .Field("SmallCoin", &TimedRewardsObj::SmallCoin)
        .Method("OnClickCollectBtn", &TimedRewardsObj::OnClickCollectBtn);
}
