/*
 * Runs the lobby drawer that shows bonus and bingo states and opens their panels. Show first draws
 * from the data at hand, then asks the server about the bonus and redraws when the answer comes.
 * Bingo is asked for in Init and on each return to the lobby, and its response event triggers the
 * redraw. Countdown events write the timer texts directly. Requests run on the WebService object,
 * so they do not depend on the drawer staying alive.
 */
#include "lobby/rewards/DailyRewardView.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/extensions/NumberExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/CSGameConfig.h"
#include "data/models/GameModuleManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/DailyBingoModule.h"
#include "lobby/rewards/DailyBonusModule.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventParam;
using Common::Event::EventTable::LobbyUpdate;

namespace {

// Shared by both timers. An event without a float first argument leaves the old text standing;
// fractions of a second are dropped.
void SetTime(const engine::Ref<engine::Text>& text, const EventParam& obj) {
    const float* remaining = LobbyViewSupport::Arg<float>(obj, 0);
    if (text && remaining) text->SetText(NumberExtension::ExFormatTimeHHMMSS(static_cast<int64_t>(*remaining)));
}

void RaiseSwitch(bool isOpen) { EventManager::RaiseLobby(LobbyUpdate::OnDailyRewardSwitch, {engine::Any(isOpen)}); }

// Finishes at once without a bingo module, so Init can wait on it either way.
engine::Coroutine AskDailyBingoState() {
    if (GameModuleManager::Contains<DailyBingoModule>())
        co_yield GameModuleManager::Get<DailyBingoModule>().GetDailyBingoState();
}

// The server's day decides when a bonus comes due, and its clock need not run with ours: each
// opening of the drawer asks it again, behind the drawer as it stands, and shows what it answers.
engine::Coroutine AskDailyBonusState(engine::Ref<DailyRewardView> view) {
    if (!GameModuleManager::Contains<DailyBonusModule>()) co_return;
    // The view may be destroyed during this wait, so it is held by Ref and looked up again
    // afterwards.
    co_yield GameModuleManager::Get<DailyBonusModule>().GetDailyBounsStatus(false);
    if (DailyRewardView* live = view.Get()) live->SwitchDailyBonusState();
}

}  // namespace

engine::Coroutine DailyRewardView::Init() {
    co_yield AskDailyBingoState();
    SetAnimation(0);
    // Listening starts only after the first bingo request has finished. Show reads the module
    // itself, so it does not rely on having heard that answer.
    AddEvent();
}

// Puts the drawer away without raising the switch event, unlike Close, and refreshes the bingo
// state in the background.
void DailyRewardView::BackToLobbyUpdate() {
    SetAnimation(0);
    CoroutineV2::Single(AskDailyBingoState())->Start(&Pellarine::Lobby::WebService::Instance());
}

// Both states are drawn before the drawer appears, so it does not open on old content. The
// server's answer may then change the bonus state while the drawer is open.
void DailyRewardView::Show() {
    SwitchDailyBingoState();
    SwitchDailyBonusState();
    SetAnimation(1);
    RaiseSwitch(true);
    CoroutineV2::Single(AskDailyBonusState(engine::Ref<DailyRewardView>(this)))
        ->Start(&Pellarine::Lobby::WebService::Instance());
}

void DailyRewardView::Close() {
    RaiseSwitch(false);
    SetAnimation(2);
}

// Type 1 is pop, 2 is close, and any other value is hide. Close and hide both deactivate the
// drawer and differ only in the clip name kept in lastClip_.
void DailyRewardView::SetAnimation(int32_t type) {
    lastClip_ = type == 1 ? PopClip : type == 2 ? CloseClip : HideClip;
    LobbyViewSupport::SetActive(popAnimation, type == 1);
}

void DailyRewardView::SwitchDailyBingoState() {
    const bool hasModule = GameModuleManager::Contains<DailyBingoModule>();
    // With nullptr as the other branch the conditional yields a temporary; binding it to a const
    // reference keeps it alive until the method ends.
    const auto& result = hasModule ? GameModuleManager::Get<DailyBingoModule>().ResultData : nullptr;
    // Bingo counts as available only when a result has arrived, it carries a state, and that state
    // is not 0. A missing piece shows entry 0, the same as a state of 0.
    const bool available = result && result->dailyBingoState && result->dailyBingoState->state != 0;
    LobbyViewSupport::ShowOnly(dailyBingoStates, available ? 1 : 0);
}

void DailyRewardView::SwitchDailyBonusState() {
    // Reads the shared pop flag rather than the module, so a claim in DailyBonusPanel, which
    // clears it, shows here at the next redraw.
    LobbyViewSupport::ShowOnly(dailyBonusStates, Common::Data::CSGameConfig::DailyBounsPopFlag() ? 1 : 0);
}

void DailyRewardView::OnDailyBingoCountDown(const EventParam& obj) { SetTime(dailyBingoTimerText, obj); }
void DailyRewardView::OnDailyBonusCountDown(const EventParam& obj) { SetTime(dailyBonusTimerText, obj); }
void DailyRewardView::OnDailyBingoStateResponse(const EventParam&) { SwitchDailyBingoState(); }

// Starts the panel's creation without waiting for it, then closes the drawer, which also tells the
// lobby that it is shut. PopType::None lets the bonus panel pass its CanShow check whatever the
// flag says.
void DailyRewardView::Open(PanelType type) {
    CoroutineV2::StartCoroutine(
        PanelManager::Instance().AddObject(type, LobbyViewSupport::NowCanvas(), PopType::None, engine::ObjectArray{}));
    Close();
}

void DailyRewardView::OnClickDailyBingoCollect() { Open(PanelType::DailyBingoPanel); }
void DailyRewardView::OnClickDailyBonusCollect() { Open(PanelType::DailyBounsPanel); }

void DailyRewardView::AddEvent() {
    auto* lobby = EventManager::LobbyEvent();
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::OnDailyBingoCountDown,
                              EventCallback::Bind(this, &DailyRewardView::OnDailyBingoCountDown));
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::OnDailyBonusCountDown,
                              EventCallback::Bind(this, &DailyRewardView::OnDailyBonusCountDown));
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::OnDailyBingoStateResponse,
                              EventCallback::Bind(this, &DailyRewardView::OnDailyBingoStateResponse));
}

// Mirrors AddEvent entry by entry and is called from OnDestroy. An event added to one must be
// added to the other, or the channel keeps a callback to a destroyed view.
void DailyRewardView::RemoveEvent() {
    auto* lobby = EventManager::LobbyEvent();
    LobbyViewSupport::Remove(lobby, LobbyUpdate::OnDailyBingoCountDown,
                             EventCallback::Bind(this, &DailyRewardView::OnDailyBingoCountDown));
    LobbyViewSupport::Remove(lobby, LobbyUpdate::OnDailyBonusCountDown,
                             EventCallback::Bind(this, &DailyRewardView::OnDailyBonusCountDown));
    LobbyViewSupport::Remove(lobby, LobbyUpdate::OnDailyBingoStateResponse,
                             EventCallback::Bind(this, &DailyRewardView::OnDailyBingoStateResponse));
}

ENGINE_TYPE(DailyRewardView, "DailyRewardView") {
    type.Base<LobbyBarWidget>()
        .Field("dailyBingoStates", &DailyRewardView::dailyBingoStates)
        .Field("dailyBingoTimerText", &DailyRewardView::dailyBingoTimerText)
        .Field("dailyBonusStates", &DailyRewardView::dailyBonusStates)
        .Field("dailyBonusTimerText", &DailyRewardView::dailyBonusTimerText)
        .Field("popAnimation", &DailyRewardView::popAnimation)
        .Method("Show", &DailyRewardView::Show)
        .Method("Close", &DailyRewardView::Close)
        .Method("OnClickDailyBingoCollect", &DailyRewardView::OnClickDailyBingoCollect)
        .Method("OnClickDailyBonusCollect", &DailyRewardView::OnClickDailyBonusCollect);
}
