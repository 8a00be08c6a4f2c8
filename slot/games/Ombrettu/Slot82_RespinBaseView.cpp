/*
 * Ties the base scene's respin object to its mediator, which it has injected and then registers
 * with for as long as it is enabled.
 */
#include "slot/games/Ombrettu/Slot82_RespinBaseView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ombrettu/Slot82_RespinBaseViewMediator.h"

namespace {
namespace O = Korvane::Slot::Ombrettu;

}  // namespace

namespace Korvane::Slot::Ombrettu {

// The base scene's side.

void Slot82_RespinBaseView::Awake() { Injector::Inject(this); }

void Slot82_RespinBaseView::OnEnable() {
    // The mediator may show the looping wild during this call, so extendWild must be assigned by
    // then.
    if (mediator) mediator->Register(this);
}

void Slot82_RespinBaseView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

}  // namespace Korvane::Slot::Ombrettu

// Only the mediator is marked for injection; the pause and the wild are plain named fields.
ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_RespinBaseView, "Korvane.Slot.Ombrettu.Slot82_RespinBaseView") {
    using V = O::Slot82_RespinBaseView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("respinWaitforScene", &V::respinWaitforScene)
        .Field("extendWild", &V::extendWild);
}
