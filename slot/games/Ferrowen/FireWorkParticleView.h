#pragma once

#include "engine/object/Behaviour.h"

#include <cstdint>

namespace Korvane::Slot::Ferrowen {

// The burst where a firework inserts its M1; the material is an index into the reel layer's
// materials. Drawn as state: shown, and the material of the last burst.
class FireWorkParticleView : public engine::Behaviour {
public:
    FireWorkParticleView() = default;
    FireWorkParticleView(const FireWorkParticleView& other) : engine::Behaviour(other) {}

    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    void PlayEffect(int32_t mat);

    bool IsShown() const { return shown_; }
    // The material of the last burst, -1 before the first.
    int32_t Material() const { return material_; }

protected:
    void Awake() override { Hide(); }

private:
    bool shown_ = false;
    int32_t material_ = -1;
};

}  // namespace Korvane::Slot::Ferrowen
