#include "bingo/common/math/PatternBingoCard.h"

#include "bingo/host/MissionSystem.h"
#include "engine/runtime/NetMath.h"

#include <algorithm>

#include <bit>
#include <cmath>

namespace BingoMath {

PatternBingoCard::PatternBingoCard(const uint32_t* bet, const DynamicDistributionWeighting& r_dynamicRTP,
                                   const PayTable& payTable)
    : bet_(bet), m_dynamicRTP(&r_dynamicRTP), payTable_(&payTable) {
    cellOf_.fill(-1);
    markCell_.fill(-1);
    const size_t n = payTable.patterns.size();
    // Ids index the table by place.
    for (const PBPattern& row : payTable.patterns) {
        byId_.push_back(Row{row.iPatternCode, row.iID, row.iPrize});
        if (row.bFlag) scored_.push_back(byId_.back());
    }
    m_vec_iWonPatternID.reserve(n);
    m_vec_iPossiblePatternID.reserve(n);
    m_vec_iPossiblePatternPos.reserve(n);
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
    for (int32_t c = 0; c < 5; ++c)
        for (int32_t r = 0; r < 3; ++r)
            m_ary_tBingoCols[static_cast<size_t>(c)].ary_iBalls[static_cast<size_t>(r)] = static_cast<int32_t>(numbers[c * 3 + r]);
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
    m_iTotalWon = 0;
    m_iTotalPossible = 0;
    m_iTotalPossibleIncludeCover = 0;
    m_TotalPossible = 0;
    pricedAfter_ = -1;
    m_iMatchCount = 0;
    m_iCode = 0;
    dExtraBallCredit_ = engine::Decimal();
    m_vec_iWonPatternID.clear();
    m_vec_iPossiblePatternID.clear();
    m_vec_iPossiblePatternPos.clear();
    m_ary_iCellPossible.fill(0);
    for (uint64_t b = gainNumbers_; b != 0; b &= b - 1) m_arr_iBallPossible[static_cast<size_t>(std::countr_zero(b))] = 0;
    gainNumbers_ = 0;
    HasBeenTriggerBonus_ = false;
    m_ary_bMatchNumber.fill(false);
}

void PatternBingoCard::Init() {
    ClearMark();
    for (auto& column : m_ary_tBingoCols) column.Init();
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
    dExtraBallCredit_ = engine::Decimal();
    for (const Row& row : scored_) {
        const int32_t key = row.code;
        if ((m_iCode & key) == key) {
            m_vec_iWonPatternID.push_back(row.id);
            continue;
        }
        const int32_t miss = key & ~m_iCode;
        if (OneBit(static_cast<uint32_t>(miss))) {
            m_vec_iPossiblePatternID.push_back(row.id);
            m_vec_iPossiblePatternPos.push_back(ConvertValueToIdx(miss));
        }
    }
    CalculateTotalWon();
    CheckBingo();
    DetectHasBeenTriggerBonus();
    if (n <= 11) {
        CalculateTotalPossible();
        CalculateExtraBallCredit(n);
    }
}

// Reversed (highest id first), then every entry contained in an earlier kept one is dropped; the
// pay table lists a containing pattern after all it contains, so the maximal patterns remain.
void PatternBingoCard::SeparateIndependentPatternWon() {
    auto& ids = m_vec_iWonPatternID;
    std::reverse(ids.begin(), ids.end());
    for (size_t i = 0; ids.size() > 0 && i < ids.size() - 1; ++i) {
        const int32_t mi = Mask(ids[i]);
        for (size_t j = i; j < ids.size();) {
            const int32_t mj = Mask(ids[j]);
            if (mj != mi && (mi & mj) == mj) ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(j));
            else ++j;
        }
    }
}

void PatternBingoCard::SeparateIndependentPattern() {
    auto& ids = m_vec_iPossiblePatternID;
    auto& pos = m_vec_iPossiblePatternPos;
    std::reverse(ids.begin(), ids.end());
    std::reverse(pos.begin(), pos.end());
    for (size_t i = 0; ids.size() > 0 && i < ids.size() - 1; ++i) {
        const int32_t mi = Mask(ids[i]);
        for (size_t j = i; j < ids.size();) {
            const int32_t mj = Mask(ids[j]);
            if (mj != mi && (mi & mj) == mj) {
                ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(j));
                pos.erase(pos.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
}

void PatternBingoCard::CalculateTotalWon() {
    if (m_vec_iWonPatternID.empty()) return;
    SeparateIndependentPatternWon();
    int64_t sum = 0;
    for (int32_t id : m_vec_iWonPatternID) sum += Prize(id);
    m_iBingoType = BingoType::Normal;
    m_iTotalWon = static_cast<int32_t>(Money(sum));
}

void PatternBingoCard::CheckBingo() const {
    for (int32_t id : m_vec_iWonPatternID)
        if (id == payTable_->bingoPattern)
            Tormelis::MissionSystem::MissionEventManager(Tormelis::MissionSystem::MissionType::Bingo, payTable_->gameType);
}

void PatternBingoCard::DetectHasBeenTriggerBonus() {
    for (int32_t id : m_vec_iWonPatternID)
        if (payTable_->IsTriggerPattern(id)) HasBeenTriggerBonus_ = true;
}

void PatternBingoCard::CalculateTotalPossible() {
    if (m_vec_iPossiblePatternID.empty()) return;
    SeparateIndependentPattern();
    int64_t total = 0;
    for (size_t k = 0; k < m_vec_iPossiblePatternID.size(); ++k) {
        const int32_t id = m_vec_iPossiblePatternID[k];
        const auto cell = static_cast<size_t>(m_vec_iPossiblePatternPos[k]);
        m_ary_iCellPossible[cell] += Prize(id);
        total += Prize(id);
        const int32_t number = m_ary_iCardNumber[cell];
        if (number >= 1 && number <= kBalls) {
            m_arr_iBallPossible[static_cast<size_t>(number - 1)] += CalculateBallPossible(id);
            gainNumbers_ |= uint64_t{1} << (number - 1);
        }
    }
    m_iTotalPossible = static_cast<int32_t>(Money(total));
}

int32_t PatternBingoCard::CalculateBallPossible(int32_t possibleId) {
    int32_t gain = Prize(possibleId);
    if (!payTable_->ballGainNetOfCover) return gain;
    if (IsBonusPattern(possibleId) && !HasBeenTriggerBonus_) gain += payTable_->unitBonusAvgPay;
    const int32_t mp = Mask(possibleId);
    for (int32_t won : m_vec_iWonPatternID)
        if ((mp & Mask(won)) == Mask(won)) gain -= Prize(won);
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
    for (int32_t id : m_vec_iPossiblePatternID)
        if (IsBonusPattern(id) && !HasBeenTriggerBonus_)
            return static_cast<int32_t>(Money(payTable_->unitBonusAvgPay));
    return 0;
}

void PatternBingoCard::CalculateExtraBallCredit(int32_t n) {
    int64_t cover = 0;
    for (int32_t possible : m_vec_iPossiblePatternID) {
        const int32_t mp = Mask(possible);
        for (int32_t won : m_vec_iWonPatternID)
            if ((mp & Mask(won)) == Mask(won)) cover += Prize(won);
    }
    int64_t net = m_iTotalPossible - Money(cover);
    for (int32_t possible : m_vec_iPossiblePatternID)
        if (IsBonusPattern(possible) && !HasBeenTriggerBonus_) net += Money(payTable_->unitBonusAvgPay);
    const auto bet = static_cast<int64_t>(*bet_);
    int64_t perBet = bet != 0 ? net / bet : 0;
    perBet = (perBet / 100) * 100;
    m_TotalPossible = static_cast<int32_t>(perBet / 100);
    if (perBet != 0) dExtraBallCredit_ = CreditOf(perBet, m_dynamicRTP->iGameRTP(), n);
    pricedAfter_ = n;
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
    return engine::Decimal(static_cast<uint32_t>(magnitude), static_cast<uint32_t>(magnitude >> 32), 0, negative, scale);
}

}  // namespace BingoMath
