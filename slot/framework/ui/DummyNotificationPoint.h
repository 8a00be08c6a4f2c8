#pragma once

#include "app/bridge/NotifyPointData.h"
#include "engine/object/Behaviour.h"

#include <memory>

namespace Korvane::Slot {

class SlotAgentProxy;

// Marks where the lobby draws one of its badges inside the game; tells the lobby once, when created.
class DummyNotificationPoint : public engine::Behaviour {
public:
    NotificationPointType myKey = NotificationPointType::None;
    bool showNumber = false;                         // the badge shows a count
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected

protected:
    void Awake() override;
};

}  // namespace Korvane::Slot
