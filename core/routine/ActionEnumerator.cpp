/*
 * Runs its action at most once, on the first MoveNext that finds it neither paused nor stopped and
 * its deadline reached, then unregisters itself.
 */
#include "core/routine/ActionEnumerator.h"

#include "engine/loop/Time.h"
#include "engine/runtime/ScopeExit.h"

namespace Molvek::CoroutineV2Core {

ActionEnumerator::ActionEnumerator(std::function<void()> action, float time)
    : _action(std::move(action)), _executeTime(engine::Time::realtimeSinceStartup() + time) {
    if (!_action) _stopped = true;
}

bool ActionEnumerator::MoveNext() {
    if (!_stopped) {
        if (_paused) return true;
        if (_executeTime > engine::Time::realtimeSinceStartup()) return true;
        {
            // If the action throws, this marks the routine stopped and unregisters it while the
            // exception travels on.
            engine::ScopeFail failed([this] { Fail(); });
            _action();
        }
    }
    _stopped = true;
    Unregister();
    return false;
}

void ActionEnumerator::Stop(bool force) {
    if (_stopped) return;
    // Keeps this object alive should unregistering drop the last other reference.
    auto keep = Self();
    _stopped = true;
    if (force) UnregisterAndStop();
}

}  // namespace Molvek::CoroutineV2Core
