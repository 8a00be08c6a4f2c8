/*
 * Turns the all-locked firework message into a call on the background firework view. Registration
 * keeps a reference to the view, deregistration gives it up, and the message handler uses whatever
 * view is held at that moment.
 */
#include "slot/games/Ferrowen/BackGroundFireWorkViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Ferrowen/BackGroundFireWorkView.h"
#include "slot/games/Ferrowen/FeatureEvent.h"

namespace Korvane::Slot::Ferrowen {

void BackGroundFireWorkViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void BackGroundFireWorkViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void BackGroundFireWorkViewMediator::OnAllReelLocked() {
    // The message can come while no view is held, and then it does nothing.
    if (view) view->PlayAllFireWork();
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::BackGroundFireWorkViewMediator,
            "Korvane.Slot.Ferrowen.BackGroundFireWorkViewMediator") {
    using Korvane::Slot::Ferrowen::BackGroundFireWorkViewMediator;
    // The message reaches the handler through this registration, so a renamed method has to be
    // changed here too.
    type.Base<Korvane::IMediator>().Method(
        "OnAllReelLocked", &BackGroundFireWorkViewMediator::OnAllReelLocked,
        {MessageListenerAttribute(Korvane::Slot::Ferrowen::FeatureEvent::REQUEST_SHOW_ALL_LOCKED_FIREWORK)});
}
