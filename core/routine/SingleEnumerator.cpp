/*
 * Wraps one routine, passing its steps and waits to the host and ending the handle when the
 * routine ends or throws. Pause and stop reach two places: the wrapped routine, if it is itself a
 * handle, and the registered routine it is currently waiting on. Without force, Stop leaves the
 * registry entry for the next step to remove.
 */
#include "core/routine/SingleEnumerator.h"

#include "core/routine/CoroutineExecutor.h"
#include "engine/runtime/ScopeExit.h"

namespace Molvek::CoroutineV2Core {

SingleEnumerator::SingleEnumerator(std::shared_ptr<engine::IEnumerator> routine) : _routine(std::move(routine)) {
    if (!_routine) _stopped = true;
}

bool SingleEnumerator::MoveNext() {
    {
        engine::ScopeFail failed([this] { Fail(); });
        // The stop test comes first, so a null routine, marked stopped by the constructor, is
        // never stepped.
        if (!_stopped && (_paused || _routine->MoveNext())) return true;
    }
    _stopped = true;
    Unregister();
    return false;
}

const engine::YieldInstruction& SingleEnumerator::Current() const {
    if (_paused || _stopped) return NoWait();
    return _routine->Current();
}

void SingleEnumerator::SetPause(bool value) {
    _paused = value;
    if (_stopped) return;
    if (auto handle = std::dynamic_pointer_cast<IEnumeratorV2>(_routine)) handle->SetPause(value);
    const engine::YieldInstruction& current = _routine->Current();
    if (current.kind() == engine::YieldInstruction::Kind::Routine)
        CoroutineExecutor::instance()->PauseCoroutineAdv(current.routine(), value);
}

void SingleEnumerator::Stop(bool force) {
    if (_stopped) return;
    auto keep = Self();
    // Set before the nested stops, so a call that comes back here returns at once.
    _stopped = true;
    if (auto handle = std::dynamic_pointer_cast<IEnumeratorV2>(_routine)) handle->Stop(force);
    const engine::YieldInstruction& current = _routine->Current();
    if (current.kind() == engine::YieldInstruction::Kind::Routine)
        CoroutineExecutor::instance()->StopCoroutineAdv(current.routine(), force);
    if (force) UnregisterAndStop();
}

}  // namespace Molvek::CoroutineV2Core
