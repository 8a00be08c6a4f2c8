#include "bingo/common/math/PatternBingoCard.h"

#include "bingo/host/MissionSystem.h"
#include "engine/runtime/NetMath.h"

#include <algorithm>

#include <bit>
#include <cmath>
#include <stdexcept>

namespace BingoMath {

PatternBingoCard::PatternBingoCard(const uint32_t* bet, const DynamicDistributionWeighting& r_dynamicRTP,
                                   const PayTable& payTable)
    : bet_(bet), m_dynamicRTP(&r_dynamicRTP), payTable_(&payTable) {
    cellOf_.fill(-1);
    markCell_.fill(-1);
    for (const PBPattern& row : payTable.patterns)
        if (row.bFlag)
            scored_.push_back(Row{row.iPatternCode, row.iID, row.iPrize, payTable.IsTriggerPattern(row.iID)});
    if (scored_.size() > kMaxRows) throw std::invalid_argument("a pay table scores at most 32 patterns");
    for (size_t r = 0; r < scored_.size(); ++r) {
        Row& row = scored_[r];
        for (size_t o = 0; o < scored_.size(); ++o) {
            const int32_t other = scored_[o].code;
            if ((row.code & other) != other) continue;
            row.covered |= Rows{1} << o;
            if (o < r && other != row.code) row.strictSubsets |= Rows{1} << o;
        }
        if (row.trigger) triggerRows_ |= Rows{1} << r;
        if (row.id == payTable.bingoPattern) bingoRows_ |= Rows{1} << r;
    }
    m_vec_iWonPatternID.reserve(scored_.size());
    m_vec_iPossiblePatternID.reserve(scored_.size());
    m_vec_iPossiblePatternPos.reserve(scored_.size());
    // A half of a row is complete under a half mask when the mask holds it, one short when one
    // of its cells is missing.
    auto half = [this](int32_t mask, int32_t shift, int32_t bits) {
        HalfRows rows;
        for (size_t r = 0; r < scored_.size(); ++r) {
            const auto miss = static_cast<uint32_t>((scored_[r].code >> shift) & ((1 << bits) - 1) & ~mask);
            if (miss == 0)
                rows.complete |= Rows{1} << r;
            else if ((miss & (miss - 1)) == 0)
                rows.oneShort |= Rows{1} << r;
        }
        return rows;
    };
    for (int32_t m = 0; m < static_cast<int32_t>(low_.size()); ++m) low_[static_cast<size_t>(m)] = half(m, 0, kLowBits);
    for (int32_t m = 0; m < static_cast<int32_t>(high_.size()); ++m)
        high_[static_cast<size_t>(m)] = half(m, kLowBits, kCells - kLowBits);
}

void PatternBingoCard::FoundRows(int32_t code, Rows& won, Rows& possible) const {
    const HalfRows& low = low_[static_cast<size_t>(code & ((1 << kLowBits) - 1))];
    const HalfRows& high = high_[static_cast<size_t>((code >> kLowBits) & ((1 << (kCells - kLowBits)) - 1))];
    won = low.complete & high.complete;
    possible = (low.oneShort & high.complete) | (low.complete & high.oneShort);
}

namespace {
bool OneBit(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }
}  // namespace

int32_t PatternBingoCard::ConvertValueToIdx(int32_t iKeyValue) {
    const auto bits = static_cast<uint32_t>(iKeyValue) & 0x7FFF;
    if (!OneBit(bits) || bits != static_cast<uint32_t>(iKeyValue)) return -1;
    return 14 - std::countr_zero(bits);
}

void PatternBingoCard::SetCardNumber(const uint32_t* numbers, size_t count) {
    if (count < kCells) return;
    for (int32_t i = 0; i < kCells; ++i) m_ary_iCardNumber[static_cast<size_t>(i)] = static_cast<int32_t>(numbers[i]);
    // Gains are kept only at the card's own numbers.
    m_arr_iBallPossible.fill(0);
    gainNumbers_ = 0;
    cellOf_.fill(-1);
    // The first row holding a number in its column wins, as the column search finds it.
    for (int32_t cell = kCells - 1; cell >= 0; --cell) {
        const uint32_t n = numbers[cell];
        if (n >= 1 && n <= kBalls) cellOf_[n] = static_cast<int8_t>(cell);
    }
    for (int32_t n = 1; n <= kBalls; ++n) {
        const int32_t cell = cellOf_[static_cast<size_t>(n)];
        markCell_[static_cast<size_t>(n)] = static_cast<int8_t>(cell >= 0 && cell / 3 == (n - 1) / 12 ? cell : -1);
    }
}

void PatternBingoCard::ClearMark() {
    ClearScore();
    m_iMatchCount = 0;
    m_iCode = 0;
}

void PatternBingoCard::ClearScore() {
    m_iTotalWon = 0;
    m_iTotalPossible = 0;
    m_iTotalPossibleIncludeCover = 0;
    m_TotalPossible = 0;
    pricedAfter_ = -1;
    pendingCredit_.reset();
    dExtraBallCredit_ = engine::Decimal();
    m_vec_iWonPatternID.clear();
    m_vec_iPossiblePatternID.clear();
    m_vec_iPossiblePatternPos.clear();
    wonRows_ = possibleRows_ = 0;
    m_ary_iCellPossible = {};
    for (uint64_t b = gainNumbers_; b != 0; b &= b - 1)
        m_arr_iBallPossible[static_cast<size_t>(std::countr_zero(b))] = 0;
    gainNumbers_ = 0;
    HasBeenTriggerBonus_ = false;
}

void PatternBingoCard::Init() {
    ClearMark();
    cellOf_.fill(-1);
    markCell_.fill(-1);
}

void PatternBingoCard::CheckAllPattern(int32_t n) {
    // m_iCode is the mask of the marked cells, kept by every mark and clear.
    m_iTotalWon = 0;
    m_iTotalPossible = 0;
    m_iTotalPossibleIncludeCover = 0;
    m_TotalPossible = 0;
    pricedAfter_ = -1;
    pendingCredit_.reset();
    dExtraBallCredit_ = engine::Decimal();
    Rows won = 0, possible = 0;
    FoundRows(m_iCode, won, possible);
    wonRows_ = Independent(won);
    // The lists run from the last row to the first.
    for (Rows rows = wonRows_; rows != 0; rows &= ~(Rows{1} << (31 - std::countl_zero(rows))))
        m_vec_iWonPatternID.push_back(scored_[static_cast<size_t>(31 - std::countl_zero(rows))].id);
    CalculateTotalWon();
    CheckBingo();
    if ((wonRows_ & triggerRows_) != 0) HasBeenTriggerBonus_ = true;
    if (n <= payTable_->lastPricedExtraBall) {
        possibleRows_ = Independent(possible);
        CalculateTotalPossible();
        CalculateExtraBallCredit(n);
        return;
    }
    // Past the last extra ball nothing is priced: the possible rows stay as found, in table order.
    possibleRows_ = possible;
    for (Rows rows = possible; rows != 0; rows &= rows - 1) {
        const Row& row = scored_[static_cast<size_t>(std::countr_zero(rows))];
        m_vec_iPossiblePatternID.push_back(row.id);
        m_vec_iPossiblePatternPos.push_back(14 - std::countr_zero(static_cast<uint32_t>(row.code & ~m_iCode)));
    }
}

PatternBingoCard::Rows PatternBingoCard::Independent(Rows rows) const {
    // Each row still kept, from the last, drops the earlier rows it strictly contains.
    for (Rows left = rows; left != 0;) {
        const int top = 31 - std::countl_zero(left);
        left &= ~(Rows{1} << top);
        rows &= ~scored_[static_cast<size_t>(top)].strictSubsets;
        left &= rows;
    }
    return rows;
}

int64_t PatternBingoCard::PrizeOf(Rows rows) const {
    int64_t sum = 0;
    for (; rows != 0; rows &= rows - 1) sum += scored_[static_cast<size_t>(std::countr_zero(rows))].prize;
    return sum;
}

void PatternBingoCard::CalculateTotalWon() {
    if (wonRows_ == 0) return;
    m_iBingoType = BingoType::Normal;
    m_iTotalWon = static_cast<int32_t>(Money(PrizeOf(wonRows_)));
}

void PatternBingoCard::CheckBingo() const {
    if ((wonRows_ & bingoRows_) != 0)
        Tormelis::MissionSystem::MissionEventManager(Tormelis::MissionSystem::MissionType::Bingo, payTable_->gameType);
}

void PatternBingoCard::CalculateTotalPossible() {
    if (possibleRows_ == 0) return;
    int64_t total = 0;
    for (Rows rows = possibleRows_; rows != 0;) {
        const auto r = static_cast<size_t>(31 - std::countl_zero(rows));
        rows &= ~(Rows{1} << r);
        const Row& row = scored_[r];
        const auto miss = static_cast<uint32_t>(row.code & ~m_iCode);
        const auto cell = static_cast<size_t>(14 - std::countr_zero(miss));
        m_vec_iPossiblePatternID.push_back(row.id);
        m_vec_iPossiblePatternPos.push_back(static_cast<int32_t>(cell));
        m_ary_iCellPossible[cell] += row.prize;
        total += row.prize;
        const int32_t number = m_ary_iCardNumber[cell];
        if (number >= 1 && number <= kBalls) {
            m_arr_iBallPossible[static_cast<size_t>(number - 1)] += CalculateBallPossible(r);
            gainNumbers_ |= uint64_t{1} << (number - 1);
        }
    }
    m_iTotalPossible = static_cast<int32_t>(Money(total));
}

int32_t PatternBingoCard::CalculateBallPossible(size_t row) {
    const Row& possible = scored_[row];
    int32_t gain = possible.prize;
    if (!payTable_->ballGainNetOfCover) return gain;
    if (possible.trigger && !HasBeenTriggerBonus_) gain += payTable_->unitBonusAvgPay;
    gain -= static_cast<int32_t>(PrizeOf(wonRows_ & possible.covered));
    m_iTotalPossibleIncludeCover += gain;
    return gain;
}

void PatternBingoCard::AddBallGainsTo(std::array<int32_t, 60>& all) const {
    for (uint64_t bits = gainNumbers_; bits != 0; bits &= bits - 1) {
        const auto b = static_cast<size_t>(std::countr_zero(bits));
        if (m_arr_iBallPossible[b] > 0) all[b] += m_arr_iBallPossible[b];
    }
}

int32_t PatternBingoCard::CheckBonusValue() const {
    if ((possibleRows_ & triggerRows_) != 0 && !HasBeenTriggerBonus_)
        return static_cast<int32_t>(Money(payTable_->unitBonusAvgPay));
    return 0;
}

void PatternBingoCard::CalculateExtraBallCredit(int32_t n) {
    int64_t cover = 0;
    for (Rows rows = possibleRows_; rows != 0; rows &= rows - 1)
        cover += PrizeOf(wonRows_ & scored_[static_cast<size_t>(std::countr_zero(rows))].covered);
    int64_t net = m_iTotalPossible - Money(cover);
    if (!HasBeenTriggerBonus_) net += BitCount(possibleRows_ & triggerRows_) * Money(payTable_->unitBonusAvgPay);
    const auto bet = static_cast<int64_t>(*bet_);
    int64_t perBet = bet != 0 ? net / bet : 0;
    perBet = (perBet / 100) * 100;
    m_TotalPossible = static_cast<int32_t>(perBet / 100);
    if (perBet != 0) pendingCredit_ = CreditOperands{perBet, m_dynamicRTP->iGameRTP(), n};
    pricedAfter_ = n;
}

const engine::Decimal& PatternBingoCard::dExtraBallCredit() const {
    if (pendingCredit_) {
        dExtraBallCredit_ = CreditOf(pendingCredit_->perBet, pendingCredit_->rtp, pendingCredit_->n);
        pendingCredit_.reset();
    }
    return dExtraBallCredit_;
}

// Always up to the next whole unit, also when the price is whole; 0 for a card not priced.
int32_t PatternBingoCard::iExtraBallCredit() const {
    if (pricedAfter_ < 0) return 0;
    const double e = static_cast<double>(m_TotalPossible) * 100 /
                     (static_cast<double>(m_dynamicRTP->iGameRTP()) * (30 - pricedAfter_));
    return static_cast<int32_t>(Money(static_cast<int64_t>(e) + 1));
}

// The double rounded to three places ties to even, then to decimal as the runtime converts a
// double (15 significant digits, trailing zeros dropped): for these magnitudes that is exactly
// the thousandths count, built here without the text round trip.
engine::Decimal PatternBingoCard::CreditOf(int64_t perBet, int32_t rtp, int32_t n) {
    const double e = static_cast<double>(perBet) / (static_cast<double>(rtp) * (30 - n));
    if (!(std::fabs(e) < 1e11)) return engine::Decimal::FromDouble(engine::NetMath::Round(e, CREDIT_DIGITS));
    auto thousandths = static_cast<int64_t>(std::nearbyint(e * 1000.0));
    int scale = CREDIT_DIGITS;
    while (scale > 0 && thousandths % 10 == 0) {
        thousandths /= 10;
        --scale;
    }
    const bool negative = thousandths < 0;
    const auto magnitude = static_cast<uint64_t>(negative ? -thousandths : thousandths);
    return engine::Decimal(static_cast<uint32_t>(magnitude), static_cast<uint32_t>(magnitude >> 32), 0, negative,
                           scale);
}

}  // namespace BingoMath
