#pragma once

#include "engine/object/Behaviour.h"
#include "ui/core/TimerPool.h"

#include <functional>
#include <memory>

namespace Pellarine::Lobby::Times {

// The lobby's delayed callbacks: a scene component that survives scene loads and advances its
// timer pool once a frame.
class TimeManager : public engine::Behaviour {
public:
    static TimeManager* Instance();
    static int32_t WaitForSeconds(float delayTime, std::function<void()> cb, bool ignoreTimeScale = false);
    static void CancelTime(int32_t id);
    static void Pause();
    static void Resume();
    static bool IsPause();

    TimerPool& TimesPool();

    TimeManager() = default;
    TimeManager(const TimeManager& other) : Behaviour(other) {}

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<TimerPool> _timesPool;
};

}  // namespace Pellarine::Lobby::Times
