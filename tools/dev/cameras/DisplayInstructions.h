#pragma once

#include "engine/object/Behaviour.h"

#include <string>

// An on-screen box with a scene's instructions, 20 pixels in from each edge.
class DisplayInstructions : public engine::Behaviour {
public:
    std::string instructions;

protected:
    void OnGUI() override;
};
