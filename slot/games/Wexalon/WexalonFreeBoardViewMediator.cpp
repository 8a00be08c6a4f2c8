#include "slot/games/Wexalon/WexalonFreeBoardViewMediator.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/FreeBoardView.h"

#include <cstdint>

namespace Korvane::Slot::Wexalon {

void WexalonFreeBoardViewMediator::Register(IView* registered) {
    FreeBoardViewMediator::Register(registered);
    if (view) view->onRetriggerBoardComplete = [this] { OnFeatureRetriggerBoardComplete(); };
}

void WexalonFreeBoardViewMediator::ShowRetriggerBoard() {
    if (view && featureProxy) view->ShowRetriggerBoard(featureProxy->GetCurrentSelectCardString(), nullptr);
}

void WexalonFreeBoardViewMediator::OnFeatureRetriggerBoardComplete() {
    if (featureProxy && spinProxy) {
        const int32_t i = spinProxy->freeResultIndex();
        if (i < featureProxy->FreeRoundCount() - 1)
            if (Protocol::DisplayLogicInfo* next = featureProxy->RoundLogic(i + 1))
                next->maxTriggerCountFlag = featureProxy->isNextRoundMaxTrigger;
    }
    Broadcast(UIEvent::REQUEST_SHOW_ADD_ROUND);
    if (view) view->HideRetriggerGroup();
    Broadcast(FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE);
}

}  // namespace Korvane::Slot::Wexalon

ENGINE_TYPE(Korvane::Slot::Wexalon::WexalonFreeBoardViewMediator, "Korvane.Slot.Wexalon.WexalonFreeBoardViewMediator") {
    using Korvane::Slot::Wexalon::WexalonFreeBoardViewMediator;
    type.Base<Korvane::Slot::FreeBoardViewMediator>().Field("featureProxy", &WexalonFreeBoardViewMediator::featureProxy,
                                                            {{"inject"}});
}
