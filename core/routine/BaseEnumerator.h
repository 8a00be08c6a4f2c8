#pragma once

#include "core/routine/IEnumeratorV2.h"

#include <memory>

namespace Molvek::CoroutineV2Core {

// The shared part of every handle kind: the pause and stop flags, starting on the executor, and
// chaining (each chained step makes a serial group of this handle and the new step).
class BaseEnumerator : public IEnumeratorV2, public std::enable_shared_from_this<BaseEnumerator> {
public:
    bool isDone() const override { return _stopped; }
    bool pause() const override { return _paused; }
    void SetPause(bool value) override { _paused = value; }
    const engine::YieldInstruction& Current() const override { return NoWait(); }
    // Handles cannot be restarted.
    void Reset() override;
    engine::CoroutineHandle Start(const void* target) override;

    std::shared_ptr<IEnumeratorV2> Then(std::shared_ptr<engine::IEnumerator> routine) final;
    std::shared_ptr<IEnumeratorV2> Then(engine::Coroutine routine) final;
    std::shared_ptr<IEnumeratorV2> Then(RoutineFactory factory) final;
    std::shared_ptr<IEnumeratorV2> ThenAction(std::function<void()> action, float delay) final;
    std::shared_ptr<IEnumeratorV2> ThenWaitTime(float time) final;
    std::shared_ptr<IEnumeratorV2> ThenWaitFrame(int32_t frame) final;
    std::shared_ptr<IEnumeratorV2> ThenParallel(RoutineList routines) final;
    std::shared_ptr<IEnumeratorV2> ThenParallel(RoutineFactoryList factories) final;
    std::shared_ptr<IEnumeratorV2> ThenSerial(RoutineList routines) final;
    std::shared_ptr<IEnumeratorV2> ThenSerial(RoutineFactoryList factories) final;

protected:
    BaseEnumerator() = default;
    std::shared_ptr<IEnumeratorV2> Self();
    // Leaves the executor's registry (a no-op for a handle that was never registered).
    void Unregister();
    // Unregisters and asks the host to drop this routine at once.
    void UnregisterAndStop();
    // A step that threw ends the handle (the host logs the error and drops the routine).
    void Fail();

    bool _paused = false;
    bool _stopped = false;

private:
    std::shared_ptr<IEnumeratorV2> ThenStep(std::shared_ptr<engine::IEnumerator> step);
};

}  // namespace Molvek::CoroutineV2Core
