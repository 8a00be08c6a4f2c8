/*
 * Links the scatter view to the reel, win and retrigger messages. The view gets the symbols when
 * they are set up, then the trigger sound, then the balls of a retrigger. RetriggerComplete sends
 * the event that lets RetriggerFeatureCmd release the held spins.
 */
#include "slot/games/Fennick/ScatterMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/games/Fennick/FeatureModel.h"

namespace Korvane::Slot::Fennick {

void ScatterMediator::InitViewSymbol() {
    if (view && reelProxy) view->InitView(reelProxy->allSymbols);
}

// The sound is chosen by the number of C1 cells on the whole screen, and only when the win data
// hold scatter info.
void ScatterMediator::PlaySound() {
    if (view && winProxy->scatterInfo) view->PlaySound(featureProxy->GetScreenSymbolCountByID(SymbolID::C1));
}

void ScatterMediator::ShowBallAndMove() {
    // With no spins held back or no view there is nothing to fly, so completion is reported at
    // once; without it RetriggerFeatureCmd would stay open.
    if (featureProxy->addRound == 0 || !view) {
        RetriggerComplete();
        return;
    }
    view->ShowBallAndMove(spinProxy->screenSymbol);
}

void ScatterMediator::RetriggerComplete() {
    if (listener) listener->Broadcast(FeatureEvent_Fennick::FEATURE_RETRIGGER_COMPLETE);
}

}  // namespace Korvane::Slot::Fennick

ENGINE_TYPE(Korvane::Slot::Fennick::ScatterMediator, "Korvane.Slot.Fennick.ScatterMediator") {
    using Korvane::Slot::Fennick::FeatureEvent_Fennick;
    using Korvane::Slot::Fennick::ScatterMediator;
    type.Base<Korvane::IMediator>()
        .Field("spinProxy", &ScatterMediator::spinProxy, {{"inject"}})
        .Field("reelProxy", &ScatterMediator::reelProxy, {{"inject"}})
        .Field("featureProxy", &ScatterMediator::featureProxy, {{"inject"}})
        .Field("winProxy", &ScatterMediator::winProxy, {{"inject"}})
        .Method("InitViewSymbol", &ScatterMediator::InitViewSymbol,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("PlaySound", &ScatterMediator::PlaySound,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER)})
        .Method("ShowBallAndMove", &ScatterMediator::ShowBallAndMove,
                {MessageListenerAttribute(FeatureEvent_Fennick::FEATURE_RETRIGGER_START)});
}
