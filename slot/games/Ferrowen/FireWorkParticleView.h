#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Korvane::Slot::Ferrowen {

// The burst where a firework inserts its M1, in the material the reel layer picks for the reel.
class FireWorkParticleView : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> _symbolEffect;
    engine::Ref<engine::ParticleSystemRenderer> _mParticle;

    FireWorkParticleView() = default;
    FireWorkParticleView(const FireWorkParticleView&) = default;

    void Show();
    void Hide();
    void PlayEffect(const std::shared_ptr<engine::Material>& mat);

    bool IsShown() const;
    // The material of the last burst, null before the first.
    std::shared_ptr<engine::Material> Material() const;

protected:
    void Awake() override { Hide(); }
};

}  // namespace Korvane::Slot::Ferrowen
