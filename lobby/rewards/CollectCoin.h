#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "lobby/rewards/LuncherCoin.h"
#include "lobby/rewards/LuncherGetCoinFX.h"
#include "ui/widgets/PoolManager.h"

#include <string>
#include <vector>

// One coin of the fly-in: flies from where it stands through the launch node, the bend point and
// the landing node, then goes back to its pool and starts a sparkle.
class CollectCoin : public engine::Behaviour {
public:
    static constexpr int PathResolution = 10;

    engine::Ref<engine::Transform> m_collectPos;
    engine::Ref<engine::Transform> m_startPos;
    engine::Ref<engine::Transform> m_rect;
    float m_duration = 1;
    engine::Ease m_easeType = engine::Ease::Unset;
    engine::PathType m_pathType = engine::PathType::Linear;
    // The flight does not turn the coin, so its mode leaves the flight as it is.
    engine::PathMode m_pathMode = engine::PathMode::Full3D;
    std::string m_doid = "move";
    std::vector<engine::Vector3> m_vecs;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<LuncherCoin> controller;
    engine::Ref<LuncherGetCoinFX> controllerEndFX;
    engine::Ref<PoolManager> m_poolManager;
    float m_dirX = 0;
    float m_dirY = 0;

    CollectCoin() = default;
    CollectCoin(const CollectCoin& other)
        : Behaviour(other),
          m_collectPos(other.m_collectPos),
          m_startPos(other.m_startPos),
          m_rect(other.m_rect),
          m_duration(other.m_duration),
          m_easeType(other.m_easeType),
          m_pathType(other.m_pathType),
          m_pathMode(other.m_pathMode),
          m_doid(other.m_doid),
          controller(other.controller),
          controllerEndFX(other.controllerEndFX) {}

    void Init();
    void Move();
    void CompleteMove();
    // For the coin's animation.
    void PlayAnimator(std::string s);
    // For the coin's animation: stops this coin's flight and puts it back on the launch node.
    void ResetPos();

private:
    engine::Tween flight_;
};
