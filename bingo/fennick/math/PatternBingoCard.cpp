#include "bingo/fennick/math/PatternBingoCard.h"

#include "bingo/base/BingoProtocol.h"
#include "bingo/common/math/PayTable.h"
#include "bingo/fennick/math/MathGameFeature_QLV007.h"
#include "bingo/fennick/math/Utility.h"
#include "bingo/host/MissionSystem.h"

#include <algorithm>
#include <array>
#include <bit>

namespace MathDLL_QLV007::Data {

namespace {
struct FennickCodes {
    std::array<int32_t, MathGameFeature_QLV007::kPatterns> code{};
    FennickCodes() {
        for (const auto& p : MathGameFeature_QLV007::ary_PBPayCombo())
            code[static_cast<size_t>(p.iID)] = p.iPatternCode;
    }
};
const FennickCodes kFennickCodes;
int32_t CodeOf(int32_t id) { return kFennickCodes.code[static_cast<size_t>(id)]; }
bool Inside(int32_t inner, int32_t outer) { return (inner & outer) == inner; }
}  // namespace

const BingoMath::ScoredRows& PatternBingoCard::ScoredPatterns() {
    static const BingoMath::ScoredRows& rows = []() -> const BingoMath::ScoredRows& {
        BingoMath::PayTable table;
        table.patterns = MathGameFeature_QLV007::ary_PBPayCombo();
        table.bingoPattern = static_cast<int32_t>(PatternID::BingoBingo);
        table.gameType = BingoProtocol::GameType::Fennick;
        return BingoMath::ScoredRows::Of(table);
    }();
    return rows;
}

int32_t PatternBingoCard::ConvertValueToIdx(int32_t iKeyValue) {
    const auto bits = static_cast<uint32_t>(iKeyValue);
    if (bits == 0 || (bits & (bits - 1)) != 0 || bits > 0x4000) return -1;
    return 14 - std::countr_zero(bits);
}

// Both inlined into every clear (a deal clears each card in play), whatever else its unity batch
// holds.
[[gnu::always_inline]] inline void PatternBingoCard::ClearCellFigures() {
    // Only a scoring that found possible patterns wrote gains. Cleared by assignment, in wide
    // stores: a walk over the entries written would branch as often as it stores.
    if (gainCells_ != 0) {
        cellGain_ = {};
        ballFiguresStale_ = true;
    }
    gainCells_ = 0;
}

[[gnu::always_inline]] inline void PatternBingoCard::InitialVariablesAndArray() {
    m_iTotalWon = m_iTotalPossible = m_iTotalPossibleIncludeCover = m_iMatchCount = m_iCode = 0;
    wonRows_ = possibleRows_ = 0;
    wonBingo_ = false;
    possiblePriced_ = true;
    listsStale_ = true;
    scored_ = false;
    ClearCellFigures();
}

void PatternBingoCard::Init() {
    InitialVariablesAndArray();
    marks_ = 0;
}

void PatternBingoCard::ClearMark() {
    InitialVariablesAndArray();
    marks_ = 0;
}

void PatternBingoCard::MarkAfresh(int32_t cells) {
    InitialVariablesAndArray();
    marks_ = cells & ((1 << kCells) - 1);
    m_iMatchCount = BitCount(static_cast<uint32_t>(marks_));
}

const std::array<int32_t, PatternBingoCard::kCells>& PatternBingoCard::ary_iCellPossible() const {
    // Each priced possible pattern's pay on the cell it misses.
    m_ary_iCellPossible = {};
    if (!possiblePriced_) return m_ary_iCellPossible;
    for (Rows rows = possibleRows_; rows != 0; rows &= rows - 1) {
        const BingoMath::ScoredRows::Row& row = rows_->At(static_cast<size_t>(std::countr_zero(rows)));
        m_ary_iCellPossible[static_cast<size_t>(
            14 - std::countr_zero(static_cast<uint32_t>(row.code & ~scoredCode_)))] += row.prize;
    }
    return m_ary_iCellPossible;
}

void PatternBingoCard::WriteBallFiguresNow() const {
    ballFiguresStale_ = false;
    if ((gainNumbers_[0] | gainNumbers_[1]) != 0) m_arr_iBallPossible = {};
    gainNumbers_ = {};
    for (uint32_t cells = gainCells_; cells != 0; cells &= cells - 1) {
        const auto cell = static_cast<size_t>(std::countr_zero(cells));
        const auto at = static_cast<size_t>(m_ary_iCardNumber[cell] - 1);
        m_arr_iBallPossible[at] += cellGain_[cell];
        gainNumbers_[at / 64] |= uint64_t{1} << (at % 64);
    }
}

void PatternBingoCard::SetCardNumber(const uint32_t* numbers, size_t count) {
    if (count < kCells) return;
    // The ball figures start from nothing on the new numbers.
    cellGain_ = {};
    gainCells_ = 0;
    ballFiguresStale_ = true;
    markCell_.fill(-1);
    repeats_ = false;
    std::array<bool, kNumbers + 1> seen{};
    for (int32_t cell = 0; cell < kCells; ++cell) {
        const auto n = static_cast<int32_t>(numbers[cell]);
        m_ary_iCardNumber[static_cast<size_t>(cell)] = n;
        if (n >= 1 && n <= kNumbers) {
            repeats_ = repeats_ || seen[static_cast<size_t>(n)];
            seen[static_cast<size_t>(n)] = true;
        }
        // A number marks only in its own column, at the first row holding it.
        if (n < 1 || n > kNumbers || Utility::ColumnOf(n) != cell / 3) continue;
        if (markCell_[static_cast<size_t>(n)] < 0) markCell_[static_cast<size_t>(n)] = static_cast<int8_t>(cell);
    }
}

void PatternBingoCard::FillBallToCheck(const BingoMath::PBBall& cBall) {
    if (cBall.m_iBallNumber <= 0 || cBall.m_iBallNumber > kNumbers) return;
    const int32_t cell = markCell_[static_cast<size_t>(cBall.m_iBallNumber)];
    if (cell < 0 || cell / 3 != cBall.m_iColumnID) return;
    marks_ |= 1 << (14 - cell);
    ++m_iMatchCount;
}

void PatternBingoCard::SeparateIndependentPattern(std::vector<int32_t>& ids, std::vector<int32_t>* positions) {
    std::reverse(ids.begin(), ids.end());
    if (positions) std::reverse(positions->begin(), positions->end());
    for (size_t i = 0; i < ids.size(); ++i) {
        const int32_t kept = CodeOf(ids[i]);
        for (size_t j = i + 1; j < ids.size();) {
            if (Inside(CodeOf(ids[j]), kept)) {
                ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(j));
                if (positions) positions->erase(positions->begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
}

void PatternBingoCard::CheckAllPattern(int32_t r_iExtraBallAmount) {
    const BingoMath::ScoredRows& table = *rows_;
    m_iCode = CalculateCode();
    m_iTotalWon = m_iTotalPossible = m_iTotalPossibleIncludeCover = 0;
    const int64_t unit = static_cast<int64_t>(*bet_) * 100;
    Rows won = 0, possible = 0;
    table.Found(m_iCode, won, possible);
    // The won patterns that no other won one holds, as the independence walk keeps them.
    wonRows_ = table.Independent(won);
    wonBingo_ = (wonRows_ & table.BingoRows()) != 0;
    scoredCode_ = m_iCode;
    listsStale_ = true;
    scored_ = true;
    scoredBet_ = *bet_;
    // Without a branch on whether the card won (no rows pay nothing): which cards win follows no
    // pattern.
    m_iTotalWon = static_cast<int32_t>(table.PrizeOf(wonRows_) * unit);
    m_iBingoType = wonRows_ != 0 ? BingoMath::BingoType::Normal : m_iBingoType;
    if (wonBingo_)
        Tormelis::MissionSystem::MissionEventManager(Tormelis::MissionSystem::MissionType::Bingo,
                                                     BingoProtocol::GameType::Fennick);
    possiblePriced_ = r_iExtraBallAmount <= 9;
    if (!possiblePriced_) {
        // From the tenth extra ball on nothing is priced: the possible patterns stay as found.
        possibleRows_ = possible;
        return;
    }
    possibleRows_ = table.Independent(possible);
    // Each possible pattern's pay, and on its missing cell's number what the pattern adds over
    // the won ones it holds (the cell pays are written out when read). The marks, the won rows and
    // the set written are kept in locals: the figures written are ints, which the compiler must
    // take to alias the card's own ints.
    const int32_t code = m_iCode;
    const Rows wonNow = wonRows_;
    uint32_t gainCells = gainCells_;
    int64_t total = 0;
    int32_t includeCover = 0;
    for (Rows rows = possibleRows_; rows != 0; rows &= rows - 1) {
        const BingoMath::ScoredRows::Row& row = table.At(static_cast<size_t>(std::countr_zero(rows)));
        const auto cell = static_cast<size_t>(14 - std::countr_zero(static_cast<uint32_t>(row.code & ~code)));
        total += row.prize;
        const int32_t gain = row.prize - static_cast<int32_t>(table.PrizeOf(wonNow & row.covered));
        includeCover += gain;
        const int32_t number = m_ary_iCardNumber[cell];
        if (number < 1 || number > kNumbers) continue;
        cellGain_[cell] += gain;
        gainCells |= 1u << cell;
    }
    ballFiguresStale_ = ballFiguresStale_ || possibleRows_ != 0;
    gainCells_ = gainCells;
    m_iTotalPossibleIncludeCover = includeCover;
    m_iTotalPossible = static_cast<int32_t>(total * unit);
}

void PatternBingoCard::DropPossible() {
    if (!scored_) return;
    Rows won = 0, possible = 0;
    rows_->Found(m_iCode, won, possible);
    m_iTotalPossible = m_iTotalPossibleIncludeCover = 0;
    possiblePriced_ = false;
    possibleRows_ = possible;
    listsStale_ = true;
    if (wonRows_ != 0) m_iBingoType = BingoMath::BingoType::Normal;
    ClearCellFigures();
}

// Won and priced possible patterns from the highest id down, unpriced possible ones in id order;
// each possible one with the cell it misses.
void PatternBingoCard::WriteListsNow() const {
    listsStale_ = false;
    m_vec_iWonPatternID.clear();
    m_vec_iPossiblePatternID.clear();
    m_vec_iPossiblePatternPos.clear();
    const BingoMath::ScoredRows& table = *rows_;
    const auto missing = [this](const BingoMath::ScoredRows::Row& row) {
        return ConvertValueToIdx(row.code & ~scoredCode_);
    };
    for (Rows rows = wonRows_; rows != 0;) {
        const auto r = static_cast<size_t>(31 - std::countl_zero(rows));
        rows &= ~(Rows{1} << r);
        m_vec_iWonPatternID.push_back(table.At(r).id);
    }
    if (possiblePriced_) {
        for (Rows rows = possibleRows_; rows != 0;) {
            const auto r = static_cast<size_t>(31 - std::countl_zero(rows));
            rows &= ~(Rows{1} << r);
            m_vec_iPossiblePatternID.push_back(table.At(r).id);
            m_vec_iPossiblePatternPos.push_back(missing(table.At(r)));
        }
        return;
    }
    for (Rows rows = possibleRows_; rows != 0; rows &= rows - 1) {
        const BingoMath::ScoredRows::Row& row = table.At(static_cast<size_t>(std::countr_zero(rows)));
        m_vec_iPossiblePatternID.push_back(row.id);
        m_vec_iPossiblePatternPos.push_back(missing(row));
    }
}

}  // namespace MathDLL_QLV007::Data
