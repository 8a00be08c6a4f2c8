#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string_view>
#include <vector>

namespace TA::Tools {

// Stored in scenes; the value's name is the animator trigger. Do not renumber.
enum class DefineEffect { PlayShow = 0, PlayHide = 1, Show = 2, Hide = 3 };

std::string_view NameOf(DefineEffect effect);

// A feature effect: an animator driven by trigger names and its particle systems.
class FXEffectContent : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::Animator>> _subAnimator;
    std::vector<engine::Ref<engine::ParticleSystem>> _fx_Particles;

    void PlayMainAnim(DefineEffect triggerName);
    void StopFXParticle();
    void AnimEvent_PlayFXParticle(int32_t index);
};

}  // namespace TA::Tools
