#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>

namespace Korvane::Bingo::Client {

// Plays a texture group of the registry as a flip-book on its own material.
class SimpleTextureEffect : public engine::Behaviour {
public:
    std::string m_TexName;
    float m_fFPS = 1.0f / 24.0f;  // seconds a frame

    void BeginEffect(float fLife);
    void FinishEffect();

    bool m_bEnable() const { return enable_; }
    int32_t m_iCurrentTexture() const { return currentTexture_; }
    const std::shared_ptr<engine::Material>& material() const { return m_Mat; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_fLife = 0;
    float m_fTimer = 0;
    int32_t m_iTexGroup = -1;
    int32_t m_iTexNumber = 0;
    int32_t currentTexture_ = 0;
    std::shared_ptr<engine::Material> m_Mat;
    bool enable_ = false;
    float m_fCurrentTime = 0;
};

}  // namespace Korvane::Bingo::Client
