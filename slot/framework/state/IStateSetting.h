#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>
#include <vector>

namespace engine {
class Behaviour;
}

namespace Korvane::Slot {

// The commands of one state, in run order; each operation visits all of them in that order.
class IStateSetting {
public:
    std::vector<std::shared_ptr<ICommand>> commands;

    virtual ~IStateSetting() = default;
    // True when every command counts as done; visits every command, so each lazy one is marked.
    virtual bool isDone();
    virtual void Init();
    virtual void Execute(engine::Behaviour* host);
    virtual void Reset();
    virtual void Sleep();
    virtual void Skip();
};

}  // namespace Korvane::Slot
