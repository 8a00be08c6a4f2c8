#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "lobby/rewards/CoinRewardPositionMag.h"
#include "ui/widgets/PoolManager.h"

#include <functional>

// The coin fly-in: launches the coins of its pool one by one from the launch node to the landing
// node, then removes its template copy. The scroll-money callback fires from the launcher's own
// animation; the finished callback fires once, when the copy is destroyed.
class LuncherCoin : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    static constexpr const char* TemplatePath = "prefabs/Canvas_FX/Canvas_FX";
    static constexpr const char* ControllerName = "Panel_CoinController";
    static constexpr float LaunchInterval = 0.1f;
    static constexpr float StopDelay = 1.0f;

    engine::Ref<engine::Transform> m_startPos;
    engine::Ref<engine::Transform> m_endPos;
    float m_startPosRange = 0;
    int32_t m_allCount = 0;
    engine::Ref<PoolManager> m_poolManager;
    float m_dirX = 0;
    float m_dirY = 0;
    Callback _motionFinishedCallback;
    Callback _scrollMoney;

    LuncherCoin() = default;
    LuncherCoin(const LuncherCoin& other)
        : Behaviour(other),
          m_startPos(other.m_startPos),
          m_endPos(other.m_endPos),
          m_startPosRange(other.m_startPosRange),
          m_allCount(other.m_allCount) {}

    // A fly-in under `parent` with the type's geometry; returns the launcher's node, or null when
    // the template cannot be made (both callbacks have then run, so no caller waits for them).
    static engine::GameObject* AddObject(engine::GameObject* parent, RewardFXType rewardFX, Callback scrollMoney,
                                         Callback callback);
    // The same from the caller's start node to its end node (which may be none) with its bend.
    static engine::GameObject* AddObject(engine::GameObject* parent, RewardFXType rewardFX, engine::Transform* startPos,
                                         engine::Transform* endPos, engine::Vector2 turnDir, Callback scrollMoney,
                                         Callback callback);
    // Gives the bonus text its coin launch and light positions.
    static void BindHooks();

    void Init(RewardFXType rewardFX, engine::Transform* startPos, engine::Transform* endPos, engine::Vector2 turnDir,
              Callback scrollMoney, Callback callback);
    // For the launcher's animation.
    void OnScrollMoney();
    // Destroys the template copy `t` seconds from now.
    void OnStop(float t);

protected:
    void OnDestroy() override;

private:
    // One coin per step; runs on the shared executor, so it holds the launcher weakly.
    static engine::Coroutine OnCollectCoin(engine::Ref<LuncherCoin> self);
    void LaunchCoin(engine::GameObject* coin);
    engine::GameObject* TemplateRoot() const;
};
