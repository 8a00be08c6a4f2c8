/*
 * Injects the button bar's mediator, registers the bar with it on enable, and sets the two button
 * objects when a respin starts.
 */
#include "slot/games/Ombrettu/Slot82_RespinButtonView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"

namespace {
namespace O = Korvane::Slot::Ombrettu;

}  // namespace

namespace Korvane::Slot::Ombrettu {

// The button bar.

void Slot82_RespinButtonView::Awake() { Injector::Inject(this); }

void Slot82_RespinButtonView::OnEnable() {
    // Without a mediator the bar stays unregistered.
    if (mediator) mediator->Register(this);
}

void Slot82_RespinButtonView::OnRespinInit() {
    // Each reference is checked on its own, so one unset button does not stop the other from
    // switching.
    if (btn_MaxBet) btn_MaxBet->SetActive(true);
    if (btn_FreeSpinTime) btn_FreeSpinTime->SetActive(false);
}

}  // namespace Korvane::Slot::Ombrettu

ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_RespinButtonView, "Korvane.Slot.Ombrettu.Slot82_RespinButtonView") {
    using V = O::Slot82_RespinButtonView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("btn_MaxBet", &V::btn_MaxBet)
        .Field("btn_FreeSpinTime", &V::btn_FreeSpinTime)
        .Field("mediator", &V::mediator, {{"inject"}})
        .Method("OnRespinInit", &V::OnRespinInit);
}
