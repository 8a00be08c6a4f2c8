/*
 * Passes the clip's event on to whoever set callBack.
 */
#include "slot/games/Ferrowen/FireWorkAnimationEventView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Ferrowen {

void FireWorkAnimationEventView::OnReachTarget() {
    // Calling an empty std::function throws, and a copied view starts empty because its copy
    // constructor leaves callBack out.
    if (callBack) callBack();
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::FireWorkAnimationEventView, "Korvane.Slot.Ferrowen.FireWorkAnimationEventView") {
    using Korvane::Slot::Ferrowen::FireWorkAnimationEventView;
    type.Base<engine::Behaviour>().Method("OnReachTarget", &FireWorkAnimationEventView::OnReachTarget);
}
