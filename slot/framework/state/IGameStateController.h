#pragma once

#include "core/ILogger.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"

#include <memory>

namespace Korvane::Slot {

class IStateSetting;

// Runs one scene's states: a requested change waits until the current state's commands are done,
// then takes effect at the end of that frame. The latest request wins.
class IGameStateController : public engine::Behaviour {
public:
    std::shared_ptr<ZentIoC::ILogger> logger;  // injected

    virtual void DoTransition(IStateSetting* setting);
    virtual void OnTransitionComplete() = 0;

    // Resets every command of the setting (so all are on the bus), then executes them in order.
    void ExecuteState(IStateSetting* setting);
    engine::Coroutine ProcessStateTransition(IStateSetting* setting);

    bool IsTransitionPending() const { return static_cast<bool>(transition_); }

private:
    engine::CoroutineHandle transition_;
};

}  // namespace Korvane::Slot
