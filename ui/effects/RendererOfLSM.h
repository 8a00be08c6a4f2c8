#pragma once

#include "engine/object/Behaviour.h"

namespace Game::LightSweep {

// Swaps a sibling renderer's material for the scene's shared sweep copy once, then removes itself.
class RendererOfLSM : public engine::Behaviour {
public:
    RendererOfLSM() = default;
    RendererOfLSM(const RendererOfLSM& other) : Behaviour(other) {}

protected:
    void Start() override;
};

}  // namespace Game::LightSweep
