#include "ui/effects/ParticleSystemOfLSM.h"

#include "ui/effects/LightSweepManager.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace Game::LightSweep {

ENGINE_TYPE(ParticleSystemOfLSM, "Game.LightSweep.ParticleSystemOfLSM") { type.Base<Behaviour>(); }

// Looked up by the material as assigned: reading the renderer's own copy first would make a new
// instance that no sweep owns, and the particles would never light up.
void ParticleSystemOfLSM::Start() {
    if (LightSweepManager* manager = LightSweepManager::Instance())
        if (ParticleSystemRenderer* renderer = GetComponent<ParticleSystemRenderer>())
            renderer->SetMaterial(manager->GetSharedMaterial(renderer->sharedMaterial()));
    Object::Destroy(this);
}

}  // namespace Game::LightSweep
