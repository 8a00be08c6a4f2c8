#include "bingo/tovenar/math/PatternBingoCard.h"

#include "bingo/common/math/ScoredRows.h"
#include "bingo/host/MissionSystem.h"
#include "bingo/tovenar/math/MathGameFeature_QLV002.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace MathDLL_QLV002::Data {

namespace {

using Feature = MathGameFeature_QLV002;

// The pay table compiled for scoring by masks (bit p of a row set for pattern p, every pattern
// scored), kept for the program's life.
const BingoMath::ScoredRows& Rows() {
    static const BingoMath::ScoredRows& rows = []() -> const BingoMath::ScoredRows& {
        BingoMath::PayTable table;
        table.patterns = Feature::ary_PBPayCombo();
        return BingoMath::ScoredRows::Of(table);
    }();
    return rows;
}

// num / den rounded half to even, and truncated.
struct ShareOfBalls {
    int64_t rounded, whole;
};
[[gnu::always_inline]] inline ShareOfBalls ShareOver(int64_t num, int64_t den) {
    // One division for both.
    const int64_t q = num / den, r = num % den;
    // By selects: whether the remainder's half goes up falls at random from card to card.
    const int64_t twice = 2 * (r < 0 ? -r : r);
    const auto up = static_cast<int64_t>((twice > den) | ((twice == den) & ((q & 1) != 0)));
    return {q + (num < 0 ? -up : up), q};
}

// One bit set (popcount is not an instruction on every target).
bool SingleBit(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

// The credit of net prize units below kTabledUnits at each count n of extra balls scored (1 to
// 11): twice the rounded thousandths, plus 1 when rounding went up.
const PatternBingoCard::CreditLine* BuildCreditLines() {
    constexpr auto lines = static_cast<size_t>(PatternBingoCard::kTabledUnits);
    auto* t = new std::array<PatternBingoCard::CreditLine, lines>{};
    for (size_t units = 0; units < lines; ++units)
        for (int32_t n = 1; n < Feature::kExtraBalls; ++n) {
            const ShareOfBalls share = ShareOver(static_cast<int64_t>(units) * 100 * 1000,
                                                 static_cast<int64_t>(Feature::m_iGameRTP) * (Feature::kDealt - n));
            (*t)[units].at[static_cast<size_t>(n)] =
                static_cast<int32_t>(2 * share.rounded + (share.rounded != share.whole));
        }
    return t->data();
}

}  // namespace

static_assert(PatternBingoCard::kPricedBalls == Feature::kExtraBalls);

// Built as the library loads.
const PatternBingoCard::CreditLine* const PatternBingoCard::creditLines_ = BuildCreditLines();

int64_t PatternBingoCard::MostPrize() { return Rows().MostPrize(); }

PatternBingoCard::PatternBingoCard(const uint32_t* bet) : bet_(bet), rows_(&Rows()) {
    cellOf_.fill(-1);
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
    repeats_ = false;
    ballCells_ = 0;
    for (int32_t c = 0; c < kCells; ++c) {
        const auto n = static_cast<int32_t>(numbers[c]);
        m_ary_iCardNumber[static_cast<size_t>(c)] = n;
        ballCells_ |= static_cast<uint32_t>(n >= 1 && n <= kBalls) << c;
        if (n >= 1 && n <= kBalls && cellOf_[static_cast<size_t>(n)] >= 0) repeats_ = true;
        if (n >= 1 && n <= kBalls && cellOf_[static_cast<size_t>(n)] < 0) {
            cellOf_[static_cast<size_t>(n)] = static_cast<int8_t>(c);
            bitOf_[static_cast<size_t>(n)] = 1 << (14 - c);
        }
    }
    stamp_ = BingoMath::NextNumbersStamp();
    ballsStale_ = true;
}

int32_t PatternBingoCard::GainOnRepeated(int32_t n) const {
    int32_t gain = 0;
    for (uint32_t t = paidCells_; t != 0; t &= t - 1) {
        const auto cell = static_cast<size_t>(std::countr_zero(t));
        if (m_ary_iCardNumber[cell] == n) gain += m_ary_iCellPossible[cell];
    }
    return gain;
}

void PatternBingoCard::ClearScores() {
    if (scoresClear_) return;
    scoresClear_ = true;
    m_iTotalWon = m_iTotalPossible = 0;
    creditBet_ = 0;
    creditThousandths_ = 0;
    wonRows_ = possibleRows_ = 0;
    netUnits_ = 0;
    listsStale_ = true;
    m_ary_iCellPossible = {};
    paidCells_ = 0;
    ballsStale_ = true;
}

const std::array<int32_t, PatternBingoCard::kBalls>& PatternBingoCard::ary_iBallPossibles() const {
    if (ballsStale_) {
        ballsStale_ = false;
        m_arr_iBallPossible = {};
        for (uint32_t t = paidCells_; t != 0; t &= t - 1) {
            const auto cell = static_cast<size_t>(std::countr_zero(t));
            const int32_t number = m_ary_iCardNumber[cell];
            if (number >= 1 && number <= kBalls)
                m_arr_iBallPossible[static_cast<size_t>(number - 1)] += m_ary_iCellPossible[cell];
        }
    }
    return m_arr_iBallPossible;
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
    repeats_ = false;
    ballCells_ = 0;
    stamp_ = BingoMath::NextNumbersStamp();
}

int32_t PatternBingoCard::ConvertValueToIdx(int32_t iKeyValue) {
    if (iKeyValue <= 0 || iKeyValue >= (1 << kCells) || !SingleBit(static_cast<uint32_t>(iKeyValue))) return -1;
    return 14 - std::countr_zero(static_cast<uint32_t>(iKeyValue));
}

[[gnu::always_inline]] inline void PatternBingoCard::ScoreWins(uint32_t wonRows) {
    // Every score is written once, as ClearScores and a scoring after it would leave it.
    scoresClear_ = false;
    listsStale_ = true;
    ballsStale_ = true;
    wonRows_ = wonRows;
    // A win's bingo type is Normal, the type a card keeps throughout: nothing to write.
    m_iTotalWon = static_cast<int32_t>(rows_->PrizeOf(wonRows_) * (static_cast<int64_t>(*bet_) * 100));
    if (HasWon(static_cast<int32_t>(PatternID::BingoBingo))) ReportBlackout();
    m_ary_iCellPossible = {};
}

void PatternBingoCard::CheckAllPattern(int32_t n) {
    const BingoMath::ScoredRows& rows = *rows_;
    uint32_t won = 0, possible = 0;
    rows.Found(m_iCode, won, possible);
    ScoreWins(rows.Independent(won));
    if (n > Feature::kExtraBalls - 1 || possible == 0) {
        NothingPossible();
        return;
    }
    const int64_t money = static_cast<int64_t>(*bet_) * 100;

    const uint32_t kept = rows.Independent(possible);
    possibleRows_ = kept;
    scoredCode_ = m_iCode;
    // The wins each possible pattern would absorb once completed; the prizes summed on the way.
    int64_t absorbed = 0, total = 0;
    uint32_t paid = 0;
    const int32_t code = m_iCode;
    const auto walk = [&](auto absorbs) {
        for (uint32_t k = kept; k != 0; k &= k - 1) {
            const auto& row = rows.At(static_cast<size_t>(std::countr_zero(k)));
            const int32_t cell = 14 - std::countr_zero(static_cast<uint32_t>(row.code & ~code));
            m_ary_iCellPossible[static_cast<size_t>(cell)] += row.prize;
            paid |= 1u << cell;
            total += row.prize;
            if constexpr (decltype(absorbs)::value) absorbed += rows.PrizeOf(row.covered & wonRows_);
        }
    };
    // Most cards scored have won nothing: no cover look-ups then.
    if (wonRows_ == 0)
        walk(std::false_type{});
    else
        walk(std::true_type{});
    paidCells_ = paid & ballCells_;
    m_iTotalPossible = static_cast<int32_t>(total * money);
    netUnits_ = total - absorbed;
    CalculateExtraBallCredit(n, total, absorbed);
}

void PatternBingoCard::RepriceNow(int32_t n) {
    if (n > Feature::kExtraBalls - 1) {
        KeepWinsAlone();
        return;
    }
    if (HasWon(static_cast<int32_t>(PatternID::BingoBingo))) ReportBlackout();
    if (possibleRows_ != 0) CalculateExtraBallCredit(n, netUnits_, 0);
}

void PatternBingoCard::ReportBlackout() {
    Tormelis::MissionSystem::MissionEventManager(Tormelis::MissionSystem::MissionType::Bingo,
                                                 BingoProtocol::GameType::Tovenar);
}

void PatternBingoCard::KeepWinsAlone() {
    // As CheckAllPattern from the twelfth ball on, its wins found again on the same marks.
    ScoreWins(wonRows_);
    NothingPossible();
}

void PatternBingoCard::WriteListsNow() const {
    listsStale_ = false;
    m_vec_iWonPatternID.clear();
    m_vec_iPossiblePatternID.clear();
    m_vec_iPossiblePatternPos.clear();
    const BingoMath::ScoredRows& rows = Rows();
    // Highest id first.
    for (uint32_t w = wonRows_; w != 0; w &= ~(1u << (31 - std::countl_zero(w))))
        m_vec_iWonPatternID.push_back(31 - std::countl_zero(w));
    for (uint32_t k = possibleRows_; k != 0; k &= ~(1u << (31 - std::countl_zero(k)))) {
        const int p = 31 - std::countl_zero(k);
        m_vec_iPossiblePatternID.push_back(p);
        m_vec_iPossiblePatternPos.push_back(ConvertValueToIdx(rows.At(static_cast<size_t>(p)).code & ~scoredCode_));
    }
}

PatternBingoCard::Credit PatternBingoCard::CreditOf(int32_t n, int64_t units, bool byDivision) {
    // After an extra ball, a look-up in place of a division (the deal's divides by a constant,
    // which compiles to a multiply).
    if (!byDivision && Tabled(n, units)) return Looked(n, units);
    // What the possible patterns would add over the wins they hold, in hundredths per bet unit.
    const int64_t net = units * 100;
    const ShareOfBalls share =
        n == 0 ? ShareOver(net * 1000, Feature::m_iGameRTP * Feature::kDealt)
               : ShareOver(net * 1000, static_cast<int64_t>(Feature::m_iGameRTP) * (Feature::kDealt - n));
    return {share.rounded, share.whole};
}

void PatternBingoCard::CalculateExtraBallCredit(int32_t n, int64_t total, int64_t absorbed) {
    // The tabled share, and the deal's over its constant, worked out in place without a call.
    const int64_t units = total - absorbed;
    Credit credit{};
    if (Tabled(n, units)) {
        credit = Looked(n, units);
    } else if (n == 0) {
        const ShareOfBalls share = ShareOver(units * 100 * 1000, Feature::m_iGameRTP * Feature::kDealt);
        credit = {share.rounded, share.whole};
    } else {
        credit = CreditOf(n, units, true);
    }
    creditThousandths_ = credit.rounded;
    creditWhole_ = credit.whole;
    creditBet_ = BetUnits();
}

}  // namespace MathDLL_QLV002::Data
