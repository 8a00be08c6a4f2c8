#pragma once

#include "engine/object/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Material;
}  // namespace engine

namespace Korvane::Bingo::Birrolet {

// One pass through a texture group of the registry at 24 frames a second on its own material,
// then it hides: the column expansion on the bonus card and the special hit. Locked, it holds
// its frame.
class BonusStickTextureEffect : public engine::Behaviour {
public:
    std::string m_sTextureName;
    float m_fFPS = 1.0f / 24.0f;  // seconds a frame
    bool m_IsLock = false;

    BonusStickTextureEffect() = default;
    BonusStickTextureEffect(const BonusStickTextureEffect& other);
    ~BonusStickTextureEffect() override;

    void PlayEffect();
    void FinishEffect();
    bool IsPlaying() const { return m_bPlay; }
    // The pass so far, 0 to 1.
    float NormalTime() const { return m_fNormalTime; }
    int32_t iTexture() const { return m_iTexture; }
    int32_t iTextureNumber() const { return m_iTextureNumber; }
    const std::shared_ptr<engine::Material>& material() const { return m_Mat; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LookUpGroup();
    void ShowFrame(int32_t frame);

    int32_t m_iTextureGroup = -1;
    int32_t m_iTextureNumber = 0;
    int32_t m_iTexture = 0;
    bool m_bPlay = false;
    float m_fNormalTime = 0;
    float m_fCurrentTime = 0;
    std::shared_ptr<engine::Material> m_Mat;
};

}  // namespace Korvane::Bingo::Birrolet
