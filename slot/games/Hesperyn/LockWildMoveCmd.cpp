#include "slot/games/Hesperyn/LockWildMoveCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Hesperyn/FeatureEvent.h"

namespace Korvane::Slot::Hesperyn {

void LockWildMoveCmd::Execute(engine::Behaviour*) {
    const int32_t bout = featureProxy->currentBout();
    if (bout == 2 || bout == 3) {
        if (!featureProxy->isExtraRound) {
            SetisJobComplete(true);
            return;
        }
        // Without a lock-wild view in the scene nobody answers: the spin goes on.
        if (!listener || !listener->Broadcast(FeatureEvent::ON_LOCKWILD_MOVE_START)) SetisJobComplete(true);
        return;
    }
    // The parse refuses any other bout; a spin without one still goes on.
    if (bout != 1 && logger) logger->LogError("[LockWildMoveCmd] currentBout out of define");
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::LockWildMoveCmd, "Korvane.Slot.Hesperyn.LockWildMoveCmd") {
    using Korvane::Slot::Hesperyn::LockWildMoveCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &LockWildMoveCmd::featureProxy, {{"inject"}})
        .Field("spinProxy", &LockWildMoveCmd::spinProxy, {{"inject"}})
        .Method("OnLockWildMoveComplete", &LockWildMoveCmd::OnLockWildMoveComplete,
                {MessageListenerAttribute(Korvane::Slot::Hesperyn::FeatureEvent::ON_LOCKWILD_MOVE_COMPLETE)});
}
