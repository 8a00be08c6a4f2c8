#pragma once

#include "core/IListener.h"
#include "core/ILogger.h"
#include "core/ISetup.h"
#include "engine/object/Behaviour.h"

#include <memory>

namespace engine {
class Behaviour;
}

namespace Korvane {

// One step of a slot game's flow. The state machine sets every command up once, then on each
// entry to its state resets and executes it, and moves on once the job-complete flag is set.
// Setting the flag also unbinds the command's bus handlers, so a finished command hears nothing.
class ICommand : public ZentIoC::ISetup {
public:
    bool isPersistent = false;                 // keeps its handlers after its state ends
    bool isLazy = false;                       // the state never waits for it
    std::shared_ptr<IListener> listener;       // injected
    std::shared_ptr<ZentIoC::ILogger> logger;  // injected

    ICommand() = default;
    // A copy starts unbound: the binding is the original's.
    ICommand(const ICommand& other);
    ICommand& operator=(const ICommand& other);
    // A command that goes while its state waits for it must not be called by a later broadcast.
    ~ICommand() override;

    // Injects the command's tagged fields and names the logger after the command's class.
    void Setup() override;
    // `host` runs the command's step routines; they stop when its scene object goes.
    virtual void Execute(engine::Behaviour* host) = 0;
    virtual void DoReset();
    virtual void Sleep();
    virtual void Skip() {}

    // A lazy command counts as complete as soon as anyone looks.
    bool isJobComplete();
    void SetisJobComplete(bool value);

protected:
    void Bind();
    void Unbind();

private:
    bool _isJobComplete = false;
    // The object as bound, seen at its own class: a base's destructor no longer sees that class.
    engine::TypedObject bound_;
};

}  // namespace Korvane
