// Plays the Quenmoor math headless on a seeded source: base rounds per second on one core, and
// the return to player measured per RTP setting with its 95 % confidence interval.
#include "bingo/common/math/ReferenceRounds.h"
#include "bingo/common/math/RoundSimulatorBench.h"
#include "bingo/quenmoor/math/BonusGameObject.h"
#include "bingo/quenmoor/math/MathBaseObjectHasMaintainRate.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/MathObjectFactory.h"
#include "bingo/quenmoor/math/SeededRng.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

using namespace MathDLL_QLV003;
namespace Reference = BingoMath::Reference;

namespace {

struct Table : BingoMath::FactoryTable<Data::SpinResultData, Rng::SeededRng, DynamicDistributionWeighting,
                                       Core::MathObjectFactory, BonusGameObject> {
    Table(int32_t setting, uint64_t seed)
        : FactoryTable(setting, seed, MathGameFeature_QLV003::Table(),
                       MathGameFeature_QLV003::BONUS_REDUCE_DRAW_BALL_COUNT()) {}
};

void BM_QuenmoorBaseRounds(benchmark::State& state) { BingoMath::BaseRoundsBench<Table>(state); }
BENCHMARK(BM_QuenmoorBaseRounds);

// A base round by the rules alone, as plainly and fast as they go, drawing from a copy of the
// table's stream: the weighted spread of the 30 balls over the cards (each card's cells shuffled
// as positions, so its marks are the positions dealt), the dealt and extra orders, each card's
// won and one-short rows looked up by halves of its marks and reduced to the independent ones,
// the pays, the per-ball gains (a number stands on one card only) and the cell pays, each card's
// own credit, the best number and its card, the cut rate of the extra-ball pool, the maintain-rate
// price in integers (in decimal where a whole quotient leaves the rounding to it) and the free-ball
// question over the pools.
class ReferenceRound {
public:
    explicit ReferenceRound(Table& table)
        : stream_(table.rng.Stream()),
          bet_(table.math->SpinResult().Bet),
          patterns_(Rows(MathGameFeature_QLV003::Table())),
          ways_(table.rtp),
          rtp_(table.rtp.iGameRTP()),
          sinceBonus_(static_cast<MathBaseObject&>(*table.math).iHowManyGameNotEnterBonus()) {
        const PayTable& pay = MathGameFeature_QLV003::Table();
        bonusValue_ = pay.unitBonusAvgPay;
        for (size_t r = 0, kept = 0; r < pay.patterns.size(); ++r) {
            if (!pay.patterns[r].bFlag) continue;
            if (pay.IsTriggerPattern(pay.patterns[r].iID)) triggerRows_ |= 1u << kept;
            ++kept;
        }
        for (size_t k = 0; k < 4; ++k) {
            const auto& numbers = table.math->vec_cCards()[k].ary_iCardNumber();
            for (size_t c = 0; c < 15; ++c) {
                numbers_[k][c] = numbers[c];
                owner_[static_cast<size_t>(numbers[c])] = static_cast<int8_t>(k);
            }
        }
    }

    struct Result {
        int64_t won = 0;
        int32_t best = -1, bestCard = -1;
        uint32_t price = 0;
        bool offered = false, free = false;
        uint32_t triggered = 0;  // bit k for card k
    };
    const Result& Last() const { return last_; }
    const int32_t* Dealt() const { return dealt_.data(); }
    const int32_t* Extra() const { return extra_.data(); }
    size_t DealtCount() const { return nDealt_; }
    size_t ExtraCount() const { return nExtra_; }

    void Play() {
        Result& out = last_;
        out = Result{};
        ++sinceBonus_;
        // The deal: the row's counts shuffled over the cards, each card's cells shuffled and its
        // first `count` dealt, then the dealt and the extra balls shuffled on their own.
        std::array<int32_t, 4> counts = ways_.Of(1 + static_cast<int32_t>(stream_.Range(2000000)));
        stream_.Shuffle(counts.data(), 4);
        std::array<uint32_t, 4> marks{};
        nDealt_ = nExtra_ = 0;
        for (size_t k = 0; k < 4; ++k) {
            std::array<int32_t, 15> cells{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
            stream_.Shuffle(cells.data(), 15);
            const auto count = static_cast<size_t>(std::clamp(counts[k], 0, 15));
            // All fifteen numbers go to both lists, each list taking its own part of them.
            std::array<int32_t, 32> drawn{};
            for (size_t j = 0; j < 15; ++j) {
                drawn[j] = numbers_[k][cells[j]];
                marks[k] |= static_cast<uint32_t>(j < count) << (14 - cells[j]);
            }
            std::copy_n(drawn.begin(), 16, dealt_.begin() + static_cast<ptrdiff_t>(nDealt_));
            std::copy_n(drawn.begin() + static_cast<ptrdiff_t>(count), 16,
                        extra_.begin() + static_cast<ptrdiff_t>(nExtra_));
            nDealt_ += count;
            nExtra_ += 15 - count;
        }
        stream_.Shuffle(dealt_.data(), static_cast<uint32_t>(nDealt_));
        stream_.Shuffle(extra_.data(), static_cast<uint32_t>(nExtra_));
        // The cards. The gains and cell pays of the last deal are cleared where they were set.
        for (uint64_t t = gained_; t != 0; t &= t - 1) gains_[static_cast<size_t>(std::countr_zero(t))] = 0;
        gained_ = 0;
        int64_t sum = 0;
        int32_t bonusCards = 0;
        for (size_t k = 0; k < 4; ++k) {
            for (uint32_t t = paidCells_[k]; t != 0; t &= t - 1)
                cellPays_[k][static_cast<size_t>(std::countr_zero(t))] = 0;
            paidCells_[k] = 0;
            credits_[k] = 0;
            const uint32_t mask = marks[k];
            if (Reference::Bits(mask) <= 3) continue;
            uint32_t won = 0, possible = 0;
            patterns_.Found(mask, won, possible);
            won = patterns_.Independent(won);
            possible = patterns_.Independent(possible);
            const bool triggered = (won & triggerRows_) != 0;
            out.won += patterns_.PrizeOf(won);
            int64_t possibleUnits = 0, cover = 0;
            for (uint32_t p = possible; p != 0; p &= p - 1) {
                const auto r = static_cast<size_t>(std::countr_zero(p));
                const int32_t prize = patterns_.At(r).prize;
                const int64_t covered = patterns_.PrizeOf(won & patterns_.Covered(r));
                const auto cell = static_cast<size_t>(patterns_.MissingCell(r, mask));
                const int64_t gain = prize + ((triggerRows_ >> r & 1) && !triggered ? bonusValue_ : 0) - covered;
                possibleUnits += prize;
                cover += covered;
                sum += gain;
                cellPays_[k][cell] += prize;
                paidCells_[k] |= 1u << cell;
                const int32_t number = numbers_[k][cell];
                gains_[static_cast<size_t>(number)] += static_cast<int32_t>(gain);
                gained_ |= uint64_t{1} << number;
            }
            const bool bonusShort = !triggered && (possible & triggerRows_) != 0;
            credits_[k] =
                possibleUnits - cover + (bonusShort ? Reference::Bits(possible & triggerRows_) * bonusValue_ : 0);
            bonusCards += bonusShort;
            out.offered = out.offered || possibleUnits >= 8;
            if (triggered) {
                sinceBonus_ = 0;
                out.triggered |= 1u << k;
            }
        }
        // The best number: the lowest of the greatest positive gain; its card is the one holding it.
        int32_t top = 0;
        for (uint64_t t = gained_; t != 0; t &= t - 1) {
            const int32_t n = std::countr_zero(t);
            if (gains_[static_cast<size_t>(n)] > top) top = gains_[static_cast<size_t>(n)], out.best = n;
        }
        if (out.best > 0) out.bestCard = owner_[static_cast<size_t>(out.best)];
        cutRate_ = 2 + static_cast<int32_t>(stream_.Range(3));
        out.price = Price(sum, bonusCards);
        out.won *= int64_t{bet_} * 100;
        // The free ball, asked only when the deal offers extra balls.
        if (out.offered) {
            if (out.price == 0) {
                out.free = true;
            } else {
                stream_.Range(100);
                // The pools fill only from bought extra balls, so a deal alone never draws on them.
            }
        }
    }

private:
    static std::vector<Reference::Patterns::Row> Rows(const PayTable& pay) {
        std::vector<Reference::Patterns::Row> rows;
        for (const auto& row : pay.patterns)
            if (row.bFlag) rows.push_back({row.iPatternCode, row.iPrize});
        return rows;
    }
    // The maintain-rate price of the first extra ball, whole credits in hundredths: the gains less
    // the bonus value over the 31 balls left at the RTP, rounded up; from the cards' own credits
    // when nothing is possible.
    uint32_t Price(int64_t sum, int32_t bonusCards) const {
        if (bonusCards == 0 && sum < 1) {
            engine::Decimal total;
            for (size_t k = 0; k < 4; ++k)
                if (credits_[k] != 0) total += BingoMath::PatternBingoCard::CreditOf(credits_[k] * 100, rtp_, 0);
            const engine::Decimal ceiling = engine::Decimal::Ceiling(total * engine::Decimal(bet_));
            return ceiling.IsNegative() ? 0u : static_cast<uint32_t>(ceiling.ToUInt64()) * 100;
        }
        const int64_t counted = sum - int64_t{bonusValue_} * bonusCards;
        if (counted <= 0) return 0;
        const int64_t numerator = counted * 100 * bet_, denominator = int64_t{rtp_} * 31;
        if (numerator % denominator != 0) return static_cast<uint32_t>(numerator / denominator + 1) * 100;
        const engine::Decimal whole =
            engine::Decimal(counted * 100) / (engine::Decimal(rtp_) * engine::Decimal(31)) * engine::Decimal(bet_);
        return static_cast<uint32_t>(engine::Decimal::Ceiling(whole).ToUInt64()) * 100;
    }

    BingoMath::SeededStream stream_;
    uint32_t bet_;
    Reference::Patterns patterns_;
    Reference::Ways ways_;
    int32_t rtp_;
    int32_t sinceBonus_;
    int32_t bonusValue_ = 0, cutRate_ = 2;
    uint32_t triggerRows_ = 0;
    std::array<std::array<int32_t, 15>, 4> numbers_{};
    // Sixteen past the sixty, as a card's numbers are copied sixteen at a time. Ints, not bytes:
    // a byte store may alias the stream's state, which the shuffles would then store and reload.
    std::array<int32_t, 76> dealt_{}, extra_{};
    size_t nDealt_ = 0, nExtra_ = 0;
    std::array<int8_t, 61> owner_{};
    // Gains by number and pays by cell, with the entries the last deal set.
    std::array<int32_t, 64> gains_{};
    uint64_t gained_ = 0;
    std::array<std::array<int32_t, 16>, 4> cellPays_{};
    std::array<uint32_t, 4> paidCells_{};
    std::array<int64_t, 4> credits_{};
    Result last_;
};

// What a shipped deal shows, as the reference keeps it.
bool SameDeal(Table& table, const ReferenceRound& reference) {
    const auto& r = table.math->SpinResult();
    const ReferenceRound::Result& ref = reference.Last();
    int64_t won = 0;
    uint32_t triggered = 0;
    for (const auto& card : r.ary_clsCardResult) won += card.uiWon;
    for (int32_t id : r.m_vec_TriggerBonusCardIDs) triggered |= 1u << id;
    const auto& pool = static_cast<MathBaseObjectHasMaintainRate&>(*table.math).Manager().Pool();
    return won == ref.won && r.PossibleCandidate == ref.best && r.PossibleCardID == ref.bestCard &&
           r.uiExtraballCredit == ref.price && r.HasExtraBall == ref.offered &&
           (r.ExtraBallState == NextExtralType::FreeBall) == ref.free && triggered == ref.triggered &&
           std::equal(r.vec_iDealingBall.begin(), r.vec_iDealingBall.end(), reference.Dealt(),
                      reference.Dealt() + reference.DealtCount()) &&
           std::equal(pool.begin(), pool.end(), reference.Extra(), reference.Extra() + reference.ExtraCount());
}

// The shipped base round's rate as a share of the reference's, both played in turns on one core.
void BM_QuenmoorBaseShareOfReference(benchmark::State& state) {
    Table table(90, 1);
    ReferenceRound reference(table);
    int64_t won = 0;
    BingoMath::Reference::ShareOfReference(
        state, 10000,
        [&] {
            table.game.PlayBase();
            benchmark::DoNotOptimize(won += table.math->SpinResult().ary_clsCardResult[0].uiWon);
        },
        [&] {
            reference.Play();
            benchmark::DoNotOptimize(won += reference.Last().won);
        },
        [&] {
            for (int i = 0; i < 50000; ++i) {
                table.game.PlayBase();
                reference.Play();
                if (!SameDeal(table, reference)) return false;
            }
            return true;
        });
}
BENCHMARK(BM_QuenmoorBaseShareOfReference)->Iterations(201)->Unit(benchmark::kMillisecond);

void BM_QuenmoorReturnToPlayer(benchmark::State& state) { BingoMath::ReturnToPlayerBench<Table>(state, 1000); }
BENCHMARK(BM_QuenmoorReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {0}})
    ->Iterations(10000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuenmoorReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {1}})
    ->Iterations(2000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
