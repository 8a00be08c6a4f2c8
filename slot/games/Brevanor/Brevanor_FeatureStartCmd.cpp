/*
 * Opens a stage of the free game and stays open until the screen is clicked. Execute picks the
 * music and asks for the start board and the sword row, without completing the job. When the board
 * reports that it waits for a click, OnWaitClickBoardShow either leaves that to the player or
 * sends a spin press itself. OnClickScreen then asks for the Idle state and completes the job.
 */
#include "slot/games/Brevanor/Brevanor_FeatureStartCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Brevanor/FeatureEvent.h"
#include "slot/games/Brevanor/FeatureSound.h"

namespace Korvane::Slot::Brevanor {

void Brevanor_FeatureStartCmd::Execute(engine::Behaviour*) {
    // Stages 1 and 2 play the first theme, 3 and 4 the second, the last stage the third.
    const char* music = nullptr;
    // CurrentStage counts from 0, so case 2 is stage 3. Stages 2 and 4 match no case and leave
    // `music` null, so no new theme is started and the one playing is left alone.
    switch (featureProxy->CurrentStage()) {
        case 0: music = FeatureSound::FREE_BGM_01; break;
        case 2: music = FeatureSound::FREE_BGM_02; break;
        case 4: music = FeatureSound::FREE_BGM_03; break;
        default: break;
    }
    if (music && soundService) soundService->PlayBGM(music);
    if (!listener) return;
    listener->Broadcast(FreeBoardEvent::REQUEST_SHOW_START_BOARD);
    listener->Broadcast(FeatureEvent::REQUEST_SHOW_CURRENT_ROUND_UI_SWORD);
}

void Brevanor_FeatureStartCmd::OnWaitClickBoardShow() {
    // Without a recovery model the game counts as live.
    const bool replay = recoveryProxy && recoveryProxy->isReplay;
    // A live game at stage index 0 sends nothing and waits for the player. A live game at index 1,
    // or a replay at index 0, sends the spin press.
    if ((replay || featureProxy->CurrentStage() >= 1) && listener) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
}

void Brevanor_FeatureStartCmd::OnClickScreen() {
    gameStateProxy->RequestChangeState(GameState::Idle);
    // The only place that completes this job, so the flow stays in the stage start until the click
    // message comes.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::Brevanor_FeatureStartCmd, "Korvane.Slot.Brevanor.Brevanor_FeatureStartCmd") {
    using Korvane::Slot::FreeBoardEvent;
    using Korvane::Slot::Brevanor::Brevanor_FeatureStartCmd;
    // Both board messages must stay bound: without ON_CLICK_SCREEN the job would never complete.
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &Brevanor_FeatureStartCmd::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &Brevanor_FeatureStartCmd::recoveryProxy, {{"inject"}})
        .Field("featureProxy", &Brevanor_FeatureStartCmd::featureProxy, {{"inject"}})
        .Field("soundService", &Brevanor_FeatureStartCmd::soundService, {{"inject"}})
        .Method("OnWaitClickBoardShow", &Brevanor_FeatureStartCmd::OnWaitClickBoardShow,
                {MessageListenerAttribute(FreeBoardEvent::ON_WAIT_CLICK_BOARD_SHOW)})
        .Method("OnClickScreen", &Brevanor_FeatureStartCmd::OnClickScreen,
                {MessageListenerAttribute(FreeBoardEvent::ON_CLICK_SCREEN)});
}
