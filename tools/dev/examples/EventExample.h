#pragma once

#include "core/BaseEvent.h"
#include "engine/object/Behaviour.h"

namespace Common::Event {

// Shows the user-data channel at work: subscribed to money changes from its creation, it logs
// what each change carries until its button unsubscribes it.
class EventExample : public engine::Behaviour {
public:
    void OnClickTest() {}
    void OnClickRemoveListener();
    void UpdateUserInfo(const EventParam& objs);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Common::Event
