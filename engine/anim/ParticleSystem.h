#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {

// The numbers may be stored in scene files or sent: do not renumber.
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
// Local: particles are born at the system's origin and move in its space; World: born at its
// world position and move in world space.
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };

// One living particle: where it is, how it moves (units per simulated second), its whole life and
// what is left of it (seconds).
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 0;
    float remainingLifetime = 0;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int32_t count = 1;
};

struct ParticleMainModule {
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int32_t maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
};

// A particle system without drawing: particles are born at the emission rate (and in bursts) while
// it emits, along the system's forward axis at startSpeed, move by their velocity, live
// startLifetime seconds each, and never exceed maxParticles. Emission runs for
// `duration` seconds after startDelay, cycling on a loop; a system played once stops when its
// last particle dies, then runs its stop action ("OnParticleSystemStopped" is sent for Callback).
class ParticleSystem : public Behaviour {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    ParticleMainModule main;
    ParticleEmissionModule emission;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds particles now (up to maxParticles).
    void Emit(int32_t count);
    // Advances by `t` seconds of simulation, from the start when `restart`; stays paused.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Not playing or paused, and no particle alive.
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    bool IsAlive() const { return !isStopped(); }
    // Seconds into the current cycle (0 while the start delay runs).
    float time() const { return time_; }
    int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }
    // Copies the living particles, oldest first, into `out` (resized to fit); returns their count.
    int32_t GetParticles(std::vector<Particle>& out) const;
    // Replaces the first `count` living particles' state; those past `count`, and any whose
    // remaining life is over, die.
    void SetParticles(const std::vector<Particle>& particles, int32_t count);

    // Advances now by `deltaTime` seconds (before simulationSpeed).
    void Step(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused, Stopping };  // Stopping: emission over, particles left

    template <class Action>
    void ForTree(bool withChildren, Action action);
    void PlayOne();
    void StopOne(ParticleSystemStopBehavior stopBehavior);
    void Spawn(int32_t count);
    void Finish();

    State state_ = State::Stopped;
    State beforePause_ = State::Stopped;
    bool emitting_ = false;
    float delayLeft_ = 0;
    float time_ = 0;
    double clock_ = 0;      // simulated seconds since the first play
    double emitCarry_ = 0;  // fraction of a particle owed by the rate
    struct Living {
        double born;  // on clock_
        Vector3 position;
        Vector3 velocity;
    };
    std::vector<Living> particles_;  // oldest first
};

}  // namespace engine
