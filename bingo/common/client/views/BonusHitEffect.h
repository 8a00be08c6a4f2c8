#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/runtime/Vector.h"

#include <memory>

namespace Korvane::Bingo::Client {

// A bonus scene's flash that travels to a card cell, flipping through the texture registry's
// "Hit" textures on its own material. By default it flies straight to its target; a title whose
// flash crosses the card at its own height, with its own sound, says so as it constructs it.
class BonusHitEffect : public engine::Behaviour {
public:
    struct Flight {
        bool keepsOwnHeight = false;
        bool playsOwnSound = false;
    };

    BonusHitEffect() = default;
    explicit BonusHitEffect(Flight flight) : flight_(flight) {}

    void PlayEffect(const engine::Vector3& vTarget);
    bool IsCanFinishEffect();
    void FinishEffect();
    bool IsPlaying() const { return m_bPlay; }
    int32_t m_iTexture() const { return texture_; }
    const std::shared_ptr<engine::Material>& material() const { return m_Mat; }

    float m_fFPS = 1.0f / 24.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { m_Mat.reset(); }

private:
    // The "Hit" group of the texture registry, once it exists.
    void LookUpTextures();
    void ShowTexture();
    void SetTint();

    Flight flight_;
    int32_t m_iTextureGroup = -1;
    int32_t m_iTextureNumber = 0;
    int32_t texture_ = 0;
    bool m_bPlay = false;
    engine::Vector3 m_vTarget;
    engine::Vector3 m_vOriPosition;
    float m_fCurrentTime = 0;
    engine::Vector3 m_velocity;
    float m_fAlpha = 1;
    std::shared_ptr<engine::Material> m_Mat;
    bool awake_ = false;
};

}  // namespace Korvane::Bingo::Client
