/*
 * Runs the time rewards panel as a state machine driven by the status in the server's replies.
 * Init subscribes and sends a check, whose reply arrives as a state event with a false flag; that
 * event fills the views and shows the panel. Later events carry the lucky game forward: a step may
 * send a request, and its reply raises the next state event. Once OnClose has set closing_,
 * further state events are ignored.
 */
#include "lobby/rewards/TimeRewardsPanel.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/GameModuleManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/RewardGates.h"
#include "lobby/rewards/TimeRewardsModule.h"
#include "net/WebService.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventParam;
using Common::Event::EventTable::TimeRewardsUpdate;

namespace {

TimeRewardsModule* Module() { return RewardGates::Module<TimeRewardsModule>(); }

}  // namespace

engine::Coroutine TimeRewardsPanel::Init(::PopType popType, engine::ObjectArray) {
    PopType = popType;
    Hide();
    auto* channel = EventManager::TimeRewardsEvent();
    // Subscribed before the check is sent, since the reply is delivered through this event and
    // would otherwise be missed.
    LobbyViewSupport::AddOnce(channel, TimeRewardsUpdate::OnStateChange,
                              EventCallback::Bind(this, &TimeRewardsPanel::OnStateChange));
    LobbyViewSupport::AddOnce(channel, TimeRewardsUpdate::OnPlayerCloseRemindPanel,
                              EventCallback::Bind(this, &TimeRewardsPanel::OnPlayerCloseRemindPanel));
    if (luckyBonusGamePanel) luckyBonusGamePanel->Init();
    TimeRewardsModule* module = Module();
    if (!module) co_return;
    engine::CoroutineHandle checking =
        CoroutineV2::Single(module->CheckTimeRewards(true))->Start(&Pellarine::Lobby::WebService::Instance());
    while (checking.IsRunning()) co_yield nullptr;
}

void TimeRewardsPanel::PlayLuckyBonusOnce() {
    // The same status can be reported more than once while the request is under way. The flag
    // drops in OnStateChange as soon as another status arrives, which allows one request for the
    // next free round.
    if (luckyPlayAsked_) return;
    luckyPlayAsked_ = true;
    if (TimeRewardsModule* module = Module()) TimeRewardsModule::Start(module->OnPlayLuckuBonus());
}

// Started on the panel itself, so that StopAllCoroutines in OnClose ends the wait. The Ref is
// tested after the delay in case the panel has gone by then.
engine::Coroutine TimeRewardsPanel::LeadIn(engine::Ref<TimeRewardsPanel> panel) {
    co_yield engine::WaitForSeconds(LuckyLeadIn);
    if (TimeRewardsPanel* live = panel.Get(); live && live->luckyBonusGamePanel)
        live->luckyBonusGamePanel->OnLuckyGameStart(true);
}

void TimeRewardsPanel::OnStateChange(const EventParam& obj) {
    TimeRewardsModule* module = Module();
    if (closing_ || !module || !module->BingoTimelyState) return;
    const bool* flag = LobbyViewSupport::Arg<bool>(obj, 0);
    // A missing flag counts as true: replies to the lucky steps send none, while the opening check
    // sends false.
    const bool isPlayFlow = flag ? *flag : true;
    const int32_t status = module->GetCurState();
    if (status != TimeRewardsModule::CanPlayLuckyGame) luckyPlayAsked_ = false;
    if (!isPlayFlow) {
        // The views are filled before Show, so the panel does not appear with old values.
        if (treasuryBonusView) treasuryBonusView->Init();
        if (vaultBonusView) vaultBonusView->Init();
        if (luckyBonusView) luckyBonusView->Init();
        LobbyViewSupport::SetActive(CloseButton, true);
        Show();
        Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_COLLECT_PANEL);
    }
    if (auto* channel = EventManager::TimeRewardsEvent())
        channel->DispatchCallback(TimeRewardsUpdate::RefreshNotifly, std::make_shared<engine::ObjectArray>());
    // A nested state change may have closed the panel meanwhile.
    if (closing_ || module->GetCurState() != status) return;
    switch (status) {
        case TimeRewardsModule::Idle:
            LuckyBonusGamePanel::ResetRecoveryData();
            // A panel opened as an Init popup has nothing to offer when idle and closes itself.
            // One opened from the lobby bar uses PopType::None and stays, showing the treasury and
            // vault.
            if (!isPlayFlow && PopType == ::PopType::Init) OnClose();
            break;
        case TimeRewardsModule::CanPlayLuckyGame:
            // The close button is hidden while the free round is requested and played.
            LobbyViewSupport::SetActive(CloseButton, false);
            PlayLuckyBonusOnce();
            LuckyBonusGamePanel::ResetRecoveryData();
            break;
        case TimeRewardsModule::LuckyGamePlaying:
            LobbyViewSupport::SetActive(CloseButton, false);
            if (!luckyBonusGamePanel) break;
            // On opening, a round already under way goes straight to the board. In the play flow
            // the strip starts first, and the board follows after LuckyLeadIn, 3.85 seconds later.
            if (!isPlayFlow) {
                luckyBonusGamePanel->OnLuckyGameStart(false);
            } else {
                if (luckyBonusView) luckyBonusView->StartLuckyGame();
                StartCoroutine(LeadIn(engine::Ref<TimeRewardsPanel>(this)));
            }
            break;
        case TimeRewardsModule::GetLuckyGameRewards:
            LuckyBonusGamePanel::ResetRecoveryData();
            if (luckyBonusGamePanel) luckyBonusGamePanel->OnGetLuckyGameRewards(isPlayFlow);
            break;
        case TimeRewardsModule::LuckyGameWithPurchserPlaying:
            if (luckyBonusGamePanel) luckyBonusGamePanel->OnLuckyGameWithPurchaseStart(isPlayFlow);
            break;
        case TimeRewardsModule::LuckyGameWithPurchserRewards:
            // This request runs on the web service, not on the panel, so the OnClose that follows
            // does not stop it.
            TimeRewardsModule::Start(module->OnEndLuckuBonus());
            OnClose();
            LuckyBonusGamePanel::ResetRecoveryData();
            break;
        default: break;
    }
}

void TimeRewardsPanel::RemoveEvent() {
    auto* channel = EventManager::TimeRewardsEvent();
    LobbyViewSupport::Remove(channel, TimeRewardsUpdate::OnStateChange,
                             EventCallback::Bind(this, &TimeRewardsPanel::OnStateChange));
    LobbyViewSupport::Remove(channel, TimeRewardsUpdate::OnPlayerCloseRemindPanel,
                             EventCallback::Bind(this, &TimeRewardsPanel::OnPlayerCloseRemindPanel));
}

void TimeRewardsPanel::OnClose() {
    // Closing can be asked for by the button, the remind panel's event or a state step, and the
    // teardown must run once.
    if (closing_) return;
    closing_ = true;
    if (treasuryBonusView) treasuryBonusView->OnClose();
    if (vaultBonusView) vaultBonusView->OnClose();
    if (luckyBonusView) luckyBonusView->OnClose();
    // The child views let go of their events before the base class closes the panel.
    if (luckyBonusGamePanel) luckyBonusGamePanel->OnClose();
    StopAllCoroutines();
    RemoveEvent();
    PanelBase::OnClose();
}

ENGINE_TYPE(TimeRewardsPanel, "TimeRewardsPanel") {
    type.Base<PanelBase>()
        .Field("treasuryBonusView", &TimeRewardsPanel::treasuryBonusView)
        .Field("luckyBonusView", &TimeRewardsPanel::luckyBonusView)
        .Field("vaultBonusView", &TimeRewardsPanel::vaultBonusView)
        .Field("luckyBonusGamePanel", &TimeRewardsPanel::luckyBonusGamePanel)
        .Field("CloseButton", &TimeRewardsPanel::CloseButton)
        .Method("OnClose", static_cast<void (TimeRewardsPanel::*)()>(&TimeRewardsPanel::OnClose));
}
