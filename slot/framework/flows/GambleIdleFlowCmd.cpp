/*
 * Waits at the table for the player's choice: Execute opens the banker button and shows the gamble
 * controls, and the two button messages either start another duel through Prespin or leave for the
 * base scene.
 */
#include "slot/framework/flows/GambleIdleFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"

#include <string>

namespace Korvane::Slot {

void GambleIdleFlowCmd::Execute(engine::Behaviour*) {
    gambleViewMediator->EnableBankerButton(true);
    gambleUIViewMediator->Show();
    gambleViewMediator->Reset();
    const auto& last = gambleResultProxy->entity;
    // After a duel the new stake is that duel's win: 100 shows as 100 and 200. The doubling is
    // done in 64 bits, so 1500000000 gives 3000000000. Coming from another state, a result still
    // held is not shown.
    if (gameStateProxy->preState == GameState::AfterShowWin && last)
        gambleViewMediator->SetWinText(std::to_string(last->playerWin), std::to_string(2 * int64_t{last->playerWin}));
}

void GambleIdleFlowCmd::OnGambleDown() {
    gameStateProxy->RequestChangeState(GameState::Prespin);
    SetisJobComplete(true);
}

void GambleIdleFlowCmd::OnTakeWinDown() {
    SetisJobComplete(true);
    // Set before the request, so the target scene is in place when Transition starts. The credit
    // is not touched here, as the win was already settled with its round or duel.
    gameStateProxy->nextScene = GameScene::Base;
    gameStateProxy->RequestChangeState(GameState::Transition);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GambleIdleFlowCmd, "Korvane.Slot.GambleIdleFlowCmd") {
    using Korvane::Slot::GambleIdleFlowCmd;
    using Korvane::Slot::UIEvent;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &GambleIdleFlowCmd::gameStateProxy, {{"inject"}})
        .Field("gambleViewMediator", &GambleIdleFlowCmd::gambleViewMediator, {{"inject"}})
        .Field("gambleUIViewMediator", &GambleIdleFlowCmd::gambleUIViewMediator, {{"inject"}})
        .Field("gambleResultProxy", &GambleIdleFlowCmd::gambleResultProxy, {{"inject"}})
        .Method("OnGambleDown", &GambleIdleFlowCmd::OnGambleDown, {MessageListenerAttribute(UIEvent::ON_GAMBLE_DOWN)})
        .Method("OnTakeWinDown", &GambleIdleFlowCmd::OnTakeWinDown,
                {MessageListenerAttribute(UIEvent::ON_GAMBLE_TAKE_WIN_DOWN)});
}
