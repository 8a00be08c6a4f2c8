/*
 * Does its swap in Start and then destroys just this component, not the object. With no manager or
 * no renderer the material stays as it is and the component still goes.
 */
#include "ui/effects/RendererOfLSM.h"

#include "ui/effects/LightSweepManager.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace Game::LightSweep {

ENGINE_TYPE(RendererOfLSM, "Game.LightSweep.RendererOfLSM") { type.Base<Behaviour>(); }

void RendererOfLSM::Start() {
    if (LightSweepManager* manager = LightSweepManager::Instance())
        if (Renderer* renderer = GetComponent<Renderer>())
            renderer->SetSharedMaterial(manager->GetSharedMaterial(renderer->sharedMaterial()));
    Object::Destroy(this);
}

}  // namespace Game::LightSweep
