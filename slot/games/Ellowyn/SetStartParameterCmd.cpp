/*
 * Puts the base round's win into the balance, then broadcasts a refresh and the request to set up
 * the free game's start, and completes in the same call without waiting for an answer.
 */
#include "slot/games/Ellowyn/SetStartParameterCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/games/Ellowyn/FeatureEvent.h"

namespace Korvane::Slot::Ellowyn {

void SetStartParameterCmd::Execute(engine::Behaviour*) {
    const auto& reply = spinProxy->entity;
    // A reply without a base game result leaves the win as it was, and both messages still go out.
    if (reply && reply->spinResult && reply->spinResult->baseGameResult)
        balanceProxy->SetWin(reply->spinResult->baseGameResult->baseGameTotalWin);
    if (listener) {
        // Comes after SetWin, so that listeners reading the balance find the new win.
        listener->Broadcast(UIEvent::REFRESH_CBW);
        listener->Broadcast(FeatureEvent::REQUEST_SET_START_PARAMETER);
    }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::SetStartParameterCmd, "Korvane.Slot.Ellowyn.SetStartParameterCmd") {
    using Korvane::Slot::Ellowyn::SetStartParameterCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &SetStartParameterCmd::spinProxy, {{"inject"}})
        .Field("balanceProxy", &SetStartParameterCmd::balanceProxy, {{"inject"}})
        .Field("featureProxy", &SetStartParameterCmd::featureProxy, {{"inject"}});
}
