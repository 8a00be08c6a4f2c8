/*
 * Runs a callback after a real-time delay unless it has been cancelled or its owner is gone, by
 * comparing a generation number taken at scheduling with the current one.
 */
#include "bingo/common/client/StateDelayedCall.h"

#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"

namespace Korvane::Bingo::Client {

namespace {
engine::Coroutine CallAfter(float seconds, std::weak_ptr<uint64_t> generation, uint64_t expected,
                            std::function<void()> call) {
    co_yield engine::WaitForSecondsRealtime(seconds);
    // The weak pointer fails to lock once the owning StateDelayedCall is destroyed, so the
    // callback cannot reach a dead state. A call scheduled at generation 0 is also skipped after
    // one Cancel, since 1 no longer equals 0.
    const auto current = generation.lock();
    if (current && *current == expected) call();
}
}  // namespace

void StateDelayedCall::Schedule(engine::Behaviour* host, float realSeconds, std::function<void()> call) {
    // Without a host active in the hierarchy the call is dropped, not postponed.
    if (!host || !host->gameObject()->activeInHierarchy()) return;
    host->StartCoroutine(CallAfter(realSeconds, generation_, *generation_, std::move(call)));
}

}  // namespace Korvane::Bingo::Client
