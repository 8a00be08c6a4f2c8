#include "bingo/quenmoor/client/views/BonusHitEffect.h"

#include "bingo/base/PBDebug.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Mathf.h"

ENGINE_TYPE(Korvane::Bingo::Quenmoor::BonusHitEffect, "Korvane.Bingo.Quenmoor.BonusHitEffect") {
    using C = Korvane::Bingo::Quenmoor::BonusHitEffect;
    type.Base<engine::Behaviour>().Field("m_fFPS", &C::m_fFPS).Field("m_iTextureNumber", &C::m_iTextureNumber);
}

namespace Korvane::Bingo::Quenmoor {

namespace {
constexpr float kSmoothTime = 0.2f;
}

void BonusHitEffect::PlayEffect(const engine::Vector3& vTarget) {
    if (!recorded_) Awake();
    transform()->SetPosition(m_vOriPosition);
    gameObject()->SetActive(true);
    m_iTexture = 0;
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
    m_fAlpha = 1;
    m_vTarget = vTarget;
    m_vTarget.y = transform()->position().y;
    m_velocity = {};
    m_fCurrentTime = 0;
    m_bPlay = true;
}

void BonusHitEffect::Update() {
    if (!m_bPlay) return;
    const float dt = engine::Time::deltaTime();
    m_fCurrentTime += dt;
    if (m_fCurrentTime >= m_fFPS && m_iTextureNumber > 0) {
        m_fCurrentTime -= m_fFPS;
        m_iTexture = (m_iTexture + 1) % m_iTextureNumber;
    }
    engine::Vector3 p = transform()->position();
    p.x = engine::Mathf::SmoothDamp(p.x, m_vTarget.x, m_velocity.x, kSmoothTime, dt);
    p.y = engine::Mathf::SmoothDamp(p.y, m_vTarget.y, m_velocity.y, kSmoothTime, dt);
    p.z = engine::Mathf::SmoothDamp(p.z, m_vTarget.z, m_velocity.z, kSmoothTime, dt);
    transform()->SetPosition(p);
}

bool BonusHitEffect::IsCanFinishEffect() {
    if ((m_vTarget - transform()->position()).magnitude() >= 0.1f) return false;
    PBDebug::Log("BounsHitEffect Finish!");
    return true;
}

void BonusHitEffect::FinishEffect() {
    gameObject()->SetActive(false);
    m_bPlay = false;
}

}  // namespace Korvane::Bingo::Quenmoor
