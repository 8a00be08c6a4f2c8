#pragma once

#include "engine/object/Behaviour.h"

namespace Game::LightSweep {

// Swaps a sibling graphic's material for the scene's shared sweep copy once, then removes itself.
class GraphicOfLSM : public engine::Behaviour {
public:
    GraphicOfLSM() = default;
    GraphicOfLSM(const GraphicOfLSM& other) : Behaviour(other) {}

protected:
    void Start() override;
};

}  // namespace Game::LightSweep
