/*
 * Sends one trigger to a whole list of animators and remembers which one was sent last. Ready,
 * Play and Stop all go through Fire, which updates the state that IsPlaying and AnimState report.
 */
#include "ui/effects/AnimManagerBasic.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(AnimManagerBasic, "AnimManagerBasic") {
    type.Base<Behaviour>()
        .Field("animators", &AnimManagerBasic::animators)
        .Field("m_Note", &AnimManagerBasic::m_Note)
        .Method("Ready", &AnimManagerBasic::Ready)
        .Method("Play", &AnimManagerBasic::Play)
        .Method("Stop", &AnimManagerBasic::Stop);
}

namespace {

// These strings are both the animator parameter names and the text AnimState returns, so a change
// here must be matched in the animator controllers and by callers comparing the text.
const char* TriggerName(AnimManagerBasic::TriggerState state) {
    switch (state) {
        case AnimManagerBasic::TriggerState::Ready: return "Ready";
        case AnimManagerBasic::TriggerState::Play: return "Play";
        case AnimManagerBasic::TriggerState::Stop: return "Stop";
    }
    // Reached only for a value outside the enum.
    return "Ready";
}

}  // namespace

// Records the state before triggering, and does so even when the list is empty or its animators
// are gone; dead references are skipped.
void AnimManagerBasic::Fire(TriggerState state, bool playing) {
    _isPlaying = playing;
    _animState = state;
    for (Ref<Animator>& animator : animators)
        if (Animator* live = animator.Get()) live->SetTrigger(TriggerName(state));
}

// Ready already counts as playing; only Stop clears the flag.
void AnimManagerBasic::Ready() { Fire(TriggerState::Ready, true); }
void AnimManagerBasic::Play() { Fire(TriggerState::Play, true); }
void AnimManagerBasic::Stop() { Fire(TriggerState::Stop, false); }
std::string AnimManagerBasic::AnimState() const { return TriggerName(_animState); }
