/*
 * Turns routines, factories, actions and waits into handles, and forwards direct starts and stops
 * to the executor. Making a handle does not run it; its steps begin after Start. Factory lists are
 * first wrapped as deferred routines and then follow the same path as routine lists. The start and
 * stop calls fetch the executor through instance(), which creates it when there is none.
 */
#include "core/routine/CoroutineV2.h"

#include "core/routine/ActionEnumerator.h"
#include "core/routine/CoroutineExecutor.h"
#include "core/routine/DefferCalcEnumerator.h"
#include "core/routine/ParallelEnumerator.h"
#include "core/routine/SerialEnumerator.h"
#include "core/routine/SingleEnumerator.h"
#include "core/routine/WaitFrameEnumerator.h"
#include "core/routine/WaitTimeEnumerator.h"

using namespace Molvek::CoroutineV2Core;

namespace {

// A list of 1 gives a SingleEnumerator over that routine, and a list of 3 a Group with three
// children. An empty list also reaches Group, whose constructor marks it as ended.
template <class Group>
std::shared_ptr<IEnumeratorV2> Grouped(const RoutineList& routines) {
    if (routines.size() == 1) return CoroutineV2::Single(routines.front());
    return std::make_shared<Group>(routines);
}

}  // namespace

std::shared_ptr<IEnumeratorV2> CoroutineV2::Single(std::shared_ptr<engine::IEnumerator> routine) {
    return std::make_shared<SingleEnumerator>(std::move(routine));
}

// An invalid coroutine becomes a null routine, which gives a handle that has already ended.
std::shared_ptr<IEnumeratorV2> CoroutineV2::Single(engine::Coroutine routine) {
    return Single(ToRoutine(std::move(routine)));
}

std::shared_ptr<IEnumeratorV2> CoroutineV2::Action(std::function<void()> action, float delay) {
    return std::make_shared<ActionEnumerator>(std::move(action), delay);
}

std::shared_ptr<IEnumeratorV2> CoroutineV2::WaitTime(float time) { return std::make_shared<WaitTimeEnumerator>(time); }

std::shared_ptr<IEnumeratorV2> CoroutineV2::WaitFrame(int32_t frame) {
    return std::make_shared<WaitFrameEnumerator>(frame);
}

std::shared_ptr<IEnumeratorV2> CoroutineV2::Parallel(const RoutineList& routines) {
    return Grouped<ParallelEnumerator>(routines);
}

std::shared_ptr<IEnumeratorV2> CoroutineV2::Parallel(const RoutineFactoryList& factories) {
    return Grouped<ParallelEnumerator>(DefferCalcEnumerator::Each(factories));
}

std::shared_ptr<IEnumeratorV2> CoroutineV2::Serial(const RoutineList& routines) {
    return Grouped<SerialEnumerator>(routines);
}

// A factory runs when its turn comes, so the second one can use what the first routine left
// behind.
std::shared_ptr<IEnumeratorV2> CoroutineV2::Serial(const RoutineFactoryList& factories) {
    return Grouped<SerialEnumerator>(DefferCalcEnumerator::Each(factories));
}

// With no owner recorded, StopCoroutinesBy does not reach this routine, but StopAllCoroutines
// does.
engine::CoroutineHandle CoroutineV2::StartCoroutine(std::shared_ptr<engine::IEnumerator> routine) {
    return CoroutineExecutor::instance()->StartCoroutine(std::move(routine));
}

engine::CoroutineHandle CoroutineV2::StartCoroutine(engine::Coroutine routine) {
    return CoroutineExecutor::instance()->StartCoroutine(std::move(routine));
}

void CoroutineV2::StopCoroutine(const engine::IEnumerator* routine) {
    CoroutineExecutor::instance()->StopCoroutine(routine);
}

// A null target stops nothing.
void CoroutineV2::StopCoroutinesBy(const void* target, bool force) {
    CoroutineExecutor::instance()->StopCoroutinesAdv(target, force);
}

void CoroutineV2::StopAllCoroutines() { CoroutineExecutor::instance()->StopAll(); }
