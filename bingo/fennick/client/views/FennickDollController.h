#pragma once

#include "engine/anim/SkeletonPlayer.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace Korvane::Bingo::Fennick {

// The dancer as a skeletal figure: it eats and holds candies at the round's wins and idles,
// blinking now and then, between them. Its clips chain through their own event keys: a start clip
// ends on its loop's trigger, an end clip on "Idle".
class FennickDollController : public engine::Behaviour {
public:
    std::string m_AnimIdle = "Idle";
    std::string m_AnimIdleCloseEye = "Idle_CloseEyes";
    std::string m_AnimEat = "Eat";
    std::string m_AnimHold = "Hold";
    bool isFreeToAnimation = true;
    engine::Ref<engine::SkeletonAnimation> m_BoneAnimation, m_BackGroundAnimation;
    std::vector<engine::Ref<engine::ParticleSystem>> m_HoldsPriticleSystem;
    bool m_IsPlayingHold = false;
    float m_BingoNumber15WaitTime = 0, m_BingoNumber16WaitTime = 0, m_BingoBackgroundWaitTime = 0.8f;
    float m_SuperSquareGroundSpeed = 35, m_iCastleBackGroundSpeed = 40, m_BingoBackGroundSpeed = 40;
    float m_CurrentBackGroundSpeed = 35;
    std::string m_CurrentPlayingAnimation;

    FennickDollController() = default;
    FennickDollController(const FennickDollController& other);

    // Every clip's speed: 30 plays, 0 holds the pose.
    void SwitchPlayAnimation(bool value);
    void PlayCandyEat(bool isStart);
    void PlayCandyHold(bool isStart);
    void EatCandyTrigger(const engine::skeleton::UserTriggerEvent& userTriggerEvent);
    void BackGroundTrigger(const engine::skeleton::UserTriggerEvent& userTriggerEvent);
    // Plays the clip unless it is the one playing; the clips of a loop and the idles repeat.
    void PlayAnimation(const std::string& animationName, bool isNotToUseCrossFade);
    void PlayBackGroundAnimation(int32_t index);
    void PlayBackGroundAnimationWaitOver(int32_t index);

protected:
    void Start() override;

private:
    engine::Coroutine SetSpeedAfter(float seconds, int32_t index);
};

}  // namespace Korvane::Bingo::Fennick
