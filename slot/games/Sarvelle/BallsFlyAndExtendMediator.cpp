/*
 * Links the flight's messages to its view. A request first brings the counter's position up to
 * date, then starts the view's show with the round's feature and number. When the show ends, the
 * view calls back, its wilds are recovered and the completion message goes out.
 */
#include "slot/games/Sarvelle/BallsFlyAndExtendMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/games/Sarvelle/FeatureEvent.h"

namespace Korvane::Slot::Sarvelle {

void BallsFlyAndExtendMediator::CatchBallsFlyAndExtend() { SendBallsFlyAndExtend(featureProxy->roundNumber()); }

void BallsFlyAndExtendMediator::SendBallsFlyAndExtend(int32_t roundNumber) {
    // The counter answers by writing its position to the proxy, and it sends a message of its own
    // only if it has moved. The direct call that follows gives the view its origin in the unmoved
    // case too.
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_CHECK_FEATURE_UI_POSITION);
    SendFeatureUIPosition();
    // Without the view the command is not left waiting.
    if (!view) return OnComplete();
    view->DoBallsFlyAndExtend(featureProxy->specialFeatureIndex(), roundNumber);
}

void BallsFlyAndExtendMediator::SendFeatureUIPosition() {
    if (view) view->SetFeatureUIPosition(featureProxy->featureUIPosition);
}

void BallsFlyAndExtendMediator::SetReel() {
    if (view) view->SetReelPosition(reelProxy->allSymbols);
}

void BallsFlyAndExtendMediator::OnComplete() {
    // The wilds return to the pool before the message goes out, so whatever follows it finds the
    // pool refilled.
    if (view) view->RecoverAllSymbolView();
    if (listener) listener->Broadcast(FeatureEvent::ON_BALLS_FLY_AND_EXTEND_COMPLETE);
}

// With the super card plus, 4 rows on 4 reels give 16 wilds. The text counts reels from one, so
// its reels 2 to 5 are indices 1 to 4.
std::string BallsFlyAndExtendMediator::ConsoleLine() const {
    const int32_t rows = FeatureProxy::RowsPerReel(featureProxy->specialFeatureIndex());
    if (featureProxy->roundNumber() > FeatureProxy::kLastWildRound) return "wild flight: no more wilds are added";
    return "wild flight: " + std::to_string(4 * rows) + " wilds fly into the top " +
           (rows == 1 ? std::string("row") : std::to_string(rows) + " rows") + " of reels 2 to 5";
}

}  // namespace Korvane::Slot::Sarvelle

ENGINE_TYPE(Korvane::Slot::Sarvelle::BallsFlyAndExtendMediator, "Korvane.Slot.Sarvelle.BallsFlyAndExtendMediator") {
    using M = Korvane::Slot::Sarvelle::BallsFlyAndExtendMediator;
    using Korvane::Slot::Sarvelle::FeatureEvent;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Method("CatchBallsFlyAndExtend", &M::CatchBallsFlyAndExtend, {L(FeatureEvent::REQUEST_BALLS_FLY_AND_EXTEND)})
        .Method("SendFeatureUIPosition", &M::SendFeatureUIPosition,
                {L(FeatureEvent::REQUEST_CHANGE_FLYOBJECT_ORIGIN_POSITION)})
        .Method("SetReel", &M::SetReel, {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)});
}
