#pragma once

#include "engine/network/NetworkView.h"
#include "engine/object/Behaviour.h"

// A leftover of the cabinet builds: it only notes a networked player connecting.
class MovieController : public engine::Behaviour {
public:
    MovieController() = default;
    MovieController(const MovieController& other) = default;

    void OnPlayerConnected(const engine::NetworkPlayer& player);
};
