#include "bingo/tovenar/math/PatternBingoCard.h"

#include "bingo/common/math/PatternHalves.h"
#include "bingo/host/MissionSystem.h"
#include "bingo/tovenar/math/MathGameFeature_QLV002.h"

#include <algorithm>
#include <bit>

namespace MathDLL_QLV002::Data {

namespace {

using Feature = MathGameFeature_QLV002;

// What scoring needs of each pattern: its mask and prize, the patterns that strictly contain it
// and those it strictly contains (bit p for pattern p).
struct Row {
    int32_t mask = 0, prize = 0;
    uint32_t supersets = 0, subsets = 0;
};

struct Table {
    std::array<Row, Feature::kPatterns> rows{};
    // The complete and one-short patterns of every code of marks.
    BingoMath::PatternHalves halves;
    BingoMath::PrizeSums prizes;
};

const Table& Patterns() {
    static const Table table = [] {
        Table t;
        auto& r = t.rows;
        const auto& combo = Feature::ary_PBPayCombo();
        std::array<int32_t, Feature::kPatterns> masks{};
        for (size_t p = 0; p < r.size(); ++p) {
            r[p].mask = masks[p] = combo[p].iPatternCode;
            r[p].prize = combo[p].iPrize;
        }
        for (size_t p = 0; p < r.size(); ++p)
            for (size_t q = 0; q < r.size(); ++q)
                if (p != q && r[p].mask != r[q].mask && (r[p].mask & r[q].mask) == r[p].mask) {
                    r[p].supersets |= 1u << q;
                    r[q].subsets |= 1u << p;
                }
        t.halves = BingoMath::PatternHalves(masks);
        std::array<int32_t, Feature::kPatterns> prizes{};
        for (size_t p = 0; p < r.size(); ++p) prizes[p] = r[p].prize;
        t.prizes = BingoMath::PrizeSums(prizes);
        return t;
    }();
    return table;
}

// The patterns of a set that no other pattern of the set contains.
uint32_t Independent(uint32_t set, const Table& t) {
    uint32_t kept = 0;
    for (uint32_t s = set; s != 0; s &= s - 1) {
        const int p = std::countr_zero(s);
        if ((t.rows[static_cast<size_t>(p)].supersets & set) == 0) kept |= 1u << p;
    }
    return kept;
}

// One bit set (popcount is not an instruction on every target).
bool SingleBit(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

int64_t PrizeOf(uint32_t set, const Table& t) { return t.prizes.Of(set); }

// num / den rounded to the nearest integer, halves to the even one; den > 0.
int64_t RoundHalfEven(int64_t num, int64_t den) {
    if (num < 0) return -RoundHalfEven(-num, den);
    const int64_t q = num / den, r = num % den;
    if (2 * r > den || (2 * r == den && (q & 1) != 0)) return q + 1;
    return q;
}

}  // namespace

PatternBingoCard::PatternBingoCard(const uint32_t* bet) : bet_(bet) {
    cellOf_.fill(-1);
    possibleNumbers_.reserve(kCells);
    m_vec_iWonPatternID.reserve(Feature::kPatterns);
    m_vec_iPossiblePatternID.reserve(Feature::kPatterns);
    m_vec_iPossiblePatternPos.reserve(Feature::kPatterns);
}

engine::Decimal PatternBingoCard::dExtraBallCredit() const {
    const int64_t t = creditThousandths_;
    const uint64_t magnitude = static_cast<uint64_t>(t < 0 ? -t : t);
    return engine::Decimal(static_cast<uint32_t>(magnitude), static_cast<uint32_t>(magnitude >> 32), 0, t < 0,
                           CREDIT_DIGITS);
}

void PatternBingoCard::SetCardNumber(const uint32_t* numbers, size_t count) {
    if (numbers == nullptr || count < static_cast<size_t>(kCells)) return;
    cellOf_.fill(-1);
    bitOf_ = {};
    for (int32_t c = 0; c < kCells; ++c) {
        const auto n = static_cast<int32_t>(numbers[c]);
        m_ary_iCardNumber[static_cast<size_t>(c)] = n;
        if (n >= 1 && n <= kBalls && cellOf_[static_cast<size_t>(n)] < 0) {
            cellOf_[static_cast<size_t>(n)] = static_cast<int8_t>(c);
            bitOf_[static_cast<size_t>(n)] = 1 << (14 - c);
        }
    }
    stamp_ = BingoMath::NextNumbersStamp();
}

void PatternBingoCard::ClearScores() {
    m_iTotalWon = m_iTotalPossible = m_iExtraBallCredit = 0;
    creditThousandths_ = 0;
    wonRows_ = possibleRows_ = 0;
    listsStale_ = true;
    m_ary_iCellPossible = {};
    for (int32_t n : possibleNumbers_) m_arr_iBallPossible[static_cast<size_t>(n - 1)] = 0;
    possibleNumbers_.clear();
}

void PatternBingoCard::ClearMark() {
    ClearScores();
    m_iMatchCount = 0;
    m_iCode = 0;
}

void PatternBingoCard::Init() {
    ClearMark();
    m_ary_iCardNumber = {};
    cellOf_.fill(-1);
    bitOf_ = {};
    stamp_ = BingoMath::NextNumbersStamp();
}

int32_t PatternBingoCard::ConvertValueToIdx(int32_t iKeyValue) {
    if (iKeyValue <= 0 || iKeyValue >= (1 << kCells) || !SingleBit(static_cast<uint32_t>(iKeyValue))) return -1;
    return 14 - std::countr_zero(static_cast<uint32_t>(iKeyValue));
}

void PatternBingoCard::CheckAllPattern(int32_t n) {
    ClearScores();
    const Table& t = Patterns();
    const BingoMath::PatternHalves::Outcome outcome = t.halves.Of(m_iCode);
    const uint32_t won = outcome.complete, possible = outcome.oneShort;
    const int64_t money = static_cast<int64_t>(*bet_) * 100;
    wonRows_ = Independent(won, t);
    if (wonRows_ != 0) m_iBingoType = BingoMath::BingoType::Normal;
    m_iTotalWon = static_cast<int32_t>(PrizeOf(wonRows_, t) * money);
    if (HasWon(static_cast<int32_t>(PatternID::BingoBingo)))
        Tormelis::MissionSystem::MissionEventManager(Tormelis::MissionSystem::MissionType::Bingo,
                                                     BingoProtocol::GameType::Tovenar);
    if (n > Feature::kExtraBalls - 1 || possible == 0) return;

    const uint32_t kept = Independent(possible, t);
    possibleRows_ = kept;
    scoredCode_ = m_iCode;
    int64_t total = 0;
    for (uint32_t k = kept; k != 0; k &= k - 1) {
        const int p = std::countr_zero(k);
        const auto& row = t.rows[static_cast<size_t>(p)];
        const int32_t cell = 14 - std::countr_zero(static_cast<uint32_t>(row.mask & ~m_iCode));
        m_ary_iCellPossible[static_cast<size_t>(cell)] += row.prize;
        const int32_t number = m_ary_iCardNumber[static_cast<size_t>(cell)];
        if (number >= 1 && number <= kBalls) {
            int32_t& entry = m_arr_iBallPossible[static_cast<size_t>(number - 1)];
            if (entry == 0) possibleNumbers_.push_back(number);
            entry += row.prize;
        }
        total += row.prize;
    }
    m_iTotalPossible = static_cast<int32_t>(total * money);
    CalculateExtraBallCredit(n, kept);
}

void PatternBingoCard::WriteListsNow() const {
    listsStale_ = false;
    m_vec_iWonPatternID.clear();
    m_vec_iPossiblePatternID.clear();
    m_vec_iPossiblePatternPos.clear();
    const Table& t = Patterns();
    // Highest id first.
    for (uint32_t w = wonRows_; w != 0; w &= ~(1u << (31 - std::countl_zero(w))))
        m_vec_iWonPatternID.push_back(31 - std::countl_zero(w));
    for (uint32_t k = possibleRows_; k != 0; k &= ~(1u << (31 - std::countl_zero(k)))) {
        const int p = 31 - std::countl_zero(k);
        m_vec_iPossiblePatternID.push_back(p);
        m_vec_iPossiblePatternPos.push_back(ConvertValueToIdx(t.rows[static_cast<size_t>(p)].mask & ~scoredCode_));
    }
}

void PatternBingoCard::CalculateExtraBallCredit(int32_t n, uint32_t possibleRows) {
    const int64_t bet = std::max<int64_t>(*bet_, 1);
    // The wins each possible pattern would absorb once completed.
    int64_t absorbed = 0;
    const Table& t = Patterns();
    for (uint32_t s = possibleRows; s != 0; s &= s - 1)
        absorbed += PrizeOf(t.rows[static_cast<size_t>(std::countr_zero(s))].subsets & wonRows_, t);
    int64_t net = (m_iTotalPossible - bet * absorbed * 100) / bet;
    net = net / 100 * 100;
    const int64_t den = static_cast<int64_t>(Feature::m_iGameRTP) * (Feature::kDealt - n);
    creditThousandths_ = RoundHalfEven(net * 1000, den);
    m_iExtraBallCredit = static_cast<int32_t>((net / den + 1) * bet * 100);
}

}  // namespace MathDLL_QLV002::Data
