/*
 * Passes the free spin total from the spin model to the board when the view registers.
 */
#include "slot/framework/ui/TransitionBoardMediator.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void TransitionBoardMediator::AfterRegister() {
    // Without round info the count is not written, and the board keeps its text.
    if (view && spinProxy && spinProxy->roundInfo) view->SetFreeSpinCount(spinProxy->roundInfo->totalRound);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::TransitionBoardMediator, "Korvane.Slot.TransitionBoardMediator") {
    using Korvane::Slot::TransitionBoardMediator;
    type.Base<Korvane::IMediator>().Field("spinProxy", &TransitionBoardMediator::spinProxy, {{"inject"}});
}
