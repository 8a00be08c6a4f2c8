/*
 * Swaps the matching complete board into a chain of boards each time the object is enabled.
 * OnEnable registers with the mediator injected in Awake, and the mediator answers by calling
 * SetCompleteBoard.
 */
#include "slot/framework/ui/CompleteBoardExtraView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/CompleteBoardExtraMediator.h"
#include "ui/core/QORException.h"

namespace Korvane::Slot {

void CompleteBoardExtraView::Awake() { Injector::Inject(this); }

void CompleteBoardExtraView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void CompleteBoardExtraView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void CompleteBoardExtraView::SetCompleteBoard(bool havWin) {
    if (freeBoardExtendGroup) {
        for (engine::Ref<Board>& board : freeBoardExtendGroup->boards) {
            // Either board marks the slot, because an earlier call may have left the other one
            // there. `board` is a reference, so the assignment changes the chain itself, and only
            // the first matching slot is changed.
            if (board != completeBoard_HavWin && board != completeBoard_NoWin) continue;
            board = havWin ? completeBoard_HavWin : completeBoard_NoWin;
            return;
        }
    }
    throw QORException("Can Find CompleteBoard!");
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::CompleteBoardExtraView, "Korvane.Slot.CompleteBoardExtraView") {
    using Korvane::Slot::CompleteBoardExtraView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &CompleteBoardExtraView::mediator, {{"inject"}})
        .Field("freeBoardExtendGroup", &CompleteBoardExtraView::freeBoardExtendGroup)
        .Field("completeBoard_HavWin", &CompleteBoardExtraView::completeBoard_HavWin)
        .Field("completeBoard_NoWin", &CompleteBoardExtraView::completeBoard_NoWin);
}
