#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Drevon::AudioV2 {
class IAudioPlayer;
}

namespace Tools {

// Lets animation events reach behaviour by name with short texts: "index,method",
// "index,method,seconds" and "index,seconds" (an event list of `_events`). A malformed text
// throws, and the animation goes on; at most one timed call is pending.
class AnimationEventListener : public engine::Behaviour {
public:
    engine::Ref<engine::Component> _animEventListener;
    std::string noteText;
    std::vector<engine::Event<>> _events;

    AnimationEventListener() = default;
    AnimationEventListener(const AnimationEventListener& other)
        : Behaviour(other), _animEventListener(other._animEventListener), noteText(other.noteText), _events(other._events.size()) {}

    void RegistAnimationEventListener(engine::Component* listenerObject) { _animEventListener = listenerObject; }
    void SentAnimEvent(const std::string& methodName);
    void SentAnimEventTimeParmeter(const std::string& methodName);
    void PlaySceneEvent(const std::string& str);

private:
    void CancelPending();
    engine::Coroutine CallLater(float seconds, std::string method);
    engine::Coroutine InvokeLater(float seconds, size_t index);
    engine::CoroutineHandle _routine;
};

// Tweens a slider's value from an animation event; every listener of one component type shares
// the tween id, so ending one ends them all.
class AnimationEventTweenListener : public engine::Behaviour {
public:
    enum class enumComponentType { Slider = 1 };

    engine::Ref<engine::Component> _monoListener;
    enumComponentType _componentType = enumComponentType::Slider;
    float _startValue = 0;
    float _endValue = 0;
    float _duration = 0;
    float _value = 0;

    AnimationEventTweenListener() = default;
    AnimationEventTweenListener(const AnimationEventTweenListener& other) = default;

    void PlayTween() { PlayComponentValueTween(); }
    void PlayComponentValueTween();
    void StopTween();

private:
    std::string TweenIdText() const;
};

// Put beside an animator: plays the listener's scene events when the named state is entered and
// left. Each entry goes through PlaySceneEvent, so only the last one of a list stays pending.
class AnimationStateBehaviourListener : public engine::Behaviour {
public:
    std::string stateName;
    engine::Ref<AnimationEventListener> _listener;
    std::vector<std::string> _eventAtEnter;
    std::vector<std::string> _eventAtExit;

    AnimationStateBehaviourListener() = default;
    AnimationStateBehaviourListener(const AnimationStateBehaviourListener& other) = default;

    void OnStateEnter(engine::Animator& animator);
    void OnStateExit(engine::Animator& animator);

protected:
    void OnEnable() override;

private:
    void Run(engine::Animator& animator, const std::vector<std::string>& entries);
};

// A lobby view's clips, played through the shared audio manager.
class AudioManager : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> _audioClips;

    AudioManager() = default;
    AudioManager(const AudioManager& other) : Behaviour(other), _audioClips(other._audioClips) {}

    const std::vector<std::shared_ptr<engine::AudioClip>>& AudioClips() const { return _audioClips; }
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayBGM(const std::shared_ptr<engine::AudioClip>& clip);
    Drevon::AudioV2::IAudioPlayer* PlayLoopV2(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayLoop(const std::shared_ptr<engine::AudioClip>& clip);
    void StopLoop(const std::shared_ptr<engine::AudioClip>& clip);

private:
    Drevon::AudioV2::IAudioPlayer* _soundPlayer = nullptr;
};

}  // namespace Tools
