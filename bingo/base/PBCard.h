#pragma once

#include "bingo/base/PBBall.h"
#include "bingo/base/PBPattern.h"
#include "bingo/base/PBScenario.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace RIZori {

// How the top pattern was won on a card: by a dealt ball (Jackpot) or by an extra ball (Normal).
enum class BingoType : int32_t { None = -1, Normal = 0, Jackpot = 1, GoldWin3000 = 2, GoldWin1500 = 3 };

// The three numbers of one card column, rows 0 to 2.
struct TBingoColumn {
    std::array<int32_t, 3> ary_iBalls{};
    void Init() { ary_iBalls.fill(0); }
};

// The client model's copy of one card of fifteen cells (five columns of three) for every
// pattern-bingo title. It marks each ball of the round and keeps, per ball index (0 to 29 dealt,
// 30 to 41 extra), what that ball did, so the views can show any ball without evaluating again.
// Prizes are in bets. A title says which patterns squeeze and which one is its top pattern.
// Main thread only.
class PBCard {
public:
    static constexpr int32_t kCells = 15;
    static constexpr int32_t kBalls = 42;
    static constexpr int32_t kDealtBalls = 30;

    PBCard();
    virtual ~PBCard() = default;
    // Scenarios refer to the card's own mark array, so a card stays where it was built.
    PBCard(const PBCard&) = delete;
    PBCard& operator=(const PBCard&) = delete;

    virtual std::string ToString() const;
    // The per-ball scan for ball index cBall->m_iSeq; nothing for a missing ball or an index
    // outside 0 to 41.
    virtual void ScanPatternByBall(const PBBall* cBall);
    // Marks one classified ball and, from the fourth mark on, scans it.
    virtual void FillBallToCheck(const PBBall& cBall);
    // Everything reset for new numbers.
    virtual void Init();
    // The marks and the round's results reset; the numbers stay.
    virtual void ClearMark();
    // The full-check results reset before an extra ball; the round's marks stay.
    virtual void ClearMark(int32_t iExtraBallIdx);
    virtual bool IsHitNormalBallJackpot(int32_t iBallSeq, int32_t iPatternID) const;
    // What a blackout within the dealt balls adds, in prize units, to that ball's pay of it and
    // to the card's won total from that ball on: nothing unless the title's table pays its
    // jackpot there.
    virtual int32_t DealtBlackoutPayBonus() const { return 0; }
    virtual int32_t DealtBlackoutCardWonBonus() const { return 0; }
    // The title's top pattern (every cell) and the patterns whose one-away cell squeezes.
    virtual int32_t BlackoutID() const = 0;
    virtual bool IsSqueezePattern(int32_t iPatternID) const = 0;

    // The full check of the current marks, with the wild-ball candidate and the price estimate.
    void CheckAllPattern();
    void SetCardNumber();
    // The cell states after ball iSeq (the live array); null outside 0 to 41.
    const std::array<CellState, 15>* GetCellStateBySeq(int32_t iSeq) const;
    int32_t CalculateCode();
    // The cell of a value with exactly one of the 15 bits set (0x4000 >> i is cell i); else -1.
    static int32_t ConvertValueToIdx(int32_t iKeyValue);
    void CalculateTotalWon();
    void CalculateTotalPossible();
    void FindCandidate();
    void CalculateExtraBallCredit();

    int32_t ID() const { return m_iID; }
    void SetID(int32_t v) {
        if (v >= 0) m_iID = v;
    }
    int32_t iTotalWon() const { return m_iTotalWon; }
    int32_t iTotalPossible() const { return m_iTotalPossible; }
    int32_t iMatchCount() const { return m_iMatchCount; }
    int32_t iCode() const { return m_iCode; }
    int32_t iNextExtraBallCredit() const { return m_iNextExtraBallCredit; }
    bool bIsBingo() const { return m_bIsBingo; }
    BingoType iBingoType() const { return m_enumBingoType; }
    int32_t iCandidateNumber() const { return m_iCandidateNumber; }
    int32_t iCandidatePossible() const { return m_iCandidatePossible; }
    const std::array<int32_t, 15>& ary_iCardNumber() const { return m_ary_iCardNumber; }
    std::array<TBingoColumn, 5>& ary_tBingoCols() { return m_ary_tBingoCols; }
    const std::array<TBingoColumn, 5>& ary_tBingoCols() const { return m_ary_tBingoCols; }
    const std::array<bool, 15>& ary_bMatchNumber() const { return m_ary_bMatchNumber; }
    const std::array<bool, 42>& ary_bScenarioWon() const { return m_ary_bScenarioWon; }
    const std::array<bool, 42>& ary_bIsSqueeze() const { return m_ary_bIsSqueeze; }
    const std::array<int32_t, 15>& ary_iEachCellPossible() const { return m_ary_iEachCellPossible; }
    const std::array<int32_t, 42>& ary_iEachBallCardWon() const { return m_ary_iEachBallCardWon; }
    const std::array<int32_t, 42>& ary_iEachBallIncreaseWon() const { return m_ary_iEachBallIncreaseWon; }
    const std::array<PBScenario, 42>& ary_cScenario() const { return m_ary_cScenario; }
    const std::array<CellState, 15>& ary_enumCellState() const { return m_ary_enumCellState; }
    const std::array<std::vector<int32_t>, 42>& ary2_iCandidateWPID() const { return m_ary2_iCandidateWPID; }
    const std::array<std::vector<int32_t>, 42>& ary2_iCandidatePay() const { return m_ary2_iCandidatePay; }
    const std::array<std::array<int32_t, 15>, 42>& ary2_iEachBallCellPossible() const {
        return m_ary2_iEachBallCellPossible;
    }
    const std::vector<int32_t>& vec_iWonPatternID() const { return m_vec_iWonPatternID; }
    const std::vector<int32_t>& vec_iPossiblePatternID() const { return m_vec_iPossiblePatternID; }
    const std::vector<int32_t>& vec_iPossiblePatternPos() const { return m_vec_iPossiblePatternPos; }
    // The shared pattern list; a missing or empty list is ignored. It must outlive the card.
    void vec_cPattern(const std::vector<PBPattern>& patterns);
    const std::vector<PBPattern>& Patterns() const { return *m_vec_cPattern; }
    void SetiCurrentExtraBallIdx(int32_t v) {
        if (v >= 0) m_iCurrentExtraBallIdx = v;
    }

protected:
    // A title's own weight on the cells the wild-ball candidate is chosen from; none by default.
    virtual void WeighCandidateCells(std::array<int32_t, 15>& /*weighted*/) const {}
    // The full check found pattern iPatternID one cell (iCell) away.
    virtual void OnPossiblePattern(int32_t /*iPatternID*/, int32_t /*iCell*/) {}

    // The round reset both Init and ClearMark do; numbers stay.
    void ResetRound();
    void ReservePatternLists();
    const PBPattern& PatternOf(int32_t id) const;
    // The ball indexes a title's card takes: its tray's balls, at most kBalls.
    virtual int32_t BallSlots() const { return kBalls; }
    bool InRange(int32_t seq) const { return seq >= 0 && seq < std::min(BallSlots(), kBalls); }
    static size_t At(int32_t i) { return static_cast<size_t>(i); }

    int32_t m_iID = 0;
    int32_t m_iTotalWon = 0;
    int32_t m_iTotalPossible = 0;
    int32_t m_iMatchCount = 0;
    int32_t m_iFillBallCheckCount = 0;
    int32_t m_iCode = 0;
    int32_t m_iCurrentExtraBallIdx = 0;
    int32_t m_iNextExtraBallCredit = 0;
    int32_t m_iCandidateNumber = 0;
    int32_t m_iCandidatePossible = 0;
    std::array<bool, 15> m_ary_bMatchNumber{};
    std::array<bool, 42> m_ary_bScenarioWon{};
    std::array<bool, 42> m_ary_bIsSqueeze{};
    std::array<int32_t, 15> m_ary_iCardNumber{};
    std::array<int32_t, 15> m_ary_iEachCellPossible{};
    std::array<int32_t, 42> m_ary_iEachBallCardWon{};
    std::array<int32_t, 42> m_ary_iEachBallIncreaseWon{};
    std::array<PBScenario, 42> m_ary_cScenario;
    const std::vector<PBPattern>* m_vec_cPattern;
    std::vector<int32_t> m_vec_iCloneWPID;
    std::vector<int32_t> m_vec_iClonePPID;
    std::vector<int32_t> m_vec_iCheckCoverWPID;
    std::vector<int32_t> m_vec_iWonPatternID;
    std::vector<int32_t> m_vec_iAllWPID;
    std::vector<int32_t> m_vec_iPossiblePatternID;
    std::vector<int32_t> m_vec_iPossiblePatternPos;
    std::vector<int32_t> m_vec_iAllPPID;
    std::vector<int32_t> m_vec_iAllPPPos;
    std::array<TBingoColumn, 5> m_ary_tBingoCols{};
    std::array<CellState, 15> m_ary_enumCellState{};
    std::array<std::array<CellState, 15>, 42> m_ary2_enumCellState{};
    std::array<std::vector<int32_t>, 42> m_ary2_iCandidateWPID;
    std::array<std::vector<int32_t>, 42> m_ary2_iCandidatePay;
    std::array<std::array<int32_t, 15>, 42> m_ary2_iEachBallCellPossible{};
    // ScanPatternByBall's working lists, kept from ball to ball.
    std::vector<int32_t> newWins_, newPays_;
    bool m_bIsBingo = false;
    BingoType m_enumBingoType = BingoType::None;
};

}  // namespace RIZori
