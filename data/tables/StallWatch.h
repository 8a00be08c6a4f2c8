#pragma once

#include "engine/loop/Time.h"

// Watches a transfer's progress once a frame for a stall: no change for more than `limit`
// seconds of the game clock, which stands still while the game is paused (time scale 0).
class StallWatch {
public:
    enum class Verdict { Waiting, Moved, Stalled };

    explicit StallWatch(double limit) : limit_(limit), mark_(Now()) {}

    // Stalled once the limit has passed since the last change; Moved when the progress changed
    // since the last check (any change, also downwards, starts the wait again).
    Verdict Check(float progress) {
        const double now = Now();
        if (now - mark_ > limit_) return Verdict::Stalled;
        if (progress == lastProgress_) return Verdict::Waiting;
        mark_ = now;
        lastProgress_ = progress;
        return Verdict::Moved;
    }

private:
    static double Now() { return engine::Time::timeAsDouble(); }

    double limit_;
    double mark_;
    float lastProgress_ = 0;
};
