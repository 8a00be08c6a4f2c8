/*
 * Turns three feature broadcasts into calls on the background view. The handlers take what they
 * pass on from the injected proxies at the moment the message arrives, so the proxies must be up
 * to date before the broadcast goes out.
 */
#include "slot/games/Quibbert/BackgroundControlMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Quibbert/FeatureEvent.h"

namespace {

using L = MessageListenerAttribute;
namespace Q = Korvane::Slot::Quibbert;
using QE = Korvane::Slot::Quibbert::FeatureEvent;

}  // namespace

namespace Korvane::Slot::Quibbert {

void BackgroundControlMediator::SwitchBackground() {
    // The scene is read only when a view is present; with none, this handler does nothing with the
    // message.
    if (view) view->SwitchBackground(gameStateProxy->curScene);
}

void BackgroundControlMediator::WheelEnter() {
    if (view) view->WheelEnter();
}

void BackgroundControlMediator::ShowBackground7() {
    // changeSymbolID is settled by FeatureProxy::CheckRespinTimes, so the round's record has to be
    // set before this message is sent.
    if (view) view->ShowBackground7(featureProxy->changeSymbolID);
}

}  // namespace Korvane::Slot::Quibbert

ENGINE_TYPE(Korvane::Slot::Quibbert::BackgroundControlMediator, "Korvane.Slot.Quibbert.BackgroundControlMediator") {
    using M = Q::BackgroundControlMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("gameStateProxy", &M::gameStateProxy, {{"inject"}})
        .Method("SwitchBackground", &M::SwitchBackground, {L(QE::REQUEST_SWITCH_BACKGROUND)})
        .Method("WheelEnter", &M::WheelEnter, {L(QE::REQUEST_SHOW_WHEELENTER_BACKGROUND)})
        .Method("ShowBackground7", &M::ShowBackground7, {L(QE::REQUEST_SHOW_COLOR_SEVEN_BACKGROUND)});
}
