#include "core/routine/WaitTimeEnumerator.h"

#include "core/timer/TimerEx.h"

namespace Molvek::CoroutineV2Core {

// A wait of zero or less ends at its first step (a timer of that length would never end).
WaitTimeEnumerator::WaitTimeEnumerator(float time) {
    if (time > 0)
        _timer = TimerEx::Count(time);
    else
        _stopped = true;
}

bool WaitTimeEnumerator::isDone() const { return !_timer || _timer->isStopped(); }

bool WaitTimeEnumerator::pause() const { return _timer ? _timer->pause() : _paused; }

void WaitTimeEnumerator::SetPause(bool value) {
    if (_timer)
        _timer->SetPause(value);
    else
        _paused = value;
}

bool WaitTimeEnumerator::MoveNext() {
    if (_timer) {
        if (!_timer->isStarted()) _timer->Start(0);
        if (!_timer->isStopped()) return true;
    }
    _stopped = true;
    Unregister();
    return false;
}

void WaitTimeEnumerator::Stop(bool) {
    if (_timer) _timer->Remove();
    _stopped = true;
}

}  // namespace Molvek::CoroutineV2Core
