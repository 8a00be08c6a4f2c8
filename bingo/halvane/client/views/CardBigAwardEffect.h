#pragma once

#include "bingo/common/client/views/CardBigAwardEffect.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class SpriteSheetAnimation;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// Halvane's award over a large card: a named clip of its main animation for a big pattern, the
// bonus or the Blackout, and for a two-line pattern the line animations of the two rows, the
// second mirrored.
class CardBigAwardEffect : public Client::CardBigAwardEffect {
public:
    // Stored in scene files; do not renumber.
    enum class eAwardType : int32_t {
        AWARD_COMMON = 0,
        AWARD_BONUS = 1,
        AWARD_BINGO = 2,
        BigCross = 3,
        Podium = 4,
        DecisionBlow = 5,
        LuckyGlove = 6,
        DoubleH = 7,
        SuperSquare = 8,
        TopTwoLine = 9,
        BottomTwoLine = 10,
        RailTwoLine = 11,
    };

    engine::Ref<engine::SpriteSheetAnimation> m_AnimationSprite;
    // One a card row: 0 top, 1 centre, 2 bottom.
    std::vector<engine::Ref<engine::SpriteSheetAnimation>> m_LineAnimationSprite;

    CardBigAwardEffect() = default;
    CardBigAwardEffect(const CardBigAwardEffect& other);
    ~CardBigAwardEffect() override;

    void BeginEffect(float fLife, eAwardType eAward);
    // The award of a won pattern: the two-line patterns, BigCross, DoubleH, SuperSquare and
    // Blackout; false, with nothing shown, for any other.
    static bool AwardOf(int32_t patternId, eAwardType& award);
    bool BeginPatternEffect(int32_t patternId) override;
    void BeginBonusEffect() override { BeginEffect(-1, eAwardType::AWARD_BONUS); }
    void FinishEffect() override;
    void OnMachineLock(bool value);
    bool isPlaying() const { return m_isPlaying; }
    eAwardType currentAward() const { return award_; }
    std::string Describe() const override;

protected:
    void Awake() override;
    void Update() override {}

private:
    void HideAll();

    bool m_isPlaying = false;
    eAwardType award_ = eAwardType::AWARD_COMMON;
};

}  // namespace Korvane::Bingo::Halvane
