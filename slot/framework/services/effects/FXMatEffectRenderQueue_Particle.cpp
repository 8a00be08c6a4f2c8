/*
 * Writes the configured render queue into a particle material whenever the component is enabled,
 * taking the material from the particle renderer on the same object if none was assigned.
 */
#include "slot/framework/services/effects/FXMatEffectRenderQueue_Particle.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace TA::Tools {

void FXMatEffectRenderQueue_Particle::OnEnable() {
    // The material found here is kept in _mat, so later enables skip the lookup.
    if (!_mat)
        if (auto* renderer = GetComponent<engine::ParticleSystemRenderer>()) _mat = renderer->material();
    if (_mat) _mat->SetRenderQueue(_renderQueue);
}

}  // namespace TA::Tools

ENGINE_TYPE(TA::Tools::FXMatEffectRenderQueue_Particle, "TA.Tools.FXMatEffectRenderQueue_Particle") {
    using TA::Tools::FXMatEffectRenderQueue_Particle;
    type.Base<engine::Behaviour>()
        .Field("_mat", &FXMatEffectRenderQueue_Particle::_mat)
        .Field("_renderQueue", &FXMatEffectRenderQueue_Particle::_renderQueue);
}
