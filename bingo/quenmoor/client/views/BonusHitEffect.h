#pragma once

#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Vector.h"

namespace Korvane::Bingo::Quenmoor {

// The flash that travels from the big ball to the cell its number locks.
class BonusHitEffect : public engine::Behaviour {
public:
    void PlayEffect(const engine::Vector3& vTarget);
    bool IsCanFinishEffect();
    void FinishEffect();
    bool IsPlaying() const { return m_bPlay; }

    float m_fFPS = 1.0f / 24.0f;
    int32_t m_iTextureNumber = 8;  // frames of the flash strip

protected:
    void Awake() override {
        m_vOriPosition = transform()->position();
        recorded_ = true;
    }
    void Update() override;

private:
    int32_t m_iTexture = 0;
    bool m_bPlay = false;
    engine::Vector3 m_vTarget;
    engine::Vector3 m_vOriPosition;
    float m_fCurrentTime = 0;
    engine::Vector3 m_velocity;
    float m_fAlpha = 1;
    bool recorded_ = false;
};

}  // namespace Korvane::Bingo::Quenmoor
