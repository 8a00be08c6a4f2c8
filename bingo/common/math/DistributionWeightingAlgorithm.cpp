#include "bingo/common/math/DistributionWeightingAlgorithm.h"

#include "bingo/common/math/InlineShuffles.h"
#include "bingo/common/math/SeededStream.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace BingoMath {

DistributionWeightingAlgorithm::DistributionWeightingAlgorithm(IRngGenerator& rngGenerator,
                                                               const DynamicDistributionWeighting& r_dynamicRTP)
    : AbstractRandomAlgorithm(rngGenerator),
      stream_(rngGenerator.InlineDraws()),
      range2Extent_(stream_ != nullptr ? rngGenerator.InlineRange2Extent() : -1),
      m_dynamicRTP(&r_dynamicRTP) {
    Initial();
    const std::vector<int32_t> weights = r_dynamicRTP.ary_iWeight();
    m_ary_WeightSetting.resize(weights.size());
    int64_t sum = 0;
    for (size_t r = 0; r < weights.size(); ++r) {
        WeightSetting& w = m_ary_WeightSetting[r];
        w.Base = WEIGHTING_BASE;
        w.Low = static_cast<int32_t>(sum + 1);
        w.High = static_cast<int32_t>(w.Low + weights[r] - 1);
        sum += weights[r];
    }
    if (!m_ary_WeightSetting.empty()) m_ary_WeightSetting.back().High = WEIGHTING_BASE;
    if (sum != WEIGHTING_BASE)
        throw std::invalid_argument("The weight doesn't match. Please check the distribution weight setting.");
    const bool rising = std::is_sorted(m_ary_WeightSetting.begin(), m_ary_WeightSetting.end(),
                                       [](const WeightSetting& a, const WeightSetting& b) { return a.High < b.High; });
    if (!rising || m_ary_WeightSetting.empty()) return;
    rowFrom_.resize(static_cast<size_t>(WEIGHTING_BASE >> kRowBlockBits) + 1);
    int32_t row = 0;
    const auto rows = static_cast<int32_t>(m_ary_WeightSetting.size());
    for (size_t b = 0; b < rowFrom_.size(); ++b) {
        const auto first = static_cast<int32_t>(b << kRowBlockBits);
        while (row < rows && m_ary_WeightSetting[static_cast<size_t>(row)].High < first) ++row;
        rowFrom_[b] = row;
    }
}

void DistributionWeightingAlgorithm::Initial() {
    SetTotalCardCount(kCards);
    SetTotalBallCount(kBalls);
    SetGameUsedBallCount(kUsedBalls);
    SetGameNotUsedBallCount(kBalls - kUsedBalls);
    SetPreRowBallCount(kColumnBalls);
    SetReelX(kColumns);
    SetReelY(kRows);
    SetTotalCardCell(kCells);
    m_ary_uiTotalBalls.assign(kBalls, 0);
    m_ary_iSelectRowNum.assign(kColumns, kColumnBalls);
    GameUsedBalls_.assign(kUsedBalls, 0);
    CardNumbers_.assign(static_cast<size_t>(kCards * kCells), 0);
    m_vec_iNormalBalls.reserve(kBalls);
    m_vec_iExtraBalls.reserve(kBalls);
}

void DistributionWeightingAlgorithm::SetGameBalls() {
    for (int32_t i = 0; i < kBalls; ++i) m_ary_uiTotalBalls[static_cast<size_t>(i)] = static_cast<uint32_t>(i + 1);
    GameUsedBalls_.assign(m_ary_uiTotalBalls.begin(), m_ary_uiTotalBalls.begin() + kUsedBalls);
    GameNotUsedBalls_.assign(m_ary_uiTotalBalls.begin() + kUsedBalls, m_ary_uiTotalBalls.end());
}

// Draws a permutation per column; with every column's twelve balls selected it decides nothing,
// but its draws belong to the dealing sequence.
void DistributionWeightingAlgorithm::RandomBalls() {
    m_vec_uiBallToRandom.clear();
    m_vec_uiBallNotToRandom.clear();
    for (int32_t i = 0; i < kColumns; ++i) {
        m_Rng->GenShuffleArray(perm_, kColumnBalls);
        const int32_t selected = m_ary_iSelectRowNum[static_cast<size_t>(i)];
        for (int32_t k = 0; k < kColumnBalls; ++k) {
            const uint32_t ball = GameUsedBalls_[static_cast<size_t>(i * kColumnBalls) + perm_[static_cast<size_t>(k)]];
            (k < selected ? m_vec_uiBallToRandom : m_vec_uiBallNotToRandom).push_back(ball);
        }
    }
}

void DistributionWeightingAlgorithm::RandomCards() {
    std::array<std::array<uint32_t, kColumnBalls>, kColumns> slots{};
    for (int32_t i = 0; i < kColumns; ++i) {
        m_Rng->GenShuffleArray(perm_, kColumnBalls);
        for (int32_t k = 0; k < kColumnBalls; ++k)
            slots[static_cast<size_t>(i)][static_cast<size_t>(k)] =
                GameUsedBalls_[static_cast<size_t>(i * kColumnBalls) + perm_[static_cast<size_t>(k)]];
    }
    for (int32_t a = 0; a < kCards; ++a) {
        auto begin = CardNumbers_.begin() + a * kCells;
        for (int32_t c = 0; c < kColumns; ++c)
            for (int32_t r = 0; r < kRows; ++r)
                begin[c * kRows + r] = slots[static_cast<size_t>(c)][static_cast<size_t>(a * 3 + r)];
        std::sort(begin, begin + kCells);
    }
    KeepCardCells();
}

void DistributionWeightingAlgorithm::KeepCardCells() {
    for (size_t i = 0; i < cardCells_.size(); ++i)
        for (size_t k = 0; k < cardCells_[i].size(); ++k)
            cardCells_[i][k] = static_cast<int32_t>(CardNumbers_[i * kCells + k]);
    cellsStamp_ = NextNumbersStamp();
}

int32_t DistributionWeightingAlgorithm::RowOf(int32_t draw) const {
    // Rows cover 1..WEIGHTING_BASE in order, so the first whose High reaches the draw holds it
    // (an empty row's High equals the row before it).
    auto it = m_ary_WeightSetting.begin();
    if (!rowFrom_.empty() && draw >= 0 && draw <= WEIGHTING_BASE) {
        // The rows before the block's first row end below the draw: the same row as the search.
        it += rowFrom_[static_cast<size_t>(draw >> kRowBlockBits)];
        while (it != m_ary_WeightSetting.end() && it->High < draw) ++it;
    } else {
        it = std::lower_bound(m_ary_WeightSetting.begin(), m_ary_WeightSetting.end(), draw,
                              [](const WeightSetting& w, int32_t x) { return w.High < x; });
    }
    return it != m_ary_WeightSetting.end() && it->IsInRange(draw)
               ? static_cast<int32_t>(it - m_ary_WeightSetting.begin())
               : 0;
}

namespace {
// The mark of cell c: bit 14 - c.
constexpr std::array<int32_t, 15> kCellBit{1 << 14, 1 << 13, 1 << 12, 1 << 11, 1 << 10, 1 << 9, 1 << 8, 1 << 7,
                                           1 << 6,  1 << 5,  1 << 4,  1 << 3,  1 << 2,  1 << 1, 1 << 0};

}  // namespace

void DistributionWeightingAlgorithm::ShuffleBalls() {
    if (range2Extent_ >= 0 && !rowFrom_.empty()) {
        DealFromStream();
        return;
    }
    // Without a range rule the weight draw stays the source's own: it may draw its ranges otherwise.
    const int32_t row = RowOf(static_cast<int32_t>(m_Rng->GenRanNumRange2(1, WEIGHTING_BASE)));
    DealWithInlineShuffles(*m_Rng, [this, row](auto shuffles) { Deal(row, shuffles); });
}

[[gnu::flatten]] void DistributionWeightingAlgorithm::DealFromStream() {
    SeededStream local = *stream_;
    const int32_t draw = 1 + static_cast<int32_t>(local.Range(WEIGHTING_BASE - 1 + range2Extent_));
    // Inline here (flattened): the block walk, the draw lying in 1..WEIGHTING_BASE.
    const int32_t row = RowOf(draw);
    ShufflesOfStream shuffles{local};
    Deal(row, shuffles);
    *stream_ = local;
}

// Each card's cells are shuffled as positions (the same draws as shuffling its numbers), so the
// deal knows which cells it dealt; the dealt and extra balls are then shuffled as numbers.
template <class Shuffles>
[[gnu::flatten]] void DistributionWeightingAlgorithm::Deal(int32_t row, Shuffles& shuffles) {
    std::array<int32_t, kCards> cardCount = m_dynamicRTP->Table().rows[static_cast<size_t>(row)].distribution;
    shuffles(cardCount.data(), kCards);
    // A card's fifteen numbers are copied sixteen at a time into both lists, each list keeping its
    // own part: fixed-size copies, where copies of a dealt count would each be a call.
    // Gathered and shuffled in place, where they are kept; nothing else the deal reads lies there.
    int32_t* __restrict const dealt = dealt_.data();
    int32_t* __restrict const extra = extra_.data();
    size_t dealtTotal = 0, extraTotal = 0;
    for (size_t i = 0; i < static_cast<size_t>(kCards); ++i) {
        std::array<int32_t, kCells> cells{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
        shuffles(cells.data(), kCells);
        const auto count = static_cast<size_t>(std::clamp(cardCount[i], 0, kCells));
        std::array<int32_t, 32> numbers{};
        int32_t marks = 0;
        for (size_t j = 0; j < static_cast<size_t>(kCells); ++j) {
            const auto cell = static_cast<size_t>(cells[j]);
            numbers[j] = cardCells_[i][cell];
            marks |= kCellBit[cell] & -static_cast<int32_t>(j < count);
        }
        std::copy_n(numbers.begin(), 16, dealt + dealtTotal);
        std::copy_n(numbers.begin() + static_cast<ptrdiff_t>(count), 16, extra + extraTotal);
        dealtTotal += count;
        extraTotal += static_cast<size_t>(kCells) - count;
        dealtCells_[i] = marks;
    }
    dealStamp_ = cellsStamp_;
    // Shuffled where they were gathered: the same order as shuffling the lists.
    shuffles(dealt, static_cast<uint32_t>(dealtTotal));
    shuffles(extra, static_cast<uint32_t>(extraTotal));
    dealtCount_ = dealtTotal;
    extraCount_ = extraTotal;
    poolsStale_ = true;
}

int32_t DistributionWeightingAlgorithm::PickExtraBallIndex() {
    WritePools();
    return static_cast<int32_t>(m_Rng->GenRanNumRange(static_cast<int32_t>(m_vec_iExtraBalls.size())));
}

bool DistributionWeightingAlgorithm::RecoverData(const udcGameInfo& data) {
    GameUsedBalls_.assign(data.ary_uiSelectedBalls.begin(), data.ary_uiSelectedBalls.end());
    GameNotUsedBalls_.assign(data.ary_uiNoneSelectedBalls.begin(), data.ary_uiNoneSelectedBalls.end());
    CardNumbers_.assign(data.ary_iCardNumbers.begin(), data.ary_iCardNumbers.end());
    CardNumbers_.resize(60);
    KeepCardCells();
    return true;
}

}  // namespace BingoMath
