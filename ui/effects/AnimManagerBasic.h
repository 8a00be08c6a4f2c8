/*
 * Keeps a list of animators together with the last trigger sent to them, and lets subclasses
 * override the three commands or call Fire directly.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

// Drives every animator of a list with the triggers "Ready", "Play" and "Stop".
class AnimManagerBasic : public engine::Behaviour {
public:
    enum class TriggerState { Ready = 0, Play = 1, Stop = 2 };

    std::vector<engine::Ref<engine::Animator>> animators;
    std::string m_Note;

    AnimManagerBasic() = default;
    // The copy refers to the same animators but starts over as Ready and not playing, whatever the
    // source was doing.
    AnimManagerBasic(const AnimManagerBasic& other)
        : Behaviour(other), animators(other.animators), m_Note(other.m_Note) {}

    virtual void Ready();
    virtual void Play();
    virtual void Stop();
    bool IsPlaying() const { return _isPlaying; }
    // Name of the last trigger fired; also "Ready" before anything was fired.
    std::string AnimState() const;

protected:
    void Fire(TriggerState state, bool playing);

    TriggerState _animState = TriggerState::Ready;
    bool _isPlaying = false;
};
