/*
 * Simulates particles as birth times, positions and velocities, driven by Step from Update or
 * Simulate. Particles store when they were born on the system's own clock rather than a countdown,
 * so advancing that clock ages them all. The state runs from Playing through Stopping, where live
 * particles finish without new emission, to Stopped; Paused remembers which state it interrupted.
 * The public controls apply their single-system counterparts to this system or to its whole tree
 * through ForTree.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/assets/ValueConverters.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Only the settings are copied; live particles, clock and play state are not taken from the other
// system.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), main(other.main), emission(other.emission) {}

template <class Action>
void ParticleSystem::ForTree(bool withChildren, Action action) {
    if (!withChildren || !gameObject()) {
        action(*this);
        return;
    }
    // The tree is collected as references and each is tested just before use, because an action
    // can run a stop action (Simulate reaches Finish through Step) that affects systems later in
    // the list.
    std::vector<Ref<ParticleSystem>> systems;
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) systems.emplace_back(system);
    for (const Ref<ParticleSystem>& system : systems)
        if (system) action(*system.Get());
}

// Resumes a paused system where it was, leaves an emitting one alone, and starts anything else
// from time 0.
void ParticleSystem::PlayOne() {
    if (state_ == State::Paused) {
        state_ = beforePause_ == State::Stopped ? State::Playing : beforePause_;
        // Playing again also restarts emission, so a system paused while Stopping comes back as
        // Playing.
        if (state_ == State::Stopping) state_ = State::Playing;
        emitting_ = true;
        return;
    }
    // A non-looping system past its duration is still Playing while particles live, but no longer
    // emitting; it falls through and restarts.
    if (state_ == State::Playing && emitting_) return;
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0;
    delayLeft_ = main.startDelay;
    emitCarry_ = 0;
}

// With StopEmitting, live particles keep the system in Stopping until Step sees the last one die.
// With none left it is Stopped at once.
void ParticleSystem::StopOne(ParticleSystemStopBehavior stopBehavior) {
    if (state_ == State::Stopped) return;
    emitting_ = false;
    time_ = 0;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    state_ = particles_.empty() ? State::Stopped : State::Stopping;
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) { s.PlayOne(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForTree(withChildren, [stopBehavior](ParticleSystem& s) { s.StopOne(stopBehavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing || s.state_ == State::Stopping) {
            // PlayOne reads this on resuming. A stopped system is not paused, so there is nothing
            // to remember for it.
            s.beforePause_ = s.state_;
            s.state_ = State::Paused;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        s.particles_.clear();
        // Stopping only waits for particles to die, and there are none now. A Playing system goes
        // on emitting.
        if (s.state_ == State::Stopping) s.state_ = State::Stopped;
    });
}

void ParticleSystem::Spawn(int32_t count) {
    // Room goes negative when maxParticles is lowered below the live count, hence the clamp below.
    // With a limit of 1000 and 990 alive, a request for 30 adds 10.
    const auto room = static_cast<int64_t>(std::max(main.maxParticles, 0)) - static_cast<int64_t>(particles_.size());
    const int64_t added = std::min<int64_t>(std::max(count, 0), std::max<int64_t>(room, 0));
    if (added <= 0) return;
    // Rotation turns about z only, so the forward axis is z in either space.
    Vector3 origin;
    if (main.simulationSpace == ParticleSystemSimulationSpace::World && transform()) origin = transform()->position();
    // The whole batch shares one birth time and therefore dies together.
    particles_.insert(particles_.end(), static_cast<size_t>(added), Living{clock_, origin, {0, 0, main.startSpeed}});
}

// Resizes the output to the live count and derives the time left: lifetime 5, born at 2, clock at
// 3.5 leaves 3.5.
int32_t ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    const float lifetime = std::max(main.startLifetime, 0.0f);
    out.resize(particles_.size());
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Living& p = particles_[i];
        out[i] = {p.position, p.velocity, lifetime, lifetime - static_cast<float>(clock_ - p.born)};
    }
    return static_cast<int32_t>(particles_.size());
}

// Overwrites live particles by index and drops the rest; it never adds any, however large the
// count.
void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int32_t count) {
    const size_t kept = std::min({particles_.size(), particles.size(), static_cast<size_t>(std::max(count, 0))});
    particles_.resize(kept);
    for (size_t i = 0; i < kept; ++i) {
        const Particle& p = particles[i];
        // Turns the time left back into a birth time: clock 10, start lifetime 5 and 2 remaining
        // give 7, an age of 3.
        particles_[i] = {clock_ - (p.startLifetime - p.remainingLifetime), p.position, p.velocity};
    }
    std::erase_if(particles_, [&](const Living& p) { return p.born + std::max(main.startLifetime, 0.0f) <= clock_; });
}

void ParticleSystem::Emit(int32_t count) {
    Spawn(count);
    // Step skips stopped systems, so the new particles would freeze. Stopping lets them move and
    // age without further emission.
    if (state_ == State::Stopped && !particles_.empty()) state_ = State::Stopping;
}

void ParticleSystem::Finish() {
    // State and time are reset before the stop action, so a receiver that calls Play starts anew
    // and is not overwritten afterwards.
    state_ = State::Stopped;
    time_ = 0;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None: break;
        case ParticleSystemStopAction::Disable:
            if (gameObject()) gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            if (gameObject()) Object::Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            SendMessage("OnParticleSystemStopped", SendMessageOptions::DontRequireReceiver);
            break;
    }
}

void ParticleSystem::Step(float deltaTime) {
    if (state_ != State::Playing && state_ != State::Stopping) return;
    double delta = static_cast<double>(deltaTime) * main.simulationSpeed;
    // With no time passed nothing may change, not even bursts at time 0.
    if (delta <= 0) return;
    clock_ += delta;
    // The dead go first, so that their places can be taken in the same frame.
    const double lifetime = std::max(main.startLifetime, 0.0f);
    const double now = clock_;
    // The small tolerance absorbs rounding in the summed clock, which could otherwise keep a
    // particle for one extra frame.
    std::erase_if(particles_, [&](const Living& p) { return now - p.born >= lifetime - 1e-6; });
    const auto moved = static_cast<float>(delta);
    // Runs before emission, so particles born in this step stay at their origin until the next
    // one.
    for (Living& p : particles_) p.position = p.position + p.velocity * moved;

    if (state_ == State::Playing && emitting_) {
        // The delay uses up only its share of the step: 0.3 left and a step of 0.5 still emits for
        // 0.2.
        if (delayLeft_ > 0) {
            const double waited = std::min<double>(delayLeft_, delta);
            delayLeft_ -= static_cast<float>(waited);
            delta -= waited;
        }
        // The lower bound keeps the loop below advancing; a looping system of duration 0 would
        // consume no time and never leave it.
        const double duration = std::max(main.duration, 0.05f);
        // Each pass ends at the step's or the cycle's end. With duration 1, time 0.8 and a step of
        // 0.5, it covers 0.2, wraps to 0, then covers 0.3.
        while (delta > 0 && emitting_) {
            const double left = duration - time_;
            const double used = std::min(delta, left);
            const double from = time_, to = time_ + used;
            if (emission.enabled) {
                // Fractions carry over between frames: at rate 10 and steps of 0.016 each adds
                // 0.16, so the seventh reaches 1.12, spawns one and keeps 0.12.
                emitCarry_ += used * emission.rateOverTime;
                const double whole = std::floor(emitCarry_);
                emitCarry_ -= whole;
                // The cap keeps the cast within int32_t for huge rates or steps.
                Spawn(static_cast<int32_t>(std::min(whole, 1e6)));
                // The window excludes its start and includes its end, so a burst at 0.5 belongs to
                // the step ending there, not the one starting there. Time 0 ends no window and
                // needs its own test.
                for (const ParticleBurst& burst : emission.bursts)
                    if ((burst.time > from || (from == 0 && burst.time == 0)) && burst.time <= to) Spawn(burst.count);
            }
            time_ = static_cast<float>(to);
            delta -= used;
            if (time_ >= duration) {
                if (main.loop) {
                    time_ = 0;
                } else {
                    time_ = static_cast<float>(duration);
                    emitting_ = false;
                }
            }
        }
    }

    // Comes last because the stop action may disable or destroy the object.
    if (!emitting_ && particles_.empty()) Finish();
}

// Advances by t in one step and leaves the system paused there, so Update does not move it on.
// Without restart, repeated calls add up, since PlayOne resumes the paused state.
void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForTree(withChildren, [t, restart](ParticleSystem& s) {
        if (restart) {
            s.particles_.clear();
            s.state_ = State::Stopped;
        }
        s.PlayOne();
        s.Step(t);
        // A system that ended within the step stays Stopped.
        if (s.state_ != State::Stopped) {
            s.beforePause_ = s.state_;
            s.state_ = State::Paused;
        }
    });
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) PlayOne();
}

// Drops everything at once without running the stop action; enabling starts afresh only with
// playOnAwake.
void ParticleSystem::OnDisable() {
    particles_.clear();
    emitting_ = false;
    state_ = State::Stopped;
}

void ParticleSystem::Update() { Step(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine

using engine::ParticleBurst;
using engine::ParticleEmissionModule;
using engine::ParticleMainModule;
using engine::ParticleSystem;

ENGINE_ENUM(engine::ParticleSystemStopBehavior, "engine.ParticleSystemStopBehavior",
            {{0, "StopEmittingAndClear"}, {1, "StopEmitting"}});
ENGINE_ENUM(engine::ParticleSystemStopAction, "engine.ParticleSystemStopAction",
            {{0, "None"}, {1, "Disable"}, {2, "Destroy"}, {3, "Callback"}});
ENGINE_ENUM(engine::ParticleSystemSimulationSpace, "engine.ParticleSystemSimulationSpace",
            {{0, "Local"}, {1, "World"}});
ENGINE_TYPE(engine::ParticleBurst, "engine.ParticleBurst") {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}
ENGINE_TYPE(engine::ParticleMainModule, "engine.ParticleMainModule") {
    type.Field("duration", &ParticleMainModule::duration)
        .Field("loop", &ParticleMainModule::loop)
        .Field("startDelay", &ParticleMainModule::startDelay)
        .Field("startLifetime", &ParticleMainModule::startLifetime)
        .Field("startSpeed", &ParticleMainModule::startSpeed)
        .Field("startSize", &ParticleMainModule::startSize)
        .Field("startColor", &ParticleMainModule::startColor)
        .Field("simulationSpeed", &ParticleMainModule::simulationSpeed)
        .Field("useUnscaledTime", &ParticleMainModule::useUnscaledTime)
        .Field("playOnAwake", &ParticleMainModule::playOnAwake)
        .Field("maxParticles", &ParticleMainModule::maxParticles)
        .Field("stopAction", &ParticleMainModule::stopAction)
        .Field("simulationSpace", &ParticleMainModule::simulationSpace);
}
ENGINE_TYPE(engine::ParticleEmissionModule, "engine.ParticleEmissionModule") {
    type.Field("enabled", &ParticleEmissionModule::enabled)
        .Field("rateOverTime", &ParticleEmissionModule::rateOverTime)
        .Field("bursts", &ParticleEmissionModule::bursts);
}
namespace {
// A scene file tunes a system's modules in place, as it does every other component's fields.
[[maybe_unused]] const bool kParticleModulesReadable = [] {
    engine::ValueConverters::RegisterRecord<engine::ParticleBurst>();
    engine::ValueConverters::RegisterRecord<engine::ParticleMainModule>();
    engine::ValueConverters::RegisterRecord<engine::ParticleEmissionModule>();
    return true;
}();
}  // namespace

// Exposes the settings alone, the same two members the copy constructor takes over.
ENGINE_TYPE(engine::ParticleSystem, "engine.ParticleSystem") {
    type.Base<engine::Behaviour>().Field("main", &ParticleSystem::main).Field("emission", &ParticleSystem::emission);
}
