/*
 * Broadcasts a single setup event on awakening, carrying the badge key, the count flag and this
 * object's transform as the place to draw at.
 */
#include "slot/framework/ui/DummyNotificationPoint.h"

#include "app/bridge/GameEvent.h"
#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"

namespace Korvane::Slot {

void DummyNotificationPoint::Awake() {
    Injector::Inject(this);
    // The proxy is set by the injection just before, so the order matters. Without a proxy nothing
    // is sent, and this component does not try again later.
    if (slotAgentProxy)
        slotAgentProxy->BroadcastEvent(GameEvent::ON_DUMMY_NOTIFYPOINT_SETUP,
                                       engine::Any(NotifyPointData{myKey, showNumber, transform()}));
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::DummyNotificationPoint, "Korvane.Slot.DummyNotificationPoint") {
    using Korvane::Slot::DummyNotificationPoint;
    type.Base<engine::Behaviour>()
        .Field("myKey", &DummyNotificationPoint::myKey)
        .Field("showNumber", &DummyNotificationPoint::showNumber)
        .Field("slotAgentProxy", &DummyNotificationPoint::slotAgentProxy, {{"inject"}});
}
ENGINE_ENUM(NotificationPointType, "NotificationPointType", {{0, "None"}, {1, "Backpack_LobbyUI"}});
