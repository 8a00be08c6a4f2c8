/*
 * Drives the started timers and keeps the server clock on one shared component. Instance creates
 * and records that component, and AddTimer parks a timer in _delays. Each Pass moves the timers
 * whose delay has run out to _timers, updates the running ones and then drops the stopped ones.
 * _running holds the same timers as a set, so that AddTimer can refuse one it already has. Once
 * quitting is set, Instance returns state.quit, so late callers still get a usable pointer.
 */
#include "core/timer/TimerExecutor.h"

#include "core/timer/ApplicationQuitExecutor.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"

#include <chrono>

ENGINE_TYPE(Molvek::Timer::Core::TimerExecutor, "Molvek.Timer.Core.TimerExecutor") { type.Base<engine::Behaviour>(); }

namespace Molvek::Timer::Core {

namespace {

constexpr const char* kFullName = "Molvek.Timer.Core.TimerExecutor";

struct ExecutorState {
    engine::Ref<TimerExecutor> executor;
    bool quitting = false;
    ApplicationQuitExecutor quit;
};

ExecutorState& State() {
    static auto* state = new ExecutorState();
    return *state;
}

// An engine reset (tests) forgets the executor and the quit state with the objects.
[[maybe_unused]] const bool kResetsWithEngine = [] {
    engine::Engine::AddModule({"TimerExecutor", engine::FramePhase::Input, nullptr, [] {
                                   State().executor = nullptr;
                                   State().quitting = false;
                               }});
    return true;
}();

double DeviceUtcSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

ITimerExecutor* TimerExecutor::Instance() {
    ExecutorState& state = State();
    if (state.quitting) return &state.quit;
    if (TimerExecutor* live = state.executor.Get()) return live;
    engine::GameObject* holder = engine::GameObject::Create(kFullName);
    holder->SetHideFlags(engine::HideFlags::HideAndDontSave);
    engine::Object::DontDestroyOnLoad(holder);
    auto* executor = holder->AddComponent<TimerExecutor>();
    state.executor = executor;
    // The device clock is the first setting, so a later server time counts as a correction against
    // it and reaches the timers.
    executor->SetServerTime(DeviceUtcSeconds());
    return executor;
}

void TimerExecutor::Awake() {
    const ExecutorState& state = State();
    // An empty reference is no duplicate: Instance records the component only after AddComponent
    // has returned.
    if (state.quitting || (state.executor && state.executor.Get() != this)) engine::Object::Destroy(gameObject());
}

void TimerExecutor::OnApplicationQuit() {
    ExecutorState& state = State();
    if (state.executor.Get() != this) return;
    // Set before the object is destroyed, so that a call to Instance during the destruction does
    // not create a new executor.
    state.quitting = true;
    state.executor = nullptr;
    engine::Object::DestroyImmediate(gameObject());
}

void TimerExecutor::Update() { Pass(engine::Time::unscaledDeltaTime()); }

void TimerExecutor::Pass(float dt) {
    if (_serverTime) {
        // The clock takes only the frame time, because SetServerTime has already moved it. Going
        // from 1000 to 1005 leaves a diff of 5; after a frame of 0.02 the clock reads 1005.02 and
        // the timers receive 5.02. A clock set back can make dt negative, which lengthens the
        // delays.
        _serverTime->ticks += dt;
        if (_serverTime->diff != 0) {
            dt += _serverTime->diff;
            _serverTime->diff = 0;
        }
    }

    if (!_delays.Empty()) {
        // The keys are copied because StartTimer runs callbacks that may add timers to _delays;
        // those wait for the next pass.
        std::vector<const ITimerUpdate*> keys;
        keys.reserve(_delays.size());
        for (const auto& [key, pending] : _delays) keys.push_back(key);
        for (const ITimerUpdate* key : keys) {
            Pending* pending = _delays.Find(key);
            if (!pending) continue;
            pending->delay -= dt;
            if (pending->delay > 0) continue;
            // Moved out before the entry goes, since the entry may hold the last reference to the
            // timer.
            std::shared_ptr<ITimerUpdate> timer = std::move(pending->timer);
            _delays.Remove(key);
            if (timer->isStopped()) continue;
            _timers.push_back(timer);
            _running.insert(timer.get());
            timer->StartTimer();
        }
    }

    // Counted after the delays, so a timer started above also receives this pass's whole dt.
    const size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<ITimerUpdate> timer = _timers[i];
        if (!timer->isStopped()) timer->UpdateTimer(dt);
    }

    std::erase_if(_timers, [this](const std::shared_ptr<ITimerUpdate>& timer) {
        if (!timer->isStopped()) return false;
        // The raw pointer has to leave with the timer, or a new timer at the same address would be
        // refused.
        _running.erase(timer.get());
        return true;
    });
}

void TimerExecutor::AddTimer(const std::shared_ptr<ITimerUpdate>& timer, float startDelay) {
    // Timers are told apart by address; adding one that is waiting or running leaves its first
    // delay in force.
    if (!timer || _delays.ContainsKey(timer.get()) || _running.count(timer.get())) return;
    _delays.Set(timer.get(), Pending{timer, startDelay});
}

void TimerExecutor::SetServerTime(double sec) {
    if (!_serverTime) {
        _serverTime = ServerTime{sec, 0};
        return;
    }
    _serverTime->diff = static_cast<float>(sec - _serverTime->ticks);
    _serverTime->ticks = sec;
}

double TimerExecutor::Diff(double serverTime) const { return serverTime - (_serverTime ? _serverTime->ticks : 0); }

double TimerExecutor::Add(double sec) const { return (_serverTime ? _serverTime->ticks : 0) + sec; }

}  // namespace Molvek::Timer::Core
