/*
 * Gives lobby code one access point for delayed callbacks: Awake claims the shared reference,
 * Update steps the pool, and the static timer calls go through that reference. Pausing changes the
 * engine's time scale and not the pool, so timers that ignore the time scale still count by the
 * unscaled delta.
 */
#include "ui/core/TimeManager.h"

#include "core/DebugEx.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <stdexcept>

namespace Pellarine::Lobby::Times {

ENGINE_TYPE(TimeManager, "Pellarine.Lobby.Times.TimeManager") { type.Base<engine::Behaviour>(); }

namespace {

engine::Ref<TimeManager>& TheInstance() {
    static engine::Ref<TimeManager> instance;
    return instance;
}

}  // namespace

TimeManager* TimeManager::Instance() { return TheInstance().Get(); }

void TimeManager::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    // The first instance stays: a later one destroys its own game object and leaves the shared
    // reference alone.
    if (TimeManager* existing = Instance(); existing && existing != this) {
        DebugEx::LogError("Can't have two ", name());
        engine::Object::DestroyImmediate(gameObject());
        return;
    }
    TheInstance() = this;
}

void TimeManager::OnDestroy() {
    // A rejected duplicate also gets here when destroyed, and must not clear the first one's
    // registration.
    if (Instance() == this) TheInstance() = engine::Ref<TimeManager>();
}

TimerPool& TimeManager::TimesPool() {
    if (!_timesPool) _timesPool = std::make_unique<TimerPool>(100);
    return *_timesPool;
}

void TimeManager::Update() { TimesPool().Update(); }

int32_t TimeManager::WaitForSeconds(float delayTime, std::function<void()> cb, bool ignoreTimeScale) {
    TimeManager* instance = Instance();
    // Starting a timer needs an instance, while cancelling without one does nothing.
    if (!instance) throw std::logic_error("TimeManager: no instance in the scene");
    return instance->TimesPool().TimeStart(delayTime, std::move(cb), ignoreTimeScale);
}

void TimeManager::CancelTime(int32_t id) {
    if (TimeManager* instance = Instance()) instance->TimesPool().CancelTime(id);
}

void TimeManager::Pause() { engine::Time::SetTimeScale(0); }
void TimeManager::Resume() { engine::Time::SetTimeScale(1); }
bool TimeManager::IsPause() { return engine::Time::timeScale() == 0; }

}  // namespace Pellarine::Lobby::Times
