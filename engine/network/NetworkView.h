#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>

namespace engine {

// A peer of a networked session. The app runs no such session; cabinets' components keep these
// as keys.
struct NetworkPlayer {
    int32_t index = -1;
    friend auto operator<=>(const NetworkPlayer&, const NetworkPlayer&) = default;
};

enum class NetworkStateSynchronization { Off = 0, ReliableDeltaCompressed = 1, Unreliable = 2 };

// What a networked session would keep in step for an object: one observed component.
class NetworkView : public Behaviour {
public:
    Ref<Component> observed;
    NetworkStateSynchronization stateSynchronization = NetworkStateSynchronization::ReliableDeltaCompressed;

    NetworkView() = default;
    NetworkView(const NetworkView& other) = default;
};

}  // namespace engine
