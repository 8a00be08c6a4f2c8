/*
 * Plays named clips on a game object by moving the clock of each playing state and sending the
 * clip events it passes. Update or FixedUpdate calls Step, which hands each enabled state to
 * Advance and starts a queued clip once nothing plays. States are built from the clip fields on
 * first use, so entry points that read them go through EnsureStates. Event handlers may call back
 * into the player in mid-step; run_, raised by the methods here that start or stop a state, lets
 * Advance notice. Step writes no curves: Sample does.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/DueEvents.h"
#include "engine/assets/StrictContent.h"

#include <array>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
// Ends the search for looping events once this many are due, so a tiny clip length and a large
// time step cannot gather them without limit.
constexpr size_t kMaxEventsPerStep = 4096;
}

// Members are initialized in declaration order: wrapMode reads stateClip before clip_ moves from
// it, so it must stay declared ahead of clip_. A null clip gives Clamp.
AnimationState::AnimationState(std::string stateName, std::shared_ptr<AnimationClip> stateClip)
    : wrapMode(stateClip ? stateClip->wrapMode : WrapMode::Clamp),
      name_(std::move(stateName)),
      clip_(std::move(stateClip)) {}

Animation::Animation(const Animation& other)
    : Behaviour(other),
      clip(other.clip),
      clips(other.clips),
      playAutomatically(other.playAutomatically),
      animatePhysics(other.animatePhysics) {
    // The copy plays the same clips with the same settings, from the start.
    for (const auto& state : other.states_) {
        auto copy = std::make_shared<AnimationState>(state->name(), state->clip());
        copy->speed = state->speed;
        copy->wrapMode = state->wrapMode;
        copy->layer = state->layer;
        states_.push_back(std::move(copy));
    }
    // Without this, the copy would build its list again and bring back clips removed from the
    // original. autoPlayed_ and the queue are not copied, so the copy can auto-play by itself.
    statesBuilt_ = other.statesBuilt_;
}

// Builds the list once; clips assigned to the fields later need AddClip. The first clip of a name
// wins, and the default clip goes first.
void Animation::EnsureStates() {
    if (statesBuilt_) return;
    statesBuilt_ = true;
    auto add = [this](const std::shared_ptr<AnimationClip>& c) {
        if (!c) return;
        for (const auto& state : states_)
            if (state->name() == c->name) return;
        states_.push_back(std::make_shared<AnimationState>(c->name, c));
    };
    add(clip);
    for (const auto& c : clips) add(c);
}

// The pointer is borrowed from states_ and may dangle once its clip is removed.
AnimationState* Animation::operator[](std::string_view name) {
    EnsureStates();
    for (const auto& state : states_)
        if (state->name() == name) return state.get();
    return nullptr;
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) {
    AnimationState* state = (*this)[name];
    return state ? state->clip() : nullptr;
}

int32_t Animation::GetClipCount() {
    EnsureStates();
    return static_cast<int32_t>(states_.size());
}

std::vector<AnimationState*> Animation::states() {
    EnsureStates();
    std::vector<AnimationState*> all;
    for (const auto& state : states_) all.push_back(state.get());
    return all;
}

void Animation::AddClip(const std::shared_ptr<AnimationClip>& newClip, std::string newName) {
    if (!newClip) {
        Log::Error("Animation", "AddClip: the clip is null");
        return;
    }
    EnsureStates();
    // Keeps names unique, as lookups stop at the first match. Settings and queued plays of the
    // replaced state are lost.
    RemoveClip(newName);
    states_.push_back(std::make_shared<AnimationState>(std::move(newName), newClip));
}

void Animation::RemoveClip(std::string_view name) {
    EnsureStates();
    std::erase_if(states_, [name](const auto& state) { return state->name() == name; });
    // Otherwise Step would later try to play a name that has no state.
    std::erase_if(queued_, [name](const std::string& queued) { return queued == name; });
}

void Animation::RemoveClip(const std::shared_ptr<AnimationClip>& oldClip) {
    EnsureStates();
    // One clip may be listed under several names. They are gathered first because RemoveClip
    // erases from the list being looped over.
    std::vector<std::string> names;
    for (const auto& state : states_)
        if (state->clip() == oldClip) names.push_back(state->name());
    for (const std::string& name : names) RemoveClip(name);
    if (clip == oldClip) clip.reset();
}

// Raising run_ tells an Advance still sending a stopped state's events to drop the rest.
void Animation::StopOthers(const AnimationState& keep, PlayMode mode) {
    for (const auto& state : states_) {
        if (state.get() == &keep || !state->enabled) continue;
        if (mode == PlayMode::StopAll || state->layer == keep.layer) {
            state->enabled = false;
            state->time = 0;
            state->weight = 0;
            ++state->run_;
        }
    }
}

void Animation::StartState(AnimationState& state) {
    state.enabled = true;
    state.weight = 1;
    ++state.run_;
}

bool Animation::Play(PlayMode mode) {
    EnsureStates();
    if (!clip) return false;
    return Play(clip->name, mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* state = (*this)[name];
    if (StrictContent::On())
        StrictContent::Lookup("clip", gameObject()->name() + ":" + std::string(name), state != nullptr,
                              __builtin_return_address(0));
    if (!state) {
        Log::Warning("Animation",
                     "The animation state " + std::string(name) + " could not be played because it couldn't be found!");
        return false;
    }
    // The others stop even if this state is already playing, but its own clock is kept: at 0.4 it
    // goes on from 0.4.
    StopOthers(*state, mode);
    if (!state->enabled) {
        state->time = 0;
        StartState(*state);
    }
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    (void)fadeLength;
    Play(name, mode);
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
    AnimationState* state = (*this)[name];
    if (!state) return nullptr;
    if (queue == QueueMode::PlayNow || !isPlaying()) {
        Play(name, mode);
    } else {
        queued_.emplace_back(name);
    }
    return state;
}

void Animation::Stop() {
    EnsureStates();
    // Left filled, the queue would start at the next Step. Stop by name does leave it, so stopping
    // the last playing state lets the next queued clip begin.
    queued_.clear();
    for (const auto& state : states_) {
        state->enabled = false;
        state->time = 0;
        state->weight = 0;
        ++state->run_;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = (*this)[name]) {
        state->enabled = false;
        state->time = 0;
        state->weight = 0;
        ++state->run_;
    }
}

// Leaves run_ and enabled alone, so a playing state plays on from 0.
void Animation::Rewind() {
    EnsureStates();
    for (const auto& state : states_) state->time = 0;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = (*this)[name]) state->time = 0;
}

void Animation::Sample() {
    EnsureStates();
    GameObject* owner = gameObject();
    if (!owner) return;
    // Weights are not applied: where two states drive the same property, the later one in the list
    // wins.
    for (const auto& state : states_)
        if (state->enabled && state->clip()) state->clip()->SampleAnimation(*owner, state->time);
}

bool Animation::isPlaying() {
    EnsureStates();
    return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->enabled; });
}

bool Animation::IsPlaying(std::string_view name) {
    AnimationState* state = (*this)[name];
    return state && state->enabled;
}

// Returns false only when a handler destroyed this player; a list of events cut short by a start
// or stop still returns true.
bool Animation::Advance(AnimationState& state, float deltaTime) {
    const float length = state.length();
    const float from = state.time;
    const float to = std::max(from + deltaTime * state.speed, 0.0f);
    const bool once = state.wrapMode == WrapMode::Clamp;
    const bool ends = once && to >= length;

    DueEvents due;
    static const std::vector<AnimationEvent> kNone;
    const std::vector<AnimationEvent>& events = state.clip() ? state.clip()->events : kNone;
    // The window includes `from` but not `to`, so an event on the border of two steps belongs to
    // the second. A backward step sends nothing.
    if (to > from || (length <= 0 && from == 0)) {
        for (const AnimationEvent& event : events) {
            if (once || length <= 0) {
                // The end of a clip played once counts: an event at its last instant fires.
                if (event.time >= from && (event.time < to || (ends && event.time <= length)))
                    due.Add(event.time, &event);
                continue;
            }
            // Looping clocks keep growing. With length 1, a step from 1.9 to 2.1 and an event at
            // 0.05, cycle 1 gives 1.05, too early; cycle 2 gives 2.05, due; cycle 3 starts past
            // `to`.
            const auto firstCycle = static_cast<int64_t>(std::floor(from / length));
            for (int64_t cycle = firstCycle; due.size() < kMaxEventsPerStep; ++cycle) {
                const float base = static_cast<float>(cycle) * length;
                if (base >= to) break;
                // Odd PingPong cycles run backwards: with length 2, an event at 0.5 falls at 2 +
                // 1.5 = 3.5 in cycle 1.
                const bool backwards = state.wrapMode == WrapMode::PingPong && cycle % 2 != 0;
                const float at = base + (backwards ? length - event.time : event.time);
                if (at >= from && at < to) due.Add(at, &event);
            }
        }
    }
    const std::span<const DueEvents::Entry> sorted = due.Sorted();

    // The state is settled before any handler runs, so a handler that plays it again is not
    // undone.
    if (ends) {
        state.enabled = false;
        state.time = 0;
        state.weight = 0;
        ++state.run_;
    } else {
        state.time = to;
    }

    Ref<Animation> self(this);
    // Read after the clip's own end has raised run_, so that only a handler's start or stop makes
    // a difference.
    const uint32_t run = state.run_;
    for (const auto& [at, event] : sorted) {
        GameObject* owner = gameObject();
        if (!owner) return true;
        owner->SendMessage(event->functionName, event->Argument(), SendMessageOptions::RequireReceiver);
        if (!self) return false;
        if (state.run_ != run) return true;
    }
    return true;
}

void Animation::Step(float deltaTime) {
    EnsureStates();
    Ref<Animation> self(this);
    // Copies: an event may add or remove clips. A few playing states fit on the stack, so a
    // frame of a playing clip allocates nothing.
    constexpr size_t kInline = 4;
    std::array<std::shared_ptr<AnimationState>, kInline> few;
    std::vector<std::shared_ptr<AnimationState>> many;
    size_t count = 0;
    for (const auto& state : states_) {
        if (!state->enabled) continue;
        if (count < kInline)
            few[count] = state;
        else
            many.push_back(state);
        ++count;
    }
    for (size_t i = 0; i < count; ++i) {
        AnimationState& state = i < kInline ? *few[i] : *many[i - kInline];
        // An earlier state's event may have stopped this one. States first started during this
        // step wait for the next.
        if (!state.enabled) continue;
        if (!Advance(state, deltaTime) || !self) return;
    }
    // A looping state holds the queue until it is stopped. The name is copied because its entry is
    // erased before Play reads it.
    if (!queued_.empty() && !isPlaying()) {
        const std::string next = queued_.front();
        queued_.erase(queued_.begin());
        Play(next);
    }
}

void Animation::OnEnable() {
    EnsureStates();
    // Enabling again does not restart the clip. With no clip, autoPlayed_ stays unset and a later
    // enable can still play.
    if (autoPlayed_ || !playAutomatically || !clip) return;
    autoPlayed_ = true;
    Play();
}

void Animation::Update() {
    if (!animatePhysics) Step(Time::deltaTime());
}

void Animation::FixedUpdate() {
    if (animatePhysics) Step(Time::deltaTime());
}

}  // namespace engine

using engine::Animation;

ENGINE_ENUM(engine::PlayMode, "engine.PlayMode", {{0, "StopSameLayer"}, {4, "StopAll"}});
ENGINE_ENUM(engine::QueueMode, "engine.QueueMode", {{0, "CompleteOthers"}, {2, "PlayNow"}});
// Only the settings are reflected; EnsureStates derives the states from them.
ENGINE_TYPE(engine::Animation, "engine.Animation") {
    type.Base<engine::Behaviour>()
        .Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("animatePhysics", &Animation::animatePhysics);
}
