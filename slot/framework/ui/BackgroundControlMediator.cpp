/*
 * Answers REQUEST_SWITCH_BACKGROUND by handing the injected proxy's previous and current scene to
 * the registered view, which does the fading.
 */
#include "slot/framework/ui/BackgroundControlMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void BackgroundControlMediator::SwitchBackground() {
    // Without a view or proxy the request is dropped, not kept for a view that registers later.
    if (view && gameStateProxy) view->SwitchBackground(gameStateProxy->preScene, gameStateProxy->curScene);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BackgroundControlMediator, "Korvane.Slot.BackgroundControlMediator") {
    using Korvane::Slot::BackgroundControlMediator;
    type.Base<Korvane::IMediator>()
        .Field("gameStateProxy", &BackgroundControlMediator::gameStateProxy, {{"inject"}})
        .Method("SwitchBackground", &BackgroundControlMediator::SwitchBackground,
                {MessageListenerAttribute(Korvane::Slot::LinkEvent::REQUEST_SWITCH_BACKGROUND)});
}
