/*
 * Flies one coin along a three-point path, then hides it through its pool and plays the landing
 * sparkle. Init must come before Move, because it finds the pool, the animator and the default
 * m_rect. m_dirX and m_dirY are read as Move starts, so later changes do not bend a flight already
 * under way.
 */
#include "lobby/rewards/CollectCoin.h"

#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

ENGINE_TYPE(CollectCoin, "CollectCoin") {
    type.Base<Behaviour>()
        .Field("m_collectPos", &CollectCoin::m_collectPos)
        .Field("m_startPos", &CollectCoin::m_startPos)
        .Field("m_rect", &CollectCoin::m_rect)
        .Field("m_duration", &CollectCoin::m_duration)
        .Field("m_easeType", &CollectCoin::m_easeType)
        .Field("m_pathType", &CollectCoin::m_pathType)
        .Field("m_pathMode", &CollectCoin::m_pathMode)
        .Field("m_doid", &CollectCoin::m_doid)
        .Field("controller", &CollectCoin::controller)
        .Field("controllerEndFX", &CollectCoin::controllerEndFX)
        .Method("PlayAnimator", &CollectCoin::PlayAnimator)
        .Method("ResetPos", &CollectCoin::ResetPos);
}

void CollectCoin::Init() {
    m_animator = GetComponent<Animator>();
    LuncherCoin* launcher = controller.Get();
    // A launcher's pool is taken even when it is null; the parents are searched only when there is
    // no launcher.
    m_poolManager = launcher ? launcher->m_poolManager.Get() : GetComponentInParent<PoolManager>(true);
    if (!m_rect) m_rect = transform();
}

void CollectCoin::Move() {
    Transform* launch = m_startPos.Get();
    Transform* landing = m_collectPos.Get();
    if (!launch || !landing) return;
    const Vector3 from = launch->localPosition();
    // A launch at (10, 20, 0) with a direction of (101, 29) bends at (111, 49, 0). These are local
    // positions, so the coin and both nodes need the same parent space.
    m_vecs = {from, from + Vector3(m_dirX, m_dirY, 0), landing->localPosition()};
    // The handle is kept so that ResetPos can stop this flight alone.
    flight_ = TweenLocalPath(m_rect ? m_rect.Get() : transform(), m_vecs, m_duration, m_pathType, PathResolution)
                  .SetEase(m_easeType)
                  .SetId(m_doid)
                  .OnComplete(engine::WeakBind(this, &CollectCoin::CompleteMove));
}

void CollectCoin::CompleteMove() {
    if (PoolManager* pool = m_poolManager.Get()) pool->GOsShowHide(gameObject(), false, 0);
    if (LuncherGetCoinFX* sparkles = controllerEndFX.Get()) sparkles->PlayFX();
}

void CollectCoin::PlayAnimator(std::string s) {
    if (Animator* animator = m_animator.Get()) animator->SetTrigger(s);
}

void CollectCoin::ResetPos() {
    // Only this coin's flight: every coin's tween carries the same id.
    flight_.Kill();
    if (Transform* launch = m_startPos.Get()) transform()->SetLocalPosition(launch->localPosition());
}
