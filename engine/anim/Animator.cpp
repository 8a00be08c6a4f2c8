/*
 * Runs a controller's state machine on a game object. Each step moves the playing state's time,
 * samples its motion, sends the events it passed and then looks for a transition to take. Step
 * works on current_, and on next_ as well while a transition runs. Whatever replaces these
 * playbacks also raises generation_, which is how Advance notices that an event handler has
 * changed the state under it. parameters_ runs parallel to the controller's parameter list, so a
 * controller has to be installed together with a Rebind.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/DueEvents.h"
#include "engine/assets/StrictContent.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr size_t kMaxEventsPerStep = 4096;  // bounds a huge step over a very short loop

const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "Float";
        case AnimatorControllerParameterType::Int: return "Int";
        case AnimatorControllerParameterType::Bool: return "Bool";
        case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}

// The match is one-way: the bool accessors accept a trigger, but the trigger methods refuse a
// plain bool.
bool TypeFits(AnimatorControllerParameterType actual, AnimatorControllerParameterType wanted) {
    // Triggers are bools that transitions reset.
    if (wanted == AnimatorControllerParameterType::Bool)
        return actual == wanted || actual == AnimatorControllerParameterType::Trigger;
    return actual == wanted;
}

// A listener's failure comes back from Contain as text and is logged, so the caller carries on
// with its own work.
template <class Signal>
void Raise(const Signal& signal, Animator& animator, const AnimatorStateInfo& info, const char* what) {
    if (std::optional<std::string> failure = Contain([&] { signal(animator, info); }))
        Log::Error(std::string("Animator.") + what, *failure);
}

}  // namespace

// Either the short name or the full path matches. An info without a name describes no state and
// matches nothing, whatever its hashes hold.
bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    const int32_t hash = Animator::StringToHash(stateName);
    return !name.empty() && (hash == shortNameHash || hash == fullPathHash);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return !name.empty() && Animator::StringToHash(tag) == tagHash;
}

// The copy takes the settings and the controller but not the playback or the current parameter
// values: Rebind starts it in the default state with the default parameters.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      updateMode(other.updateMode),
      cullingMode(other.cullingMode),
      applyRootMotion(other.applyRootMotion),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      controller_(other.controller_),
      speed_(other.speed_) {
    Rebind();
}

// The id is the CRC-32 of the name's bytes read as a signed number, so negative ids are valid:
// "123456789" gives 0xCBF43926, which is -873187034. Do not use the sign of an id as a failure
// mark.
int32_t Animator::StringToHash(std::string_view name) {
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    return static_cast<int32_t>(static_cast<uint32_t>(crc));
}

void Animator::SetRuntimeAnimatorController(const std::shared_ptr<RuntimeAnimatorController>& controller) {
    controller_ = controller;
    Rebind();
}

// Goes back to the controller's defaults without raising onStateExit or onStateEnter.
void Animator::Rebind() {
    parameters_.clear();
    transition_.reset();
    next_ = {};
    current_ = {};
    // Raised before the early return, so that removing the controller from an event handler also
    // stops the Advance that is sending events.
    ++generation_;
    if (!controller_) return;
    // Slot i holds the value of the controller's parameter i; ParameterIndex, ConditionsHold and
    // Take index both lists with the same number.
    for (const AnimatorControllerParameter& parameter : controller_->parameters)
        parameters_.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    // A default index outside the list is pulled to the nearest state: 7 with three states becomes
    // 2.
    if (!controller_->states.empty())
        current_.state =
            std::clamp<int32_t>(controller_->defaultState, 0, static_cast<int32_t>(controller_->states.size()) - 1);
}

// Null means that nothing is playing. The pointer leads into the controller's own list, so it must
// not be kept across a change of controller.
const AnimatorStateData* Animator::StateOf(const Playback& playback) const {
    if (!controller_ || playback.state < 0 || static_cast<size_t>(playback.state) >= controller_->states.size())
        return nullptr;
    return &controller_->states[static_cast<size_t>(playback.state)];
}

// The whole part counts finished passes: 3 seconds into a 2 second state is 1.5. A state without
// length reads as finished, 1, while no state at all reads 0.
float Animator::NormalizedTime(const Playback& playback) const {
    const AnimatorStateData* state = StateOf(playback);
    if (!state) return 0;
    return state->length > 0 ? playback.time / state->length : 1.0f;
}

AnimatorStateInfo Animator::InfoOf(const Playback& playback) const {
    AnimatorStateInfo info;
    const AnimatorStateData* state = StateOf(playback);
    if (!state) return info;
    info.name = state->name;
    info.fullPathHash = state->fullPathHash;
    info.nameHash = state->fullPathHash;
    info.shortNameHash = state->nameHash;
    info.tagHash = state->tagHash;
    info.normalizedTime = NormalizedTime(playback);
    // The time one pass takes at the state's own speed: 2 seconds at speed 4 or -4 gives 0.5. The
    // animator's speed is not included, and speed 0 keeps the plain length to avoid dividing by
    // zero.
    info.length = state->speed != 0 ? state->length / std::fabs(state->speed) : state->length;
    info.speed = state->speed;
    info.loop = state->loop;
    return info;
}

// There is a single layer, which both 0 and -1 select.
bool Animator::LayerOk(int32_t layer, const char* operation) const {
    if (layer == -1 || layer == 0) return true;
    Log::Warning("Animator", std::string(operation) + ": layer " + std::to_string(layer) + " does not exist");
    return false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    if (layer != 0 && layer != -1) return {};
    return InfoOf(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int32_t layer) const {
    if ((layer != 0 && layer != -1) || !transition_) return {};
    return InfoOf(next_);
}

bool Animator::IsInTransition(int32_t layer) const { return (layer == 0 || layer == -1) && transition_.has_value(); }

bool Animator::HasState(int32_t layer, int32_t stateId) const {
    return (layer == 0 || layer == -1) && controller_ && controller_->FindStateByHash(stateId) >= 0;
}

// ---- playing states ----

void Animator::SwitchTo(int32_t state, float seconds) {
    // Taken before current_ is overwritten, because the exit listeners need the old state's info
    // although they run when the new state is already in place.
    const AnimatorStateInfo old = InfoOf(current_);
    const bool had = StateOf(current_) != nullptr;
    transition_.reset();
    next_ = {};
    current_ = {state, std::max(seconds, 0.0f), true};
    ++generation_;
    // An exit listener may destroy the animator, so self is tested before any member is used
    // again.
    Ref<Animator> self(this);
    if (had) Raise(onStateExit, *this, old, "onStateExit");
    if (self) Raise(onStateEnter, *this, InfoOf(current_), "onStateEnter");
}

// current_ stays and keeps advancing beside next_. The new state's enter is raised now, while the
// old state's exit waits until Step finds the duration used up.
void Animator::BeginTransition(int32_t state, float duration, float seconds) {
    transition_ = Transition{state, duration, 0};
    next_ = {state, std::max(seconds, 0.0f), true};
    ++generation_;
    Raise(onStateEnter, *this, InfoOf(next_), "onStateEnter");
}

void Animator::Play(std::string_view stateName, int32_t layer, float normalizedTime) {
    if (!controller_) {
        Log::Warning("Animator", "Play: the animator has no controller");
        return;
    }
    if (!LayerOk(layer, "Play")) return;
    const int32_t state = controller_->FindState(stateName);
    if (StrictContent::On())
        StrictContent::Lookup("animator state", gameObject()->name() + ":" + std::string(stateName), state >= 0,
                              __builtin_return_address(0));
    if (state < 0) {
        Log::Warning("Animator", "Play: state \"" + std::string(stateName) + "\" could not be found");
        return;
    }
    // Without an explicit time, asking for the state that already plays changes nothing, so a call
    // on every frame does not restart it. An explicit time does restart it, and any other state
    // begins at 0.
    if (normalizedTime == kKeepTime) {
        if (state == current_.state && !transition_) return;
        normalizedTime = 0;
    }
    // Playback time is held in seconds: a normalised 0.5 in a 3 second state starts at 1.5.
    SwitchTo(state, normalizedTime * controller_->states[static_cast<size_t>(state)].length);
}

// Goes on through the name overload, so the layer check and the keep-time rule apply here as well.
// Having no controller is reported like an unknown hash.
void Animator::Play(int32_t stateNameHash, int32_t layer, float normalizedTime) {
    const int32_t state = controller_ ? controller_->FindStateByHash(stateNameHash) : -1;
    if (state < 0) {
        Log::Warning("Animator", "Play: state hash " + std::to_string(stateNameHash) + " could not be found");
        return;
    }
    Play(controller_->states[static_cast<size_t>(state)].name, layer, normalizedTime);
}

void Animator::PlayInFixedTime(std::string_view stateName, int32_t layer, float fixedTime) {
    const int32_t state = controller_ ? controller_->FindState(stateName) : -1;
    // Play reports the missing state or controller and applies the keep-time rule. kKeepTime is a
    // marker rather than a time, so it passes on without conversion from seconds.
    if (state < 0 || fixedTime == kKeepTime) {
        Play(stateName, layer, fixedTime);
        return;
    }
    if (!LayerOk(layer, "PlayInFixedTime")) return;
    SwitchTo(state, fixedTime);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int32_t layer,
                                    float fixedTimeOffset) {
    const int32_t state = controller_ ? controller_->FindState(stateName) : -1;
    // With no duration there is nothing to cross, so the state is switched at once. An unknown
    // state takes the same way and ends in the warning from Play.
    if (state < 0 || fixedTransitionDuration <= 0) {
        PlayInFixedTime(stateName, layer, fixedTimeOffset == kKeepTime ? 0 : fixedTimeOffset);
        return;
    }
    if (!LayerOk(layer, "CrossFade")) return;
    BeginTransition(state, fixedTransitionDuration, fixedTimeOffset == kKeepTime ? 0 : fixedTimeOffset);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer,
                         float normalizedTimeOffset) {
    const int32_t state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0) {
        Play(stateName, layer, normalizedTimeOffset);
        return;
    }
    // The duration is a fraction of the current state's length, the offset one of the target's.
    // Leaving a 2 second state with 0.25 takes 0.5 seconds; an offset of 0.5 into a 4 second state
    // starts at 2 seconds. With no current state the duration is 0, which switches at once.
    const AnimatorStateData* from = StateOf(current_);
    const float duration = normalizedTransitionDuration * (from ? from->length : 0);
    const float offset = normalizedTimeOffset == kKeepTime ? 0 : normalizedTimeOffset;
    CrossFadeInFixedTime(stateName, duration, layer, offset * controller_->states[static_cast<size_t>(state)].length);
}

// ---- parameters ----

int32_t Animator::ParameterIndex(std::string_view name, AnimatorControllerParameterType type,
                                 const char* operation) const {
    if (!controller_) {
        Log::Warning("Animator", std::string(operation) + ": the animator has no controller");
        return -1;
    }
    const int32_t index = controller_->FindParameter(name);
    if (index < 0) {
        Log::Warning("Animator", "Parameter '" + std::string(name) + "' does not exist.");
        return -1;
    }
    // An index that passes is valid for both the controller's list and parameters_. Each failure
    // logs a warning and gives -1, on which setters do nothing and getters return zero or false.
    if (!TypeFits(controller_->parameters[static_cast<size_t>(index)].type, type)) {
        Log::Warning("Animator",
                     std::string(operation) + ": parameter '" + std::string(name) + "' is not a " + TypeName(type));
        return -1;
    }
    return index;
}

// Resolves the id to a name first, so the type check and its warning stay in the other overload.
int32_t Animator::ParameterIndex(int32_t id, AnimatorControllerParameterType type, const char* operation) const {
    const int32_t index = controller_ ? controller_->FindParameterByHash(id) : -1;
    if (index < 0) {
        Log::Warning("Animator", std::string(operation) + ": no parameter has the id " + std::to_string(id));
        return -1;
    }
    return ParameterIndex(controller_->parameters[static_cast<size_t>(index)].name, type, operation);
}

// Key selects the ParameterIndex overload, by name or by id, and #Name puts the method's own name
// into the warnings. Member has to be the ParameterValue field that belongs to Type.
#define ENGINE_ANIMATOR_SETTER(Name, Key, Type, Member, Value)                                   \
    void Animator::Name(Key key, Value value) {                                                  \
        const int32_t index = ParameterIndex(key, AnimatorControllerParameterType::Type, #Name); \
        if (index >= 0) parameters_[static_cast<size_t>(index)].Member = value;                  \
    }
#define ENGINE_ANIMATOR_GETTER(Name, Key, Type, Member, Value)                                   \
    Value Animator::Name(Key key) const {                                                        \
        const int32_t index = ParameterIndex(key, AnimatorControllerParameterType::Type, #Name); \
        return index >= 0 ? parameters_[static_cast<size_t>(index)].Member : Value{};            \
    }

// As Bool also fits triggers, GetBool can tell whether a trigger is still waiting.
ENGINE_ANIMATOR_SETTER(SetBool, std::string_view, Bool, b, bool)
ENGINE_ANIMATOR_SETTER(SetBool, int32_t, Bool, b, bool)
ENGINE_ANIMATOR_GETTER(GetBool, std::string_view, Bool, b, bool)
ENGINE_ANIMATOR_GETTER(GetBool, int32_t, Bool, b, bool)
ENGINE_ANIMATOR_SETTER(SetInteger, std::string_view, Int, i, int32_t)
ENGINE_ANIMATOR_SETTER(SetInteger, int32_t, Int, i, int32_t)
ENGINE_ANIMATOR_GETTER(GetInteger, std::string_view, Int, i, int32_t)
ENGINE_ANIMATOR_GETTER(GetInteger, int32_t, Int, i, int32_t)
ENGINE_ANIMATOR_SETTER(SetFloat, std::string_view, Float, f, float)
ENGINE_ANIMATOR_SETTER(SetFloat, int32_t, Float, f, float)
ENGINE_ANIMATOR_GETTER(GetFloat, std::string_view, Float, f, float)
ENGINE_ANIMATOR_GETTER(GetFloat, int32_t, Float, f, float)

#undef ENGINE_ANIMATOR_SETTER
#undef ENGINE_ANIMATOR_GETTER

void Animator::SetTrigger(std::string_view name) {
    // The flag stays set until a transition consumes it in Take or something resets it. Step tests
    // no conditions while a transition runs, so a trigger set then waits for a later step.
    const int32_t index = ParameterIndex(name, AnimatorControllerParameterType::Trigger, "SetTrigger");
    if (index >= 0) parameters_[static_cast<size_t>(index)].b = true;
}
void Animator::SetTrigger(int32_t id) {
    const int32_t index = ParameterIndex(id, AnimatorControllerParameterType::Trigger, "SetTrigger");
    if (index >= 0) parameters_[static_cast<size_t>(index)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    const int32_t index = ParameterIndex(name, AnimatorControllerParameterType::Trigger, "ResetTrigger");
    if (index >= 0) parameters_[static_cast<size_t>(index)].b = false;
}
void Animator::ResetTrigger(int32_t id) {
    const int32_t index = ParameterIndex(id, AnimatorControllerParameterType::Trigger, "ResetTrigger");
    if (index >= 0) parameters_[static_cast<size_t>(index)].b = false;
}

// ---- stepping ----

bool Animator::Advance(Playback& playback, float deltaTime) {
    // Returns false when an event handler destroyed the animator or replaced its playback; the
    // caller must then touch nothing more. Having no state to advance counts as success.
    const AnimatorStateData* state = StateOf(playback);
    if (!state) return true;
    const bool fresh = playback.fresh;
    const float before = NormalizedTime(playback);
    // Time is not wrapped at the state's length, because the normalised time has to count passes
    // for looping events and exit times. Running backwards stops at 0: from 0.2, a step of 0.5 at
    // speed -1 gives 0, not -0.3.
    playback.time = std::max(playback.time + deltaTime * state->speed, 0.0f);
    playback.fresh = false;
    const float after = NormalizedTime(playback);
    // Sampled before the events go out, so handlers find the object in this step's pose.
    if (state->motion)
        if (GameObject* owner = gameObject()) state->motion->SampleAnimation(*owner, playback.time);
    if (state->events.empty()) return true;

    // Events at normalised time e fire when [before, after) holds e (+ a whole number of passes on a loop).
    DueEvents due;
    for (const AnimationEvent& event : state->events) {
        // A state without length has no range to sweep, so its events fire once, in the first step
        // after it starts.
        if (state->length <= 0) {
            if (fresh) due.Add(event.time, &event);
        } else if (!state->loop) {
            // Once: the pass ends at 1 and an event there fires in the frame that reaches it.
            const float from = std::min(before, 1.0f), to = std::min(after, 1.0f);
            // The half-open range alone would miss an event at 1, since to is capped there. Going
            // from 0.9 to 1.2 fires it through the second test; the next step has from at 1 and
            // does not repeat it.
            if ((event.time >= from && event.time < to) || (event.time == 1 && from < 1 && to >= 1))
                due.Add(event.time, &event);
        } else {
            // Moves the event to its first pass at or after before: for an event at 0.25 and a
            // step from 1.5 to 2.5, ceil(1.25) is 2, so it fires at 2.25. A step over several
            // passes adds it once for each, until the limit shared by all the state's events is
            // reached.
            float at = event.time + std::max(0.0f, std::ceil(before - event.time));
            for (; at < after && due.size() < kMaxEventsPerStep; at += 1) due.Add(at, &event);
        }
    }
    Ref<Animator> self(this);
    // The collected pointers lead into the controller's event list. Comparing the generation after
    // each message ends the loop before the next pointer is read, once a handler has switched the
    // state or the controller; the events left over are dropped.
    const uint64_t generation = generation_;
    for (const auto& [at, event] : due.Sorted()) {
        GameObject* owner = gameObject();
        if (!owner) return true;
        owner->SendMessage(event->functionName, event->Argument(), SendMessageOptions::RequireReceiver);
        // self has to be tested first, because generation_ can't be read from a destroyed
        // animator.
        if (!self || generation_ != generation) return false;
    }
    return true;
}

// Every condition must hold, so a transition without conditions passes at once.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const ParameterValue& value = parameters_[static_cast<size_t>(condition.parameter)];
        const bool isInt = controller_->parameters[static_cast<size_t>(condition.parameter)].type ==
                           AnimatorControllerParameterType::Int;
        // Int values are compared as floats. Greater and Less are strict: 3 does not pass Greater
        // with a threshold of 3.
        const float number = isInt ? static_cast<float>(value.i) : value.f;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If: holds = value.b; break;
            case AnimatorConditionMode::IfNot: holds = !value.b; break;
            case AnimatorConditionMode::Greater: holds = number > condition.threshold; break;
            case AnimatorConditionMode::Less: holds = number < condition.threshold; break;
            case AnimatorConditionMode::Equals: holds = number == condition.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = number != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Tells whether this step crossed the exit time. On a state that does not loop, or with an exit
// time of 1 or more, that happens at one point of the total time; on a loop an exit time below 1
// comes round in each pass.
bool Animator::ExitTimeReached(const AnimatorStateTransition& transition, float before, float after, bool fresh) const {
    const AnimatorStateData* state = StateOf(current_);
    if (!state) return false;
    // A state without length can be left by exit time only in its first step.
    if (state->length <= 0) return fresh;
    const float exit = transition.exitTime;
    if (!state->loop || exit >= 1) return (fresh ? before <= exit : before < exit) && exit <= after;
    // For an exit time of 0.75 and a step from 1.5 to 1.8, ceil(0.75) is 1, so the point is 1.75
    // and the step reaches it.
    float point = exit + std::max(0.0f, std::ceil(before - exit));
    // A step that begins exactly on the point was preceded by one that ended there and already
    // counted it, so the next pass is meant: from 1.75 the point becomes 2.75. A fresh state had
    // no such step and may count it.
    if (!fresh && point <= before) point += 1;
    return point <= after;
}

void Animator::Take(const AnimatorStateTransition& transition) {
    // Triggers are cleared before the switch raises its events, so one that a listener sets again
    // survives.
    for (const AnimatorCondition& condition : transition.conditions)
        if (controller_->parameters[static_cast<size_t>(condition.parameter)].type ==
            AnimatorControllerParameterType::Trigger)
            parameters_[static_cast<size_t>(condition.parameter)].b = false;
    // The offset is a fraction of the target's length, while the duration is in seconds.
    const float offset = transition.offset * controller_->states[static_cast<size_t>(transition.to)].length;
    if (transition.duration <= 0) {
        SwitchTo(transition.to, offset);
    } else {
        BeginTransition(transition.to, transition.duration, offset);
    }
}

void Animator::Step(float deltaTime) {
    if (!controller_ || !StateOf(current_)) return;
    if (transition_) {
        // Both states write to the object, next_ last, so its value stands where both animate the
        // same property. There is no weighting; the duration only decides when the old state
        // stops.
        if (!Advance(current_, deltaTime) || !Advance(next_, deltaTime)) return;
        // The absolute value lets a transition finish even when the animator runs at a negative
        // speed.
        transition_->elapsed += std::fabs(deltaTime);
        if (transition_->elapsed < transition_->duration) return;
        const AnimatorStateInfo old = InfoOf(current_);
        // next_ carries on from the time it has reached. Its enter was raised when the transition
        // began, so only the old state's exit is due.
        current_ = next_;
        transition_.reset();
        next_ = {};
        ++generation_;
        Raise(onStateExit, *this, old, "onStateExit");
        return;
    }
    // Both are read first because Advance clears the fresh flag and moves the time.
    const bool fresh = current_.fresh;
    const float before = NormalizedTime(current_);
    if (!Advance(current_, deltaTime)) return;
    const float after = NormalizedTime(current_);
    // The controller's list order is the priority: the first transition that fits is taken, and at
    // most one in a step.
    for (const AnimatorStateTransition& transition : controller_->transitions) {
        const bool fromAny = transition.from == AnimatorStateTransition::kAnyState;
        if (!fromAny && transition.from != current_.state) continue;
        // Without this test an any-state transition would restart its own target in each step
        // while its conditions hold.
        if (fromAny && transition.to == current_.state && !transition.canTransitionToSelf) continue;
        // Exit times are ignored on transitions from any state.
        if (transition.hasExitTime && !fromAny && !ExitTimeReached(transition, before, after, fresh)) continue;
        if (!ConditionsHold(transition)) continue;
        Take(transition);
        return;
    }
}

// Steps by hand with the given time, whatever updateMode says.
void Animator::Update(float deltaTime) { Step(deltaTime * speed_); }

// Either this or FixedUpdate steps the animator, as updateMode selects, so one frame does not
// advance it through both.
void Animator::Update() {
    if (updateMode == AnimatorUpdateMode::AnimatePhysics) return;
    const float delta = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Step(delta * speed_);
}

void Animator::FixedUpdate() {
    if (updateMode == AnimatorUpdateMode::AnimatePhysics) Step(Time::deltaTime() * speed_);
}

// The reset is put off from disabling to the next enabling, so a disabled animator still reports
// the state and parameters it had.
void Animator::OnEnable() {
    if (!forgetOnEnable_) return;
    forgetOnEnable_ = false;
    Rebind();
}

void Animator::OnDisable() {
    if (!keepAnimatorStateOnDisable) forgetOnEnable_ = true;
}

}  // namespace engine

using engine::Animator;

ENGINE_ENUM(engine::AnimatorUpdateMode, "engine.AnimatorUpdateMode",
            {{0, "Normal"}, {1, "AnimatePhysics"}, {2, "UnscaledTime"}});
ENGINE_ENUM(engine::AnimatorCullingMode, "engine.AnimatorCullingMode",
            {{0, "AlwaysAnimate"}, {1, "CullUpdateTransforms"}, {2, "CullCompletely"}});
// The controller is registered with its setter rather than as a field, so that assigning it
// through reflection also rebinds the animator.
ENGINE_TYPE(engine::Animator, "engine.Animator") {
    type.Base<engine::Behaviour>()
        .Property("runtimeAnimatorController", &Animator::runtimeAnimatorController,
                  &Animator::SetRuntimeAnimatorController)
        .Property("speed", &Animator::speed, &Animator::SetSpeed)
        .Field("updateMode", &Animator::updateMode)
        .Field("cullingMode", &Animator::cullingMode)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable);
}
