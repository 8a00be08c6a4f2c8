/*
 * Closes a base game round once its win has been shown. A normal round takes the win into the
 * balance, announces the end of the spin and returns to Idle, where the next round can start. A
 * replayed round stops at a notice instead, and the flow continues only in OnReplayOver, which
 * asks for the game to be closed.
 */
#include "slot/framework/flows/BaseAfterShowWinCmd.h"

#include "app/bridge/GameEvent.h"
#include "core/MessageRequest.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

namespace Korvane::Slot {

namespace {
constexpr int32_t kNoticeLayout = 3;  // one button
}

void BaseAfterShowWinCmd::Execute(engine::Behaviour*) {
    if (recoveryProxy->isReplay) {
        const LanguageService* language = LanguageService::Instance();
        // Without a language service the text is empty, but the notice still goes out, because its
        // button is the way on to OnReplayOver.
        const std::string text = language ? language->GetContent(replayOverLangID, false) : std::string();
        slotAgentProxy->BroadcastEvent(
            GameEvent::ON_MESSAGE_POPUP,
            engine::Any(MessageRequest(
                text, engine::Delegate<void(int32_t)>::Bind(this, &BaseAfterShowWinCmd::OnReplayOver), kNoticeLayout)));
        // Leaves before the job is marked complete and before TakeWin, so a replayed win is not
        // taken into the balance and the state does not move on to Idle.
        return;
    }
    SetisJobComplete(true);
    // A round whose win is all its feature's (a trigger that paid no line) has nothing of its own
    // for the parsers to mark, yet its balance holds the feature's win.
    if (winProxy->haveWin || balanceProxy->Win() > 0) balanceProxy->TakeWin();
    // The win is taken before this message and before Idle is requested, so Idle's credit check
    // for the next round already counts it.
    if (listener) listener->Broadcast(UIEvent::ON_SPIN_END_WITHOUT_WIN);
    gameStateProxy->RequestChangeState(GameState::Idle);
}

// The button index is ignored, since the notice has one button and any answer means the same.
void BaseAfterShowWinCmd::OnReplayOver(int32_t) {
    recoveryProxy->isReplay = false;
    slotAgentProxy->BroadcastEvent(GameEvent::REQUEST_GAMECLOSE, engine::Any());
    slotAgentProxy->LobbyToGameData().replaySeq.clear();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseAfterShowWinCmd, "Korvane.Slot.BaseAfterShowWinCmd") {
    using Korvane::Slot::BaseAfterShowWinCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &BaseAfterShowWinCmd::gameStateProxy, {{"inject"}})
        .Field("winProxy", &BaseAfterShowWinCmd::winProxy, {{"inject"}})
        .Field("balanceProxy", &BaseAfterShowWinCmd::balanceProxy, {{"inject"}})
        .Field("recoveryProxy", &BaseAfterShowWinCmd::recoveryProxy, {{"inject"}})
        .Field("slotAgentProxy", &BaseAfterShowWinCmd::slotAgentProxy, {{"inject"}});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::BaseAfterShowWinCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::AfterShowWin));
}
