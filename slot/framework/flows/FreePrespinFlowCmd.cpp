/*
 * Moves the free game one stored round forward, or ends it when the rounds run out. Execute first
 * compares the next index with the number of stored rounds. Only if that round exists does it let
 * the spin model step, save the new index for a later resume and request Spin.
 */
#include "slot/framework/flows/FreePrespinFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/state/GameStateCommandAttribute.h"

#include <algorithm>
#include <string>

namespace Korvane::Slot {

void FreePrespinFlowCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
    const bool recovering = recoveryProxy && recoveryProxy->isRecoverySpin;
    // One less than the saved round, because the step below adds one: a saved 3 becomes 2 and
    // round index 3 is played again.
    if (recovering) spinProxy->SetfreeResultIndex(recoveryProxy->recoveryInfo.freeResultIndex - 1);

    const Protocol::FreeGameResult* free = spinProxy->FreeResult();
    const size_t stored = free && free->freeGameOneRoundResult ? free->freeGameOneRoundResult->size() : 0;
    // Counted in 64 bits and held at 0 or above, so an index of -1 gives 0. With 10 stored rounds,
    // index 9 gives 10 and ends the free game, and the log, counting from 1, calls it round 11.
    const int64_t next = std::max<int64_t>(int64_t{spinProxy->freeResultIndex()} + 1, 0);
    if (next >= static_cast<int64_t>(stored)) {
        if (logger)
            logger->LogError("The free game's reply holds " + std::to_string(stored) + " rounds and no round " +
                             std::to_string(next + 1) + ": the free game ends here");
        if (recoveryProxy) recoveryProxy->isRecoverySpin = false;
        SetisJobComplete(true);
        gameStateProxy->RequestChangeState(GameState::FeatureComplete);
        return;
    }

    spinProxy->SetData(spinProxy->entity);
    SetisJobComplete(true);
    // Saved after the step, so the record names the round about to be played.
    if (recoveryProxy) {
        recoveryProxy->isRecoverySpin = false;
        recoveryProxy->recoveryInfo.freeResultIndex = spinProxy->freeResultIndex();
        recoveryProxy->recoveryInfo.recoveryScene = GameScene::Free;
        recoveryProxy->SaveProgress();
    }
    gameStateProxy->RequestChangeState(GameState::Spin);
    if (slotAgentProxy) slotAgentProxy->GameToLobbyData().isGamePlaying = true;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreePrespinFlowCmd, "Korvane.Slot.FreePrespinFlowCmd") {
    using Korvane::Slot::FreePrespinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &FreePrespinFlowCmd::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &FreePrespinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &FreePrespinFlowCmd::recoveryProxy, {{"inject"}})
        .Field("slotAgentProxy", &FreePrespinFlowCmd::slotAgentProxy, {{"inject"}});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::FreePrespinFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::Prespin));
}
