/*
 * Turns the message that hides the free scene's background into a switch back to the base images.
 * The view is kept from Register to Deregister in zellarineView, apart from the view of the
 * inherited board mediator.
 */
#include "slot/games/Zellarine/Zellarine_FreeBoardViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/ui/KeptView.h"

using L = MessageListenerAttribute;

namespace Korvane::Slot::Zellarine {

// Only the bus: the boards stay with the framework's board mediator, so this one keeps no board view.
void Zellarine_FreeBoardViewMediator::Register(IView* registered) {
    // Calls IMediator directly, so the Register of FreeBoardViewMediator is not run here.
    IMediator::Register(registered);
    KeepView(zellarineView, registered);
}

void Zellarine_FreeBoardViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(zellarineView, leaving);
}

void Zellarine_FreeBoardViewMediator::OnHideFreeSceneBackground() {
    // With no view registered the message does nothing.
    if (zellarineView) zellarineView->SetBaseSceneSprite();
}

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::Zellarine_FreeBoardViewMediator,
            "Korvane.Slot.Zellarine.Zellarine_FreeBoardViewMediator") {
    using M = Korvane::Slot::Zellarine::Zellarine_FreeBoardViewMediator;
    // Without this listener entry the message would not reach the method.
    type.Base<Korvane::Slot::FreeBoardViewMediator>().Method("OnHideFreeSceneBackground", &M::OnHideFreeSceneBackground,
                                                             {L(Korvane::Slot::TransitionEvent::ON_HIDE_FREESCENEBG)});
}
