/*
 * Declares a component that shows pooled sparkles: Start sets up the pool, and PlayFX then draws
 * on it through a coroutine.
 */
#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/widgets/PoolManager.h"

// The sparkles where the coins land, from a pool of `m_allCount` filled when it starts.
class LuncherGetCoinFX : public engine::Behaviour {
public:
    static constexpr const char* PlayTrigger = "PlayCoinFX";
    static constexpr float ShowTime = 1.0f;
    static constexpr float HideDelay = 1.0f;

    engine::Ref<engine::Transform> m_endPos;
    engine::Ref<PoolManager> m_poolManager;
    int32_t m_allCount = 0;

    LuncherGetCoinFX() = default;
    // m_poolManager is left out, so a copy looks up its own pool in Start instead of sharing the
    // original's.
    LuncherGetCoinFX(const LuncherGetCoinFX& other)
        : Behaviour(other), m_endPos(other.m_endPos), m_allCount(other.m_allCount) {}

    void PlayFX();

protected:
    void Start() override;

private:
    engine::Coroutine PlayFXCorution();
};
