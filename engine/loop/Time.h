#pragma once

#include <cstdint>

namespace engine {

// The frame clock, as the frame loop sets it at the start of each frame. Inside FixedUpdate,
// deltaTime is the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float fixedTime();
    static int32_t frameCount();
    static bool inFixedTimeStep();

    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    // The most scaled time one frame may advance.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
};

namespace detail {

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    int32_t frameCount = 0;
    bool inFixedStep = false;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
};
TimeState& TheTime();

}  // namespace detail

}  // namespace engine
