#include "bingo/mirazel/math/PatternBingoCard.h"

#include "bingo/common/math/PatternHalves.h"
#include "bingo/host/MissionSystem.h"
#include "bingo/mirazel/math/MathGameFeature_QLV009.h"
#include "bingo/mirazel/math/PatternID.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

namespace MathDLL_QLV009::Data {

// The pay table as the scoring walks it: each pattern's mask, prize, and the patterns whose
// masks lie strictly inside it.
struct ScoringPatterns {
    std::array<int32_t, 17> code{}, prize{};
    std::array<uint32_t, 17> inside{};
    // The patterns a half of the marks completes or leaves one cell short of: a pattern is won
    // when both halves complete it, one short when one half is one short and the other complete.
    // Low half: bits 0..6 (cells 8..14); high half: bits 7..14.
    struct Half {
        uint32_t complete = 0, oneShort = 0;
    };
    std::array<Half, 128> low{};
    std::array<Half, 256> high{};
    // Per byte of a pattern set: the patterns lying strictly inside its patterns.
    std::array<std::array<uint32_t, 256>, 3> insideOf{};
    BingoMath::PrizeSums prizes;
};

namespace {
using Patterns = ScoringPatterns;

const Patterns& Table() {
    static const Patterns table = [] {
        Patterns t;
        const auto& rows = MathGameFeature_QLV009::ary_PBPayCombo();
        for (size_t p = 0; p < rows.size(); ++p) {
            t.code[p] = rows[p].iPatternCode;
            t.prize[p] = rows[p].iPrize;
        }
        for (size_t p = 0; p < rows.size(); ++p)
            for (size_t q = 0; q < rows.size(); ++q)
                if (p != q && (t.code[p] & t.code[q]) == t.code[p] && t.code[p] != t.code[q]) t.inside[q] |= 1u << p;
        auto fill = [&](auto& halves, int32_t shift, int32_t bits) {
            for (int32_t v = 0; v < (1 << bits); ++v)
                for (size_t p = 0; p < rows.size(); ++p) {
                    const int32_t mask = (t.code[p] >> shift) & ((1 << bits) - 1);
                    const int32_t missing = mask & ~v;
                    if (missing == 0)
                        halves[static_cast<size_t>(v)].complete |= 1u << p;
                    else if ((missing & (missing - 1)) == 0)
                        halves[static_cast<size_t>(v)].oneShort |= 1u << p;
                }
        };
        for (size_t byte = 0; byte < t.insideOf.size(); ++byte)
            for (uint32_t m = 0; m < 256; ++m)
                for (uint32_t b = 0; b < 8; ++b)
                    if ((m >> b & 1) != 0 && 8 * byte + b < rows.size()) t.insideOf[byte][m] |= t.inside[8 * byte + b];
        fill(t.low, 0, 7);
        fill(t.high, 7, 8);
        t.prizes = BingoMath::PrizeSums(t.prize);
        return t;
    }();
    return table;
}

// The patterns of a set that no other pattern of the set contains: those lying strictly inside
// none of its patterns, looked up a byte of the set at a time.
uint32_t Reduced(uint32_t rows, const Patterns& t) {
    return rows & ~(t.insideOf[0][rows & 0xFF] | t.insideOf[1][rows >> 8 & 0xFF] | t.insideOf[2][rows >> 16 & 0xFF]);
}

// One bit set (without a population count, which the target may not have in one instruction).
bool OneBit(int32_t v) { return v > 0 && (v & (v - 1)) == 0; }

int32_t PrizeOf(uint32_t rows, const Patterns& t) { return static_cast<int32_t>(t.prizes.Of(rows)); }
}  // namespace

int32_t PatternBingoCard::MostPrize() {
    const Patterns& t = Table();
    int32_t most = 0;
    for (int32_t code = 0; code < (1 << 15); ++code) {
        const uint32_t won =
            t.low[static_cast<size_t>(code & 0x7F)].complete & t.high[static_cast<size_t>((code >> 7) & 0xFF)].complete;
        most = std::max(most, PrizeOf(Reduced(won, t), t));
    }
    return most;
}

PatternBingoCard::PatternBingoCard(const uint32_t* bet, const RandomAlgorithm::DynamicDistributionWeighting& weighting)
    : bet_(bet), m_dynamicRTP(&weighting), patterns_(&Table()) {
    cellOf_.fill(-1);
    m_vec_iWonPatternID.reserve(17);
    m_vec_iPossiblePatternID.reserve(17);
    m_vec_iPossiblePatternPos.reserve(17);
}

engine::Decimal PatternBingoCard::dExtraBallCredit() const {
    const auto v = static_cast<uint64_t>(creditThousandths_);
    return engine::Decimal(static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32), 0, false, CREDIT_DIGITS);
}

void PatternBingoCard::SetCardNumber(const uint32_t* numbers, size_t count) {
    if (count < 15) return;
    cellOf_.fill(-1);
    bitOf_ = {};
    for (size_t k = 0; k < 15; ++k) {
        m_ary_iCardNumber[k] = static_cast<int32_t>(numbers[k]);
        if (numbers[k] >= 1 && numbers[k] <= static_cast<uint32_t>(kBalls) && cellOf_[numbers[k]] < 0) {
            cellOf_[numbers[k]] = static_cast<int8_t>(k);
            bitOf_[numbers[k]] = static_cast<int16_t>(1 << (14 - k));
        }
    }
    stamp_ = BingoMath::NextNumbersStamp();
}

void PatternBingoCard::Init() {
    Reset();
    m_arr_iBallPossible = {};
    m_ary_iCardNumber = {};
    cellOf_.fill(-1);
    bitOf_ = {};
    stamp_ = BingoMath::NextNumbersStamp();
}

int32_t PatternBingoCard::ConvertValueToIdx(int32_t iKeyValue) {
    if (!OneBit(iKeyValue) || iKeyValue > 0x4000) return -1;
    return 14 - std::countr_zero(static_cast<uint32_t>(iKeyValue));
}

int64_t PatternBingoCard::RoundHalfEven(int64_t num, int64_t den) {
    int64_t q = num / den, r = num % den;
    if (r < 0) {
        r += den;
        --q;
    }
    if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;
    return q;
}

void PatternBingoCard::CheckAllPattern(int32_t r_iExtraBallAmount) {
    const Patterns& t = *patterns_;
    const int32_t code = m_iCode;
    iTotalPossibleDeductedCover_ = 0;
    m_iTotalWon = m_iTotalPossible = m_iExtraBallCredit = possibleUnits_ = 0;
    creditThousandths_ = 0;
    // Won: nothing missing; possible: exactly one cell missing.
    const auto& lo = t.low[static_cast<size_t>(code & 0x7F)];
    const auto& hi = t.high[static_cast<size_t>((code >> 7) & 0xFF)];
    const uint32_t won = lo.complete & hi.complete;
    const uint32_t possible = (lo.oneShort & hi.complete) | (lo.complete & hi.oneShort);
    // The cell a one-short pattern lacks: its one missing bit.
    const auto lacking = [&](int p) {
        return 14 - std::countr_zero(static_cast<uint32_t>(t.code[static_cast<size_t>(p)] & ~code));
    };
    const auto bet = static_cast<int32_t>(*bet_);
    // Worked out whether anything is won or not (nothing reduces to nothing and pays nothing): a
    // branch on it goes as good as at random. A card winning nothing keeps its last won patterns.
    const uint32_t reduced = Reduced(won, t);
    wonRows_ = won != 0 ? reduced : wonRows_;
    m_iBingoType = won != 0 ? BingoMath::BingoType::Normal : m_iBingoType;
    if (reduced & (1u << static_cast<int>(PatternID::BingoBingo))) RaiseBingo();
    m_iTotalWon = PrizeOf(reduced, t) * bet * 100;
    listsStale_ = true;
    listedCode_ = code;
    listedAscending_ = r_iExtraBallAmount > 9;
    wholeBet_ = 0;
    if (r_iExtraBallAmount > 9) {
        listedPossible_ |= possible;
        // Past the ninth extra ball the possible patterns are listed as found, unreduced, and pay nothing.
        for (uint32_t r = possible; r != 0; r &= r - 1) {
            const int p = std::countr_zero(r);
            covered_ += PrizeOf(t.inside[static_cast<size_t>(p)] & wonRows_, t);
        }
        return;
    }
    const uint32_t kept = Reduced(possible, t);
    listedPossible_ |= kept;
    const uint32_t wonRows = wonRows_;
    // Nothing won: nothing covered, without the look-ups.
    // The sums are kept in locals: the gain writes could otherwise be taken to alias them.
    const auto walk = [&](auto covering) {
        uint32_t cells = gainCells_;
        int32_t covered = covered_, net = 0, total = 0;
        for (uint32_t r = kept; r != 0; r &= r - 1) {
            const int p = std::countr_zero(r);
            const auto cell = static_cast<size_t>(lacking(p));
            const int32_t prize = t.prize[static_cast<size_t>(p)];
            cells |= 1u << cell;
            m_ary_iCellPossible[cell] += prize;
            const int32_t inside = covering ? PrizeOf(t.inside[static_cast<size_t>(p)] & wonRows, t) : 0;
            covered += inside;
            net += prize - inside;
            *BallAt(m_ary_iCardNumber[cell]) += prize;
            total += prize;
        }
        gainCells_ = cells;
        covered_ = covered;
        iTotalPossibleDeductedCover_ = net;
        m_iTotalPossible = total;
    };
    if (wonRows != 0)
        walk(std::true_type{});
    else
        walk(std::false_type{});
    size_t count = 0;
    for (uint32_t cells = gainCells_; cells != 0; cells &= cells - 1) {
        const auto cell = static_cast<size_t>(std::countr_zero(cells));
        gains_[count++] = {m_ary_iCardNumber[cell], m_ary_iCellPossible[cell]};
    }
    gainCount_ = count;
    possibleUnits_ = m_iTotalPossible;
    // The possible total at the bet; unless it wraps, what pricing at this bet divides is the
    // units less those covered, kept for it.
    int32_t atBet = 0;
    const bool wrapped =
        __builtin_mul_overflow(m_iTotalPossible, bet, &atBet) || __builtin_mul_overflow(atBet, 100, &atBet);
    m_iTotalPossible = static_cast<int32_t>(static_cast<uint32_t>(possibleUnits_) * static_cast<uint32_t>(bet) * 100u);
    if (!wrapped) {
        wholeThousandths_ = int64_t{possibleUnits_ - covered_} * 100 * 1000;
        wholeBet_ = bet;
    }
}

static_assert(static_cast<int32_t>(PatternID::BingoBingo) == 16);

void PatternBingoCard::RaiseBingo() {
    Tormelis::MissionSystem::MissionEventManager(Tormelis::MissionSystem::MissionType::Bingo,
                                                 BingoProtocol::GameType::Mirazel);
}

void PatternBingoCard::WriteListsNow() const {
    listsStale_ = false;
    m_vec_iWonPatternID.clear();
    m_vec_iPossiblePatternID.clear();
    m_vec_iPossiblePatternPos.clear();
    const Patterns& t = Table();
    for (uint32_t r = wonRows_; r != 0; r &= ~(1u << (31 - std::countl_zero(r))))
        m_vec_iWonPatternID.push_back(31 - std::countl_zero(r));
    const auto list = [&](int p) {
        m_vec_iPossiblePatternID.push_back(p);
        m_vec_iPossiblePatternPos.push_back(
            14 - std::countr_zero(static_cast<uint32_t>(t.code[static_cast<size_t>(p)] & ~listedCode_)));
    };
    if (listedAscending_)
        for (uint32_t r = listedPossible_; r != 0; r &= r - 1) list(std::countr_zero(r));
    else
        for (uint32_t r = listedPossible_; r != 0; r &= ~(1u << (31 - std::countl_zero(r))))
            list(31 - std::countl_zero(r));
}

void PatternBingoCard::CalculateExtraBallCredit(int32_t r_iRemainBallCount) {
    const auto rtp = static_cast<int64_t>(m_dynamicRTP->iGameRTP());
    const int64_t den = static_cast<int64_t>(r_iRemainBallCount) * rtp;
    CalculateExtraBallCredit(r_iRemainBallCount, den >= 2 && den < (int64_t{1} << 20) ? Reciprocal(den) : 0);
}

void PatternBingoCard::CalculateExtraBallCredit(int32_t r_iRemainBallCount, uint64_t reciprocal) {
    CalculateExtraBallCredit(r_iRemainBallCount, reciprocal, static_cast<int32_t>(*bet_),
                             static_cast<int64_t>(m_dynamicRTP->iGameRTP()));
}

double PatternBingoCard::dRemainingMoney() const {
    const double remaining =
        static_cast<double>(static_cast<int64_t>(m_iExtraBallCredit) * 1000 - creditThousandths_) / 1000.0;
    return std::max(0.0, remaining) * 100 * pricedBet_;
}

}  // namespace MathDLL_QLV009::Data
