#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Vector.h"

#include <memory>
#include <string>
#include <vector>

// One recorded dice throw: its clip, and per die the holder's pose at the clip's start and end.
class DiceSetting {
public:
    std::shared_ptr<engine::AnimationClip> clip;
    std::vector<engine::Quaternion> diceQuaternions;
    std::vector<engine::Vector3> diceStartPosition;
    std::vector<std::string> requestAssetPathName{"Dices/DiceRoot_0", "Dices/DiceRoot_1", "Dices/DiceRoot_2"};
    std::vector<std::string> requestRotationPropertyName{"m_LocalRotation.x", "m_LocalRotation.y", "m_LocalRotation.z",
                                                         "m_LocalRotation.w"};
    std::vector<std::string> requestPositionPropertyName{"m_LocalPosition.x", "m_LocalPosition.y", "m_LocalPosition.z"};
    engine::OrderedMap<std::string, std::vector<float>> diceQuaternionDictionary;
    engine::OrderedMap<std::string, std::vector<float>> dicePositionDictionary;

    // Filled from the clip by an editor step; nothing to do while the app runs.
    void SetFinalAngle() {}
};
