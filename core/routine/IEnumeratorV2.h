#pragma once

#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// A function without arguments that makes a plain step routine.
using RoutineFactory = std::function<std::shared_ptr<engine::IEnumerator>()>;
using RoutineList = std::vector<std::shared_ptr<engine::IEnumerator>>;
using RoutineFactoryList = std::vector<RoutineFactory>;

// A step routine that can be paused, stopped, tested for its end and chained with further steps.
// Handles are shared objects (std::make_shared); the owner given to Start is any object, compared by
// identity.
class IEnumeratorV2 : public engine::IEnumerator {
public:
    virtual bool isDone() const = 0;
    virtual bool pause() const = 0;
    virtual void SetPause(bool value) = 0;
    virtual void Stop(bool force) = 0;
    // The host handle, or an empty one when the first step already ended the routine.
    virtual engine::CoroutineHandle Start(const void* target) = 0;

    // Each returns a new handle (or this one when there is nothing to add); start the returned one.
    virtual std::shared_ptr<IEnumeratorV2> Then(std::shared_ptr<engine::IEnumerator> routine) = 0;
    virtual std::shared_ptr<IEnumeratorV2> Then(engine::Coroutine routine) = 0;
    virtual std::shared_ptr<IEnumeratorV2> Then(RoutineFactory factory) = 0;
    virtual std::shared_ptr<IEnumeratorV2> ThenAction(std::function<void()> action, float delay) = 0;
    virtual std::shared_ptr<IEnumeratorV2> ThenWaitTime(float time) = 0;
    virtual std::shared_ptr<IEnumeratorV2> ThenWaitFrame(int32_t frame) = 0;
    virtual std::shared_ptr<IEnumeratorV2> ThenParallel(RoutineList routines) = 0;
    virtual std::shared_ptr<IEnumeratorV2> ThenParallel(RoutineFactoryList factories) = 0;
    virtual std::shared_ptr<IEnumeratorV2> ThenSerial(RoutineList routines) = 0;
    virtual std::shared_ptr<IEnumeratorV2> ThenSerial(RoutineFactoryList factories) = 0;
};

namespace Molvek::CoroutineV2Core {

// A C++ routine as a plain step routine object.
inline std::shared_ptr<engine::IEnumerator> ToRoutine(engine::Coroutine routine) {
    if (!routine.IsValid()) return nullptr;
    return std::make_shared<engine::Coroutine>(std::move(routine));
}

// The current value "none": the next step comes in the next frame.
inline const engine::YieldInstruction& NoWait() {
    static const engine::YieldInstruction none;
    return none;
}

}  // namespace Molvek::CoroutineV2Core
