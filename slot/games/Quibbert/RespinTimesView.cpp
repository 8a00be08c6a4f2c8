/*
 * Registers the respin counter with its mediator when enabled and plays the exit animation on
 * request; showing the panel and changing its number are inherited.
 */
#include "slot/games/Quibbert/RespinTimesView.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Quibbert/RespinTimesMediator.h"

namespace {
namespace Q = Korvane::Slot::Quibbert;

}  // namespace

namespace Korvane::Slot::Quibbert {

// Respin counter.

void RespinTimesView::OnEnable() {
    // Relies on respinMediator being injected already, as this class has no Awake of its own.
    if (respinMediator) respinMediator->Register(this);
}

void RespinTimesView::HidePanel() {
    if (animatorObj) animatorObj->PlayAnimation("Free_SpinTimesExit", 0);
}

}  // namespace Korvane::Slot::Quibbert

ENGINE_TYPE(Korvane::Slot::Quibbert::RespinTimesView, "Korvane.Slot.Quibbert.RespinTimesView") {
    type.Base<Korvane::Slot::LinkRespinTimesView>().Field("respinMediator", &Q::RespinTimesView::respinMediator,
                                                          {{"inject"}});
}
