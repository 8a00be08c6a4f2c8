// Plays the Halvane math headless on a seeded source: base rounds per second on one core, and
// the return to player measured per RTP setting with its 95 % confidence interval.
#include "bingo/common/math/ReferenceRounds.h"
#include "bingo/common/math/RoundSimulatorBench.h"
#include "bingo/halvane/math/BzRng.h"
#include "bingo/halvane/math/DynamicDistributionWeighting.h"
#include "bingo/halvane/math/HalvaneBonusGameObject.h"
#include "bingo/halvane/math/MathGameFeature_QLV005.h"
#include "bingo/halvane/math/MathObjectFactory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

using namespace MathDLL_QLV005;
namespace Reference = BingoMath::Reference;

namespace {

// A triggered card's battle bonus, in hundredths of a credit: every level's total at the play's
// bet; none when the battles are left out.
template <bool kBattles>
struct BattleBonus {
    Core::HalvaneBonusGameObject bonus;
    const Data::SpinResultData* play;
    int64_t GetBonusResult(const BingoMath::PatternBingoCard&) {
        int64_t won = 0;
        if constexpr (kBattles)
            for (const auto& level : bonus.GetBonusResult(play->Bet)) won += level.TotalScore();
        return won * 100;
    }
};

template <bool kBattles>
struct TableOf {
    Rng::SeededRng rng;
    RandomAlgorithm::DynamicDistributionWeighting rtp;
    std::unique_ptr<Core::IMathBase> math;
    BattleBonus<kBattles> bonus;
    BingoMath::RoundSimulator<Data::SpinResultData, BattleBonus<kBattles>> game;

    TableOf(int32_t setting, uint64_t seed)
        : rng(seed),
          rtp(setting),
          math(Core::MathObjectFactory::Create(1, rng, rtp)),
          bonus{Core::HalvaneBonusGameObject(rng), &math->SpinResult()},
          game(*math, bonus) {}
};
using Table = TableOf<true>;

void BM_HalvaneBaseRounds(benchmark::State& state) { BingoMath::BaseRoundsBench<Table>(state); }
BENCHMARK(BM_HalvaneBaseRounds);

// A base round by the rules alone, as plainly and fast as they go, drawing from a copy of the
// table's stream: the weighted spread of the 30 balls over the cards (each card's cells shuffled
// as positions, so its marks are the positions dealt, kept where the number stands in its own
// column), the dealt and extra orders, each card of five marks or more scored by its won and
// one-short rows looked up by halves of its marks and reduced to the independent ones, the pays,
// the per-ball gains net of the won pays they replace (a number stands on one card only), the
// extra-ball offer, the best number and its card, the group ratio, the pool sorted into its three
// groups by those gains, the maintained-rate price in doubles (in decimal only near a rounding
// tie), the charged price and the free-ball question.
class ReferenceRound {
public:
    explicit ReferenceRound(Table& table)
        : stream_(table.rng.Stream()),
          bet_(table.math->SpinResult().Bet),
          patterns_(Rows()),
          ways_(table.rtp),
          rtp_(table.rtp.iGameRTP()) {
        const BingoMath::PayTable& pay = MathGameFeature_QLV005::Table();
        bonusValue_ = pay.unitBonusAvgPay;
        for (size_t r = 0, kept = 0; r < pay.patterns.size(); ++r) {
            if (!pay.patterns[r].bFlag) continue;
            if (pay.IsTriggerPattern(pay.patterns[r].iID)) triggerRows_ |= 1u << kept;
            ++kept;
        }
        for (size_t k = 0; k < 4; ++k) {
            const auto& numbers = table.math->vec_cCards()[k].ary_iCardNumber();
            for (size_t c = 0; c < 15; ++c) {
                const int32_t n = numbers[c];
                numbers_[k][c] = n;
                owner_[static_cast<size_t>(n)] = static_cast<int8_t>(k);
                if (static_cast<int32_t>(c) / 3 == (n - 1) / 12) inColumn_[k] |= 1u << (14 - c);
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
        // The deal: the row's counts shuffled over the cards, each card's cells shuffled and its
        // first `count` dealt, then the dealt and the extra balls shuffled on their own.
        std::array<int32_t, 4> counts = ways_.Of(1 + static_cast<int32_t>(stream_.Range(1999999)));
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
            marks[k] &= inColumn_[k];
        }
        stream_.Shuffle(dealt_.data(), static_cast<uint32_t>(nDealt_));
        stream_.Shuffle(extra_.data(), static_cast<uint32_t>(nExtra_));
        // The cards. The gains of the last deal are cleared where they were set.
        for (uint64_t t = gained_; t != 0; t &= t - 1) gains_[static_cast<size_t>(std::countr_zero(t))] = 0;
        gained_ = 0;
        int32_t total = 0;
        for (size_t k = 0; k < 4; ++k) {
            const uint32_t mask = marks[k];
            if (Reference::Bits(mask) < 5) continue;
            uint32_t won = 0, possible = 0;
            patterns_.Found(mask, won, possible);
            won = patterns_.Independent(won);
            possible = patterns_.Independent(possible);
            const bool triggered = (won & triggerRows_) != 0;
            out.won += patterns_.PrizeOf(won);
            int64_t possibleUnits = 0;
            for (uint32_t p = possible; p != 0; p &= p - 1) {
                const auto r = static_cast<size_t>(std::countr_zero(p));
                const int32_t prize = patterns_.At(r).prize;
                const auto covered = static_cast<int32_t>(patterns_.PrizeOf(won & patterns_.Covered(r)));
                const int32_t gain = prize + ((triggerRows_ >> r & 1) && !triggered ? bonusValue_ : 0) - covered;
                possibleUnits += prize;
                total += gain;
                const int32_t number = numbers_[k][static_cast<size_t>(patterns_.MissingCell(r, mask))];
                gains_[static_cast<size_t>(number)] += gain;
                gained_ |= uint64_t{1} << number;
            }
            out.offered = out.offered || possibleUnits >= MathGameFeature_QLV005::iCardPossible();
            if (triggered) out.triggered |= 1u << k;
        }
        // The best number: the lowest of the greatest positive gain; its card is the one holding it.
        int32_t top = 0;
        for (uint64_t t = gained_; t != 0; t &= t - 1) {
            const auto n = static_cast<size_t>(std::countr_zero(t));
            gains_[n] = std::max(gains_[n], 0);
            if (gains_[n] > top) top = gains_[n], out.best = static_cast<int32_t>(n);
        }
        if (out.best > 0) out.bestCard = owner_[static_cast<size_t>(out.best)];
        const int32_t ratio = 2 + static_cast<int32_t>(stream_.Range(2));
        const int64_t thousandths = out.best > 0 ? Thousandths(top, ratio, total) : 0;
        const int64_t whole = thousandths >= 0 ? (thousandths + 999) / 1000 : -((-thousandths) / 1000);
        out.price = static_cast<uint32_t>(std::max<int64_t>(whole, 0) * bet_ * 100);
        const double price = static_cast<double>(thousandths) / 1000.0;
        benchmark::DoNotOptimize(remain_ = (static_cast<double>(out.price / 100 / bet_) - price) * 100 * bet_);
        out.won *= int64_t{bet_} * 100;
        // The free ball, asked only when the deal offers extra balls; its pools fill only from
        // bought extra balls, so a deal alone never draws on them.
        if (out.offered) {
            if (out.price == 0)
                out.free = true;
            else
                stream_.Range(100);
        }
    }

private:
    static std::vector<Reference::Patterns::Row> Rows() {
        std::vector<Reference::Patterns::Row> rows;
        for (const auto& row : MathGameFeature_QLV005::Table().patterns)
            if (row.bFlag) rows.push_back({row.iPatternCode, row.iPrize});
        return rows;
    }
    // The price of the first extra ball in thousandths of a credit per bet unit: the extra pool
    // sorted by the gains into C (at least the best gain over the ratio), B (above 0) and A (0),
    // and the expected win of the ball over the RTP, from 30 balls left.
    int64_t Thousandths(int32_t top, int32_t ratio, int32_t total) const {
        const int32_t threshold = top / ratio;
        int32_t a = 0, b = 0, c = 0;
        int64_t sumB = 0, sumC = 0;
        for (size_t i = 0; i < nExtra_; ++i) {
            const int32_t p = gains_[static_cast<size_t>(extra_[i])];
            if (p >= threshold) {
                ++c;
                sumC += p;
            } else if (p > 0) {
                ++b;
                sumB += p;
            } else {
                ++a;
            }
        }
        const double rate = rtp_ / 100.0;
        double credit = 0;
        if (a == 0 && b == 0) {
            credit = total / 30.0 / rate;
        } else {
            const double p = 1 / 30.0;
            const double w = b > 0 && a > 0 ? static_cast<double>(b) / (a + b) : b > 0 ? 1.0 : 0.0;
            const double meanC = c > 0 ? static_cast<double>(sumC) / c : 0;
            const double meanB = b > 0 ? static_cast<double>(sumB) / b : 0;
            credit = (p / 2 * meanC + p / 2 * top + (1 - p) * w * meanB) / rate;
        }
        const double thousandths = credit * 1000;
        if (std::fabs(thousandths - std::floor(thousandths) - 0.5) > 1e-6)
            return static_cast<int64_t>(std::nearbyint(thousandths));
        // Near a tie of the third place the decimal decides.
        using engine::Decimal;
        const Decimal dRate = Decimal(rtp_) / Decimal(100);
        if (a == 0 && b == 0)
            return (Decimal::Round(Decimal(total) / Decimal(30) / dRate, 3) * Decimal(1000)).ToInt64();
        const Decimal p = Decimal(1) / Decimal(30);
        const Decimal half = p / Decimal(2);
        const Decimal w = b > 0 && a > 0 ? Decimal(b) / Decimal(a + b) : b > 0 ? Decimal(1) : Decimal();
        const Decimal meanC = c > 0 ? Decimal::FromDouble(static_cast<double>(sumC) / c) : Decimal();
        const Decimal meanB = b > 0 ? Decimal::FromDouble(static_cast<double>(sumB) / b) : Decimal();
        const Decimal sum = (half * meanC + half * Decimal(top)) + ((Decimal(1) - p) * w) * meanB;
        return (Decimal::Round(sum / dRate, 3) * Decimal(1000)).ToInt64();
    }

    BingoMath::SeededStream stream_;
    uint32_t bet_;
    Reference::Patterns patterns_;
    Reference::Ways ways_;
    int32_t rtp_;
    int32_t bonusValue_ = 0;
    uint32_t triggerRows_ = 0;
    std::array<std::array<int32_t, 15>, 4> numbers_{};
    std::array<uint32_t, 4> inColumn_{};
    // Sixteen past the sixty, as a card's numbers are copied sixteen at a time. Ints, not bytes:
    // a byte store may alias the stream's state, which the shuffles would then store and reload.
    std::array<int32_t, 76> dealt_{}, extra_{};
    size_t nDealt_ = 0, nExtra_ = 0;
    std::array<int8_t, 61> owner_{};
    // Gains by number, with the entries the last deal set.
    std::array<int32_t, 64> gains_{};
    uint64_t gained_ = 0;
    double remain_ = 0;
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
    const std::vector<int32_t> pool = table.math->GetRemainBall();
    return won == ref.won && r.PossibleCandidate == ref.best && r.PossibleCardID == ref.bestCard &&
           r.uiExtraballCredit == ref.price && r.HasExtraBall == ref.offered &&
           (r.ExtraBallState == BingoMath::NextExtralType::FreeBall) == ref.free && triggered == ref.triggered &&
           std::equal(r.vec_iDealingBall.begin(), r.vec_iDealingBall.end(), reference.Dealt(),
                      reference.Dealt() + reference.DealtCount()) &&
           std::equal(pool.begin(), pool.end(), reference.Extra(), reference.Extra() + reference.ExtraCount());
}

// The shipped base round's rate as a share of the reference's, both played in turns on one core.
void BM_HalvaneBaseShareOfReference(benchmark::State& state) {
    Table table(90, 1);
    ReferenceRound reference(table);
    int64_t won = 0;
    Reference::ShareOfReference(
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
BENCHMARK(BM_HalvaneBaseShareOfReference)->Iterations(201)->Unit(benchmark::kMillisecond);

// Arguments: the RTP setting and 1 to buy the extra balls offered.
void BM_HalvaneReturnToPlayer(benchmark::State& state) { BingoMath::ReturnToPlayerBench<Table>(state, 3000); }
BENCHMARK(BM_HalvaneReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {0}})
    ->Iterations(5000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HalvaneReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {1}})
    ->Iterations(2000000)
    ->Unit(benchmark::kMillisecond);

// The same without the battle bonus: what the cards and the extra balls return on their own.
void BM_HalvaneReturnToPlayerWithoutBattles(benchmark::State& state) {
    BingoMath::ReturnToPlayerBench<TableOf<false>>(state, 3000);
}
BENCHMARK(BM_HalvaneReturnToPlayerWithoutBattles)
    ->ArgsProduct({{88, 90, 92, 94}, {0, 1}})
    ->Iterations(2000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
