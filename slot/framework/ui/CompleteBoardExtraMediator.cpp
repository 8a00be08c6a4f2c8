/*
 * Tells the view which complete board to use as soon as it registers, judging by whether the
 * balance holds a win.
 */
#include "slot/framework/ui/CompleteBoardExtraMediator.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/CompleteBoardExtraView.h"

namespace Korvane::Slot {

void CompleteBoardExtraMediator::AfterRegister() {
    if (view) view->SetCompleteBoard(GetFreeGameHasWin());
}

// A missing balance counts as no win, so the no-win board is chosen.
bool CompleteBoardExtraMediator::GetFreeGameHasWin() const { return balanceProxy && balanceProxy->Win() != 0; }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::CompleteBoardExtraMediator, "Korvane.Slot.CompleteBoardExtraMediator") {
    using Korvane::Slot::CompleteBoardExtraMediator;
    type.Base<Korvane::IMediator>().Field("balanceProxy", &CompleteBoardExtraMediator::balanceProxy, {{"inject"}});
}
