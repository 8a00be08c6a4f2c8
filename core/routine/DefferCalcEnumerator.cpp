/*
 * Delays making a routine until its first step, then forwards steps and current values to it.
 * Before that step the current value is no wait.
 */
#include "core/routine/DefferCalcEnumerator.h"

#include <stdexcept>

namespace Molvek::CoroutineV2Core {

RoutineList DefferCalcEnumerator::Each(const RoutineFactoryList& factories) {
    RoutineList routines;
    routines.reserve(factories.size());
    for (const RoutineFactory& factory : factories) routines.push_back(std::make_shared<DefferCalcEnumerator>(factory));
    return routines;
}

bool DefferCalcEnumerator::MoveNext() {
    if (!_fn) return false;
    if (!_routine) {
        _routine = _fn();
        if (!_routine) {
            // Clearing the factory makes later steps end at the first test instead of calling it
            // again.
            _fn = nullptr;
            return false;
        }
    }
    return _routine->MoveNext();
}

const engine::YieldInstruction& DefferCalcEnumerator::Current() const {
    return _routine ? _routine->Current() : NoWait();
}

void DefferCalcEnumerator::Reset() { throw std::logic_error("The method or operation is not implemented."); }

}  // namespace Molvek::CoroutineV2Core
