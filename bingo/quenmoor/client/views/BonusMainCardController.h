/*
 * Declares the card view of the bonus game: card data goes in round by round, and cell states,
 * blinking, locks and win flags are set from it. Awake must have built the cells before the
 * drawing calls show anything, which Ready reports. Calls that draw a result also update the flags
 * read by bBingo and isOneToBingo.
 */
#pragma once

#include "bingo/base/INotification.h"
#include "bingo/common/client/views/CardBigAwardEffect.h"
#include "bingo/quenmoor/model/PBScenario.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Vector.h"

#include <array>
#include <memory>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace RIZori::Quenmoor {
class PBBonusCard;
}

namespace Korvane::Bingo::Client {}

namespace Korvane::Bingo::Quenmoor {

// Quenmoor's bonus game is played on the shared client flow.
using namespace Client;

class BonusCardCell;

// The bonus side's card: its 15 cells, the card of each bonus round, the cells after each ball,
// the pattern a ball completes, locked cells and where a cell stands for the hit effect.
class BonusMainCardController : public engine::Behaviour, public INotification {
public:
    static constexpr int32_t kCells = 15;
    static constexpr int32_t kRounds = 8;

    void Clean();
    void SetCurrentRoundCardData(int32_t iRound, const RIZori::Quenmoor::PBBonusCard* card);
    void ChangeCardNumber();
    void ShowScenario(int32_t iSeq, int32_t iPattern, int32_t iballNumber);
    void ShowLockScenario(int32_t iPattern);
    void ResetAllCardCellStartState(bool ifShowHitPattern);
    void ResetCardCellStateWithBall(int32_t count);
    bool bIsBlinkHitPattern() const { return m_bIsBlinkHitPattern; }
    void SetbIsBlinkHitPattern(bool value);
    int32_t iCurrentBlinkPatternID() const { return m_iCurrentBlinkPatternID; }
    void SetiCurrentBlinkPatternID(int32_t value);
    void BeginAwardEffect();
    void FinishAwardEffect();
    bool PlayLockBall(int32_t iLockNumber);
    BonusCardCell* GetLockCell(int32_t iNumber) const;
    bool HaveLockBall() const;
    void PlayAllCardPlayLockAnimation();
    // Reports true at once, so a caller that waits on it goes straight on.
    bool IsAllCellFinishLocking() const { return true; }
    engine::Vector3 GetCellPosition(int32_t iCellNumber) const;
    // For iSeq 41 the answer is false whatever the flag says.
    bool isOneToBingo(int32_t iSeq) const { return iSeq != 41 && m_bIsOneToBingo; }
    void StopBingoAnimation(int32_t iBallIndex);
    void RecoverData(int32_t) {}
    void OnNotify(const Notification& notify) override;

    BonusCardCell* Cell(int32_t i) const;
    // Stays false when Awake stopped early, for instance on a wrong number of placeholders.
    bool Ready() const { return cellsBuilt_ == kCells; }
    bool bBingo() const { return m_bBingo; }

    int32_t iCardID = 0;
    engine::Ref<engine::GameObject> cellPrefab;
    engine::Ref<CardBigAwardEffect> m_AwardEffect;
    engine::Ref<engine::Transform> m_CellBeginPoint;
    engine::Ref<engine::TextMesh> m_tmBetNumber;
    engine::Ref<engine::TextMesh> CardIDText;

protected:
    void Awake() override;
    // Cleaning needs the cells that Awake builds.
    void Start() override { Clean(); }

private:
    void ShowCellStates(const std::array<RIZori::Quenmoor::CellState, 15>& states, int32_t iSeq, bool restartAnim);
    const RIZori::Quenmoor::PBBonusCard* Current() const;

    // Borrowed pointers: the owner must keep each card alive for as long as it is set here.
    std::array<const RIZori::Quenmoor::PBBonusCard*, kRounds> m_pbCardData{};
    int32_t m_iCurrentRound = 0;
    std::array<engine::Ref<BonusCardCell>, kCells> m_ary_cCellController;
    int32_t cellsBuilt_ = 0;
    bool m_bIsBlinkHitPattern = false;
    bool m_bBingo = false;
    bool m_bIsOneToBingo = false;
    // Holds -1 until the first valid id arrives, and Clean leaves it alone.
    int32_t m_iCurrentBlinkPatternID = -1;
    // Found by name in Awake, and null when the card has no GoldWinScore child.
    engine::Ref<engine::TextMesh> m_tmGoldWinScore;
};

}  // namespace Korvane::Bingo::Quenmoor
