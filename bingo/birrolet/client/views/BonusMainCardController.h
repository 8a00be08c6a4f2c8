/*
 * Declares the controller of one bonus card, whose cells are held in a flat array and reached by
 * an index running down each column in turn. Calls that take a column turn it into the centre
 * index 3 * column + 1, and calls that take an index go through Cell, which gives null outside the
 * array. The expansion calls share m_CurrentExpandColumn, and the award calls share the current
 * blink pattern.
 */
#pragma once

#include "bingo/base/INotification.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

namespace Korvane::Bingo::Client {
class CardBigAwardEffect;
}

namespace RIZori::Birrolet {
class PBBonusCard;
}

namespace Korvane::Bingo::Birrolet {

class BonusStickTextureEffect;
class CardCellController;

// The bonus card: the triggering card's 15 cells in five columns of three, showing after each
// ball the states the model worked out, blinking the cells of the pattern just completed, the
// award of the big patterns, and the expansion of a column whose centre cell a ball hits.
class BonusMainCardController : public engine::Behaviour, public INotification {
public:
    static constexpr int32_t kCells = 15;
    // Rounds run from 0 to 7; each has its own slot in m_pbCardData.
    static constexpr int32_t kRounds = 8;
    // Ball sequences run from 0 to 34, and ShowScenario ignores others.
    static constexpr int32_t kBallsInRound = 35;
    // The middle of each column, 3 * column + 1. Clean finds the same cells by remainder, so a
    // change of layout must reach both.
    static constexpr std::array<int32_t, 5> CENTER_CELL_INDEXES{1, 4, 7, 10, 13};

    int32_t iCardID = 0;
    engine::Ref<engine::GameObject> cellPrefab;
    engine::Ref<Client::CardBigAwardEffect> m_AwardEffect;
    engine::Ref<BonusStickTextureEffect> m_ExpandEffect;
    engine::Ref<engine::TextMesh> BetAmountText;
    engine::Ref<engine::TextMesh> CardIDText;

    void Clean(bool isShowExpendeCell);
    void SetCurrentRoundCardData(int32_t iRound, const RIZori::Birrolet::PBBonusCard* card);
    void ChangeCardNumber();
    void ShowScenario(int32_t iSeq, int32_t iPattern, int32_t iballNumber);
    bool bIsBlinkHitPattern() const { return m_bIsBlinkHitPattern; }
    void SetbIsBlinkHitPattern(bool value);
    int32_t iCurrentBlinkPatternID() const { return m_iCurrentBlinkPatternID; }
    void SetiCurrentBlinkPatternID(int32_t value);
    void BeginAwardEffect();
    void FinishAwardEffect();
    void PauseCellAnimation(bool isResetScale);
    void ResumeCellAnimation();
    engine::Vector3 GetCenterPositon(int32_t iColumn) const;
    bool IsValidCellColumn(int32_t iColumn) const;
    void PlayExpandEffect(int32_t iColumn);
    bool IsPlayingExpandEffect() const;
    void FinishExpandEffect();
    void ShowExpandingCellAnimationSprite(int32_t iColumn);
    void SetExpandCell();
    void StopAllShowingExpandingCellAnimation();
    // Cells whose closing animation has not finished yet; callers can wait for it to fall to 0.
    int32_t ShowingExpandingCellCount() const { return m_ShowingExpandingCellCount; }
    void DisableLockCell(int32_t index);
    void SetExpanedCell(int32_t index, bool bExpand);
    static bool IsInvalidCardCellIndex(int32_t index) { return index < 0 || index >= kCells; }
    // Sequence 41 gives false whatever the flag says.
    bool isOneToBingo(int32_t iSeq) const { return iSeq != 41 && m_bIsOneToBingo; }
    void StopBingoAnimation(int32_t iBallIndex);
    int32_t CurrentExpandColumn() const { return m_CurrentExpandColumn; }
    // Sets the column for SetExpandCell without playing the effect or unlocking the centre cell.
    void SetCurrentExpandColumn(int32_t value) { m_CurrentExpandColumn = value; }
    void RecoverData(int32_t) {}
    void OnNotify(const Notification& notify) override;

    CardCellController* Cell(int32_t index) const;
    bool bBingo() const { return m_bBingo; }
    const engine::Vector3& ExpandEffectPos() const { return m_ExpandEffectPos; }
    // The card's cells column by column, "12 marked, 7 locked, ...", for the console.
    std::string Describe() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const RIZori::Birrolet::PBBonusCard* Current() const;
    void OnOverExpandingCellAnimationComplete();

    std::array<engine::Ref<engine::Transform>, 5> m_ary_CellExpandingPositions;
    // Not owned; a null entry is a round whose card has not been given.
    std::array<const RIZori::Birrolet::PBBonusCard*, kRounds> m_pbCardData{};
    int32_t m_iCurrentRound = 0;
    // Filled in Awake, so Cell gives null before that.
    std::array<engine::Ref<CardCellController>, kCells> m_ary_cCellController;
    bool m_bIsBlinkHitPattern = false;
    bool m_bBingo = false;
    bool m_bIsOneToBingo = false;
    // Stays -1 until the first valid pattern; -1 matches no award.
    int32_t m_iCurrentBlinkPatternID = -1;
    engine::Ref<engine::TextMesh> m_tmGoldWinScore;
    // World position of the effect at column 0, taken in Start.
    engine::Vector3 m_ExpandEffectPos;
    int32_t m_ShowingExpandingCellCount = 0;
    // -1 until a column is chosen, which makes SetExpandCell do nothing.
    int32_t m_CurrentExpandColumn = -1;
};

}  // namespace Korvane::Bingo::Birrolet
