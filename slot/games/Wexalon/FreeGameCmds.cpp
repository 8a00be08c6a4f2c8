#include "slot/games/Wexalon/FreeGameCmds.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Wexalon/FeatureEvent.h"

namespace Korvane::Slot::Wexalon {

void WexalonFreeBoardShowScatterFlowCmd::OnScatterTrigger() {
    if (!spinProxy || !spinProxy->roundInfo || !featureProxy) return;
    featureProxy->tempAddRound = spinProxy->roundInfo->addRound;
    spinProxy->roundInfo->addRound = 0;
}

void WexalonFreeBoardShowScatterFlowCmd::OnScatterTriggerComplete() {
    if (spinProxy && spinProxy->roundInfo && featureProxy) {
        spinProxy->roundInfo->addRound = featureProxy->tempAddRound;
        featureProxy->tempAddRound = 0;
    }
    FreeBoardShowScatterFlowCmd::OnScatterTriggerComplete();
}

void WexalonFreeBoardFeatureCompleteFlowCmd::Execute(engine::Behaviour*) {
    if (!listener) return;
    listener->Broadcast(FeatureEvent::REQUEST_SHOW_ALL_CARD);
    listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
}

void WexalonFreeBoardFeatureCompleteFlowCmd::OnShowAllCardComplete() {
    if (listener) listener->Broadcast(FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD);
}

void WexalonFreeBoardFeatureCompleteFlowCmd::OnCompleteBoardComplete() {
    if (featureProxy) featureProxy->ResetProxy();
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Wexalon

ENGINE_TYPE(Korvane::Slot::Wexalon::WexalonFreeBoardShowScatterFlowCmd,
            "Korvane.Slot.Wexalon.WexalonFreeBoardShowScatterFlowCmd") {
    using Korvane::Slot::Wexalon::WexalonFreeBoardShowScatterFlowCmd;
    type.Base<Korvane::Slot::FreeBoardShowScatterFlowCmd>()
        .Field("featureProxy", &WexalonFreeBoardShowScatterFlowCmd::featureProxy, {{"inject"}})
        .Field("spinProxy", &WexalonFreeBoardShowScatterFlowCmd::spinProxy, {{"inject"}})
        .Method("OnScatterTrigger", &WexalonFreeBoardShowScatterFlowCmd::OnScatterTrigger,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER)});
}

ENGINE_TYPE(Korvane::Slot::Wexalon::WexalonFreeBoardFeatureCompleteFlowCmd,
            "Korvane.Slot.Wexalon.WexalonFreeBoardFeatureCompleteFlowCmd") {
    using Korvane::Slot::Wexalon::WexalonFreeBoardFeatureCompleteFlowCmd;
    using L = MessageListenerAttribute;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &WexalonFreeBoardFeatureCompleteFlowCmd::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &WexalonFreeBoardFeatureCompleteFlowCmd::featureProxy, {{"inject"}})
        .Method("OnShowAllCardComplete", &WexalonFreeBoardFeatureCompleteFlowCmd::OnShowAllCardComplete,
                {L(Korvane::Slot::Wexalon::FeatureEvent::ON_SHOW_ALL_CARD_COMPLETE)})
        .Method("OnCompleteBoardComplete", &WexalonFreeBoardFeatureCompleteFlowCmd::OnCompleteBoardComplete,
                {L(Korvane::Slot::FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE)});
}
