/*
 * Starts all children on the executor in the group's first unpaused step, then polls isDone on
 * each later step until none is left. Children advance as separate host routines, so pause and
 * stop must be passed to each of them.
 */
#include "core/routine/ParallelEnumerator.h"

#include "core/routine/CoroutineExecutor.h"

namespace Molvek::CoroutineV2Core {

bool ParallelEnumerator::MoveNext() {
    if (!_stopped) {
        if (_paused) return true;
        if (!_started) {
            _started = true;
            for (const auto& child : _routines) {
                CoroutineExecutor::instance()->StartCoroutineAdv(_target, child);
                if (_stopped) break;  // a child's first step stopped the group
            }
        }
        if (!_stopped)
            for (const auto& child : _routines)
                if (!child->isDone()) return true;
    }
    _stopped = true;
    Unregister();
    return false;
}

void ParallelEnumerator::SetPause(bool value) {
    _paused = value;
    if (_stopped) return;
    for (const auto& child : _routines) child->SetPause(value);
}

void ParallelEnumerator::Stop(bool force) {
    if (_stopped) return;
    // Unregistering can release the registry's reference, so this one keeps the group alive until
    // Stop returns.
    auto keep = Self();
    _stopped = true;
    const auto children = _routines;
    for (const auto& child : children) child->Stop(force);
    if (force) UnregisterAndStop();
}

}  // namespace Molvek::CoroutineV2Core
