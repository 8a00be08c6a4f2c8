#include "bingo/fennick/math/DistributioBINGORowWithowsAlgorithm.h"

#include "bingo/common/math/InlineShuffles.h"
#include "bingo/common/math/SeededStream.h"
#include "bingo/fennick/math/BzRng.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace MathDLL_QLV007::RandomAlgorithm {

using Dealer = DistributioBINGORowWithowsAlgorithm;

const std::array<Dealer::DistributionTable, Dealer::DISTRIBUTION_SETTING_COUNT>& Dealer::DISTRIBUTION_TABLE() {
    static const std::array<DistributionTable, DISTRIBUTION_SETTING_COUNT> table{{
        {{6, 24}, 1},      {{7, 23}, 1},       {{8, 22}, 1},       {{9, 21}, 1},      {{10, 20}, 1},
        {{11, 19}, 1},     {{12, 18}, 250000}, {{13, 17}, 150000}, {{14, 16}, 60000}, {{15, 15}, 20000},
        {{16, 14}, 10000}, {{17, 13}, 1},      {{18, 12}, 1},      {{19, 11}, 1},     {{20, 10}, 1},
        {{21, 9}, 10000},  {{22, 8}, 20000},   {{23, 7}, 150000},  {{24, 6}, 250000}, {{25, 5}, 1},
        {{26, 4}, 1},      {{27, 3}, 1},       {{28, 2}, 1},       {{29, 1}, 1},      {{30, 0}, 1},
    }};
    return table;
}

const std::array<std::array<int32_t, 3>, Dealer::BINGO_DISTRIBUTION_SETTING_COUNT>
    Dealer::BINGO_DISTRIBUTION_TABLE_GROUP1{
        {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}, {1, 2, 4}, {0, 2, 4}, {0, 1, 4}, {0, 3, 4}, {1, 3, 4}, {2, 3, 4}}};
const std::array<std::array<int32_t, 2>, Dealer::BINGO_DISTRIBUTION_SETTING_COUNT>
    Dealer::BINGO_DISTRIBUTION_TABLE_GROUP2{
        {{3, 4}, {2, 4}, {1, 4}, {0, 4}, {0, 3}, {1, 3}, {2, 3}, {1, 2}, {0, 2}, {0, 1}}};

Dealer::DistributioBINGORowWithowsAlgorithm(BingoMath::IRngGenerator& rng) : CardSetDealer(rng) {
    int32_t sum = 0;
    for (size_t r = 0; r < m_ary_WeightSetting.size(); ++r) {
        WeightSetting& w = m_ary_WeightSetting[r];
        const int32_t weight = DISTRIBUTION_TABLE()[r].Weight;
        w.Base = WEIGHTING_BASE;
        w.Low = r == 0 ? 1 : m_ary_WeightSetting[r - 1].Low + DISTRIBUTION_TABLE()[r - 1].Weight;
        w.High = r + 1 == m_ary_WeightSetting.size() ? WEIGHTING_BASE : w.Low + weight - 1;
        sum += weight;
        highs_[r] = w.High;
        const auto& split = DISTRIBUTION_TABLE()[r].Distributions;
        if (split[0] + split[1] != DEALT_BALL_COUNT)
            throw std::invalid_argument("A distribution setting does not deal thirty balls.");
    }
    if (sum != WEIGHTING_BASE)
        throw std::invalid_argument("The weight doesn't match. Please check the distribution weight setting.");
    // Fennick's seeded source draws a range as its stream does: the whole deal is then drawn
    // inline.
    if (auto* seeded = dynamic_cast<Rng::SeededRng*>(&rng)) stream_ = seeded->InlineDraws();
    // Room for the extra balls too: the buffers go to the math's lists and come back.
    m_vec_iNormalBalls.reserve(40);
    m_vec_iExtraBalls.reserve(40);
}

// Inlined into the deal, whatever else its unity batch holds.
[[gnu::always_inline]] inline int32_t Dealer::SettingIndexOf(int32_t w) const {
    // The ranges follow each other from 1 up: the row holding w is the first whose top reaches
    // it, when w is not below the first, that is the count of the tops below it. Counted without
    // a branch, in wide compares: a search's branches follow the draw.
    int32_t below = 0;
    for (const int32_t high : highs_) below += high < w ? 1 : 0;
    if (below == static_cast<int32_t>(highs_.size()) || w < m_ary_WeightSetting[0].Low) return 0;
    return below;
}

template <class Range, class Shuffle>
[[gnu::always_inline]] inline void Dealer::Deal(Range range, Shuffle shuffle) {
    const uint32_t s = range(0, BINGO_DISTRIBUTION_SETTING_COUNT);
    m_uiIdxForBingoDistribution_Table = s;
    drawn_ =
        DISTRIBUTION_TABLE()[static_cast<size_t>(SettingIndexOf(static_cast<int32_t>(range(1, WEIGHTING_BASE + 1))))]
            .Distributions;
    const std::vector<uint32_t>& used = GameUsedBalls();
    // Both lists at their final lengths: every split deals thirty of the groups' twelve balls a
    // column, and the other thirty are the pool.
    constexpr auto kBalls = static_cast<size_t>(DEALT_BALL_COUNT);
    m_vec_iNormalBalls.resize(kBalls);
    m_vec_iExtraBalls.resize(kBalls);
    int32_t* dealtBalls = m_vec_iNormalBalls.data();
    int32_t* pooledBalls = m_vec_iExtraBalls.data();
    // Each group's game balls (its columns in the table's order) shuffled, its first drawn_[g]
    // dealt and the rest pooled; then both lists shuffled.
    constexpr auto kColumn = static_cast<size_t>(PreRowBallCount);
    size_t dealt = 0, pooled = 0;
    const auto take = [&](const int32_t* columns, size_t count, int32_t drawn) {
        std::array<int32_t, 3 * kColumn> group;
        for (size_t i = 0; i < count; ++i)
            for (size_t j = 0; j < kColumn; ++j)
                group[kColumn * i + j] = static_cast<int32_t>(used[kColumn * static_cast<size_t>(columns[i]) + j]);
        const auto n = static_cast<uint32_t>(kColumn * count);
        shuffle(group.data(), n);
        const auto d = static_cast<size_t>(drawn);
        std::copy_n(group.begin(), d, dealtBalls + dealt);
        std::copy_n(group.begin() + static_cast<ptrdiff_t>(d), n - d, pooledBalls + pooled);
        dealt += d;
        pooled += n - d;
    };
    take(BINGO_DISTRIBUTION_TABLE_GROUP1[s].data(), 3, drawn_[0]);
    take(BINGO_DISTRIBUTION_TABLE_GROUP2[s].data(), 2, drawn_[1]);
    shuffle(dealtBalls, static_cast<uint32_t>(kBalls));
    shuffle(pooledBalls, static_cast<uint32_t>(kBalls));
}

void Dealer::ShuffleBalls() {
    if (stream_) {
        // Drawn from the source's stream itself: the shuffles are a call of their own, which keeps
        // the state in registers only within one shuffle, and a copy handed back after is read
        // whole just after its words were stored singly, which stalls the load.
        BingoMath::SeededStream& stream = *stream_;
        Deal([&](int32_t low, int32_t high) { return static_cast<uint32_t>(low) + stream.Range(high - low); },
             [&](int32_t* values, uint32_t n) { stream.Shuffle(values, n); });
        return;
    }
    Deal([&](int32_t low, int32_t high) { return m_Rng->GenRanNumRange2(low, high); },
         BingoMath::ShufflesOfSource{*m_Rng});
}

}  // namespace MathDLL_QLV007::RandomAlgorithm
