#pragma once

#include "core/timer/ITimer.h"

namespace Molvek::Timer::Core {

// A timer with a repeating sub-period (a circle) inside its total length.
class ITimerCircle : public ITimer {
public:
    virtual std::shared_ptr<ITimer> Circle(float sec) = 0;
};

}  // namespace Molvek::Timer::Core
