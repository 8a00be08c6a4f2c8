/*
 * Plays a texture group once, as a flipbook on the renderer's material. PlayEffect switches the
 * object on, rewinds the clock and shows the first texture; Update then moves one texture on
 * whenever the gathered time reaches m_fFPS, and switches the object off after the last. Both
 * entry points go through LookUpGroup, whose group and count ShowFrame and Update rely on.
 */
#include "bingo/birrolet/client/views/BonusStickTextureEffect.h"

#include "bingo/common/client/views/TextureManager.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Korvane::Bingo::Birrolet {

ENGINE_TYPE(BonusStickTextureEffect, "Korvane.Bingo.Birrolet.BonusStickTextureEffect") {
    using C = BonusStickTextureEffect;
    type.Base<engine::Behaviour>()
        .Field("m_sTextureName", &C::m_sTextureName)
        .Field("m_fFPS", &C::m_fFPS)
        .Field("m_IsLock", &C::m_IsLock);
}

using Client::TextureManager;

// A copy plays on a material of its own, taken when it starts.
BonusStickTextureEffect::BonusStickTextureEffect(const BonusStickTextureEffect& other)
    : engine::Behaviour(other), m_sTextureName(other.m_sTextureName), m_fFPS(other.m_fFPS), m_IsLock(other.m_IsLock) {}
BonusStickTextureEffect::~BonusStickTextureEffect() = default;

// Keeps the group once its index is zero or above, so a later change of m_sTextureName has no
// effect on this instance. Without a registry nothing is stored, and the next call tries again.
void BonusStickTextureEffect::LookUpGroup() {
    if (m_iTextureGroup >= 0) return;
    TextureManager* textures = TextureManager::Instance();
    if (!textures) return;
    m_iTextureGroup = textures->GetTextureGroup(m_sTextureName);
    m_iTextureNumber = textures->GetTextureCountInGroup(m_iTextureGroup);
}

void BonusStickTextureEffect::ShowFrame(int32_t frame) {
    if (!m_Mat) return;
    if (TextureManager* textures = TextureManager::Instance(); textures && frame < m_iTextureNumber)
        m_Mat->SetMainTexture(textures->GetTexture(m_iTextureGroup, frame));
}

void BonusStickTextureEffect::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>(); renderer && !m_Mat) m_Mat = renderer->material();
    m_iTexture = 0;
    LookUpGroup();
}

void BonusStickTextureEffect::PlayEffect() {
    gameObject()->SetActive(true);
    // Taken here as well as in Start, so a pass may begin before Start has run. Start leaves
    // m_bPlay alone and does not stop such a pass.
    if (auto* renderer = GetComponent<engine::Renderer>(); renderer && !m_Mat) m_Mat = renderer->material();
    m_fNormalTime = 0;
    m_fCurrentTime = 0;
    m_bPlay = true;
    m_iTexture = 0;
    LookUpGroup();
    ShowFrame(0);
}

void BonusStickTextureEffect::Update() {
    if (m_IsLock || !m_bPlay) return;
    if (m_fCurrentTime >= m_fFPS) {
        // Subtracting keeps the remainder: at 1/24 s a frame, 0.05 s gathered leaves about 0.008 s
        // for the next one.
        m_fCurrentTime -= m_fFPS;
        ShowFrame(m_iTexture);
        ++m_iTexture;
        // A group without frames ends at its first step.
        if (m_iTexture >= m_iTextureNumber) {
            m_iTexture = 0;
            m_fNormalTime = 1;
            m_bPlay = false;
            gameObject()->SetActive(false);
            return;
        }
        if (m_iTextureNumber > 0) m_fNormalTime = static_cast<float>(m_iTexture) / static_cast<float>(m_iTextureNumber);
    }
    m_fCurrentTime += engine::Time::deltaTime();
}

// Ends the pass early and leaves m_fNormalTime where it stood; only a pass that runs out in Update
// sets it to 1.
void BonusStickTextureEffect::FinishEffect() {
    gameObject()->SetActive(false);
    m_bPlay = false;
}

void BonusStickTextureEffect::OnDestroy() { m_Mat.reset(); }

}  // namespace Korvane::Bingo::Birrolet
