/*
 * Turns three feature messages into calls on the arrow's view. The links between message and
 * method are made in the type registration at the end, and a handler called while no view is held
 * does nothing.
 */
#include "slot/games/Zellarine/ArrowAnimationMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Zellarine/FeatureEvent.h"

using L = MessageListenerAttribute;

namespace Korvane::Slot::Zellarine {

void ArrowAnimationMediator::OnHobrevinHolding() {
    // The view needs the number of new locks because three or more add the powerful hold; without
    // the proxy even the plain hold is left out.
    if (view && featureProxy) view->PlayArrowHolding(featureProxy->GetNewLockSymbolCount());
}

void ArrowAnimationMediator::OnHobrevinShot() {
    if (view) view->PlayArrowShot();
}

void ArrowAnimationMediator::OnPlayArrow() {
    if (view) view->playArrowAnimation();
}

void ArrowAnimationMediator::Show() {
    if (view) view->Show();
}

void ArrowAnimationMediator::Hide() {
    if (view) view->Hide();
}

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::ArrowAnimationMediator, "Korvane.Slot.Zellarine.ArrowAnimationMediator") {
    using M = Korvane::Slot::Zellarine::ArrowAnimationMediator;
    using Korvane::Slot::Zellarine::FeatureEvent;
    // Show and Hide have no message here, so they run only when code calls them directly.
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("soundService", &M::soundService, {{"inject"}})
        .Method("OnHobrevinHolding", &M::OnHobrevinHolding, {L(FeatureEvent::ON_HOBREVIN_HOLDING)})
        .Method("OnHobrevinShot", &M::OnHobrevinShot, {L(FeatureEvent::ON_HOBREVIN_SHOT)})
        .Method("OnPlayArrow", &M::OnPlayArrow, {L(FeatureEvent::ON_PLAY_ARROW)});
}
