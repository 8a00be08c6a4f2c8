#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/object/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The numbers may be stored in scene files or sent: do not renumber.
enum class PlayMode { StopSameLayer = 0, StopAll = 4 };
enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };

// The legacy clip player: named clips, each with its state. Every frame the playing states advance
// by deltaTime × their speed and call the events they pass on the components of this object (like
// SendMessage). A Clamp state stops and rewinds at its end; Loop and PingPong play on.
class Animation : public Behaviour {
public:
    Animation() = default;
    Animation(const Animation& other);

    std::shared_ptr<AnimationClip> clip;                // the default clip
    std::vector<std::shared_ptr<AnimationClip>> clips;  // the clips it starts with
    bool playAutomatically = true;
    bool animatePhysics = false;

    // Null when there is no clip of that name.
    AnimationState* operator[](std::string_view name);
    AnimationState* GetState(std::string_view name) { return (*this)[name]; }
    std::shared_ptr<AnimationClip> GetClip(std::string_view name);
    int32_t GetClipCount();
    std::vector<AnimationState*> states();

    void AddClip(const std::shared_ptr<AnimationClip>& newClip, std::string newName);
    void RemoveClip(std::string_view name);
    void RemoveClip(const std::shared_ptr<AnimationClip>& oldClip);

    // The default clip; false when there is none.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    // From the start unless it is playing already; false when there is no such clip.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades are instant: the others of the layer stop now.
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    // Plays `name` after the states now playing have finished (or at once with PlayNow).
    AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                               PlayMode mode = PlayMode::StopSameLayer);
    // Stopping rewinds.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Writes the curves of the playing states, at their times, onto this object and its children.
    void Sample();

    bool isPlaying();
    bool IsPlaying(std::string_view name);

    // Advances the playing states by `deltaTime` seconds now.
    void Step(float deltaTime);

protected:
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void EnsureStates();
    void StopOthers(const AnimationState& keep, PlayMode mode);
    void StartState(AnimationState& state);
    // Returns false when an event destroyed this player or changed the state's clip.
    bool Advance(AnimationState& state, float deltaTime);

    std::vector<std::shared_ptr<AnimationState>> states_;
    std::vector<std::string> queued_;
    bool statesBuilt_ = false;
    bool autoPlayed_ = false;
};

}  // namespace engine
