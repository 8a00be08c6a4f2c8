/*
 * Flies a flash from its starting place to a target while flipping through a texture group.
 * PlayEffect resets place, texture, velocity and timer, and Update then moves the object and
 * changes textures while m_bPlay is set. Arrival does not end the flight by itself:
 * IsCanFinishEffect only reports it, and FinishEffect has to be called to hide the object and stop
 * the movement.
 */
#include "bingo/common/client/views/BonusHitEffect.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/client/views/TextureManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Mathf.h"

ENGINE_TYPE(Korvane::Bingo::Client::BonusHitEffect, "Korvane.Bingo.Client.BonusHitEffect") {
    using C = Korvane::Bingo::Client::BonusHitEffect;
    type.Base<engine::Behaviour>().Field("m_fFPS", &C::m_fFPS);
}

namespace Korvane::Bingo::Client {

namespace {
constexpr float kHitFlightSmoothTime = 0.2f;
constexpr const char* kHitTextureGroup = "Hit";
}  // namespace

void BonusHitEffect::Awake() {
    awake_ = true;
    m_vOriPosition = transform()->position();
    if (auto* renderer = GetComponent<engine::Renderer>(); renderer && renderer->sharedMaterial())
        m_Mat = renderer->material();
}

void BonusHitEffect::Start() {
    texture_ = 0;
    LookUpTextures();
}

void BonusHitEffect::LookUpTextures() {
    TextureManager* registry = TextureManager::Instance();
    if (!registry) return;
    m_iTextureGroup = registry->GetTextureGroup(kHitTextureGroup);
    m_iTextureNumber = registry->GetTextureCountInGroup(m_iTextureGroup);
}

void BonusHitEffect::ShowTexture() {
    TextureManager* registry = TextureManager::Instance();
    if (!m_Mat || !registry) return;
    if (auto texture = registry->GetTexture(m_iTextureGroup, texture_)) m_Mat->SetMainTexture(texture);
}

void BonusHitEffect::SetTint() {
    if (m_Mat) m_Mat->SetColor("_TintColor", engine::Color(1, 1, 1, m_fAlpha));
}

void BonusHitEffect::PlayEffect(const engine::Vector3& vTarget) {
    // An object that starts inactive may not have run Awake yet, and its position and material are
    // needed now. The position is restored before SetActive, so an Awake that follows records the
    // same place.
    if (!awake_) Awake();
    transform()->SetPosition(m_vOriPosition);
    gameObject()->SetActive(true);
    texture_ = 0;
    if (m_iTextureGroup < 0) LookUpTextures();
    if (flight_.playsOwnSound)
        if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
    ShowTexture();
    m_fAlpha = 1;
    SetTint();
    m_vTarget = vTarget;
    if (flight_.keepsOwnHeight) m_vTarget.y = transform()->position().y;
    m_velocity = {};
    m_fCurrentTime = 0;
    m_bPlay = true;
}

void BonusHitEffect::Update() {
    if (!m_bPlay) return;
    if (m_fCurrentTime >= m_fFPS && m_iTextureNumber > 0) {
        // Subtracting keeps the remainder, so 0.05 seconds at 24 textures a second leaves about
        // 0.008 for the next one. At most one texture is passed per update, and the count check
        // above keeps the modulo from dividing by zero.
        m_fCurrentTime -= m_fFPS;
        texture_ = (texture_ + 1) % m_iTextureNumber;
        ShowTexture();
    }
    const float dt = engine::Time::deltaTime();
    engine::Vector3 p = transform()->position();
    // Each axis keeps its speed in its own part of m_velocity from frame to frame, which is why
    // PlayEffect clears it.
    p.x = engine::Mathf::SmoothDamp(p.x, m_vTarget.x, m_velocity.x, kHitFlightSmoothTime, dt);
    p.y = engine::Mathf::SmoothDamp(p.y, m_vTarget.y, m_velocity.y, kHitFlightSmoothTime, dt);
    p.z = engine::Mathf::SmoothDamp(p.z, m_vTarget.z, m_velocity.z, kHitFlightSmoothTime, dt);
    transform()->SetPosition(p);
    m_fCurrentTime += dt;
}

bool BonusHitEffect::IsCanFinishEffect() {
    if ((m_vTarget - transform()->position()).magnitude() >= 0.1f) return false;
    PBDebug::Log("BounsHitEffect Finish!");
    SetTint();
    return true;
}

void BonusHitEffect::FinishEffect() {
    gameObject()->SetActive(false);
    m_bPlay = false;
}

}  // namespace Korvane::Bingo::Client
