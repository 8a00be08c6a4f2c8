/*
 * Commands that hold a state while a wild presentation plays. Execute asks the FeatureProxy
 * whether there is something to show; if not, the job completes at once, otherwise a request is
 * broadcast and the job stays open. The answering message, bound in the type tables below,
 * completes it.
 */
#include "slot/games/Wexalon/WildCmds.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/games/Wexalon/FeatureEvent.h"

namespace Korvane::Slot::Wexalon {

void BaseWildMultiplierCmd::Execute(engine::Behaviour*) {
    if (!featureProxy || !featureProxy->HasBaseWildMulplier()) {
        SetisJobComplete(true);
        return;
    }
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_SHOW_BASE_WILD_MULTIPLIER);
}

void FreeIdleShowWildCmd::ShowNewLockWild(bool clearWin) {
    if (!featureProxy || !featureProxy->HasNewLockWild()) {
        SetisJobComplete(true);
        return;
    }
    if (!listener) return;
    // The win display has to go before the request, since handling the request may start the lock
    // clips straight away.
    if (clearWin) listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
    listener->Broadcast(FeatureEvent::REQUEST_SHOW_NEW_LOCK_WILD);
}

void FreeIdleShowWildCmd::Execute(engine::Behaviour*) { ShowNewLockWild(false); }

void FreeShowNewWildCmd::Execute(engine::Behaviour*) { ShowNewLockWild(true); }

}  // namespace Korvane::Slot::Wexalon

// The completion message reaches OnShowComplete through this table; without the entry the command
// would stay open after its request.
ENGINE_TYPE(Korvane::Slot::Wexalon::BaseWildMultiplierCmd, "Korvane.Slot.Wexalon.BaseWildMultiplierCmd") {
    using Korvane::Slot::Wexalon::BaseWildMultiplierCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &BaseWildMultiplierCmd::featureProxy, {{"inject"}})
        .Method(
            "OnShowComplete", &BaseWildMultiplierCmd::OnShowComplete,
            {MessageListenerAttribute(Korvane::Slot::Wexalon::FeatureEvent::ON_SHOW_BASE_WILD_MULTIPLIER_COMPLETE)});
}

ENGINE_TYPE(Korvane::Slot::Wexalon::FreeIdleShowWildCmd, "Korvane.Slot.Wexalon.FreeIdleShowWildCmd") {
    using Korvane::Slot::Wexalon::FreeIdleShowWildCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &FreeIdleShowWildCmd::featureProxy, {{"inject"}})
        .Method("OnShowNewLockWildComplete", &FreeIdleShowWildCmd::OnShowNewLockWildComplete,
                {MessageListenerAttribute(Korvane::Slot::Wexalon::FeatureEvent::ON_SHOW_NEW_LOCK_WILD_COMPLETE)});
}

// Adds no entries of its own: the injected proxy and the completion handler are registered on the
// base type.
ENGINE_TYPE(Korvane::Slot::Wexalon::FreeShowNewWildCmd, "Korvane.Slot.Wexalon.FreeShowNewWildCmd") {
    type.Base<Korvane::Slot::Wexalon::FreeIdleShowWildCmd>();
}
