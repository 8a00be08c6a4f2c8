/*
 * Tells the start board which stage opens by packing the stage and the maximum-trigger flag into
 * one label, which Brevanor_FreeStartBoard::SetText takes apart again.
 */
#include "slot/games/Brevanor/Brevanor_FreeBoardViewMediator.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/KeptView.h"

namespace Korvane::Slot::Brevanor {

// StartLabel(2, false) gives "2|False". The reader compares the flag with "True" exactly, so the
// bar and the spelling must match on both sides.
std::string Brevanor_FreeBoardViewMediator::StartLabel(int32_t stage, bool maxTrigger) {
    return std::to_string(stage) + "|" + (maxTrigger ? "True" : "False");
}

void Brevanor_FreeBoardViewMediator::Register(IView* registered) {
    FreeBoardViewMediator::Register(registered);
    KeepView(brevanorView, registered);
}

void Brevanor_FreeBoardViewMediator::Deregister(IView* leaving) {
    // Undoes Register in reverse order: the own reference goes first, then the base's.
    ForgetView(brevanorView, leaving);
    FreeBoardViewMediator::Deregister(leaving);
}

void Brevanor_FreeBoardViewMediator::ShowStartBoard() {
    if (!view) return;
    // A view that wants no start board is treated as clicked at once, so the flow does not stop
    // for a board that is not shown.
    if (!view->needShowStartBoard) {
        view->OnClickScreen();
        return;
    }
    // The model counts stages from 0 and the board from 1; without a feature model the board shows
    // stage 1.
    const int32_t stage = featureProxy ? featureProxy->CurrentStage() + 1 : 1;
    view->ShowStartBoard(StartLabel(stage, spinProxy && spinProxy->isMaxTrigger()), nullptr);
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::Brevanor_FreeBoardViewMediator,
            "Korvane.Slot.Brevanor.Brevanor_FreeBoardViewMediator") {
    using Korvane::Slot::Brevanor::Brevanor_FreeBoardViewMediator;
    type.Base<Korvane::Slot::FreeBoardViewMediator>().Field(
        "featureProxy", &Brevanor_FreeBoardViewMediator::featureProxy, {{"inject"}});
}
