#include "ui/effects/TMPOfLSM.h"

#include "ui/effects/LightSweepManager.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace Game::LightSweep {

ENGINE_TYPE(TMPOfLSM, "Game.LightSweep.TMPOfLSM") { type.Base<Behaviour>(); }

// A label draws its glyphs with its graphic's material: that is its font material here.
void TMPOfLSM::Start() {
    if (LightSweepManager* manager = LightSweepManager::Instance())
        if (Text* label = GetComponent<Text>()) label->SetMaterial(manager->GetSharedMaterial(label->material()));
    Object::Destroy(this);
}

}  // namespace Game::LightSweep
