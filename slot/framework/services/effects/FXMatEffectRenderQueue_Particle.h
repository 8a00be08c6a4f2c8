#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <string>

namespace TA::Tools {

// Sets the particle material's render queue each time it is enabled.
class FXMatEffectRenderQueue_Particle : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> _mat;
    int32_t _renderQueue = 0;

protected:
    void OnEnable() override;
};

}  // namespace TA::Tools
