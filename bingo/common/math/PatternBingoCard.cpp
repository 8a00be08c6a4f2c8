#include "bingo/common/math/PatternBingoCard.h"

#include "bingo/common/math/CardMarkTable.h"

#include "bingo/common/math/IndependentRows.h"
#include "bingo/host/MissionSystem.h"
#include "engine/runtime/NetMath.h"

#include <algorithm>

#include <bit>
#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace BingoMath {

PatternBingoCard::PatternBingoCard(const uint32_t* bet, const DynamicDistributionWeighting& r_dynamicRTP,
                                   const PayTable& payTable)
    : bet_(bet),
      m_dynamicRTP(&r_dynamicRTP),
      payTable_(&payTable),
      rows_(&ScoredRows::Of(payTable)),
      independent_(&IndependentRows::Of(*rows_)) {
    cellOf_.fill(-1);
    markCell_.fill(-1);
    m_vec_iWonPatternID.reserve(rows_->Count());
    m_vec_iPossiblePatternID.reserve(rows_->Count());
    m_vec_iPossiblePatternPos.reserve(rows_->Count());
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
    gainNumbers_ = staleGains_ = 0;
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
    stamp_ = NextNumbersStamp();
}

void PatternBingoCard::Init() {
    ClearMark();
    cellOf_.fill(-1);
    markCell_.fill(-1);
    stamp_ = NextNumbersStamp();
}

// What a scoring reads besides the card, the same for every card of one math.
struct PatternBingoCard::Scoring {
    const ScoredRows* rows;
    const IndependentRows* independent;
    const PayTable* payTable;
    int64_t bet;
    int32_t rtp;

    bool Of(const PatternBingoCard& card) const {
        return card.rows_ == rows && card.payTable_ == payTable && *card.bet_ == bet &&
               card.m_dynamicRTP->iGameRTP() == rtp;
    }
};

PatternBingoCard::Scoring PatternBingoCard::ScoringNow() const {
    return Scoring{rows_, independent_, payTable_, static_cast<int64_t>(*bet_), m_dynamicRTP->iGameRTP()};
}

void PatternBingoCard::CheckAllPattern(int32_t n) { ScoreWith(ScoringNow(), n); }

// The cards in play with enough marks scored with the tables they share, read once for all of
// them; `keepUnchanged`: a card whose marks, bet and RTP are those it was scored with keeps its
// scoring, and the cards of `unchecked` are known to. Answers the summed net possible.
int32_t PatternBingoCard::ScoreInPlay(std::vector<PatternBingoCard>& cards, const std::array<bool, 4>& inPlay,
                                      int32_t fewestMarks, int32_t n, bool keepUnchanged, uint32_t unchecked) {
    if (cards.empty()) return 0;
    const Scoring shared = cards.front().ScoringNow();
    // The cards' entries are asked for together: one card's scoring need not wait on the next's.
    for (size_t k = 0; k < cards.size() && k < inPlay.size(); ++k) shared.independent->Prefetch(cards[k].m_iCode);
    int32_t includeCover = 0;
    for (size_t k = 0; k < cards.size() && k < inPlay.size(); ++k) {
        PatternBingoCard& card = cards[k];
        if (!inPlay[k] || card.m_iMatchCount < fewestMarks) continue;
        const bool keeps = (unchecked >> k & 1) != 0 ? card.scored_ : keepUnchanged && card.KeepsScoring(shared, n);
        if (keeps) {
            card.KeepScoringFor(n);
        } else {
            if (keepUnchanged) card.ClearScore();
            if (shared.Of(card))
                card.ScoreWith(shared, n);
            else
                card.CheckAllPattern(n);
        }
        includeCover += card.m_iTotalPossibleIncludeCover;
    }
    return includeCover;
}

int32_t PatternBingoCard::ScoreCards(std::vector<PatternBingoCard>& cards, const std::array<bool, 4>& inPlay,
                                     int32_t fewestMarks, int32_t n) {
    return ScoreInPlay(cards, inPlay, fewestMarks, n, false, 0);
}

int32_t PatternBingoCard::RescoreCards(std::vector<PatternBingoCard>& cards, const std::array<bool, 4>& inPlay,
                                       int32_t fewestMarks, int32_t n) {
    return ScoreInPlay(cards, inPlay, fewestMarks, n, true, 0);
}

int32_t PatternBingoCard::RescoreMarkedCards(std::vector<PatternBingoCard>& cards, const std::array<bool, 4>& inPlay,
                                             int32_t fewestMarks, int32_t n, uint32_t marked) {
    return ScoreInPlay(cards, inPlay, fewestMarks, n, true, ~marked);
}

bool PatternBingoCard::KeepsScoring(const Scoring& s, int32_t n) const {
    return scored_ && scoredCode_ == m_iCode && s.Of(*this) && scoredBet_ == s.bet && scoredRtp_ == s.rtp &&
           possiblePriced_ == (n <= payTable_->lastPricedExtraBall);
}

void PatternBingoCard::KeepScoringFor(int32_t n) { KeepScoringAfter(n); }

void PatternBingoCard::DropPossible() {
    if (!scored_) return;
    if (possiblePriced_) {
        // What a clear and an unpriced scoring of the same marks leave: the won pay stands.
        Rows won = 0, possible = 0;
        rows_->Found(m_iCode, won, possible);
        const int32_t totalWon = m_iTotalWon;
        ClearTotals();
        m_iTotalWon = totalWon;
        possibleRows_ = possible;
        possiblePriced_ = false;
        listsStale_ = true;
        ClearCellFigures();
        HasBeenTriggerBonus_ = (wonRows_ & rows_->TriggerRows()) != 0;
    }
    KeepScoringFor(payTable_->lastPricedExtraBall + 1);
}

[[gnu::always_inline]] inline void PatternBingoCard::ScoreWith(const Scoring& s, int32_t n) {
    // m_iCode is the mask of the marked cells, kept by every mark and clear. Each total is
    // written once, as a clear and a scoring would leave it.
    scored_ = true;
    scoredBet_ = s.bet;
    scoredRtp_ = s.rtp;
    const ScoredRows& table = *s.rows;
    const int64_t unit = s.bet * 100;
    Rows won = 0, possible = 0;
    s.independent->Found(m_iCode, won, possible);
    wonRows_ = won;
    scoredCode_ = m_iCode;
    listsStale_ = true;
    m_iTotalWon = 0;
    if (wonRows_ != 0) {
        m_iBingoType = BingoType::Normal;
        m_iTotalWon = static_cast<int32_t>(table.PrizeOf(wonRows_) * unit);
        if ((wonRows_ & table.BingoRows()) != 0)
            Tormelis::MissionSystem::MissionEventManager(Tormelis::MissionSystem::MissionType::Bingo,
                                                         s.payTable->gameType);
        if ((wonRows_ & table.TriggerRows()) != 0) HasBeenTriggerBonus_ = true;
    }
    possiblePriced_ = n <= s.payTable->lastPricedExtraBall;
    if (!possiblePriced_) {
        // Past the last extra ball nothing is priced: the possible rows stay as found.
        const int32_t totalWon = m_iTotalWon;
        ClearTotals();
        m_iTotalWon = totalWon;
        table.Found(m_iCode, won, possible);
        possibleRows_ = possible;
        return;
    }
    possibleRows_ = possible;
    // One walk over the possible rows: each row's missing cell, its pay, the ball gain of the
    // number there and the won pays the row would replace.
    const bool netOfCover = s.payTable->ballGainNetOfCover;
    const int32_t bonus = s.payTable->unitBonusAvgPay;
    int64_t total = 0, cover = 0, bonusRows = 0;
    int32_t includeCover = 0;
    // The marks, the card's state and the sets written are read and gathered in locals: the
    // pays written are ints, which the compiler must take to alias the card's own ints.
    const int32_t code = m_iCode;
    const Rows wonNow = wonRows_;
    const bool triggered = HasBeenTriggerBonus_;
    uint64_t gainNumbers = gainNumbers_;
    const int32_t openBonus = triggered ? 0 : bonus;
    // Walked in two forms: with no won row there is no cover to look up.
    auto walk = [&](auto anyWon) {
        for (Rows rows = possibleRows_; rows != 0; rows &= rows - 1) {
            const ScoredRows::Row& row = table.At(static_cast<size_t>(std::countr_zero(rows)));
            const auto cell = static_cast<size_t>(14 - std::countr_zero(static_cast<uint32_t>(row.code & ~code)));
            total += row.prize;
            bonusRows += row.trigger;
            int32_t covered = 0;
            if constexpr (decltype(anyWon)::value) {
                covered = static_cast<int32_t>(table.PrizeOf(wonNow & row.covered));
                cover += covered;
            }
            const int32_t number = m_ary_iCardNumber[cell];
            if (number < 1 || number > kBalls) continue;
            int32_t gain = row.prize;
            if (netOfCover) {
                gain += openBonus & -static_cast<int32_t>(row.trigger);
                gain -= covered;
                includeCover += gain;
            }
            // The first gain at a number since the clear replaces what a stale one left.
            const uint64_t bit = uint64_t{1} << (number - 1);
            int32_t& entry = m_arr_iBallPossible[static_cast<size_t>(number - 1)];
            entry = ((gainNumbers & bit) != 0 ? entry : 0) + gain;
            gainNumbers |= bit;
        }
    };
    if (wonNow != 0)
        walk(std::true_type{});
    else
        walk(std::false_type{});
    gainNumbers_ = gainNumbers;
    staleGains_ &= ~gainNumbers;
    // A scoring adds its cell pays to those of the one before unless cleared between.
    if (cellRows_ != 0) WriteCellPaysNow();
    cellRows_ = possibleRows_;
    cellCode_ = code;
    m_iTotalPossible = possibleRows_ != 0 ? static_cast<int32_t>(total * unit) : 0;
    m_iTotalPossibleIncludeCover = includeCover;
    // The card's own credit, kept as its sums: its possible pays less the won pays they replace,
    // with the bonus value for each bonus row one ball short (counted in the walk) while the bonus
    // is not triggered.
    possibleUnits_ = total;
    netUnits_ = total - cover + bonusRows * openBonus;
    creditFor_ = kNoCredit;
    pricedAfter_ = n;
}

void PatternBingoCard::WriteListsNow() const {
    listsStale_ = false;
    m_vec_iWonPatternID.clear();
    m_vec_iPossiblePatternID.clear();
    m_vec_iPossiblePatternPos.clear();
    auto missing = [this](const ScoredRows::Row& row) {
        return 14 - std::countr_zero(static_cast<uint32_t>(row.code & ~scoredCode_));
    };
    for (Rows rows = wonRows_; rows != 0;) {
        const auto r = static_cast<size_t>(31 - std::countl_zero(rows));
        rows &= ~(Rows{1} << r);
        m_vec_iWonPatternID.push_back(rows_->At(r).id);
    }
    if (possiblePriced_) {
        for (Rows rows = possibleRows_; rows != 0;) {
            const auto r = static_cast<size_t>(31 - std::countl_zero(rows));
            rows &= ~(Rows{1} << r);
            m_vec_iPossiblePatternID.push_back(rows_->At(r).id);
            m_vec_iPossiblePatternPos.push_back(missing(rows_->At(r)));
        }
        return;
    }
    for (Rows rows = possibleRows_; rows != 0; rows &= rows - 1) {
        const ScoredRows::Row& row = rows_->At(static_cast<size_t>(std::countr_zero(rows)));
        m_vec_iPossiblePatternID.push_back(row.id);
        m_vec_iPossiblePatternPos.push_back(missing(row));
    }
}

void PatternBingoCard::WriteCellPaysNow() const {
    for (Rows rows = cellRows_; rows != 0; rows &= rows - 1) {
        const ScoredRows::Row& row = rows_->At(static_cast<size_t>(std::countr_zero(rows)));
        const auto cell = static_cast<size_t>(14 - std::countr_zero(static_cast<uint32_t>(row.code & ~cellCode_)));
        m_ary_iCellPossible[cell] += row.prize;
        paidCells_ |= 1u << cell;
    }
    cellRows_ = 0;
}

const engine::Decimal& PatternBingoCard::dExtraBallCredit() const {
    if (creditFor_ != pricedAfter_) {
        // 0 for a card not priced or pricing nothing.
        const int64_t perBet = pricedAfter_ < 0 ? 0 : PerBet();
        dExtraBallCredit_ = perBet != 0 ? CreditOf(perBet, scoredRtp_, pricedAfter_) : engine::Decimal();
        creditFor_ = pricedAfter_;
    }
    return dExtraBallCredit_;
}

// Always up to the next whole unit, also when the price is whole; 0 for a card not priced.
int32_t PatternBingoCard::iExtraBallCredit() const {
    if (pricedAfter_ < 0) return 0;
    const double e = static_cast<double>(TotalPossibleNet()) * 100 /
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
