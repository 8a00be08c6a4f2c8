/*
 * Steps a material through the textures of a named group. Start resolves the group and fetches the
 * material, BeginEffect rewinds and activates the object, Update advances by elapsed time, and
 * FinishEffect hides it again.
 */
#include "bingo/common/client/views/SimpleTextureEffect.h"

#include "bingo/common/client/views/TextureManager.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

ENGINE_TYPE(Korvane::Bingo::Client::SimpleTextureEffect, "Korvane.Bingo.Client.SimpleTextureEffect") {
    using C = Korvane::Bingo::Client::SimpleTextureEffect;
    type.Base<engine::Behaviour>()
        .Field("m_TexName", &C::m_TexName)
        .Field("m_fFPS", &C::m_fFPS)
        .Method("BeginEffect", &C::BeginEffect)
        .Method("FinishEffect", &C::FinishEffect);
}

namespace Korvane::Bingo::Client {

void SimpleTextureEffect::Start() {
    if (TextureManager* textures = TextureManager::Instance()) {
        m_iTexGroup = textures->GetTextureGroup(m_TexName);
        m_iTexNumber = textures->GetTextureCountInGroup(m_iTexGroup);
    }
    if (auto* renderer = GetComponent<engine::Renderer>()) m_Mat = renderer->material();
    // BeginEffect may have run before Start; enable_ is then already true and the object stays
    // active.
    if (!enable_) gameObject()->SetActive(false);
}

void SimpleTextureEffect::BeginEffect(float fLife) {
    m_fLife = fLife;
    m_fTimer = 0;
    currentTexture_ = 0;
    m_fCurrentTime = 0;
    enable_ = true;
    gameObject()->SetActive(true);
}

void SimpleTextureEffect::Update() {
    if (!enable_) return;
    // Shows at most one picture a call and carries the remainder over. With 1/24 s a picture and
    // 1/60 s updates, the fourth call finds 0.05 s, shows picture 0 and keeps about 0.008 s.
    if (m_fCurrentTime >= m_fFPS) {
        m_fCurrentTime -= m_fFPS;
        TextureManager* textures = TextureManager::Instance();
        if (textures && m_iTexNumber > 0) {
            if (m_Mat) m_Mat->SetMainTexture(textures->GetTexture(m_iTexGroup, currentTexture_));
            currentTexture_ = (currentTexture_ + 1) % m_iTexNumber;
        }
    }
    m_fCurrentTime += engine::Time::deltaTime();
}

void SimpleTextureEffect::FinishEffect() {
    gameObject()->SetActive(false);
    enable_ = false;
}

void SimpleTextureEffect::OnDestroy() { m_Mat.reset(); }

}  // namespace Korvane::Bingo::Client
