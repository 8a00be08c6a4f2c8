/*
 * Builds the child list that group handles share. A group keeps its owner as well, so that it can
 * start children under it.
 */
#include "core/routine/ComplexEnumerator.h"

#include "core/routine/SingleEnumerator.h"

namespace Molvek::CoroutineV2Core {

ComplexEnumerator::ComplexEnumerator(const RoutineList& routines) {
    if (routines.empty()) {
        _stopped = true;
        return;
    }
    _routines.reserve(routines.size());
    for (const auto& routine : routines) {
        if (auto handle = std::dynamic_pointer_cast<IEnumeratorV2>(routine))
            _routines.push_back(std::move(handle));
        else
            _routines.push_back(std::make_shared<SingleEnumerator>(routine));
    }
}

engine::CoroutineHandle ComplexEnumerator::Start(const void* target) {
    // Set before the base start, because the group's first step may already run inside that call.
    _target = target;
    return BaseEnumerator::Start(target);
}

}  // namespace Molvek::CoroutineV2Core
