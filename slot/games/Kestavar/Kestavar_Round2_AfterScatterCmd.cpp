/*
 * Plays the win animation of the round 2 figures and holds the job open until it ends. Execute
 * starts it through the injected mediator, and the ON_LOCK_WILD_WIN_ANIMATION_COMPLETE message,
 * bound in the type table below, calls OnWinAnimationComplete to finish the job.
 */
#include "slot/games/Kestavar/Kestavar_Round2_AfterScatterCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Kestavar/Feature_Round2_Kestavar.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_Round2_AfterScatterCmd::Execute(engine::Behaviour*) {
    // With no mediator injected there is no animation to wait for, so the job completes at once.
    if (!kestavarRound2LockWildMediator) return SetisJobComplete(true);
    kestavarRound2LockWildMediator->PlayAllWinWild();
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_Round2_AfterScatterCmd,
            "Korvane.Slot.Kestavar.Kestavar_Round2_AfterScatterCmd") {
    using Korvane::Slot::Kestavar::Kestavar_Round2_AfterScatterCmd;
    type.Base<Korvane::ICommand>()
        .Field("kestavarRound2LockWildMediator", &Kestavar_Round2_AfterScatterCmd::kestavarRound2LockWildMediator,
               {{"inject"}})
        .Method("OnWinAnimationComplete", &Kestavar_Round2_AfterScatterCmd::OnWinAnimationComplete,
                {MessageListenerAttribute(
                    Korvane::Slot::Kestavar::Feature_Round2_Kestavar::ON_LOCK_WILD_WIN_ANIMATION_COMPLETE)});
}
