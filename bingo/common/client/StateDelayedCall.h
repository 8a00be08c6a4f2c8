#pragma once

#include "engine/object/Behaviour.h"

#include <functional>
#include <memory>

namespace Korvane::Bingo::Client {

// A delayed call a state runs on the controller's routine runner, counted on real time. Cancel
// voids every call still waiting, so a state that has been left is never
// called back by one of its old timers.
class StateDelayedCall {
public:
    void Schedule(engine::Behaviour* host, float realSeconds, std::function<void()> call);
    void Cancel() { ++*generation_; }

private:
    std::shared_ptr<uint64_t> generation_ = std::make_shared<uint64_t>(0);
};

}  // namespace Korvane::Bingo::Client
