/*
 * Steps the current child inside the group's own step and exposes that child's wait as its own.
 * Two frame waits of 1 take three steps: the second step ends the first child and begins the
 * second, and the third ends the group.
 */
#include "core/routine/SerialEnumerator.h"

#include "engine/runtime/ScopeExit.h"

namespace Molvek::CoroutineV2Core {

bool SerialEnumerator::MoveNext() {
    if (!_stopped) {
        if (_paused) return true;
        while (_runningIndex < _routines.size()) {
            auto child = _routines[_runningIndex];
            {
                // If the child throws, the group is ended as the exception leaves.
                engine::ScopeFail failed([this] { Fail(); });
                if (child->MoveNext()) return true;
            }
            if (_stopped) break;  // the child's step stopped the group
            ++_runningIndex;
        }
    }
    _stopped = true;
    Unregister();
    return false;
}

const engine::YieldInstruction& SerialEnumerator::Current() const {
    if (_paused || _stopped || _runningIndex >= _routines.size()) return NoWait();
    return _routines[_runningIndex]->Current();
}

void SerialEnumerator::SetPause(bool value) {
    _paused = value;
    // Later children need no flag, since a paused group steps none.
    if (!_stopped && _runningIndex < _routines.size()) _routines[_runningIndex]->SetPause(value);
}

void SerialEnumerator::Stop(bool force) {
    if (_stopped) return;
    auto keep = Self();
    _stopped = true;
    if (_runningIndex < _routines.size()) _routines[_runningIndex]->Stop(force);
    if (force) UnregisterAndStop();
}

}  // namespace Molvek::CoroutineV2Core
