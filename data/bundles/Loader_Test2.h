#pragma once

#include "engine/object/Behaviour.h"

// The second loader test scene: its button goes back to the first.
class Loader_Test2 : public engine::Behaviour {
public:
    void Back();
    Loader_Test2() = default;
    Loader_Test2(const Loader_Test2& other) : Behaviour(other) {}
};
