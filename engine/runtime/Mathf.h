#pragma once

#include <algorithm>

namespace engine {

// Single-precision helpers of the game engine's math class.
class Mathf {
public:
    // A critically damped spring from `current` towards `target`: updates `velocity` (units per
    // second) and returns the new value after `deltaTime`, settling in about `smoothTime` seconds
    // and never passing the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
        smoothTime = std::max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float change = current - target;
        const float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * exp;
        float output = target + (change + temp) * exp;
        if ((target - current > 0.0f) == (output > target)) {
            output = target;
            velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
        }
        return output;
    }
};

}  // namespace engine
