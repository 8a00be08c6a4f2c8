/*
 * Ends the free roll-complete state by requesting ShowScatter, either straight from Execute or
 * later from the lock message. Which way it goes depends on the round numbers kept in
 * FeatureProxy, so those must be set before Execute reads them.
 */
#include "slot/games/Thimbrel/FreeRollCompleteCmd_Thimbrel.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Thimbrel/FeatureEvent.h"

namespace Korvane::Slot::Thimbrel {

int32_t FreeRollCompleteCmd_Thimbrel::RoundNumber() const {
    // Without a round this gives 0, which equals both lock rounds at their start, so Execute
    // completes instead of waiting.
    return spinProxy && spinProxy->roundInfo ? spinProxy->roundInfo->roundNumber : 0;
}

void FreeRollCompleteCmd_Thimbrel::Execute(engine::Behaviour*) {
    const int32_t round = RoundNumber();
    // A lock effect that ended before this state began is remembered for its round: waiting for
    // its message then would wait for good.
    if (!featureProxy || featureProxy->LockRound() != round || featureProxy->LockEndedRound() == round) Complete();
}

void FreeRollCompleteCmd_Thimbrel::OnLockWild() {
    // A lock message after completion is dropped, so ShowScatter isn't requested twice. In round 4
    // with LockRound 4 and LockEndedRound 3, this call is what ends the wait.
    if (!isJobComplete()) Complete();
}

void FreeRollCompleteCmd_Thimbrel::Complete() {
    SetisJobComplete(true);
    if (gameStateProxy) gameStateProxy->RequestChangeState(GameState::ShowScatter);
}

}  // namespace Korvane::Slot::Thimbrel

ENGINE_TYPE(Korvane::Slot::Thimbrel::FreeRollCompleteCmd_Thimbrel,
            "Korvane.Slot.Thimbrel.FreeRollCompleteCmd_Thimbrel") {
    using Korvane::Slot::Thimbrel::FreeRollCompleteCmd_Thimbrel;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &FreeRollCompleteCmd_Thimbrel::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &FreeRollCompleteCmd_Thimbrel::featureProxy, {{"inject"}})
        .Field("spinProxy", &FreeRollCompleteCmd_Thimbrel::spinProxy, {{"inject"}})
        .Method("OnLockWild", &FreeRollCompleteCmd_Thimbrel::OnLockWild,
                {MessageListenerAttribute(Korvane::Slot::Thimbrel::FeatureEvent::ON_LOCK_WILD)});
}
