/*
 * Runs a feature effect by handing an enum value's name to its animator as a trigger, and by
 * starting or wiping its particle systems. Starting takes one system by index, while stopping
 * walks the whole list and skips empty slots. The registration at the end makes the fields and
 * methods reachable by name.
 */
#include "slot/framework/services/effects/FXEffectContent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

namespace TA::Tools {

// The views point at string literals, so they stay valid for the whole run. A value outside the
// enum falls past the switch to an empty view.
std::string_view NameOf(DefineEffect effect) {
    switch (effect) {
        case DefineEffect::PlayShow: return "PlayShow";
        case DefineEffect::PlayHide: return "PlayHide";
        case DefineEffect::Show: return "Show";
        case DefineEffect::Hide: return "Hide";
    }
    return {};
}

void FXEffectContent::PlayMainAnim(DefineEffect triggerName) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(NameOf(triggerName));
}

void FXEffectContent::StopFXParticle() {
    for (const auto& particle : _fx_Particles) {
        if (!particle) continue;
        // Stop ends emission only; Clear then removes the particles still alive.
        particle->Stop();
        particle->Clear();
    }
}

void FXEffectContent::AnimEvent_PlayFXParticle(int32_t index) {
    if (_fx_Particles.empty()) return;
    // The sign test comes first, because -1 cast to size_t would be a huge number. With three
    // systems, 0 to 2 pass and 3 is logged; an empty list has already returned without an error.
    if (index < 0 || static_cast<size_t>(index) >= _fx_Particles.size() || !_fx_Particles[static_cast<size_t>(index)]) {
        engine::Log::Error("TA.Tools.FXEffectContent", "[FXEffectContent] no particle system " + std::to_string(index));
        return;
    }
    _fx_Particles[static_cast<size_t>(index)]->Play();
}

}  // namespace TA::Tools

// Numbers and names repeat the enum and NameOf, so a new value has to be added in all three
// places.
ENGINE_ENUM(TA::Tools::DefineEffect, "TA.Tools.DefineEffect",
            {{0, "PlayShow"}, {1, "PlayHide"}, {2, "Show"}, {3, "Hide"}});
ENGINE_TYPE(TA::Tools::FXEffectContent, "TA.Tools.FXEffectContent") {
    using TA::Tools::FXEffectContent;
    type.Base<engine::Behaviour>()
        .Field("_animator", &FXEffectContent::_animator)
        .Field("_subAnimator", &FXEffectContent::_subAnimator)
        .Field("_fx_Particles", &FXEffectContent::_fx_Particles)
        .Method("PlayMainAnim", &FXEffectContent::PlayMainAnim)
        .Method("StopFXParticle", &FXEffectContent::StopFXParticle)
        .Method("AnimEvent_PlayFXParticle", &FXEffectContent::AnimEvent_PlayFXParticle);
}
