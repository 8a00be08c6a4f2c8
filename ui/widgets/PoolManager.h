#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

// A fixed number of copies of one template, handed out from the top; the pool never grows.
class PoolManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_instant;
    std::vector<engine::Ref<engine::GameObject>> m_inGOs;
    engine::Ref<engine::GameObject> CurrentGo;
    int32_t m_allCount = 0;
    int32_t m_count = 0;

    PoolManager() = default;
    PoolManager(const PoolManager& other)
        : Behaviour(other), m_instant(other.m_instant), CurrentGo(other.CurrentGo), m_allCount(other.m_allCount) {}

    void Init();
    // Callers check m_count > 0 first; an empty pool hands out nothing.
    engine::GameObject* CreatGOs();
    void RemoveGOs();
    void AddGOs() { ++m_count; }
    void ResetGosCount() { m_count = m_allCount; }
    void ResetGOs();
    void GOsShowHide(engine::GameObject* obj, bool isActive, float waitTime);
    void StopCoroution(const std::string& s);

private:
    engine::Coroutine ShowHide(engine::Ref<engine::GameObject> obj, bool isActive, float waitTime);
};
