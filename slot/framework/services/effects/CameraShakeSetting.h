#pragma once

#include "core/ISetting.h"

#include <string>
#include <vector>

namespace Korvane {

struct ShakeData {
    float angle = 0;
    float strength = 0;
    float maxSpeed = 0;
    float minSpeed = 0;
    float duration = 0;
    float noisePercent = 0;
    float dampingPercent = 0;
    float rotationPercent = 0;

    ShakeData() = default;
    // `speed` is the top speed; the three percentages are kept within 0..1.
    ShakeData(float angle, float strength, float speed, float duration, float noisePercent, float dampingPercent,
              float rotationPercent);
};

struct ShakeSetting {
    std::string Note;
    ShakeData Data;
};

// The game camera's shakes: picked by index (the shake type) or by Note.
class CameraShakeSetting : public ISetting {
public:
    std::vector<ShakeSetting> setting;

    CameraShakeSetting() = default;
    CameraShakeSetting(const CameraShakeSetting&) = default;

    // The first shake of that Note, or null.
    const ShakeSetting* Find(const std::string& note) const;
};

}  // namespace Korvane
