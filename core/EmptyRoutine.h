#pragma once

#include "engine/reflect/Any.h"

// A routine that is finished from the start.
class EmptyRoutine {
public:
    bool pause = false;

    const engine::Any& Current() const { return current_; }
    bool MoveNext() { return false; }
    void Reset() {}
    bool isDone() const { return true; }
    void Stop(bool /*force*/) {}

private:
    engine::Any current_;
};
