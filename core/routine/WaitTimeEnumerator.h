#pragma once

#include "core/routine/BaseEnumerator.h"
#include "core/timer/ITimer.h"

#include <memory>

namespace Molvek::CoroutineV2Core {

// Waits on a count-up timer (unscaled time with server-clock corrections). Its end, pause and
// stop are the timer's.
class WaitTimeEnumerator final : public BaseEnumerator {
public:
    explicit WaitTimeEnumerator(float time);

    bool isDone() const override;
    bool pause() const override;
    void SetPause(bool value) override;
    void Stop(bool force) override;
    bool MoveNext() override;

private:
    std::shared_ptr<Molvek::Timer::Core::ITimer> _timer;
};

}  // namespace Molvek::CoroutineV2Core
