#pragma once

#include "core/timer/ITimerExecutor.h"
#include "core/timer/ServerTime.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/OrderedMap.h"

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Molvek::Timer::Core {

// The hidden, persistent component that advances every started timer once a frame by the
// unscaled frame time, and keeps the server clock. A clock correction goes to the timers (and
// pending delays) once, in the next frame.
class TimerExecutor : public engine::Behaviour, public ITimerExecutor {
public:
    TimerExecutor() = default;
    TimerExecutor(const TimerExecutor& other) : engine::Behaviour(other) {}

    // Made on first use, with the server clock set from the device clock; after the app has begun
    // to quit, an executor that does nothing.
    static ITimerExecutor* Instance();

    void AddTimer(const std::shared_ptr<ITimerUpdate>& timer, float startDelay) override;
    void SetServerTime(double sec) override;
    double Diff(double serverTime) const override;
    double Add(double sec) const override;

    // One pass over the timers, `dt` seconds of real time.
    void Pass(float dt);

    size_t runningCount() const { return _timers.size(); }
    size_t pendingCount() const { return _delays.size(); }
    const std::optional<ServerTime>& serverTime() const { return _serverTime; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    struct Pending {
        std::shared_ptr<ITimerUpdate> timer;
        float delay;
    };

    std::vector<std::shared_ptr<ITimerUpdate>> _timers;
    std::unordered_set<const ITimerUpdate*> _running;
    engine::OrderedMap<const ITimerUpdate*, Pending> _delays;
    std::optional<ServerTime> _serverTime;
};

}  // namespace Molvek::Timer::Core
