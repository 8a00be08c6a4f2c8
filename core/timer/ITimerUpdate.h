#pragma once

#include "core/timer/ITimerCircle.h"

namespace Molvek::Timer::Core {

// What the executor drives: the start once the delay has run out, then one update a frame.
class ITimerUpdate : public ITimerCircle {
public:
    virtual void StartTimer() = 0;
    virtual void UpdateTimer(float ticks) = 0;
};

}  // namespace Molvek::Timer::Core
