#include "slot/framework/ui/BackgroundControlMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void BackgroundControlMediator::Register(IView* registered) {
    IMediator::Register(registered);
    view = dynamic_cast<BackgroundControlView*>(registered);
}

void BackgroundControlMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    if (leaving && view.Get() == dynamic_cast<BackgroundControlView*>(leaving)) view = nullptr;
}

void BackgroundControlMediator::SwitchBackground() {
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
