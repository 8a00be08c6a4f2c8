/*
 * Listens for ON_STATE_CHANGE and passes the game's state and scene to the view. The message only
 * says that something changed; the values are read from gameStateProxy at that moment.
 */
#include "slot/framework/ui/UIViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateProxyEvent.h"

namespace Korvane::Slot {

void UIViewMediator::DoStateChange() {
    if (view && gameStateProxy) view->OnStateChange(gameStateProxy->curState, gameStateProxy->curScene);
}

// Goes through the virtual DoStateChange, so a subclass changes the reaction by overriding that
// and keeps this message registration.
void UIViewMediator::OnStateChange() { DoStateChange(); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::UIViewMediator, "Korvane.Slot.UIViewMediator") {
    using Korvane::Slot::UIViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("gameStateProxy", &UIViewMediator::gameStateProxy, {{"inject"}})
        .Field("soundService", &UIViewMediator::soundService, {{"inject"}})
        .Method("OnStateChange", &UIViewMediator::OnStateChange,
                {MessageListenerAttribute(Korvane::Slot::GameStateProxyEvent::ON_STATE_CHANGE)});
}
