/*
 * Holds one process-wide clock record, and the accessors read it, choosing a field and in places
 * narrowing a double to float. The inFixedStep flag decides whether the time and deltaTime queries
 * report the fixed clock or the frame clock. The setters check a value first; a bad one is logged
 * and the old value stays.
 */
#include "engine/loop/Time.h"

#include "engine/runtime/Log.h"

#include <cmath>

namespace engine {

namespace detail {
TimeState& TheTime() {
    static TimeState state;
    return state;
}
}  // namespace detail

using detail::TheTime;

// With a fixed step of 0.02 and a frame of 0.016 seconds, this gives 0.02 inside a fixed step and
// 0.016 outside it.
float Time::deltaTime() { return TheTime().inFixedStep ? TheTime().fixedDeltaTime : TheTime().deltaTime; }
float Time::unscaledDeltaTime() { return TheTime().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(TheTime().inFixedStep ? TheTime().fixedTime : TheTime().time); }
double Time::timeAsDouble() { return TheTime().inFixedStep ? TheTime().fixedTime : TheTime().time; }
float Time::unscaledTime() { return static_cast<float>(TheTime().unscaledTime); }
double Time::unscaledTimeAsDouble() { return TheTime().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(TheTime().realtime); }
double Time::realtimeSinceStartupAsDouble() { return TheTime().realtime; }
float Time::fixedTime() { return static_cast<float>(TheTime().fixedTime); }
int32_t Time::frameCount() { return TheTime().frameCount; }
bool Time::inFixedTimeStep() { return TheTime().inFixedStep; }

float Time::timeScale() { return TheTime().timeScale; }
void Time::SetTimeScale(float scale) {
    // The negated comparison also rejects NaN, which fails every ordered comparison; infinity
    // needs the second test. Zero passes here, but not in the setters below.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::Error("Time", "timeScale must be a finite value of 0 or more");
        return;
    }
    TheTime().timeScale = scale;
}
float Time::fixedDeltaTime() { return TheTime().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
    if (!(step > 0) || !std::isfinite(step)) {
        Log::Error("Time", "fixedDeltaTime must be a finite value above 0");
        return;
    }
    TheTime().fixedDeltaTime = step;
}
float Time::maximumDeltaTime() { return TheTime().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Log::Error("Time", "maximumDeltaTime must be a finite value above 0");
        return;
    }
    TheTime().maximumDeltaTime = seconds;
}

}  // namespace engine
