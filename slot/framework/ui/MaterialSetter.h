#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace Korvane::Slot {

// Gives a particle renderer, a text mesh's renderer and a sprite their materials when created;
// each only when its switch is on.
class MaterialSetter : public engine::Behaviour {
public:
    bool setParticleSystem = false;
    engine::Ref<engine::ParticleSystemRenderer> particleSystemRenderer;
    std::shared_ptr<engine::Material> particleMaterial;
    bool setTextLabel = false;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Material> tmpMaterial;
    bool setSprite = false;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<engine::Material> SpriteMaterial;

protected:
    void Awake() override;
};

}  // namespace Korvane::Slot
