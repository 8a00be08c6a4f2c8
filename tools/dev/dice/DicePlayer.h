#pragma once

#include "engine/anim/Animation.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "tools/dev/dice/DiceSettingCollection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Plays a recorded dice throw and makes each die land showing the face asked for: early in the
// throw each die is turned inside its animated holder so that the holder's recorded end pose
// brings that face up.
class DicePlayer : public engine::Behaviour {
public:
    std::shared_ptr<DiceSettingCollection> collection;
    engine::Ref<engine::Animation> ani;
    bool useRandomAnimation = false;
    int32_t useAnimationIndex = 0;
    std::vector<engine::Ref<engine::Transform>> diceRotateRoots;
    std::string currentAnimationName;
    float waitRotateTime = 0.3f;
    std::vector<int32_t> requestResult;  // per die, 1 to 6
    engine::CoroutineHandle callBackWait;
    std::function<void()> callBack;

    // `callBack` runs when the throw has ended; at once, after an error in the log, when the
    // throw cannot be played (no recorded throw, or a face outside 1 to 6).
    void PlayAnimation(std::function<void()> callBack);
    // Ends the throw; its action does not run.
    void StopAllAnimation();

private:
    engine::Coroutine TurnFaces(int32_t settingIndex);
    engine::Coroutine WaitThrow(float clipLength);
    std::string Refusal() const;
};
