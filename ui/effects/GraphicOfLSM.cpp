/*
 * Asks the LightSweepManager for the shared copy of the graphic's material, so that graphics with
 * the same source material sweep together.
 */
#include "ui/effects/GraphicOfLSM.h"

#include "ui/effects/LightSweepManager.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace Game::LightSweep {

ENGINE_TYPE(GraphicOfLSM, "Game.LightSweep.GraphicOfLSM") { type.Base<Behaviour>(); }

void GraphicOfLSM::Start() {
    if (LightSweepManager* manager = LightSweepManager::Instance())
        if (Graphic* graphic = GetComponent<Graphic>())
            graphic->SetMaterial(manager->GetSharedMaterial(graphic->material()));
    // Reached even when no manager or graphic was found.
    Object::Destroy(this);
}

}  // namespace Game::LightSweep
