/*
 * Runs a coroutine that waits a random time and then raises an event, over and over. Nothing in
 * the loop ends it; it lives as long as its coroutine.
 */
#include "ui/widgets/RandomAutoClick.h"

#include "core/Waiter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"

ENGINE_TYPE(RandomAutoClick, "RandomAutoClick") {
    type.Base<engine::Behaviour>()
        .Field("minRandomDelay", &RandomAutoClick::minRandomDelay)
        .Field("maxRandomDeley", &RandomAutoClick::maxRandomDeley)
        .Method("StartDoEvent", &RandomAutoClick::StartDoEvent);
}

void RandomAutoClick::StartDoEvent() { StartCoroutine(DoEvent()); }

engine::Coroutine RandomAutoClick::DoEvent() {
    for (;;) {
        // The limits are read anew each round, so a changed delay applies from the next wait.
        co_yield Waiter::WaitForSeconds(engine::Random::Global().Range(minRandomDelay, maxRandomDeley));
        requestEvent.Invoke();
    }
}
