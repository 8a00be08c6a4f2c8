/*
 * Stores a registered Slot82_TransitionView as the mediator's view and decides from the current
 * feature kind whether a transition plays.
 */
#include "slot/games/Ombrettu/Slot82_TransitionViewMediator.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Ombrettu/Slot82_TransitionView.h"

namespace {
namespace O = Korvane::Slot::Ombrettu;

}  // namespace

namespace Korvane::Slot::Ombrettu {

void Slot82_TransitionViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    // A view of another type is still registered but does not replace the stored one.
    if (auto* own = dynamic_cast<Slot82_TransitionView*>(registered)) view = own;
}

bool Slot82_TransitionViewMediator::ShowsTransition() const {
    // Kind 0, the respin, skips the animation; other kinds, or no proxy, show it.
    return !featureProxy || featureProxy->freeGameType != Kind(FreeGameType::respin);
}

}  // namespace Korvane::Slot::Ombrettu

ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_TransitionViewMediator,
            "Korvane.Slot.Ombrettu.Slot82_TransitionViewMediator") {
    using M = O::Slot82_TransitionViewMediator;
    type.Base<Korvane::Slot::TransitionViewMediator>().Field("featureProxy", &M::featureProxy, {{"inject"}});
}
