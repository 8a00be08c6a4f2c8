#include "slot/framework/ui/CompleteBoardExtraMediator.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/CompleteBoardExtraView.h"
#include "slot/framework/ui/KeptView.h"

namespace Korvane::Slot {

void CompleteBoardExtraMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
    if (view) view->SetCompleteBoard(GetFreeGameHasWin());
}

void CompleteBoardExtraMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

bool CompleteBoardExtraMediator::GetFreeGameHasWin() const { return balanceProxy && balanceProxy->Win() != 0; }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::CompleteBoardExtraMediator, "Korvane.Slot.CompleteBoardExtraMediator") {
    using Korvane::Slot::CompleteBoardExtraMediator;
    type.Base<Korvane::IMediator>().Field("balanceProxy", &CompleteBoardExtraMediator::balanceProxy, {{"inject"}});
}
