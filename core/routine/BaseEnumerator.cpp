/*
 * Gives routines their shared start, stop and chaining behaviour. Starting and unregistering go
 * through the single CoroutineExecutor, while the Then methods wrap this routine and the next step
 * in a new SerialEnumerator and return that. Callers must therefore start or extend the returned
 * object, as the current one is not changed.
 */
#include "core/routine/BaseEnumerator.h"

#include "core/routine/ActionEnumerator.h"
#include "core/routine/CoroutineExecutor.h"
#include "core/routine/DefferCalcEnumerator.h"
#include "core/routine/ParallelEnumerator.h"
#include "core/routine/SerialEnumerator.h"
#include "core/routine/SingleEnumerator.h"
#include "core/routine/WaitFrameEnumerator.h"
#include "core/routine/WaitTimeEnumerator.h"

#include <stdexcept>

namespace Molvek::CoroutineV2Core {

void BaseEnumerator::Reset() { throw std::logic_error("The method or operation is not implemented."); }

// The object must already be owned by a shared_ptr, so this cannot be used in a constructor:
// shared_from_this would throw. The result shares that ownership.
std::shared_ptr<IEnumeratorV2> BaseEnumerator::Self() {
    return std::static_pointer_cast<IEnumeratorV2>(std::static_pointer_cast<BaseEnumerator>(shared_from_this()));
}

engine::CoroutineHandle BaseEnumerator::Start(const void* target) {
    return CoroutineExecutor::instance()->StartCoroutineAdv(target, Self());
}

void BaseEnumerator::Unregister() { CoroutineExecutor::instance()->StopCoroutineAdv(this, false); }

// The flag is set first, so the routine already counts as stopped while the executor removes it.
void BaseEnumerator::Fail() {
    _stopped = true;
    Unregister();
}

void BaseEnumerator::UnregisterAndStop() { CoroutineExecutor::instance()->StopCoroutineAdv(this, true); }

std::shared_ptr<IEnumeratorV2> BaseEnumerator::ThenStep(std::shared_ptr<engine::IEnumerator> step) {
    return std::make_shared<SerialEnumerator>(RoutineList{Self(), std::move(step)});
}

std::shared_ptr<IEnumeratorV2> BaseEnumerator::Then(std::shared_ptr<engine::IEnumerator> routine) {
    // With nothing to add, the chain is returned as it is, with no extra wrapper.
    if (!routine) return Self();
    return ThenStep(std::move(routine));
}

std::shared_ptr<IEnumeratorV2> BaseEnumerator::Then(engine::Coroutine routine) {
    return Then(ToRoutine(std::move(routine)));
}

std::shared_ptr<IEnumeratorV2> BaseEnumerator::Then(RoutineFactory factory) {
    if (!factory) return Self();
    return ThenStep(std::make_shared<DefferCalcEnumerator>(std::move(factory)));
}

// The deadline is fixed when the step is built here, so delay counts from this call, not from the
// end of the earlier steps.
std::shared_ptr<IEnumeratorV2> BaseEnumerator::ThenAction(std::function<void()> action, float delay) {
    if (!action) return Self();
    return ThenStep(std::make_shared<ActionEnumerator>(std::move(action), delay));
}

std::shared_ptr<IEnumeratorV2> BaseEnumerator::ThenWaitTime(float time) {
    if (time <= 0) return Self();
    return ThenStep(std::make_shared<WaitTimeEnumerator>(time));
}

std::shared_ptr<IEnumeratorV2> BaseEnumerator::ThenWaitFrame(int32_t frame) {
    if (frame <= 0) return Self();
    return ThenStep(std::make_shared<WaitFrameEnumerator>(frame));
}

std::shared_ptr<IEnumeratorV2> BaseEnumerator::ThenParallel(RoutineList routines) {
    // A single routine needs no parallel wrapper, and going through Then also skips a null one. An
    // empty list still adds a step.
    if (routines.size() == 1) return Then(routines.front());
    return ThenStep(std::make_shared<ParallelEnumerator>(routines));
}

std::shared_ptr<IEnumeratorV2> BaseEnumerator::ThenParallel(RoutineFactoryList factories) {
    // Each turns the factories into routines, so a list of one takes the same short cut.
    return ThenParallel(DefferCalcEnumerator::Each(factories));
}

std::shared_ptr<IEnumeratorV2> BaseEnumerator::ThenSerial(RoutineList routines) {
    // Same short cut as in ThenParallel; longer lists become one nested serial step.
    if (routines.size() == 1) return Then(routines.front());
    return ThenStep(std::make_shared<SerialEnumerator>(routines));
}

std::shared_ptr<IEnumeratorV2> BaseEnumerator::ThenSerial(RoutineFactoryList factories) {
    return ThenSerial(DefferCalcEnumerator::Each(factories));
}

}  // namespace Molvek::CoroutineV2Core
