#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

// The value is the mask texture's index in its group. Stored in scene files; do not renumber.
// MASK_BigCross is the same mask under the name of the titles whose pattern table has BigCross.
enum class eMaskType : int32_t {
    MASK_NONE = -1,
    MASK_DoubleH = 0,
    MASK_LuckyHat = 1,
    MASK_BigCross = 1,
    MASK_Square = 2
};
enum class eAwardType : int32_t { AWARD_COMMON = 0, AWARD_BONUS = 1, AWARD_BINGO = 2 };

// The full-card award of a large card: a frame-by-frame texture animation at 24 frames a second
// for a big pattern (optionally cut by a pattern mask), the bonus announcement or the Blackout.
class CardBigAwardEffect : public engine::Behaviour {
public:
    // The texture groups: the pattern animation (named by m_TexName), the masks, the bonus and
    // the Blackout animations. A list the scene leaves empty comes from the texture registry.
    std::string m_TexName;
    std::vector<std::shared_ptr<engine::Texture2D>> m_PatternTextures;
    std::vector<std::shared_ptr<engine::Texture2D>> m_MaskTextures;
    std::vector<std::shared_ptr<engine::Texture2D>> m_BonusTextures;
    std::vector<std::shared_ptr<engine::Texture2D>> m_BingoTextures;
    engine::Ref<engine::GameObject> m_ChildEffect;
    // A title whose extra effect plays beside a masked award starts it there, BigCross's award
    // apart; elsewhere the award only switches it off.
    bool childJoinsMaskedAwards = false;
    // Where the Blackout award's plane sits across the card, a title's own layout.
    float bingoAwardX = 280;

    void BeginEffect(float fLife, eMaskType eMask, eAwardType eAward);
    // The big award of a won pattern, for as long as it is not finished: LuckyHat or BigCross,
    // DoubleH and SuperSquare each with their mask, Blackout as the bingo award; any other
    // pattern shows none (false). A title whose awards are drawn otherwise overrides these three.
    virtual bool BeginPatternEffect(int32_t patternId);
    // The card's bonus announcement.
    virtual void BeginBonusEffect() { BeginEffect(-1, eMaskType::MASK_NONE, eAwardType::AWARD_BONUS); }
    virtual void FinishEffect();
    // What the award shows, for the console; empty while none plays or the title says nothing.
    virtual std::string Describe() const { return {}; }

    bool m_bEnable() const { return enable_; }
    eAwardType award() const { return m_eAward; }
    eMaskType mask() const { return m_eMask; }
    int32_t m_iCurrentTexture() const { return currentTexture_; }
    const std::shared_ptr<engine::Material>& material() const { return m_Mat; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    const std::vector<std::shared_ptr<engine::Texture2D>>& Frames() const;

    float m_fLife = -1;
    float m_fTimer = 0;
    eMaskType m_eMask = eMaskType::MASK_NONE;
    eAwardType m_eAward = eAwardType::AWARD_COMMON;
    int32_t currentTexture_ = 0;
    std::shared_ptr<engine::Material> m_Mat;
    bool enable_ = false;
    float m_fFPS = 1.0f / 24.0f;
    float m_fCurrentTime = 0;
    engine::Vector3 m_OriScale;
    engine::Vector3 m_OriPosition;
};

}  // namespace Korvane::Bingo::Client
