#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <string>

namespace Korvane {

// Lets a 3-D mesh take part in sprite draw ordering. Setup is an authoring action whose result is
// saved with the scene, so nothing happens while the game runs.
class RendererOrder3D : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> _renderer;
    std::string sortingLayerName;
    int32_t sortingOrder = 0;

    void Setup();
};

}  // namespace Korvane
