#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Delegate.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The numbers may be stored in scene files or sent: do not renumber.
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

// A snapshot of a layer's state. normalizedTime counts passes: it keeps growing past 1, on loops
// and on states that hold at their end alike.
struct AnimatorStateInfo {
    std::string name;  // empty when the layer plays nothing
    int32_t fullPathHash = 0;
    int32_t shortNameHash = 0;
    int32_t nameHash = 0;  // the hash of the full path ("Base Layer.Idle"), which callers compare
    int32_t tagHash = 0;
    float normalizedTime = 0;
    float length = 0;  // seconds for one pass at the state's speed
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;

    // By the state's name or its full path ("Base Layer.Idle").
    bool IsName(std::string_view stateName) const;
    bool IsTag(std::string_view tag) const;
};

// Plays a controller's state machine on one layer. Each Update advances the current state by
// deltaTime × speed (unscaled time in UnscaledTime mode, the fixed step in AnimatePhysics mode),
// calls the events the state passed (in time order, once per pass, on the components of this
// object, like SendMessage), and then takes at most one transition: "Any State" transitions first,
// then the current state's, in file order. A transition with an exit time is taken in the frame
// its state's normalised time reaches the exit time (on a loop: every pass, for exit times below
// 1), if its conditions hold then. Triggers a transition uses are reset when it is taken. A
// transition with a duration keeps both states running for that many seconds, then the new state
// is current. Play and CrossFade take effect at once.
class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other);

    // CRC-32 of the UTF-8 name: hashes written into code and content compare equal to it.
    static int32_t StringToHash(std::string_view name);

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Starts over in the controller's default state with default parameters.
    void SetRuntimeAnimatorController(const std::shared_ptr<RuntimeAnimatorController>& controller);
    bool isInitialized() const { return controller_ != nullptr; }
    int32_t layerCount() const { return controller_ ? 1 : 0; }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    bool applyRootMotion = false;
    // When false, disabling the animator forgets its state: on enabling it starts over.
    bool keepAnimatorStateOnDisable = false;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // From `normalizedTime`; with kKeepTime, from the start unless the state is already current.
    void Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = kKeepTime);
    void Play(int32_t stateNameHash, int32_t layer = -1, float normalizedTime = kKeepTime);
    void PlayInFixedTime(std::string_view stateName, int32_t layer = -1, float fixedTime = kKeepTime);
    // A transition of normalizedTransitionDuration × the current state's length seconds.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int32_t layer = -1,
                              float fixedTimeOffset = kKeepTime);

    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t id) const;
    void SetInteger(std::string_view name, int32_t value);
    void SetInteger(int32_t id, int32_t value);
    int32_t GetInteger(std::string_view name) const;
    int32_t GetInteger(int32_t id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    int32_t parameterCount() const { return controller_ ? static_cast<int32_t>(controller_->parameters.size()) : 0; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
    // The destination while in a transition, else an empty info.
    AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layer) const;
    bool IsInTransition(int32_t layer) const;
    bool HasState(int32_t layer, int32_t stateId) const;

    // Back to the default state, parameters at their defaults.
    void Rebind();
    // Advances by `deltaTime` seconds now (times speed), as a frame would.
    void Update(float deltaTime);

    // Raised after a state becomes current and before the old one's exit is final; for state
    // behaviours.
    MulticastDelegate<void(Animator&, const AnimatorStateInfo&)> onStateEnter;
    MulticastDelegate<void(Animator&, const AnimatorStateInfo&)> onStateExit;

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        int32_t state = -1;
        float time = 0;  // seconds into the state, its speed applied
        bool fresh = true;
    };
    struct Transition {
        int32_t to = -1;
        float duration = 0;
        float elapsed = 0;
    };
    struct ParameterValue {
        float f = 0;
        int32_t i = 0;
        bool b = false;
    };

    const AnimatorStateData* StateOf(const Playback& playback) const;
    float NormalizedTime(const Playback& playback) const;
    AnimatorStateInfo InfoOf(const Playback& playback) const;
    int32_t ParameterIndex(std::string_view name, AnimatorControllerParameterType type, const char* operation) const;
    int32_t ParameterIndex(int32_t id, AnimatorControllerParameterType type, const char* operation) const;
    bool LayerOk(int32_t layer, const char* operation) const;
    // Returns false when an event changed the state or destroyed the animator.
    bool Advance(Playback& playback, float deltaTime);
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    bool ExitTimeReached(const AnimatorStateTransition& transition, float before, float after, bool fresh) const;
    void Take(const AnimatorStateTransition& transition);
    void SwitchTo(int32_t state, float seconds);
    void BeginTransition(int32_t state, float duration, float seconds);
    void Step(float deltaTime);

    std::shared_ptr<RuntimeAnimatorController> controller_;
    float speed_ = 1;
    std::vector<ParameterValue> parameters_;
    Playback current_;
    Playback next_;
    std::optional<Transition> transition_;
    uint64_t generation_ = 0;  // changes whenever the current state is replaced
    bool forgetOnEnable_ = false;
};

}  // namespace engine
