/*
 * Plays one landing sparkle per PlayFX call: the object comes from the pool beside the component,
 * is placed at the end node, animated and hidden again, and a call that finds the pool's count at
 * zero resets it.
 */
#include "lobby/rewards/LuncherGetCoinFX.h"

#include "engine/anim/Animator.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(LuncherGetCoinFX, "LuncherGetCoinFX") {
    type.Base<Behaviour>()
        .Field("m_endPos", &LuncherGetCoinFX::m_endPos)
        .Field("m_allCount", &LuncherGetCoinFX::m_allCount)
        .Method("PlayFX", &LuncherGetCoinFX::PlayFX);
}

void LuncherGetCoinFX::Start() {
    m_poolManager = GetComponent<PoolManager>();
    if (PoolManager* pool = m_poolManager.Get()) {
        pool->m_allCount = m_allCount;
        pool->Init();
    }
}

void LuncherGetCoinFX::PlayFX() { StartCoroutine(PlayFXCorution()); }

Coroutine LuncherGetCoinFX::PlayFXCorution() {
    PoolManager* pool = m_poolManager.Get();
    if (!pool) co_return;
    if (pool->m_count > 0) {
        Ref<GameObject> sparkle(pool->CreatGOs());
        if (sparkle) {
            if (Transform* end = m_endPos.Get()) sparkle->transform()->SetLocalPosition(end->localPosition());
            sparkle->SetActive(true);
            if (Animator* animator = sparkle->GetComponent<Animator>()) animator->SetTrigger(PlayTrigger);
        }
        co_yield WaitForSeconds(ShowTime);
        // Read again after the wait, because the pool can be gone by then.
        pool = m_poolManager.Get();
        if (!pool) co_return;
        if (sparkle) pool->GOsShowHide(sparkle.Get(), false, HideDelay);
        // While the pool still has a count, the reset is left to a later call.
        if (pool->m_count != 0) co_return;
    }
    CancelInvoke("PlayFX");
    pool->ResetGosCount();
}
