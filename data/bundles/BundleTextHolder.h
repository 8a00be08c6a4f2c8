#pragma once

#include "engine/object/Behaviour.h"

// Marks an object of a bundled template; it does nothing itself.
class BundleTextHolder : public engine::Behaviour {
public:
    BundleTextHolder() = default;
    BundleTextHolder(const BundleTextHolder& other) : Behaviour(other) {}
};
