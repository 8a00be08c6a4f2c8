#pragma once

#include "engine/object/Behaviour.h"

#include <functional>

namespace Korvane::Slot::Ferrowen {

// Receives the "ReelFireWork" clip's reach-target event on the firework's animated object.
class FireWorkAnimationEventView : public engine::Behaviour {
public:
    std::function<void()> callBack;

    FireWorkAnimationEventView() = default;
    FireWorkAnimationEventView(const FireWorkAnimationEventView& other) : engine::Behaviour(other) {}

    void OnReachTarget();
};

}  // namespace Korvane::Slot::Ferrowen
