#pragma once

#include "engine/object/Behaviour.h"

namespace Game::LightSweep {

// Swaps a sibling rich text label's font material for the scene's shared sweep copy once, then removes itself.
class TMPOfLSM : public engine::Behaviour {
public:
    TMPOfLSM() = default;
    TMPOfLSM(const TMPOfLSM& other) : Behaviour(other) {}

protected:
    void Start() override;
};

}  // namespace Game::LightSweep
