#pragma once

#include "bingo/common/math/CardIdentity.h"
#include "bingo/common/math/CardMarkTable.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/common/math/PBBall.h"
#include "bingo/tovenar/math/PatternID.h"
#include "engine/runtime/Decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace BingoMath {
class ScoredRows;
}

namespace MathDLL_QLV002::Data {

// A Tovenar card: fifteen cells in five columns of three (cell = column * 3 + row), numbers 1 to
// 90, cell c held in bit 14 - c of the pattern codes. Marked ball by ball, then scored in one call
// against the sixteen patterns. Money in hundredths of a credit: p bet units are p * Bet * 100.
class PatternBingoCard : public BingoMath::CardIdentity {
public:
    static constexpr int32_t kBalls = 90;
    // Extra balls priced (from the twelfth on nothing is).
    static constexpr int32_t kPricedBalls = 12;

    // The bet is read at every scoring.
    explicit PatternBingoCard(const uint32_t* bet);

    // The most one card can win, in bet units: the best of every marking of its cells.
    static int64_t MostPrize();

    bool HasBeenTriggerBonus() const { return false; }
    int32_t iTotalWon() const { return m_iTotalWon; }
    int32_t iTotalPossible() const { return m_iTotalPossible; }
    // The integer share of the next extra ball's price: (whole bet units + 1) * Bet * 100.
    int32_t iExtraBallCredit() const {
        return creditBet_ == 0 ? 0 : static_cast<int32_t>((creditWhole_ / 1000 + 1) * creditBet_ * 100);
    }
    // The exact share in thousandths of a bet unit, and as a decimal of three places.
    int64_t CreditThousandths() const { return creditThousandths_; }
    engine::Decimal dExtraBallCredit() const;
    int32_t iMatchCount() const { return m_iMatchCount; }
    int32_t iCode() const { return m_iCode; }
    bool IsMarked(int32_t cell) const { return cell >= 0 && cell < kCells && (m_iCode >> (14 - cell) & 1) != 0; }
    const std::array<int32_t, kCells>& ary_iCardNumber() const { return m_ary_iCardNumber; }
    const std::array<int32_t, kCells>& ary_iCellPossible() const { return m_ary_iCellPossible; }
    // Prize units a ball of number n + 1 would complete, written out when first read after a
    // scoring (the round itself reads the cells' gains).
    const std::array<int32_t, kBalls>& ary_iBallPossibles() const;
    // The cells with a gain whose numbers are balls (bit c for cell c): what a ball of such a
    // cell's number would complete is ary_iCellPossible()[c].
    uint32_t PaidCells() const { return paidCells_; }
    // Some number stands on two cells of the card.
    bool RepeatsNumber() const { return repeats_; }
    // ary_iBallPossibles()[n - 1] for a number n of 1 to 90, without writing the array out.
    int32_t GainOn(int32_t n) const {
        if (repeats_) return GainOnRepeated(n);
        const int32_t cell = cellOf_[static_cast<size_t>(n)];
        return cell >= 0 ? m_ary_iCellPossible[static_cast<size_t>(cell)] : 0;
    }
    // Won and one-ball-away patterns, contained ones dropped, highest id first.
    // Written out when first read after a scoring, as most deals never read them.
    const std::vector<int32_t>& vec_iWonPatternID() const {
        WriteLists();
        return m_vec_iWonPatternID;
    }
    const std::vector<int32_t>& vec_iPossiblePatternID() const {
        WriteLists();
        return m_vec_iPossiblePatternID;
    }
    const std::vector<int32_t>& vec_iPossiblePatternPos() const {
        WriteLists();
        return m_vec_iPossiblePatternPos;
    }
    bool HasWon(int32_t patternId) const { return (wonRows_ >> patternId & 1) != 0; }

    // Fewer than fifteen numbers: ignored. Number k goes to cell k.
    void SetCardNumber(const uint32_t* numbers, size_t count);
    void Init();
    // Scores and marks cleared; the numbers stay.
    void ClearMark();
    // Marks the ball's cell when its number is in the ball's column of this card.
    void FillBallToCheck(const BingoMath::PBBall& cBall) {
        if (cBall.m_iBallNumber <= 0 || cBall.m_iBallNumber > kBalls) return;
        const int32_t cell = cellOf_[static_cast<size_t>(cBall.m_iBallNumber)];
        if (cell < 0 || cell / 3 != cBall.m_iColumnID) return;
        Mark(cell);
    }
    // The same for a number alone (its column is the number's own).
    void MarkNumber(int32_t number) {
        if (number <= 0 || number > kBalls) return;
        const int32_t cell = cellOf_[static_cast<size_t>(number)];
        if (cell >= 0) Mark(cell);
    }
    // Marks one cell by its code bit, counting it without a bit count; whether it was unmarked.
    bool MarkBit(int32_t bit) {
        const bool fresh = (m_iCode & bit) == 0;
        m_iCode |= bit;
        m_iMatchCount += static_cast<int32_t>(fresh);
        return fresh;
    }
    // Marks the cells of a run of drawn numbers at once.
    void MarkNumbers(const int32_t* numbers, size_t count) {
        int32_t code = m_iCode;
        for (size_t i = 0; i < count; ++i) {
            const auto n = static_cast<uint32_t>(numbers[i]);
            code |= n <= static_cast<uint32_t>(kBalls) ? bitOf_[n] : 0;
        }
        m_iCode = code;
        m_iMatchCount = BitCount(static_cast<uint32_t>(code));
    }
    // Marks the cells of a code, as the balls that mark them would.
    // Marks exactly the cells of a code, the scores left for the next scoring.
    void SetMarks(int32_t code) {
        m_iCode = code & ((1 << kCells) - 1);
        m_iMatchCount = BitCount(static_cast<uint32_t>(m_iCode));
    }
    void AddMarks(int32_t code) {
        m_iCode |= code & ((1 << kCells) - 1);
        m_iMatchCount = BitCount(static_cast<uint32_t>(m_iCode));
    }
    // New whenever the numbers change.
    uint64_t NumbersStamp() const { return stamp_; }
    // n: extra balls scored so far; from 12 on only won patterns are scored.
    void CheckAllPattern(int32_t n);
    // The same for marks unchanged since the last scoring at a lower n: only the credit, priced
    // over the balls left, differs.
    void Reprice(int32_t n) {
        // Inline the common case: something possible, no blackout to report, the share tabled.
        if (possibleRows_ != 0 && (wonRows_ >> static_cast<int32_t>(PatternID::BingoBingo) & 1) == 0 &&
            Tabled(n, netUnits_)) {
            const Credit credit = Looked(n, netUnits_);
            creditThousandths_ = credit.rounded;
            creditWhole_ = credit.whole;
            creditBet_ = BetUnits();
            return;
        }
        RepriceNow(n);
    }

    // The same for any card the last ball left as it was, too little marked to score or not, at the
    // play's bet units (as BetUnits() reads them): the thousandths it now prices. A card with
    // nothing possible holds 0 net units and prices 0 unpriced, as it stands; so most cards take
    // one path, without a branch on what they hold.
    int64_t RepriceUnchanged(int32_t n, uint32_t betUnits) {
        if (Tabled(n, netUnits_) && (wonRows_ >> static_cast<int32_t>(PatternID::BingoBingo) & 1) == 0) {
            const Credit credit = Looked(n, netUnits_);
            creditThousandths_ = credit.rounded;
            creditWhole_ = credit.whole;
            creditBet_ = possibleRows_ != 0 ? betUnits : 0;
            return credit.rounded;
        }
        if (m_iMatchCount > 3) Reprice(n);
        return creditThousandths_;
    }

    // After the last extra ball, for marks unchanged since the last scoring: the wins kept,
    // nothing possible (as Reprice then), the won total not worked out again.
    void DropPossible() {
        if (HasWon(static_cast<int32_t>(PatternID::BingoBingo))) ReportBlackout();
        listsStale_ = true;
        ballsStale_ = true;
        m_ary_iCellPossible = {};
        NothingPossible();
    }

    // The share of the next extra ball for net prize units (what the possible patterns would add
    // over the wins they hold) after n extra balls, in thousandths of a bet unit: rounded half to
    // even, and truncated. From a table built once where it holds, else (or byDivision) divided.
    struct Credit {
        int64_t rounded, whole;
    };
    static Credit CreditOf(int32_t n, int64_t units, bool byDivision = false);
    // The table: per net prize units below kTabledUnits, sixteen entries (one cache line, so a card
    // unchanged over the balls reads one line), entry n for n extra balls of 1 to 11.
    static constexpr int64_t kTabledUnits = 4096;
    struct alignas(64) CreditLine {
        std::array<int32_t, 16> at;
    };
    // -1 for a value with other than one bit set.
    static int32_t ConvertValueToIdx(int32_t iKeyValue);
    // Column (n - 1) / 18 of a number 1..90.
    static int32_t ColumnOf(int32_t number) { return number >= 1 ? (number - 1) / 18 : 0; }

private:
    static int32_t BitCount(uint32_t v) {
        v = v - ((v >> 1) & 0x55555555u);
        v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
        return static_cast<int32_t>((((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
    }
    void Mark(int32_t cell) {
        const int32_t bit = 1 << (14 - cell);
        if (m_iCode & bit) return;
        m_iCode |= bit;
        ++m_iMatchCount;
    }
    static bool Tabled(int32_t n, int64_t units) {
        return static_cast<uint64_t>(units) < static_cast<uint64_t>(kTabledUnits) &&
               static_cast<uint32_t>(n - 1) < static_cast<uint32_t>(kPricedBalls - 1);
    }
    static Credit Looked(int32_t n, int64_t units) {
        const int32_t entry = creditLines_[static_cast<size_t>(units)].at[static_cast<size_t>(n)];
        return {entry >> 1, (entry >> 1) - (entry & 1)};
    }
    uint32_t BetUnits() const { return *bet_ > 1 ? *bet_ : 1; }
    void RepriceNow(int32_t n);
    // The whole-card event.
    static void ReportBlackout();
    // From the twelfth ball on, for marks unchanged since the last scoring: the wins kept, nothing
    // possible.
    void KeepWinsAlone();
    // A scoring's won part: the won rows, their total, the whole-card event, no cell pays yet.
    void ScoreWins(uint32_t wonRows);
    // A scoring's possible part when nothing is possible or priced.
    void NothingPossible() {
        m_iTotalPossible = 0;
        creditBet_ = 0;
        creditThousandths_ = 0;
        possibleRows_ = 0;
        netUnits_ = 0;
        paidCells_ = 0;
    }
    void ClearScores();
    void WriteLists() const {
        if (listsStale_) WriteListsNow();
    }
    void WriteListsNow() const;
    int32_t GainOnRepeated(int32_t n) const;
    // total: the possible patterns' prize units; absorbed: those of the won patterns they hold.
    void CalculateExtraBallCredit(int32_t n, int64_t total, int64_t absorbed);

    int32_t m_iTotalWon = 0;
    int32_t m_iTotalPossible = 0;
    // The truncated share and the bet it was priced at (0: not priced), for the integer share.
    int64_t creditWhole_ = 0;
    uint32_t creditBet_ = 0;
    int64_t creditThousandths_ = 0;
    int32_t m_iMatchCount = 0;
    int32_t m_iCode = 0;
    uint32_t wonRows_ = 0;
    // The possible patterns scored, contained ones dropped, and the marks they were scored on.
    uint32_t possibleRows_ = 0;
    int32_t scoredCode_ = 0;
    // Their prize units less those of the won patterns they hold.
    int64_t netUnits_ = 0;
    std::array<int32_t, kCells> m_ary_iCardNumber{};
    std::array<int32_t, kCells> m_ary_iCellPossible{};
    mutable std::array<int32_t, kBalls> m_arr_iBallPossible{};
    mutable bool ballsStale_ = false;
    uint32_t paidCells_ = 0;
    // The cells whose numbers are balls (1 to 90), bit c for cell c.
    uint32_t ballCells_ = 0;
    // Some number stands in two cells of the card.
    bool repeats_ = false;
    std::array<int8_t, kBalls + 1> cellOf_{};
    // The cell bit of each number on the card, 0 for the others (and for 0).
    std::array<int32_t, kBalls + 1> bitOf_{};
    uint64_t stamp_ = 0;
    mutable std::vector<int32_t> m_vec_iWonPatternID;
    mutable std::vector<int32_t> m_vec_iPossiblePatternID;
    mutable std::vector<int32_t> m_vec_iPossiblePatternPos;
    mutable bool listsStale_ = false;
    // Nothing scored since the scores were last cleared.
    bool scoresClear_ = false;
    const uint32_t* bet_;
    // The compiled pay table.
    const BingoMath::ScoredRows* rows_;
    // Hidden: read inline in the round, so within the library one load, not two.
    [[gnu::visibility("hidden")]] static const CreditLine* const creditLines_;
};

}  // namespace MathDLL_QLV002::Data
