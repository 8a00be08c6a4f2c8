/*
 * Passes two link events on to the collect effect view: the collect request shows the effect, and
 * the switch of symbols back to normal hides it. The methods are bound to their events in the type
 * registration at the end.
 */
#include "slot/games/NorvessaWater/LinkCollectEffectViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"

#include <cctype>

namespace {

namespace Water = Korvane::Slot::Norvessa_Water;
using L = MessageListenerAttribute;
using Korvane::Slot::LinkEvent;

}  // namespace

namespace Korvane::Slot::Norvessa_Water {

void LinkCollectEffectViewMediator::ShowCollectEffect() {
    // The view is present only between its registration and deregistration. A request outside that
    // time is dropped and not kept for later.
    if (view) view->RequestShowLinkCollectEffect();
}

void LinkCollectEffectViewMediator::HideCollectEffect() {
    if (view) view->HideLinkCollectEffect();
}

}  // namespace Korvane::Slot::Norvessa_Water
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::LinkCollectEffectViewMediator,
            "Korvane.Slot.Norvessa_Water.LinkCollectEffectViewMediator") {
    using M = Water::LinkCollectEffectViewMediator;
    type.Base<Korvane::IMediator>()
        .Method("ShowCollectEffect", &M::ShowCollectEffect, {L(LinkEvent::REQUEST_SHOW_LINK_COLLECT_EFFECT)})
        .Method("HideCollectEffect", &M::HideCollectEffect, {L(LinkEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_NORMAL)});
}
