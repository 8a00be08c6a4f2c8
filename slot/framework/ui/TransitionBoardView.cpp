/*
 * Shows a free-spin count on whichever of two text components is set. Awake injects the mediator,
 * and the view is registered with it only between OnEnable and OnDisable, so a disabled board is
 * off the mediator's books.
 */
#include "slot/framework/ui/TransitionBoardView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/TransitionBoardMediator.h"

#include <string>

namespace Korvane::Slot {

void TransitionBoardView::Awake() { Injector::Inject(this); }

void TransitionBoardView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void TransitionBoardView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void TransitionBoardView::SetFreeSpinCount(int32_t count) {
    // Formatted once for both labels, as plain digits without grouping: 1000 becomes "1000".
    // Either label may be unset, and both are written when both are set.
    const std::string text = std::to_string(count);
    if (tmp_FreeSpinCount) tmp_FreeSpinCount->text = text;
    if (tmp_FreeSpinCount_gui) tmp_FreeSpinCount_gui->SetText(text);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::TransitionBoardView, "Korvane.Slot.TransitionBoardView") {
    using Korvane::Slot::TransitionBoardView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &TransitionBoardView::mediator, {{"inject"}})
        .Field("tmp_FreeSpinCount", &TransitionBoardView::tmp_FreeSpinCount)
        .Field("tmp_FreeSpinCount_gui", &TransitionBoardView::tmp_FreeSpinCount_gui);
}
