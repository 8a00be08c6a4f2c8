#pragma once

#include "bingo/common/math/AbstractRandomAlgorithm.h"
#include "bingo/common/math/CardMarkTable.h"
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/udcGameInfo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace BingoMath {

// The dealer: deals four cards that share out the numbers 1..60, and for each play the dealt
// balls, spread over the cards by a weight-table row drawn for the RTP set, then the order of the
// balls left for extra balls.
class DistributionWeightingAlgorithm : public AbstractRandomAlgorithm {
public:
    struct WeightSetting {
        int32_t Base = 0;
        int32_t Low = 0;
        int32_t High = 0;
        bool IsInRange(int32_t x) const { return Low <= x && x <= High; }
    };

    static constexpr int32_t WEIGHTING_BASE = 2000000;
    // The counts Initial gives the dealer, for the deal's own arrays and loops.
    static constexpr int32_t kCards = 4;
    static constexpr int32_t kBalls = 60;
    static constexpr int32_t kUsedBalls = 60;
    static constexpr int32_t kColumnBalls = 12;
    static constexpr int32_t kColumns = 5;
    static constexpr int32_t kRows = 3;
    static constexpr int32_t kCells = 15;
    static constexpr int32_t DealtBallCount = 30;

    // Throws std::invalid_argument when the set's weights do not sum to WEIGHTING_BASE.
    DistributionWeightingAlgorithm(IRngGenerator& rngGenerator, const DynamicDistributionWeighting& r_dynamicRTP);

    // The balls of the last ShuffleBalls as it dealt them, read in place: the dealt ones, and the
    // extra balls before any was taken from the pool.
    std::span<const int32_t> DealtBalls() const { return {dealt_.data(), dealtCount_}; }
    std::span<const int32_t> DealtExtraBalls() const { return {extra_.data(), extraCount_}; }
    const std::vector<WeightSetting>& WeightSettings() const { return m_ary_WeightSetting; }

    // The cells of each card that the last ShuffleBalls dealt (cell c as bit 14 - c), while the
    // cards' numbers are still those it dealt from (CardCellsCurrent).
    const std::array<int32_t, kCards>& DealtCells() const { return dealtCells_; }
    bool DealtCellsCurrent() const { return dealStamp_ != 0 && dealStamp_ == cellsStamp_; }
    // The card numbers as the deal shuffles them, card by card in cell order; the stamp is new
    // whenever they change.
    const std::array<std::array<int32_t, kCells>, kCards>& CardCells() const { return cardCells_; }
    uint64_t CardCellsStamp() const { return cellsStamp_; }

    void ShuffleBalls() override;
    // The row that a draw of 1..WEIGHTING_BASE selects (row 0 when none does).
    int32_t RowOf(int32_t draw) const;
    int32_t PickExtraBallIndex();
    bool RecoverData(const udcGameInfo& data) override;

protected:
    void SetGameBalls() override;
    void RandomBalls() override;
    void RandomCards() override;
    void Initial() override;
    // The pools as lists, written from the deal's arrays when first read or changed after a deal:
    // most deals are read in place and never need them.
    void WritePools() const override {
        if (!poolsStale_) return;
        poolsStale_ = false;
        m_vec_iNormalBalls.assign(dealt_.begin(), dealt_.begin() + static_cast<ptrdiff_t>(dealtCount_));
        m_vec_iExtraBalls.assign(extra_.begin(), extra_.begin() + static_cast<ptrdiff_t>(extraCount_));
    }

private:
    // The deal of a weight-table row, shuffling through shuffles (the source's interface, or its
    // stream inline).
    template <class Shuffles>
    void Deal(int32_t row, Shuffles& shuffles);
    // The weight draw and the deal from a copy of the source's stream, for a source that says how
    // it draws a range from it.
    void DealFromStream();

    // The source's stream and its range rule (InlineDraws, InlineRange2Extent), taken once.
    SeededStream* stream_;
    int32_t range2Extent_;
    const DynamicDistributionWeighting* m_dynamicRTP;
    std::vector<WeightSetting> m_ary_WeightSetting;
    // Per block of 2^kRowBlockBits draws, the first row whose High reaches the block's first draw,
    // so a draw's row is a look-up and a short walk; empty when the Highs ever fall.
    static constexpr int32_t kRowBlockBits = 12;
    std::vector<int32_t> rowFrom_;
    mutable bool poolsStale_ = false;
    // The last deal's balls; sixteen past the sixty, as a card's numbers are copied sixteen at a time.
    static constexpr size_t kPadded = static_cast<size_t>(kCards * kCells) + 16;
    std::array<int32_t, kPadded> dealt_{}, extra_{};
    size_t dealtCount_ = 0, extraCount_ = 0;
    // CardNumbers_ card by card as the deal shuffles them, kept with every change of the cards.
    std::array<std::array<int32_t, kCells>, kCards> cardCells_{};
    uint64_t cellsStamp_ = 0;
    void KeepCardCells();
    // The dealt cells of the last deal, and the stamp of the cells it dealt from (0: none yet).
    std::array<int32_t, kCards> dealtCells_{};
    uint64_t dealStamp_ = 0;
    // Scratch permutation of the card dealing.
    std::vector<uint32_t> perm_;
};

}  // namespace BingoMath
