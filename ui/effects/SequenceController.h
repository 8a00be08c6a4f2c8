/*
 * Declares a behaviour built around four authored lists: animation clips, sprite animations, audio
 * clips and game objects. The Art_ operations that take an int32_t pick an entry by index, so the
 * order of the authored lists is part of the sequence's data. Play, pause and hide are tracked in
 * one state value, while visibility is a separate flag with its own setter. Three multicast
 * callbacks, each passing a string, report back to listeners.
 */
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A forward declaration is enough here because the class is named only through pointers and Ref;
// code that reaches into a cue needs the full type.
class SequenceAudio;

// Plays one authored effect sequence. The clips' animation events call the Art_ operations by
// name at the right frames; the last one calls Art_CallComplete. Code only starts, stops,
// pauses, hides and shows the sequence and listens to its callbacks.
class SequenceController : public engine::Behaviour {
public:
    enum class SequenceState { Stop = 0, Playing = 1, Pause = 2, Hide = 3 };
    using OnSequenceCallBack = engine::MulticastDelegate<void(const std::string&)>;

    struct AnimationBundle {
        std::shared_ptr<engine::AnimationClip> source;
        bool isFirst = false;
    };
    // The sprite is held by Ref and handed to a visitor through VisitRefs, unlike the shared_ptr
    // assets of the animation and audio bundles. A further Ref member would have to be passed to
    // the visitor as well, or it would not be reached.
    struct SpriteAnimBundle {
        engine::Ref<engine::SpriteSheetAnimation> source;
        bool defaultIsClose = false;
        bool autoHide = false;
        int32_t initialClip = 0;
        void VisitRefs(const std::function<void(engine::RefBase&)>& visit) { visit(source); }
    };
    struct AudioBundle {
        std::shared_ptr<engine::AudioClip> source;
        bool isFade = false;
        bool isLoop = false;
    };
    struct GameObjectBundle {
        engine::Ref<engine::GameObject> source;
        bool defaultIsClose = false;
        void VisitRefs(const std::function<void(engine::RefBase&)>& visit) { visit(source); }
    };
    // One object's transform values and active flag, kept together with the reference they belong
    // to.
    struct InitialData {
        engine::Ref<engine::Transform> obj;
        engine::Vector3 position;
        engine::Vector3 scale;
        engine::Vector3 rotation;
        bool isActive = false;
    };

    engine::Ref<engine::GameObject> eventTarget;
    OnSequenceCallBack HandleOnSequenceComplete;
    OnSequenceCallBack HandleOnSequenceCallBack;
    OnSequenceCallBack HandleOnSequenceAudioCallBack;
    std::vector<AnimationBundle> _AnimationBundle;
    std::vector<SpriteAnimBundle> _SpriteAnimBundle;
    std::vector<AudioBundle> _AudioBundle;
    std::vector<GameObjectBundle> _GameObjectBundle;
    bool isAutoPlay = true;
    bool isLoop = false;
    bool autoHideOnComplete = false;
    bool autoDestroyOnComplete = false;

    SequenceController() = default;
    // Declared here rather than defaulted, so a newly added field is copied only if the
    // constructor's definition handles it.
    SequenceController(const SequenceController& other);

    void Play();
    void Play(const std::vector<std::vector<int32_t>>& indexs, float deltaTime);
    void Stop();
    void Pause();
    void Resume();
    void Hide();
    void Show();
    // True in the Playing state alone: a paused or hidden sequence answers false, just like a
    // stopped one.
    bool IsPlaying() const { return _SequenceState == SequenceState::Playing; }
    SequenceState state() const { return _SequenceState; }
    bool visible() const { return isVisible; }
    void SetVisible(bool value);

    void Art_PlayAnim(int32_t index);
    void Art_AudioPlay(int32_t index);
    void Art_AudioPlayPersistance(int32_t index);
    void Art_AudioPause(int32_t index);
    void Art_AudioResume(int32_t index);
    void Art_AudioStop(int32_t index);
    void Art_ActiveObj(int32_t index);
    void Art_InactiveObj(int32_t index);
    void Art_PlaySpriteAnim(int32_t index);
    void Art_HideSpriteAnim(int32_t index);
    void Art_PauseSpriteAnim(int32_t index);
    void Art_ResumeSpriteAnim(int32_t index);
    void Art_ChangeSpriteClip(const std::string& indexAndClip);
    void Art_CallComplete();
    void CallBackFromAnimationEvent(const std::string& info);

    void CallComplete();
    void RemoveAudioFromList();
    void DoInitRecovery();
    void CallBackFromSpriteAnim(engine::SpriteSheetAnimation* sprite, int32_t n);

    // Hands out the live list, not a copy, so a loop over it must not add or remove cues on the
    // way.
    const std::vector<engine::Ref<SequenceAudio>>& audioCues() const { return currentAudioSource; }

protected:
    void Awake() override;

private:
    // The lists are taken by value because a coroutine outlives the call that starts it; a
    // reference to the caller's argument could dangle after the first suspension.
    engine::Coroutine PlaySequenceGameObject(std::vector<std::vector<int32_t>> indexs, float deltaTime);
    void PlayCue(int32_t index, const char* prefix);
    SequenceAudio* FindCue(int32_t index) const;
    void ResetSprites();
    void DestroyCue(SequenceAudio* cue);
    static std::string DefaultClip(const engine::SpriteSheetAnimation& sprite);

    std::vector<InitialData> _InitData;
    std::vector<engine::Ref<engine::Renderer>> currentRenderers;
    std::vector<engine::Ref<SequenceAudio>> currentAudioSource;
    // A new controller is stopped yet visible: IsPlaying() is false while visible() is true.
    SequenceState _SequenceState = SequenceState::Stop;
    bool isVisible = true;
};
