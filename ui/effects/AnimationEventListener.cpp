#include "ui/effects/AnimationEventListener.h"

#include "core/audio/AudioManagerV2.h"
#include "core/audio/IAudioPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

#include <charconv>
#include <stdexcept>

using namespace engine;
using Drevon::AudioV2::AudioKind;
using Drevon::AudioV2::AudioManagerV2;

namespace Tools {

ENGINE_TYPE(AnimationEventListener, "Tools.AnimationEventListener") {
    type.Base<Behaviour>()
        .Field("_animEventListener", &AnimationEventListener::_animEventListener)
        .Field("noteText", &AnimationEventListener::noteText)
        .Method("SentAnimEvent", &AnimationEventListener::SentAnimEvent)
        .Method("SentAnimEventTimeParmeter", &AnimationEventListener::SentAnimEventTimeParmeter)
        .Method("PlaySceneEvent", &AnimationEventListener::PlaySceneEvent);
}
ENGINE_TYPE(AnimationEventTweenListener, "Tools.AnimationEventTweenListener") {
    using L = AnimationEventTweenListener;
    type.Base<Behaviour>()
        .Field("_monoListener", &L::_monoListener)
        .Field("_startValue", &L::_startValue)
        .Field("_endValue", &L::_endValue)
        .Field("_duration", &L::_duration)
        .Method("PlayTween", &L::PlayTween)
        .Method("PlayComponentValueTween", &L::PlayComponentValueTween)
        .Method("StopTween", &L::StopTween);
}
ENGINE_TYPE(AnimationStateBehaviourListener, "Tools.AnimationStateBehaviourListener") {
    using L = AnimationStateBehaviourListener;
    type.Base<Behaviour>()
        .Field("stateName", &L::stateName)
        .Field("_listener", &L::_listener)
        .Field("_eventAtEnter", &L::_eventAtEnter)
        .Field("_eventAtExit", &L::_eventAtExit);
}
ENGINE_TYPE(AudioManager, "Tools.AudioManager") { type.Base<Behaviour>().Field("_audioClips", &AudioManager::_audioClips); }

namespace {

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

int32_t ParseInt(const std::string& text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not an integer: \"" + text + "\"");
    return value;
}

float ParseSeconds(const std::string& text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number: \"" + text + "\"");
    return value;
}

const std::string& Part(const std::vector<std::string>& parts, size_t index) {
    if (index >= parts.size()) throw std::invalid_argument("missing part " + std::to_string(index + 1));
    return parts[index];
}

}  // namespace

void AnimationEventListener::CancelPending() {
    if (_routine) StopCoroutine(_routine);
    _routine = CoroutineHandle();
}

void AnimationEventListener::SentAnimEvent(const std::string& methodName) {
    std::vector<std::string> parts = Split(methodName);
    ParseInt(Part(parts, 0));
    const std::string& method = Part(parts, 1);
    if (Component* receiver = _animEventListener.Get()) receiver->SendMessage(method);
}

void AnimationEventListener::SentAnimEventTimeParmeter(const std::string& methodName) {
    std::vector<std::string> parts = Split(methodName);
    ParseInt(Part(parts, 0));
    const std::string method = Part(parts, 1);
    const float seconds = ParseSeconds(Part(parts, 2));
    CancelPending();
    _routine = StartCoroutine(CallLater(seconds, method));
}

void AnimationEventListener::PlaySceneEvent(const std::string& str) {
    CancelPending();
    std::vector<std::string> parts = Split(str);
    const int32_t index = ParseInt(Part(parts, 0));
    const float seconds = ParseSeconds(Part(parts, 1));
    if (index < 0 || static_cast<size_t>(index) >= _events.size()) throw std::out_of_range("no event list " + std::to_string(index));
    _routine = StartCoroutine(InvokeLater(seconds, static_cast<size_t>(index)));
}

Coroutine AnimationEventListener::CallLater(float seconds, std::string method) {
    co_yield WaitForSeconds(seconds);
    _routine = CoroutineHandle();
    if (Component* receiver = _animEventListener.Get()) receiver->SendMessage(method);
}

Coroutine AnimationEventListener::InvokeLater(float seconds, size_t index) {
    co_yield WaitForSeconds(seconds);
    _routine = CoroutineHandle();
    if (index < _events.size()) _events[index].Invoke();
}

std::string AnimationEventTweenListener::TweenIdText() const { return "idSlider"; }

void AnimationEventTweenListener::PlayComponentValueTween() {
    if (_componentType != enumComponentType::Slider) return;
    auto* slider = dynamic_cast<Slider*>(_monoListener.Get());
    if (!slider) return;
    Ref<Slider> target(slider);
    Tweens::To([target] { return target ? target->value() : 0.0f; },
               [target](float value) {
                   if (Slider* live = target.Get()) live->SetValue(value);
               },
               _endValue, _duration)
        .SetId(TweenIdText())
        .OnComplete(engine::WeakBind(this, &AnimationEventTweenListener::StopTween));
}

void AnimationEventTweenListener::StopTween() { Tweens::Kill(TweenId(TweenIdText())); }

void AnimationStateBehaviourListener::OnEnable() {
    Animator* animator = GetComponent<Animator>();
    if (!animator) return;
    Ref<AnimationStateBehaviourListener> self(this);
    animator->onStateEnter.Add([self](Animator& a, const AnimatorStateInfo& info) {
        if (AnimationStateBehaviourListener* live = self.Get(); live && live->isActiveAndEnabled() && info.IsName(live->stateName))
            live->OnStateEnter(a);
    });
    animator->onStateExit.Add([self](Animator& a, const AnimatorStateInfo& info) {
        if (AnimationStateBehaviourListener* live = self.Get(); live && live->isActiveAndEnabled() && info.IsName(live->stateName))
            live->OnStateExit(a);
    });
}

void AnimationStateBehaviourListener::Run(Animator& animator, const std::vector<std::string>& entries) {
    if (!_listener) _listener = animator.GetComponent<AnimationEventListener>();
    AnimationEventListener* listener = _listener.Get();
    if (!listener) return;
    for (const std::string& entry : entries) listener->PlaySceneEvent(entry);
}

void AnimationStateBehaviourListener::OnStateEnter(Animator& animator) { Run(animator, _eventAtEnter); }
void AnimationStateBehaviourListener::OnStateExit(Animator& animator) { Run(animator, _eventAtExit); }

void AudioManager::Play(const std::shared_ptr<AudioClip>& clip) { AudioManagerV2::Play(clip, AudioKind::Sound, false); }
void AudioManager::PlayBGM(const std::shared_ptr<AudioClip>& clip) { AudioManagerV2::Play(clip, AudioKind::Music, true); }
Drevon::AudioV2::IAudioPlayer* AudioManager::PlayLoopV2(const std::shared_ptr<AudioClip>& clip) {
    return AudioManagerV2::PlayV2(clip, AudioKind::Sound, true);
}
void AudioManager::PlayLoop(const std::shared_ptr<AudioClip>& clip) { _soundPlayer = PlayLoopV2(clip); }
void AudioManager::StopLoop(const std::shared_ptr<AudioClip>& clip) {
    if (_soundPlayer && clip) _soundPlayer->Stop(clip->name());
}

}  // namespace Tools
