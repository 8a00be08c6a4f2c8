// Plays Fennick's math headless on a seeded source: base rounds per second on one core, the base
// round and the round with every extra ball offered bought each as a share of the rate of a
// reference written from the rules alone, and the return to player per RTP setting with its 95 %
// confidence interval, with and without extra balls (every extra ball the math offers bought, a
// wild ball placed on the best number).
#include "bingo/common/math/MathBenchMain.h"
#include "bingo/common/math/ReferenceRounds.h"
#include "bingo/common/math/RoundSimulatorBench.h"
#include "bingo/fennick/math/BzRng.h"
#include "bingo/fennick/math/MathBaseObject.h"
#include "bingo/fennick/math/MathGameFeature_QLV007.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

using namespace MathDLL_QLV007;
namespace Reference = BingoMath::Reference;

namespace {

// Four cards at bet 1, money in hundredths of a credit.
struct FennickRounds {
    MathBaseObject* math;

    explicit FennickRounds(MathBaseObject& m) : math(&m) {
        math->GetChangeCardInfo();
        SpinResultData& r = math->SpinResult();
        r.Bet = 1;
        r.CardAmount = 4;
        r.ary_PickCards.fill(false);
        std::fill_n(r.ary_PickCards.begin(), 4, true);
    }
    void PlayBase() { math->GetSpinResult(); }
    int64_t Win() const {
        int64_t win = 0;
        for (const auto& card : math->SpinResult().ary_clsCardResult)
            win += static_cast<int64_t>(card.uiWon) + card.ary_uiExtraWon[0] + card.ary_uiExtraWon[1];
        return win;
    }
    int64_t BuyOfferedExtraBalls() {
        SpinResultData& r = math->SpinResult();
        int64_t cost = 0;
        for (int32_t bought = 0; bought < 10 && r.HasExtraBall; ++bought) {
            if (r.ExtraBallState != BingoMath::NextExtralType::FreeBall) cost += r.uiExtraballCredit;
            r.HasWild = math->PickExtraBall();
            if (r.HasWild) {
                const std::vector<int32_t>& pool = math->ExtraBalls().Pool();
                r.WildBallNumber = std::find(pool.begin(), pool.end(), r.PossibleCandidate) != pool.end()
                                       ? r.PossibleCandidate
                                       : pool.front();
            }
            math->CalculateExtraBallResult();
            r.HasWild = false;
        }
        return cost;
    }
    // `extra` takes what the balls bought added to the win against their cost, in the rounds that
    // offered them.
    void PlayRound(bool extraBalls, BingoMath::ReturnMeter& meter, BingoMath::ReturnMeter* extra = nullptr) {
        PlayBase();
        const bool offered = math->SpinResult().HasExtraBall;
        const int64_t dealt = Win();
        const int64_t bought = extraBalls ? BuyOfferedExtraBalls() : 0;
        const int64_t won = Win();
        meter.Add(static_cast<double>(won), static_cast<double>(4 * 100 + bought));
        if (extra && extraBalls && offered) extra->Add(static_cast<double>(won - dealt), static_cast<double>(bought));
        math->GameEnd();
    }
};

struct Table {
    Rng::SeededRng rng;
    MathBaseObject live;
    MathBaseObject* math;
    FennickRounds game;
    // The wild range by default that of the speed references (see ReferenceRound).
    Table(int32_t setting, uint64_t seed, int32_t wildLow = 20, int32_t wildHigh = 30)
        : rng(seed), live(rng, setting, 1, wildLow, wildHigh), math(&live), game(live) {}
};

// The wild ball as the devserver gives it to a player past the newcomer levels: after 100 to 199
// plain extra balls.
struct ShippedWildTable : Table {
    ShippedWildTable(int32_t setting, uint64_t seed) : Table(setting, seed, 100, 200) {}
};

void BM_FennickBaseRounds(benchmark::State& state) { BingoMath::BaseRoundsBench<Table>(state); }
BENCHMARK(BM_FennickBaseRounds);

// A base round of the four cards in play by the rules alone, as plainly and fast as they go,
// drawing from a copy of the table's stream: the column groups and the weighted split of the 30
// balls between them, each group's twelve game balls a column shuffled and cut, the dealt and the
// extra orders shuffled; the marks of all four cards by one look-up a ball (sixteen bits a card),
// each card's won and one-short rows by halves of its marks reduced to the independent ones, its
// pays and per-number gains (a number may stand on several cards; a card adds only what it gains),
// the best number and its card, the cut rate, the price over the 31 balls left at the return rate
// and the free-ball question.
//
// Its extra balls (BuyExtraBalls) are bought as a player takes every one offered, up to ten: the
// ball on offer paid at its price unless free, a pool position drawn, the ball there taken (every
// 20 to 29 plain balls, counted across rounds, the next is the wild one, placed on the best number
// while it is in the pool, else on the pool's first ball); the marks gain the ball's cells by one
// look-up, only the cards the ball marks are scored again (from the tenth ball on nothing is
// priced, and the others drop their possible pays), the gains by number gathered anew, the next ball
// priced over the 31 - n balls left, and the rounding of the price just paid fed to the free-ball
// pool, which may give the next ball free.
class ReferenceRound {
public:
    explicit ReferenceRound(Table& table)
        : stream_(table.rng.Stream()),
          patterns_(Rows()),
          rtp_(90),
          plain_(table.live.HowManyBallsNotWild()),
          wildAfter_(table.live.HowManyBallGetWild()) {
        const auto& used = table.live.Dealer().GameUsedBalls();
        std::copy(used.begin(), used.end(), used_.begin());
        using Dealer = RandomAlgorithm::DistributioBINGORowWithowsAlgorithm;
        int32_t high = 0;
        for (size_t r = 0; r < Dealer::DISTRIBUTION_TABLE().size(); ++r) {
            high += Dealer::DISTRIBUTION_TABLE()[r].Weight;
            highs_[r] = high;
            splits_[r] = Dealer::DISTRIBUTION_TABLE()[r].Distributions;
        }
        for (size_t k = 0; k < 4; ++k) {
            const auto& numbers = table.math->vec_cCards()[k].ary_iCardNumber();
            for (size_t c = 0; c < 15; ++c) {
                numbers_[k][c] = static_cast<uint8_t>(numbers[c]);
                cells_[static_cast<size_t>(numbers[c])] |= uint64_t{1} << (16 * k + 14 - c);
            }
        }
    }

    struct Result {
        std::array<int32_t, 4> won{}, possible{};
        int32_t best = -1, bestCard = -1;
        uint32_t price = 0;
        bool offered = false, free = false;
    };
    const Result& Last() const { return last_; }
    const int32_t* Dealt() const { return dealt_.data(); }
    size_t DealtCount() const { return drawn_; }
    const int32_t* Extra() const { return extra_.data(); }
    int64_t Won() const { return last_.won[0] + last_.won[1] + last_.won[2] + last_.won[3]; }

    void Play() {
        using Dealer = RandomAlgorithm::DistributioBINGORowWithowsAlgorithm;
        // The deal, drawn from a local copy of the stream as the dealer draws it.
        BingoMath::SeededStream stream = stream_;
        const uint32_t s = stream.Range(Dealer::BINGO_DISTRIBUTION_SETTING_COUNT);
        const auto w = static_cast<int32_t>(1 + stream.Range(Dealer::WEIGHTING_BASE));
        const size_t row = Reference::RowOfWeight(highs_, w);
        const std::array<int32_t, 2>& split = splits_[row < highs_.size() ? row : 0];
        std::array<int32_t, 36> group;
        size_t nDealt = 0, nExtra = 0;
        const auto take = [&](const int32_t* columns, size_t count, int32_t dealt) {
            for (size_t i = 0; i < count; ++i)
                for (size_t j = 0; j < 12; ++j)
                    group[12 * i + j] = static_cast<int32_t>(used_[12 * static_cast<size_t>(columns[i]) + j]);
            stream.Shuffle(group.data(), static_cast<uint32_t>(12 * count));
            const auto d = static_cast<size_t>(dealt);
            std::copy_n(group.begin(), d, dealt_.begin() + static_cast<ptrdiff_t>(nDealt));
            std::copy(group.begin() + static_cast<ptrdiff_t>(d), group.begin() + static_cast<ptrdiff_t>(12 * count),
                      extra_.begin() + static_cast<ptrdiff_t>(nExtra));
            nDealt += d;
            nExtra += 12 * count - d;
        };
        take(Dealer::BINGO_DISTRIBUTION_TABLE_GROUP1[s].data(), 3, split[0]);
        take(Dealer::BINGO_DISTRIBUTION_TABLE_GROUP2[s].data(), 2, split[1]);
        stream.Shuffle(dealt_.data(), 30);
        stream.Shuffle(extra_.data(), 30);
        stream_ = stream;
        uint64_t marks = 0;
        for (size_t i = 0; i < 30; ++i) marks |= cells_[static_cast<size_t>(dealt_[i])];
        marks_ = marks;
        drawn_ = 30;
        pool_ = 30;
        taken_ = 0;
        for (size_t k = 0; k < 4; ++k) ScoreCard(k, true);
        Gather<true>();
        stream_.Range(2);  // the cut rate, read only once an extra ball is priced from the pool
        // The free ball, asked only when the deal offers extra balls.
        if (last_.offered) AskFreeBall();
    }

    // Buys every extra ball offered, up to ten; what they cost.
    int64_t BuyExtraBalls() {
        int64_t cost = 0;
        while (taken_ < 10 && last_.offered) {
            if (!last_.free) cost += last_.price;
            const auto at = static_cast<size_t>(stream_.Range(static_cast<int32_t>(pool_)));
            int32_t ball = extra_[at];
            if (plain_ >= wildAfter_) {
                plain_ = 0;
                wildAfter_ = static_cast<int32_t>(20 + stream_.Range(10));
                ball = extra_[0];
                for (size_t i = 0; i < pool_; ++i)
                    if (extra_[i] == last_.best) ball = last_.best;
            } else {
                ++plain_;
            }
            for (size_t i = 0; i < pool_; ++i)
                if (extra_[i] == ball) {
                    std::copy(extra_.begin() + static_cast<ptrdiff_t>(i + 1),
                              extra_.begin() + static_cast<ptrdiff_t>(pool_),
                              extra_.begin() + static_cast<ptrdiff_t>(i));
                    --pool_;
                    break;
                }
            dealt_[drawn_++] = ball;
            ++taken_;
            // The rounding of the price just paid, at the free balls' return rate.
            if (!last_.free) {
                const double share = 90.0 * remain_ / 100;
                prepare_ += share;
            }
            random_ = prepare_ * 2 / 3;
            // Only the cards the ball marks are scored again; from the tenth ball on, the others
            // lose their possible pays, as nothing is priced.
            const uint64_t cells = cells_[static_cast<size_t>(ball) < cells_.size() ? static_cast<size_t>(ball) : 0];
            const bool priced = taken_ <= 9;
            for (size_t k = 0; k < 4; ++k) {
                if ((cells >> (16 * k) & 0x7FFF & ~(marks_ >> (16 * k))) != 0) {
                    marks_ |= cells & (uint64_t{0x7FFF} << (16 * k));
                    ScoreCard(k, priced);
                } else if (!priced) {
                    DropPossible(k);
                }
            }
            Gather<false>();
            if (taken_ <= 9) AskFreeBall();
        }
        return cost;
    }

    // The round's end: the next round's new-player wild position is drawn.
    void End() { stream_.Range(10); }

private:
    static std::vector<Reference::Patterns::Row> Rows() {
        std::vector<Reference::Patterns::Row> rows;
        for (const auto& row : MathGameFeature_QLV007::ary_PBPayCombo())
            if (row.bFlag) rows.push_back({row.iPatternCode, row.iPrize});
        return rows;
    }

    // Card k under its marks with taken_ extra balls: its won and possible pays and, while the
    // next ball is priced, what each of its cells would add to it (gainCells_ the cells adding).
    void ScoreCard(size_t k, bool priced) {
        Result& out = last_;
        DropPossible(k);
        out.won[k] = 0;
        const auto mask = static_cast<uint32_t>(marks_ >> (16 * k)) & 0x7FFF;
        if (Reference::Bits(mask) <= 3) return;
        uint32_t won = 0, possible = 0;
        patterns_.Found(mask, won, possible);
        won = patterns_.Independent(won);
        out.won[k] = static_cast<int32_t>(patterns_.PrizeOf(won)) * 100;
        if (!priced) return;
        possible = patterns_.Independent(possible);
        std::array<int32_t, 15>& cellGains = cellGains_[k];
        uint32_t gainCells = 0;
        for (uint32_t p = possible; p != 0; p &= p - 1) {
            const auto r = static_cast<size_t>(std::countr_zero(p));
            const int32_t prize = patterns_.At(r).prize;
            const auto cell = static_cast<size_t>(patterns_.MissingCell(r, mask));
            cellGains[cell] += prize - static_cast<int32_t>(patterns_.PrizeOf(won & patterns_.Covered(r)));
            gainCells |= 1u << cell;
        }
        gainCells_[k] = gainCells;
        out.possible[k] = static_cast<int32_t>(patterns_.PrizeOf(possible)) * 100;
    }

    // Card k's possible pay and cell gains cleared where they were set.
    void DropPossible(size_t k) {
        for (uint32_t t = gainCells_[k]; t != 0; t &= t - 1)
            cellGains_[k][static_cast<size_t>(std::countr_zero(t))] = 0;
        gainCells_[k] = 0;
        last_.possible[k] = 0;
    }

    // From the cards' scores: whether a ball is offered, the best number (and in a deal its card)
    // and the price of the next ball.
    template <bool kDeal>
    void Gather() {
        Result& out = last_;
        out.best = out.bestCard = -1;
        out.price = 0;
        out.offered = out.free = false;
        // The gains of the last gathering are cleared where they were set.
        for (uint64_t t = gained_[0]; t != 0; t &= t - 1) gains_[static_cast<size_t>(std::countr_zero(t))] = 0;
        for (uint64_t t = gained_[1]; t != 0; t &= t - 1) gains_[64 + static_cast<size_t>(std::countr_zero(t))] = 0;
        gained_ = {};
        int64_t sum = 0;
        for (size_t k = 0; k < 4; ++k) {
            sum += out.possible[k];
            out.offered = out.offered || out.possible[k] >= 8 * 100;
            // A number may stand on several cards; a card adds only what it gains.
            for (uint32_t t = gainCells_[k]; t != 0; t &= t - 1) {
                const auto cell = static_cast<size_t>(std::countr_zero(t));
                if (cellGains_[k][cell] <= 0) continue;
                const size_t at = numbers_[k][cell] - 1u;
                gains_[at] += cellGains_[k][cell];
                gained_[at / 64] |= uint64_t{1} << (at % 64);
            }
        }
        // The best number: the lowest of the greatest gain; its card the first that gains most by it.
        int32_t top = 0;
        for (size_t word = 0; word < 2; ++word)
            for (uint64_t t = gained_[word]; t != 0; t &= t - 1) {
                const size_t at = 64 * word + static_cast<size_t>(std::countr_zero(t));
                if (gains_[at] > top) top = gains_[at], out.best = static_cast<int32_t>(at) + 1;
            }
        if (kDeal && out.best > 0) {
            int32_t most = 0;
            for (size_t k = 0; k < 4; ++k)
                for (size_t c = 0; c < 15; ++c)
                    if (numbers_[k][c] == out.best && cellGains_[k][c] > most)
                        most = cellGains_[k][c], out.bestCard = static_cast<int32_t>(k);
        }
        // The price in whole credits rounded up, and what the rounding added (hundredths).
        if (sum == 0) {
            exact_ = remain_ = 0;
            return;
        }
        const int64_t divisor = int64_t{rtp_} * (31 - taken_);
        out.price = static_cast<uint32_t>((sum + divisor - 1) / divisor) * 100;
        exact_ = static_cast<double>(sum) / static_cast<double>(divisor) * 100;
        remain_ = static_cast<double>(out.price) - exact_;
    }

    // A price of nothing is free; else one draw, and the ball is free by the pool's chance, most
    // likely at eleven bets, while the pool was positive at its last refill, or for sure while it
    // holds more than twenty prices.
    void AskFreeBall() {
        Result& out = last_;
        if (out.price == 0) {
            out.free = true;
            return;
        }
        const double u = stream_.Range(100) * 0.01;
        if (random_ <= 0) return;
        const double x = static_cast<double>(out.price) / 100.0 - 11.0;
        if (u < 0.5 * std::exp(-0.05 * x * x) || prepare_ > static_cast<double>(20u * out.price)) {
            out.free = true;
            prepare_ -= exact_ * 90.0 / 100;
        }
    }

    BingoMath::SeededStream stream_;
    Reference::Patterns patterns_;
    int32_t rtp_;
    std::array<uint32_t, 60> used_{};
    std::array<int32_t, RandomAlgorithm::DistributioBINGORowWithowsAlgorithm::DISTRIBUTION_SETTING_COUNT> highs_{};
    std::array<std::array<int32_t, 2>, RandomAlgorithm::DistributioBINGORowWithowsAlgorithm::DISTRIBUTION_SETTING_COUNT>
        splits_{};
    std::array<std::array<uint8_t, 15>, 4> numbers_{};
    // Per number, its cells on the four cards (card k in bits 16k .. 16k + 14).
    std::array<uint64_t, 91> cells_{};
    // The balls drawn (30 dealt, then the extra ones) and the extra-ball pool (its first pool_).
    std::array<int32_t, 40> dealt_{};
    std::array<int32_t, 30> extra_{};
    size_t drawn_ = 0, pool_ = 0;
    uint64_t marks_ = 0;
    int32_t taken_ = 0;
    // Plain extra balls since the last wild one, and how many make the next one wild.
    int32_t plain_ = 0, wildAfter_ = 0;
    // The exact price on offer and what its rounding added (hundredths); the free-ball pool and
    // its share that may give balls at random.
    double exact_ = 0, remain_ = 0, prepare_ = 0, random_ = 0;
    // Per card, what each cell's number would add to it, and the cells whose figure is set.
    std::array<std::array<int32_t, 15>, 4> cellGains_{};
    std::array<uint32_t, 4> gainCells_{};
    // Gains by number (entry n - 1), with the entries the last gathering set.
    std::array<int32_t, 90> gains_{};
    std::array<uint64_t, 2> gained_{};
    Result last_;
};

bool SameDeal(Table& table, const ReferenceRound& reference) {
    const SpinResultData& r = table.live.SpinResult();
    const ReferenceRound::Result& ref = reference.Last();
    for (size_t k = 0; k < 4; ++k)
        if (r.ary_clsCardResult[k].uiWon != static_cast<uint32_t>(ref.won[k]) ||
            r.ary_clsCardResult[k].m_uiPossible != static_cast<uint32_t>(ref.possible[k]))
            return false;
    const auto& pool = table.live.ExtraBalls().Pool();
    return r.PossibleCandidate == ref.best && r.PossibleCardID == ref.bestCard && r.uiExtraballCredit == ref.price &&
           r.HasExtraBall == ref.offered && (r.ExtraBallState == BingoMath::NextExtralType::FreeBall) == ref.free &&
           std::equal(r.vec_iDealingBall.begin(), r.vec_iDealingBall.end(), reference.Dealt(),
                      reference.Dealt() + 30) &&
           std::equal(pool.begin(), pool.end(), reference.Extra(), reference.Extra() + 30);
}

// The shipped base round's rate as a share of the reference's, both played in turns on one core.
void BM_FennickBaseShareOfReference(benchmark::State& state) {
    Table table(90, 1);
    ReferenceRound reference(table);
    Reference::BaseShareOfReference(
        state,
        [&] {
            table.game.PlayBase();
            return static_cast<int64_t>(table.live.SpinResult().ary_clsCardResult[0].uiWon);
        },
        reference, [&] { return static_cast<int64_t>(reference.Last().won[0]); },
        [&] { return SameDeal(table, reference); });
}
BENCHMARK(BM_FennickBaseShareOfReference)->Iterations(201)->Unit(benchmark::kMillisecond);

// The shipped round with every extra ball offered bought as a share of the reference's, both
// played in turns on one core: the deal, the balls bought, the win, the round's end.
void BM_FennickExtraBallsShareOfReference(benchmark::State& state) {
    Table table(90, 1);
    ReferenceRound reference(table);
    const auto shipped = [&] {
        table.game.PlayBase();
        const Reference::BoughtRound round{table.game.BuyOfferedExtraBalls(), table.game.Win()};
        table.live.GameEnd();
        return round;
    };
    const auto referenceRound = [&] {
        reference.Play();
        const Reference::BoughtRound round{reference.BuyExtraBalls(), reference.Won()};
        reference.End();
        return round;
    };
    Reference::ShareOfReferenceBuying(state, shipped, referenceRound, [&] {
        const auto& drawn = table.live.SpinResult().vec_iDealingBall;
        return std::equal(drawn.begin(), drawn.end(), reference.Dealt(), reference.Dealt() + reference.DealtCount());
    });
}
BENCHMARK(BM_FennickExtraBallsShareOfReference)->Iterations(201)->Unit(benchmark::kMillisecond);

// Arguments: the RTP setting and 1 to buy the extra balls offered.
void BM_FennickReturnToPlayer(benchmark::State& state) {
    BingoMath::ReturnToPlayerBench<ShippedWildTable>(state, 5100);
}
BENCHMARK(BM_FennickReturnToPlayer)
    ->ArgsProduct({{80, 85, 90, 95}, {0}})
    ->Iterations(5000000)
    ->Apply(BingoMath::CountedRounds)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FennickReturnToPlayer)
    ->ArgsProduct({{80, 85, 90, 95}, {1}})
    ->Iterations(2000000)
    ->Apply(BingoMath::CountedRounds)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return BingoMath::MathBenchMain(argc, argv); }
