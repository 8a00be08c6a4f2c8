/*
 * Counts down one per unpaused step: a count of 2 waits for two steps and ends at the third.
 */
#include "core/routine/WaitFrameEnumerator.h"

namespace Molvek::CoroutineV2Core {

bool WaitFrameEnumerator::MoveNext() {
    if (!_stopped) {
        if (_paused) return true;
        if (_frame > 0) {
            --_frame;
            return true;
        }
    }
    _stopped = true;
    Unregister();
    return false;
}

void WaitFrameEnumerator::Stop(bool) { _stopped = true; }

}  // namespace Molvek::CoroutineV2Core
