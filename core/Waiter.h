#pragma once

#include "engine/loop/Coroutine.h"

#include <unordered_map>

// Shared wait objects, so that routines that wait often yield one object per duration instead of
// making a new one for every wait. The pool keeps every duration asked for, for the whole run.
class Waiter {
public:
    Waiter() = default;

    static const engine::WaitForEndOfFrame endOffFrame;
    static const engine::WaitForFixedUpdate fixedUpdate;

    // The same object for the same number of seconds (the exact value).
    static const engine::WaitForSeconds& WaitForSeconds(float seconds);
    static size_t poolSize();

private:
    static std::unordered_map<float, engine::WaitForSeconds>& timerPool();
};
