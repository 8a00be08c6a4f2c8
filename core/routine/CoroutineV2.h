#pragma once

#include "core/routine/IEnumeratorV2.h"

#include <cstdint>
#include <functional>
#include <memory>

// Makes handles (not started) and stops routines on the executor.
class CoroutineV2 {
public:
    static std::shared_ptr<IEnumeratorV2> Single(std::shared_ptr<engine::IEnumerator> routine);
    static std::shared_ptr<IEnumeratorV2> Single(engine::Coroutine routine);
    // Due at real time now + delay.
    static std::shared_ptr<IEnumeratorV2> Action(std::function<void()> action, float delay);
    static std::shared_ptr<IEnumeratorV2> WaitTime(float time);
    static std::shared_ptr<IEnumeratorV2> WaitFrame(int32_t frame);
    // One routine gives a single handle over it; more (or none) a group.
    static std::shared_ptr<IEnumeratorV2> Parallel(const RoutineList& routines);
    static std::shared_ptr<IEnumeratorV2> Parallel(const RoutineFactoryList& factories);
    static std::shared_ptr<IEnumeratorV2> Serial(const RoutineList& routines);
    static std::shared_ptr<IEnumeratorV2> Serial(const RoutineFactoryList& factories);

    // Runs a plain routine on the executor with no registry entry and no owner.
    static engine::CoroutineHandle StartCoroutine(std::shared_ptr<engine::IEnumerator> routine);
    static engine::CoroutineHandle StartCoroutine(engine::Coroutine routine);
    static void StopCoroutine(const engine::IEnumerator* routine);
    static void StopCoroutinesBy(const void* target, bool force);
    static void StopAllCoroutines();
};
