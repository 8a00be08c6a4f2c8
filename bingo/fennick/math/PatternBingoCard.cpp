#include "bingo/fennick/math/PatternBingoCard.h"

#include "bingo/base/BingoProtocol.h"
#include "bingo/fennick/math/MathGameFeature_QLV007.h"
#include "bingo/fennick/math/Utility.h"
#include "bingo/host/MissionSystem.h"

#include <algorithm>
#include <array>
#include <bit>

namespace MathDLL_QLV007::Data {

namespace {
// The pay table's codes, prizes and flags, read once: the scoring reads them for every card.
struct Rows {
    std::array<int32_t, MathGameFeature_QLV007::kPatterns> code{}, prize{};
    uint32_t scored = 0;
    Rows() {
        for (const auto& p : MathGameFeature_QLV007::ary_PBPayCombo()) {
            code[static_cast<size_t>(p.iID)] = p.iPatternCode;
            prize[static_cast<size_t>(p.iID)] = p.iPrize;
            if (p.bFlag) scored |= 1u << p.iID;
        }
    }
};
const Rows kRows;
int32_t CodeOf(int32_t id) { return kRows.code[static_cast<size_t>(id)]; }
int32_t PrizeOf(int32_t id) { return kRows.prize[static_cast<size_t>(id)]; }
bool Inside(int32_t inner, int32_t outer) { return (inner & outer) == inner; }
}  // namespace

int32_t PatternBingoCard::ConvertValueToIdx(int32_t iKeyValue) {
    const auto bits = static_cast<uint32_t>(iKeyValue);
    if (bits == 0 || (bits & (bits - 1)) != 0 || bits > 0x4000) return -1;
    return 14 - std::countr_zero(bits);
}

void PatternBingoCard::Init() {
    InitialVariablesAndArray();
    m_ary_bMatchNumber.fill(false);
    marks_ = 0;
}

void PatternBingoCard::ClearMark() {
    InitialVariablesAndArray();
    m_ary_bMatchNumber.fill(false);
    marks_ = 0;
}

void PatternBingoCard::InitialVariablesAndArray() {
    m_iTotalWon = m_iTotalPossible = m_iTotalPossibleIncludeCover = m_iMatchCount = m_iCode = 0;
    m_vec_iWonPatternID.clear();
    m_vec_iPossiblePatternID.clear();
    m_vec_iPossiblePatternPos.clear();
    gainNumbers_.clear();
    m_ary_iCellPossible.fill(0);
    // Only the card's own numbers get figures.
    for (int32_t n : m_ary_iCardNumber)
        if (n >= 1 && n <= kNumbers) m_arr_iBallPossible[static_cast<size_t>(n - 1)] = 0;
}

void PatternBingoCard::SetCardNumber(const uint32_t* numbers, size_t count) {
    if (count < kCells) return;
    m_arr_iBallPossible.fill(0);
    markCell_.fill(-1);
    markBit_.fill(-1);
    for (int32_t cell = 0; cell < kCells; ++cell) {
        const auto n = static_cast<int32_t>(numbers[cell]);
        m_ary_iCardNumber[static_cast<size_t>(cell)] = n;
        // A number marks only in its own column, at the first row holding it.
        if (n < 1 || n > kNumbers || Utility::ColumnOf(n) != cell / 3) continue;
        if (markCell_[static_cast<size_t>(n)] < 0) markCell_[static_cast<size_t>(n)] = static_cast<int8_t>(cell);
    }
    for (int32_t cell = 0; cell < kCells; ++cell) {
        const int32_t n = m_ary_iCardNumber[static_cast<size_t>(cell)];
        const bool marks = n >= 1 && n <= kNumbers && markCell_[static_cast<size_t>(n)] == cell;
        markBit_[static_cast<size_t>(cell)] = static_cast<int8_t>(marks ? n - 1 : -1);
    }
}

void PatternBingoCard::FillBallToCheck(const BingoMath::PBBall& cBall) {
    if (cBall.m_iBallNumber <= 0 || cBall.m_iBallNumber > kNumbers) return;
    const int32_t cell = markCell_[static_cast<size_t>(cBall.m_iBallNumber)];
    if (cell < 0 || cell / 3 != cBall.m_iColumnID) return;
    m_ary_bMatchNumber[static_cast<size_t>(cell)] = true;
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
    m_iCode = CalculateCode();
    m_iTotalWon = m_iTotalPossible = m_iTotalPossibleIncludeCover = 0;
    dExtraBallCredit_ = engine::Decimal();
    // Which patterns are complete and which lack one cell, worked out for all twenty at once and
    // then listed in id order (the outcome of each pattern is as good as random to a predictor).
    uint32_t won = 0, possible = 0;
    for (size_t id = 0; id < kRows.code.size(); ++id) {
        const auto missing = static_cast<uint32_t>(kRows.code[id] & ~m_iCode);
        const uint32_t scored = (kRows.scored >> id) & 1u;
        won |= (scored & static_cast<uint32_t>(missing == 0)) << id;
        possible |= (scored & static_cast<uint32_t>(missing != 0 && (missing & (missing - 1)) == 0)) << id;
    }
    for (uint32_t w = won; w != 0; w &= w - 1) m_vec_iWonPatternID.push_back(std::countr_zero(w));
    for (uint32_t p = possible; p != 0; p &= p - 1) {
        const int32_t id = std::countr_zero(p);
        m_vec_iPossiblePatternID.push_back(id);
        m_vec_iPossiblePatternPos.push_back(ConvertValueToIdx(CodeOf(id) & ~m_iCode));
    }
    CalculateTotalWon();
    CheckBingo();
    if (r_iExtraBallAmount <= 9) CalculateTotalPossible();
}

void PatternBingoCard::CalculateTotalWon() {
    if (m_vec_iWonPatternID.empty()) return;
    SeparateIndependentPattern(m_vec_iWonPatternID, nullptr);
    int64_t sum = 0;
    for (int32_t id : m_vec_iWonPatternID) sum += PrizeOf(id);
    m_iBingoType = BingoMath::BingoType::Normal;
    m_iTotalWon = static_cast<int32_t>(sum * static_cast<int64_t>(*bet_) * 100);
}

void PatternBingoCard::CheckBingo() const {
    for (int32_t id : m_vec_iWonPatternID)
        if (id == static_cast<int32_t>(PatternID::BingoBingo))
            Tormelis::MissionSystem::MissionEventManager(Tormelis::MissionSystem::MissionType::Bingo,
                                                         BingoProtocol::GameType::Fennick);
}

void PatternBingoCard::CalculateTotalPossible() {
    if (m_vec_iPossiblePatternID.empty()) return;
    SeparateIndependentPattern(m_vec_iPossiblePatternID, &m_vec_iPossiblePatternPos);
    int64_t total = 0;
    for (size_t i = 0; i < m_vec_iPossiblePatternID.size(); ++i) {
        const int32_t p = m_vec_iPossiblePatternID[i];
        const auto cell = static_cast<size_t>(m_vec_iPossiblePatternPos[i]);
        m_ary_iCellPossible[cell] += PrizeOf(p);
        total += PrizeOf(p);
        const int32_t number = m_ary_iCardNumber[cell];
        const int32_t gain = CalculateBallPossible(p);
        if (number >= 1 && number <= kNumbers) {
            if (std::find(gainNumbers_.begin(), gainNumbers_.end(), number) == gainNumbers_.end())
                gainNumbers_.push_back(number);
            m_arr_iBallPossible[static_cast<size_t>(number - 1)] += gain;
        }
    }
    m_iTotalPossible = static_cast<int32_t>(total * static_cast<int64_t>(*bet_) * 100);
}

int32_t PatternBingoCard::CalculateBallPossible(int32_t pattern) {
    const int32_t code = CodeOf(pattern);
    int32_t net = PrizeOf(pattern);
    for (int32_t won : m_vec_iWonPatternID)
        if (Inside(CodeOf(won), code)) net -= PrizeOf(won);
    m_iTotalPossibleIncludeCover += net;
    return net;
}

}  // namespace MathDLL_QLV007::Data
