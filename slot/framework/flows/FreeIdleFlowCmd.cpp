/*
 * Spaces out free rounds with a delayed call that leads to Prespin. The pause ends by its timer or
 * by a press, and both ways go through NextRound. timerTween is the shared record of a pending
 * pause, so whichever comes first empties it before moving on.
 */
#include "slot/framework/flows/FreeIdleFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/state/GameStateCommandAttribute.h"

namespace Korvane::Slot {

FreeIdleFlowCmd::~FreeIdleFlowCmd() {
    if (timerTween) timerTween.Kill();
}

void FreeIdleFlowCmd::Execute(engine::Behaviour*) {
    if (gameStateProxy->preState == GameState::FeatureStart) {
        NextRound();
        return;
    }
    // A pause still pending is dropped before a new one starts, or both callbacks would ask for a
    // round.
    if (timerTween) timerTween.Kill();
    timerTween = engine::Tweens::DelayedCall(delayTime, [this] {
        // Emptied before NextRound, so a press arriving from here on finds no pause and does not
        // ask for Prespin a second time.
        timerTween = {};
        NextRound();
    });
}

void FreeIdleFlowCmd::OnSpinDown() {
    // Presses are also broadcast outside the pause, for instance to stop the reels, and must not
    // start a round then.
    if (!timerTween) return;
    timerTween.Kill();
    timerTween = {};
    NextRound();
}

void FreeIdleFlowCmd::NextRound() {
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::Prespin);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeIdleFlowCmd, "Korvane.Slot.FreeIdleFlowCmd") {
    using Korvane::Slot::FreeIdleFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &FreeIdleFlowCmd::gameStateProxy, {{"inject"}})
        .Field("delayTime", &FreeIdleFlowCmd::delayTime)
        .Method("OnSpinDown", &FreeIdleFlowCmd::OnSpinDown,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SPIN_DOWN)});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::FreeIdleFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::Idle));
}
