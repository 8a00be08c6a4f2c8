#pragma once

#include "engine/runtime/Vector.h"
#include "tools/dev/dice/DiceSetting.h"

#include <array>
#include <vector>

// The recorded throws, and the turn of a die that shows each face up (faces 1 to 6 in order; the
// y angle is replaced by a random turn when used).
class DiceSettingCollection {
public:
    std::vector<DiceSetting> settings;
    std::array<engine::Vector3, 6> diceRotates{
        {{0, 0, -90}, {-90, 0, 0}, {0, 0, 0}, {0, 0, 180}, {90, 0, 0}, {0, 0, 90}}};

    void SetAllSettingsData() {
        for (DiceSetting& setting : settings) setting.SetFinalAngle();
    }
};
