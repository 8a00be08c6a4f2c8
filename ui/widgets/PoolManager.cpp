/*
 * Keeps its copies in a vector and uses m_count as the mark between free and handed-out slots.
 * Init fills the pool and must come before CreatGOs. Showing and hiding both go through a
 * coroutine, so a copy changes state at a later frame, not during the call.
 */
#include "ui/widgets/PoolManager.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

ENGINE_TYPE(PoolManager, "PoolManager") {
    type.Base<Behaviour>()
        .Field("m_instant", &PoolManager::m_instant)
        .Field("CurrentGo", &PoolManager::CurrentGo)
        .Field("m_allCount", &PoolManager::m_allCount);
}

void PoolManager::Init() {
    m_count = m_allCount;
    m_inGOs.clear();
    for (int32_t i = 0; i < m_allCount; ++i) {
        GameObject* copy = m_instant ? Object::Instantiate(*m_instant, transform(), false) : nullptr;
        // A slot is added even without a template, so the vector's size matches the count.
        m_inGOs.emplace_back(copy);
        if (copy) GOsShowHide(copy, false, 0);
    }
}

GameObject* PoolManager::CreatGOs() {
    // AddGOs raises the count without a limit, so the upper bound guards the index too.
    if (m_count < 1 || m_count > static_cast<int32_t>(m_inGOs.size())) return nullptr;
    // With three copies, slots 2, 1 and 0 are handed out in turn, then null.
    GameObject* go = m_inGOs[static_cast<size_t>(m_count - 1)].Get();
    if (go) GOsShowHide(go, true, 0);
    --m_count;
    return go;
}

void PoolManager::RemoveGOs() {
    if (m_count > 0) --m_count;
}

void PoolManager::ResetGOs() {
    m_count = m_allCount;
    for (Ref<GameObject>& go : m_inGOs) {
        GameObject* live = go.Get();
        if (!live) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(live->transform()))
            rect->SetLocalPosition(Vector3::zero());
        else
            live->transform()->SetLocalPosition(Vector3::zero());
        GOsShowHide(live, false, 0);
    }
}

void PoolManager::GOsShowHide(GameObject* obj, bool isActive, float waitTime) {
    StartCoroutine(ShowHide(Ref<GameObject>(obj), isActive, waitTime));
}

// Drops the shows and hides still waiting, whatever the argument.
void PoolManager::StopCoroution(const std::string&) { StopAllCoroutines(); }

Coroutine PoolManager::ShowHide(Ref<GameObject> obj, bool isActive, float waitTime) {
    // A delay of 0 still waits for the next frame.
    if (waitTime > 0)
        co_yield WaitForSeconds(waitTime);
    else
        co_yield nullptr;
    // The copy may have been destroyed during the wait.
    if (GameObject* live = obj.Get()) live->SetActive(isActive);
}
