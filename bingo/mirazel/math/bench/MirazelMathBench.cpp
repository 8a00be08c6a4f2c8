// Plays the Mirazel math headless on a seeded source, four cards at bet 1 as the model plays
// them: base rounds per second on one core, the base round and the round with every offered
// extra ball bought as shares of references written from the rules, and the return to player per
// weight column with its 95 % confidence interval, without extra balls, with the extra balls the
// math recommends (HasExtraBall), and with every extra ball offered (a price above 0) bought; a
// wild ball is placed on the best number.
#include "bingo/common/math/MathBenchMain.h"
#include "bingo/common/math/ReferenceRounds.h"
#include "bingo/common/math/ReturnMeter.h"
#include "bingo/mirazel/math/BzRng.h"
#include "bingo/mirazel/math/MathBaseObject.h"
#include "bingo/mirazel/math/MathGameFeature_QLV009.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace MathDLL_QLV009;
namespace Reference = BingoMath::Reference;

namespace {

enum Policy { kNone = 0, kRecommended = 1, kEveryOffer = 2 };

// The weight table's rows padded to a power of two, as the dealer searches them.
constexpr size_t kPaddedRows = std::bit_ceil(static_cast<size_t>(RandomAlgorithm::DynamicDistributionWeighting::kRows));

using Reference::NextBall;
using Reference::NextBallOf;

struct Table {
    Rng::SeededRng rng;
    RandomAlgorithm::DynamicDistributionWeighting rtp;
    MathBaseObject math;

    // The wild range by default that of the speed references; the return figures take the
    // devserver's for a player past the newcomer levels, 100 to 200.
    Table(int32_t set, uint64_t seed, double extraRtp = 90, int32_t wildLow = 20, int32_t wildHigh = 30)
        : rng(seed),
          rtp(RandomAlgorithm::DynamicDistributionWeighting::OfSet(set)),
          math(rng, rtp, extraRtp, 0, wildLow, wildHigh) {
        math.GetChangeCardInfo();
        auto& r = math.SpinResult();
        r.Bet = 1;
        r.CardAmount = 4;
        std::vector<bool> picks(20, false);
        for (size_t i = 0; i < 4; ++i) picks[i] = true;
        r.SetPickCard(picks);
    }

    int64_t Win() const {
        int64_t win = 0;
        const auto& r = const_cast<MathBaseObject&>(math).SpinResult();
        for (size_t i = 0; i < 4; ++i) {
            const auto& c = r.ary_clsCardResult[i];
            win += c.uiWon + c.ary_uiExtraWon[0] + c.ary_uiExtraWon[1];
        }
        return win;
    }

    // The cost of the extra balls bought under the policy; with `trace`, what the record says
    // after the deal (entry 0) and after each extra ball.
    int64_t BuyExtraBalls(Policy policy, NextBall* trace = nullptr) {
        auto& r = math.SpinResult();
        int64_t cost = 0;
        if (trace != nullptr) trace[0] = NextBallOf(r);
        for (int32_t k = 0; k < MathBaseObject::kExtraBalls && r.uiExtraballCredit != 0; ++k) {
            if (policy == kRecommended && !r.HasExtraBall) break;
            if (r.ExtraBallState != BingoMath::NextExtralType::FreeBall) cost += r.uiExtraballCredit;
            if (math.PickExtraBall()) {
                const std::vector<int32_t>& pool = math.Pool().Pool();
                r.WildBallNumber = r.PossibleCandidate > 0 ? r.PossibleCandidate : pool.front();
                r.HasWild = true;
            }
            math.CalculateExtraBallResult();
            r.HasWild = false;
            if (trace != nullptr) trace[k + 1] = NextBallOf(r);
        }
        math.GameEnd();
        return cost;
    }
};

void BM_MirazelBaseRounds(benchmark::State& state) {
    Table table(1, 1);
    for (auto _ : state) {
        table.math.GetSpinResult();
        benchmark::DoNotOptimize(table.math.SpinResult().ary_clsCardResult[0].uiWon);
    }
    state.counters["base_rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MirazelBaseRounds);

// A card's credit in thousandths, num / (n * rate) rounded half to even (none for num <= 0), by
// the reciprocal of each pool size's divisor, worked out once: no division in the round. Exact
// for the numerators a card can reach (below 2^44).
class PoolCredits {
public:
    explicit PoolCredits(int64_t rate) : rate_(rate) {
        for (size_t n = 1; n < reciprocals_.size(); ++n)
            reciprocals_[n] = ~uint64_t{0} / (static_cast<uint64_t>(n) * static_cast<uint64_t>(rate)) + 1;
    }
    int64_t Of(int64_t num, size_t n) const {
        if (num <= 0) return 0;
        const auto den = static_cast<uint64_t>(n) * static_cast<uint64_t>(rate_);
        const auto q = static_cast<uint64_t>((static_cast<Wide>(num) * reciprocals_[n]) >> 64);
        const uint64_t r = static_cast<uint64_t>(num) - q * den;
        return static_cast<int64_t>(q + (2 * r > den || (2 * r == den && (q & 1) != 0)));
    }

private:
    __extension__ typedef unsigned __int128 Wide;
    int64_t rate_;
    std::array<uint64_t, 64> reciprocals_{};
};

// A base round of the four cards in play by the rules alone, as plainly and fast as they go,
// drawing from a copy of the table's stream: the weighted split of the 30 balls between the
// columns B, N, O and I, G, each group's game balls shuffled and cut, the dealt and the extra
// orders shuffled; the marks of all four cards by one look-up a ball (sixteen bits a card), each
// card's won and one-short rows by halves of its marks reduced to the independent ones, its pays
// and per-number prizes; the out-of-play balls a rich deal adds to the pool, each card's own
// credit in thousandths over the pool's balls at the return rate (halves to even), the price
// rounded up to whole credits, the best number and its card and the free-ball question.
class ReferenceRound {
public:
    explicit ReferenceRound(Table& table)
        : stream_(table.rng.Stream()),
          patterns_(Rows()),
          rtp_(static_cast<int64_t>(table.rtp.iGameRTP())),
          credits_(rtp_),
          total_(static_cast<int32_t>(table.math.Dealer().Table().back().High)) {
        auto& dealer = table.math.Dealer();
        std::copy_n(dealer.GameUsedBalls().begin(), 60, used_.begin());
        std::copy_n(dealer.GameNotUsedBalls().begin(), 30, others_.begin());
        for (size_t r = 0; r < dealer.Table().size(); ++r) {
            highs_[r] = dealer.Table()[r].High;
            splits_[r] = dealer.Table()[r].Distributions;
        }
        for (size_t k = 0; k < 4; ++k) {
            const auto& numbers = table.math.vec_cCards()[k].ary_iCardNumber();
            for (size_t c = 0; c < 15; ++c) {
                numbers_[k][c] = static_cast<uint8_t>(numbers[c]);
                cells_[static_cast<size_t>(numbers[c])] |= uint64_t{1} << (16 * k + 14 - c);
            }
        }
    }

    struct Result {
        std::array<int32_t, 4> won{}, possible{};
        std::array<int64_t, 4> thousandths{};
        int32_t best = -1, bestCard = -1;
        uint32_t price = 0;
        bool offered = false, free = false;
    };
    const Result& Last() const { return last_; }
    const int32_t* Dealt() const { return dealt_.data(); }
    const int32_t* Extra() const { return extra_.data(); }
    size_t ExtraCount() const { return nExtra_; }

    void Play() {
        Result& out = last_;
        out = Result{};
        // The deal, drawn from a local copy of the stream as the dealer draws it.
        BingoMath::SeededStream stream = stream_;
        const int64_t w = 1 + stream.Range(total_ - 1);
        const size_t row = Reference::RowOfWeightByHalving(highs_, w);
        const std::array<int32_t, 2>& split = splits_[row < splits_.size() ? row : 0];
        std::array<int32_t, 36> group;
        size_t nDealt = 0;
        nExtra_ = 0;
        const auto take = [&](const std::array<size_t, 3>& columns, size_t count, int32_t dealt) {
            for (size_t i = 0; i < count; ++i) std::copy_n(used_.begin() + 12 * columns[i], 12, group.begin() + 12 * i);
            stream.Shuffle(group.data(), static_cast<uint32_t>(12 * count));
            const size_t d = std::min(static_cast<size_t>(dealt), 12 * count);
            std::copy_n(group.begin(), d, dealt_.begin() + static_cast<ptrdiff_t>(nDealt));
            std::copy(group.begin() + static_cast<ptrdiff_t>(d), group.begin() + static_cast<ptrdiff_t>(12 * count),
                      extra_.begin() + static_cast<ptrdiff_t>(nExtra_));
            nDealt += d;
            nExtra_ += 12 * count - d;
        };
        take({0, 2, 4}, 3, split[0]);
        take({1, 3, 0}, 2, split[1]);
        stream.Shuffle(dealt_.data(), static_cast<uint32_t>(nDealt));
        stream.Shuffle(extra_.data(), static_cast<uint32_t>(nExtra_));
        stream_ = stream;
        uint64_t marks = 0;
        for (size_t i = 0; i < nDealt; ++i) marks |= cells_[static_cast<size_t>(dealt_[i])];
        // The cards.
        std::array<std::array<int32_t, 15>, 4> cellPays{};
        std::array<uint32_t, 4> paidCells{};
        std::array<int64_t, 4> net{};
        int64_t units = 0;
        for (size_t k = 0; k < 4; ++k) {
            const auto mask = static_cast<uint32_t>(marks >> (16 * k)) & 0x7FFF;
            if (Reference::Bits(mask) < 4) continue;
            uint32_t won = 0, possible = 0;
            patterns_.Found(mask, won, possible);
            won = patterns_.Independent(won);
            possible = patterns_.Independent(possible);
            out.won[k] = static_cast<int32_t>(patterns_.PrizeOf(won)) * 100;
            if (possible == 0) continue;
            int64_t covered = 0;
            for (uint32_t p = possible; p != 0; p &= p - 1) {
                const auto r = static_cast<size_t>(std::countr_zero(p));
                const auto cell = static_cast<size_t>(patterns_.MissingCell(r, mask));
                cellPays[k][cell] += patterns_.At(r).prize;
                paidCells[k] |= 1u << cell;
                covered += patterns_.PrizeOf(won & patterns_.Covered(r));
            }
            const int64_t prizes = patterns_.PrizeOf(possible);
            out.possible[k] = static_cast<int32_t>(prizes) * 100;
            units += prizes;
            net[k] = prizes - covered;
        }
        out.offered = out.possible[3] >= 8 * 100;
        // A rich deal adds out-of-play balls to the pool.
        std::array<int32_t, 30> dead = others_;
        const size_t adds = units < 800 ? 0 : units < 1200 ? 1 : 2;
        for (size_t a = 0; a < adds; ++a) {
            const uint32_t at = stream_.Range(static_cast<int32_t>(30 - a));
            extra_[nExtra_++] = dead[at];
            std::copy(dead.begin() + at + 1, dead.end() - static_cast<ptrdiff_t>(a), dead.begin() + at);
        }
        int64_t thousandths = 0;
        for (size_t k = 0; k < 4; ++k) {
            if (out.possible[k] == 0) continue;
            out.thousandths[k] = credits_.Of(net[k] * 100 * 1000, nExtra_);
            thousandths += out.thousandths[k];
        }
        out.price = static_cast<uint32_t>((thousandths + 999) / 1000 * 100);
        // The best number: the lowest of the greatest prize over the cards; its card the first
        // holding most of it.
        std::array<uint64_t, 2> gained{};
        for (size_t k = 0; k < 4; ++k)
            for (uint32_t t = paidCells[k]; t != 0; t &= t - 1) {
                const auto c = static_cast<size_t>(std::countr_zero(t));
                const size_t at = numbers_[k][c] - 1u;
                gains_[at] += cellPays[k][c];
                gained[at / 64] |= uint64_t{1} << (at % 64);
            }
        int32_t most = 0;
        for (size_t word = 0; word < 2; ++word)
            for (uint64_t t = gained[word]; t != 0; t &= t - 1) {
                const size_t at = 64 * word + static_cast<size_t>(std::countr_zero(t));
                if (gains_[at] > most) most = gains_[at], out.best = static_cast<int32_t>(at) + 1;
                gains_[at] = 0;
            }
        if (out.best > 0) {
            int32_t value = 0;
            for (uint64_t t = cells_[static_cast<size_t>(out.best)]; t != 0; t &= t - 1) {
                const auto bit = static_cast<size_t>(std::countr_zero(t));
                const int32_t gain = cellPays[bit / 16][14 - bit % 16];
                if (gain > value) value = gain, out.bestCard = static_cast<int32_t>(bit / 16);
            }
        }
        if (out.price == 0)
            out.free = true;
        else
            stream_.Range(100);  // the pools fill only from bought extra balls
    }

private:
    static std::vector<Reference::Patterns::Row> Rows() {
        std::vector<Reference::Patterns::Row> rows;
        for (const auto& row : MathGameFeature_QLV009::ary_PBPayCombo())
            if (row.bFlag) rows.push_back({row.iPatternCode, row.iPrize});
        return rows;
    }

    BingoMath::SeededStream stream_;
    Reference::Patterns patterns_;
    int64_t rtp_;
    PoolCredits credits_;
    int32_t total_;
    std::array<int32_t, 60> used_{};
    std::array<int32_t, 30> others_{};
    // The rows' bounds, padded to a power of two with bounds no draw reaches.
    std::array<int64_t, kPaddedRows> highs_ = Reference::Unreached<int64_t, kPaddedRows>();
    std::array<std::array<int32_t, 2>, RandomAlgorithm::DynamicDistributionWeighting::kRows> splits_{};
    std::array<std::array<uint8_t, 15>, 4> numbers_{};
    // Per number, its cells on the four cards (card k in bits 16k .. 16k + 14).
    std::array<uint64_t, 91> cells_{};
    std::array<int32_t, 60> dealt_{}, extra_{};
    size_t nExtra_ = 0;
    // Prizes by number (entry n - 1), all 0 between rounds.
    std::array<int32_t, 90> gains_{};
    Result last_;
};

bool SameDeal(Table& table, const ReferenceRound& reference) {
    auto& r = table.math.SpinResult();
    const ReferenceRound::Result& ref = reference.Last();
    for (size_t k = 0; k < 4; ++k)
        if (r.ary_clsCardResult[k].uiWon != static_cast<uint32_t>(ref.won[k]) ||
            r.ary_clsCardResult[k].m_uiPossible != static_cast<uint32_t>(ref.possible[k]) ||
            table.math.vec_cCards()[k].CreditThousandths() != ref.thousandths[k])
            return false;
    const std::vector<int32_t> pool = table.math.GetRemainBall();
    return r.PossibleCandidate == ref.best && r.PossibleCardID == ref.bestCard && r.uiExtraballCredit == ref.price &&
           r.HasExtraBall == ref.offered && (r.ExtraBallState == BingoMath::NextExtralType::FreeBall) == ref.free &&
           std::equal(r.vec_iDealingBall.begin(), r.vec_iDealingBall.end(), reference.Dealt(),
                      reference.Dealt() + 30) &&
           std::equal(pool.begin(), pool.end(), reference.Extra(), reference.Extra() + reference.ExtraCount());
}

// The shipped base round's rate as a share of the reference's, both played in turns on one core.
void BM_MirazelBaseShareOfReference(benchmark::State& state) {
    Table table(1, 1);
    ReferenceRound reference(table);
    Reference::BaseShareOfReference(
        state,
        [&] {
            table.math.GetSpinResult();
            return static_cast<int64_t>(table.math.SpinResult().ary_clsCardResult[0].uiWon);
        },
        reference, [&] { return static_cast<int64_t>(reference.Last().won[0]); },
        [&] { return SameDeal(table, reference); });
}
BENCHMARK(BM_MirazelBaseShareOfReference)->Iterations(201)->Unit(benchmark::kMillisecond);

// A round with every offered extra ball bought (a price above 0 is an offer, up to the tenth
// ball; a wild ball named on the best number, else on the pool's first ball), by the rules alone
// at the extra-ball return of 90 (no steering to the best number), drawing from a copy of the
// table's stream. The deal as the base reference's; each extra ball drawn from the pool by one
// draw (a draw of the best number turning wild on a second, and a wild ball drawing the next
// threshold), its cells added to the marks by one look-up, only the cards it marks rescored from
// their marks (none of their one-short rows counted from the tenth ball on), out-of-play balls
// joining the pool as the possible total rises, each card's credit over the pool, the price, what
// rounding took above the exact price fed to the free-ball pool, the free-ball draw (its chance
// read per whole-credit price from a table worked out once), whether the offer stands (the last
// card's possible total), and the best number and its card again where a card was rescored.
// What it pays, what the balls cost, and (when traced) what the record says after each.
class ExtraBallRound {
public:
    explicit ExtraBallRound(Table& table)
        : stream_(table.rng.Stream()),
          patterns_(Rows()),
          rtp_(static_cast<int64_t>(table.rtp.iGameRTP())),
          credits_(rtp_),
          total_(static_cast<int32_t>(table.math.Dealer().Table().back().High)) {
        auto& dealer = table.math.Dealer();
        std::copy_n(dealer.GameUsedBalls().begin(), 60, used_.begin());
        std::copy_n(dealer.GameNotUsedBalls().begin(), 30, others_.begin());
        for (size_t r = 0; r < dealer.Table().size(); ++r) {
            highs_[r] = dealer.Table()[r].High;
            splits_[r] = dealer.Table()[r].Distributions;
        }
        for (size_t k = 0; k < 4; ++k) {
            const auto& numbers = table.math.vec_cCards()[k].ary_iCardNumber();
            for (size_t c = 0; c < 15; ++c) {
                numbers_[k][c] = static_cast<uint8_t>(numbers[c]);
                cells_[static_cast<size_t>(numbers[c])] |= uint64_t{1} << (16 * k + 14 - c);
            }
        }
        for (uint32_t whole = 0; whole < kChances; ++whole) chances_[whole] = ChanceOf(100 * whole);
    }

    int64_t Won() const { return won_; }
    int64_t Cost() const { return cost_; }
    int32_t Bought() const { return bought_; }
    double Pool() const { return prepare_; }
    const int32_t* Drawn() const { return drawn_.data(); }
    const NextBall* Next() const { return next_.data(); }

    // trace: what the record says after the deal and each extra ball is kept for Next(); the
    // timed rounds keep nothing, as the shipped ones.
    void Play(bool trace = false) {
        trace_ = trace;
        // The deal, drawn from a local copy of the stream as the dealer draws it.
        BingoMath::SeededStream stream = stream_;
        const int64_t w = 1 + stream.Range(total_ - 1);
        const size_t row = Reference::RowOfWeightByHalving(highs_, w);
        const std::array<int32_t, 2>& split = splits_[row < splits_.size() ? row : 0];
        std::array<int32_t, 36> group;
        size_t nDealt = 0;
        poolCount_ = 0;
        const auto take = [&](const std::array<size_t, 3>& columns, size_t count, int32_t dealt) {
            for (size_t i = 0; i < count; ++i) std::copy_n(used_.begin() + 12 * columns[i], 12, group.begin() + 12 * i);
            stream.Shuffle(group.data(), static_cast<uint32_t>(12 * count));
            const size_t d = std::min(static_cast<size_t>(dealt), 12 * count);
            std::copy_n(group.begin(), d, drawn_.begin() + static_cast<ptrdiff_t>(nDealt));
            std::copy(group.begin() + static_cast<ptrdiff_t>(d), group.begin() + static_cast<ptrdiff_t>(12 * count),
                      pool_.begin() + static_cast<ptrdiff_t>(poolCount_));
            nDealt += d;
            poolCount_ += 12 * count - d;
        };
        take({0, 2, 4}, 3, split[0]);
        take({1, 3, 0}, 2, split[1]);
        stream.Shuffle(drawn_.data(), static_cast<uint32_t>(nDealt));
        stream.Shuffle(pool_.data(), static_cast<uint32_t>(poolCount_));
        stream_ = stream;
        marks_ = 0;
        for (size_t i = 0; i < nDealt; ++i) marks_ |= cells_[static_cast<size_t>(drawn_[i])];
        dead_ = others_;
        added_ = 0;
        candidate_ = 0;
        free_ = false;
        cost_ = 0;
        Score(0, ~uint64_t{0});
        // The extra balls.
        for (bought_ = 0; bought_ < 10 && price_ != 0; ++bought_) {
            if (!free_) cost_ += price_;
            auto at = static_cast<size_t>(stream_.Range(static_cast<int32_t>(poolCount_)));
            int32_t number = pool_[at];
            if (number == candidate_ && stream_.Range(100) >= 50) {
                stream_.Range(10);  // the next wild threshold
                number = best_ > 0 ? best_ : pool_[0];
                at = poolCount_;
                for (size_t i = 0; i < poolCount_; ++i)
                    if (pool_[i] == number) {
                        at = i;
                        break;
                    }
            }
            if (at < poolCount_) {
                std::copy(pool_.begin() + static_cast<ptrdiff_t>(at) + 1,
                          pool_.begin() + static_cast<ptrdiff_t>(poolCount_),
                          pool_.begin() + static_cast<ptrdiff_t>(at));
                --poolCount_;
            }
            drawn_[30 + static_cast<size_t>(bought_)] = number;
            const uint64_t before = marks_;
            marks_ |= cells_[static_cast<size_t>(number)];
            if (!free_) prepare_ += static_cast<double>(rtp_) * remain_ / 100;
            random_ = prepare_ * 2 / 3;
            free_ = false;
            Score(bought_ + 1, marks_ ^ before);
        }
        won_ = 0;
        for (size_t k = 0; k < 4; ++k) won_ += won4_[k];
    }

private:
    // Scores the cards whose marks changed (every card at the deal, n = 0) on the marks after n
    // extra balls, the others keeping their scores; then the pool's out-of-play balls, the next
    // ball's price over all cards, the free-ball question, and the best number when any card was
    // rescored.
    void Score(int32_t n, uint64_t changed) {
        for (size_t k = 0; k < 4; ++k) {
            const auto mask = static_cast<uint32_t>(marks_ >> (16 * k)) & 0x7FFF;
            if ((changed >> (16 * k) & 0x7FFF) == 0) continue;
            won4_[k] = 0;
            for (uint32_t t = paidCells_[k]; t != 0; t &= t - 1)
                cellPays_[k][static_cast<size_t>(std::countr_zero(t))] = 0;
            paidCells_[k] = 0;
            units_[k] = net_[k] = 0;
            priced_[k] = false;
            if (Reference::Bits(mask) < 4) continue;
            uint32_t won = 0, possible = 0;
            patterns_.Found(mask, won, possible);
            won = patterns_.Independent(won);
            won4_[k] = static_cast<int32_t>(patterns_.PrizeOf(won)) * 100;
            if (n > 9) continue;
            possible = patterns_.Independent(possible);
            if (possible == 0) continue;
            int64_t covered = 0;
            for (uint32_t p = possible; p != 0; p &= p - 1) {
                const auto r = static_cast<size_t>(std::countr_zero(p));
                const auto cell = static_cast<size_t>(patterns_.MissingCell(r, mask));
                cellPays_[k][cell] += patterns_.At(r).prize;
                paidCells_[k] |= 1u << cell;
                covered += patterns_.PrizeOf(won & patterns_.Covered(r));
            }
            units_[k] = patterns_.PrizeOf(possible);
            net_[k] = units_[k] - covered;
            priced_[k] = true;
        }
        price_ = 0;
        remain_ = 0;
        auto& next = next_[static_cast<size_t>(n)];
        // From the tenth extra ball on nothing is priced, and no best number is sought.
        if (n > 9) {
            best_ = bestCard_ = -1;
            if (trace_) {
                next = {};
                for (size_t k = 0; k < 4; ++k) next.won[k] = static_cast<uint32_t>(won4_[k]);
            }
            return;
        }
        // A rich round adds out-of-play balls to the pool.
        const int64_t units = units_[0] + units_[1] + units_[2] + units_[3];
        const int32_t target = units < 800 ? 0 : units < 1200 ? 1 : 2;
        for (; added_ < target; ++added_) {
            const uint32_t at = stream_.Range(30 - added_);
            pool_[poolCount_++] = dead_[at];
            std::copy(dead_.begin() + at + 1, dead_.end() - added_, dead_.begin() + at);
        }
        int64_t thousandths = 0;
        for (size_t k = 0; k < 4; ++k)
            if (priced_[k]) thousandths += credits_.Of(net_[k] * 100 * 1000, poolCount_);
        price_ = static_cast<uint32_t>((thousandths + 999) / 1000 * 100);
        const double exact = static_cast<double>(thousandths) / 1000.0 * 100.0;
        remain_ = static_cast<double>(price_) - exact;
        if (price_ == 0) {
            free_ = true;
        } else {
            const double u = stream_.Range(100) * 0.01;
            if (random_ > 0) {
                if (u < Chance(price_) || prepare_ > static_cast<double>(uint64_t{price_} * 20)) {
                    free_ = true;
                    prepare_ -= exact * static_cast<double>(rtp_) / 100;
                }
            }
        }
        // The best number: the same as last time when no card was rescored (no card's gains can
        // have changed).
        if ((changed & 0x7FFF7FFF7FFF7FFFull) != 0) Best();
        if (!trace_) return;
        for (size_t k = 0; k < 4; ++k) {
            next.won[k] = static_cast<uint32_t>(won4_[k]);
            next.possible[k] = static_cast<uint32_t>(units_[k]) * 100;
        }
        next.price = price_;
        next.offered = units_[3] >= 8;
        next.free = free_;
        next.best = best_;
        next.card = bestCard_;
    }

    // The best number, the lowest of the greatest prize over the cards, and its card: the first
    // whose cell holding it gains most, its cells on the four cards found by one look-up.
    void Best() {
        std::array<uint64_t, 2> gained{};
        for (size_t k = 0; k < 4; ++k)
            for (uint32_t t = paidCells_[k]; t != 0; t &= t - 1) {
                const auto c = static_cast<size_t>(std::countr_zero(t));
                const size_t at = numbers_[k][c] - 1u;
                gains_[at] += cellPays_[k][c];
                gained[at / 64] |= uint64_t{1} << (at % 64);
            }
        int32_t most = 0;
        best_ = -1;
        for (size_t word = 0; word < 2; ++word)
            for (uint64_t t = gained[word]; t != 0; t &= t - 1) {
                const size_t at = 64 * word + static_cast<size_t>(std::countr_zero(t));
                if (gains_[at] > most) most = gains_[at], best_ = static_cast<int32_t>(at) + 1;
                gains_[at] = 0;
            }
        bestCard_ = -1;
        if (best_ < 1) return;
        candidate_ = best_;
        int32_t value = 0;
        for (uint64_t t = cells_[static_cast<size_t>(best_)]; t != 0; t &= t - 1) {
            const auto bit = static_cast<size_t>(std::countr_zero(t));
            const int32_t gain = cellPays_[bit / 16][14 - bit % 16];
            if (gain > value) value = gain, bestCard_ = static_cast<int32_t>(bit / 16);
        }
    }

    // The free ball's chance at a price (hundredths) at bet 1: half a bell around eleven credits.
    static double ChanceOf(uint32_t price) {
        const double d = static_cast<double>(price) / 100.0 / 1.0 - 11.0;
        return 0.5 * std::exp(-0.05 * d * d);
    }
    // A price is whole credits; below kChances its chance is read from the table.
    double Chance(uint32_t price) const {
        const uint32_t whole = price / 100;
        return whole < kChances ? chances_[whole] : ChanceOf(price);
    }

    static std::vector<Reference::Patterns::Row> Rows() {
        std::vector<Reference::Patterns::Row> rows;
        for (const auto& row : MathGameFeature_QLV009::ary_PBPayCombo())
            if (row.bFlag) rows.push_back({row.iPatternCode, row.iPrize});
        return rows;
    }

    static constexpr uint32_t kChances = 256;

    BingoMath::SeededStream stream_;
    Reference::Patterns patterns_;
    int64_t rtp_;
    PoolCredits credits_;
    int32_t total_;
    // The free ball's chance per whole-credit price, worked out once.
    std::array<double, kChances> chances_{};
    std::array<int32_t, 60> used_{};
    std::array<int32_t, 30> others_{}, dead_{};
    int32_t added_ = 0;
    // The rows' bounds, padded to a power of two with bounds no draw reaches.
    std::array<int64_t, kPaddedRows> highs_ = Reference::Unreached<int64_t, kPaddedRows>();
    std::array<std::array<int32_t, 2>, RandomAlgorithm::DynamicDistributionWeighting::kRows> splits_{};
    std::array<std::array<uint8_t, 15>, 4> numbers_{};
    std::array<uint64_t, 91> cells_{};
    // The dealt balls, then the extra balls drawn; the pool in its order.
    std::array<int32_t, 40> drawn_{};
    std::array<int32_t, 40> pool_{};
    size_t poolCount_ = 0;
    uint64_t marks_ = 0;
    // The best number of the last scoring and its card (-1 for none), and the last one found in
    // the round.
    int32_t best_ = -1, bestCard_ = -1, candidate_ = 0;
    // Each card's scores as last scored: its pay, its possible prizes and those less what its won
    // patterns inside them pay, whether it is priced, and its gains by cell.
    std::array<int32_t, 4> won4_{};
    std::array<int64_t, 4> units_{}, net_{};
    std::array<bool, 4> priced_{};
    std::array<std::array<int32_t, 15>, 4> cellPays_{};
    std::array<uint32_t, 4> paidCells_{};
    uint32_t price_ = 0;
    bool free_ = false;
    // What rounding took above the exact price (hundredths), and the free-ball pools.
    double remain_ = 0, prepare_ = 0, random_ = 0;
    std::array<int32_t, 90> gains_{};
    int64_t won_ = 0, cost_ = 0;
    int32_t bought_ = 0;
    std::array<NextBall, MathBaseObject::kExtraBalls + 1> next_{};
    bool trace_ = false;
};

// The shipped round with every offered extra ball bought: what it paid and what they cost.
struct ShippedExtraRound {
    int64_t won = 0, cost = 0;
};
ShippedExtraRound PlayWithExtraBalls(Table& table, NextBall* trace = nullptr) {
    table.math.GetSpinResult();
    ShippedExtraRound out;
    out.cost = table.BuyExtraBalls(kEveryOffer, trace);
    out.won = table.Win();
    return out;
}

// The shipped round with extra balls as a share of its reference, both played in turns on one core.
void BM_MirazelExtraBallsShareOfReference(benchmark::State& state) {
    Table table(1, 1);
    ExtraBallRound reference(table);
    int64_t won = 0;
    Reference::ShareOfReference(
        state, 5000, [&] { benchmark::DoNotOptimize(won += PlayWithExtraBalls(table).won); },
        [&] {
            reference.Play();
            benchmark::DoNotOptimize(won += reference.Won());
        },
        [&] {
            std::array<NextBall, MathBaseObject::kExtraBalls + 1> next;
            for (int i = 0; i < 50000; ++i) {
                const ShippedExtraRound shipped = PlayWithExtraBalls(table, next.data());
                reference.Play(true);
                const auto& drawn = table.math.SpinResult().vec_iDealingBall;
                if (shipped.won != reference.Won() || shipped.cost != reference.Cost() ||
                    table.math.iExtraBallCount() != reference.Bought() ||
                    table.math.FreeBalls().PreparePools()[0] != reference.Pool() ||
                    drawn.size() != static_cast<size_t>(30 + reference.Bought()) ||
                    !std::equal(drawn.begin(), drawn.end(), reference.Drawn()) ||
                    !std::equal(next.begin(), next.begin() + reference.Bought() + 1, reference.Next()))
                    return false;
            }
            return true;
        });
}
BENCHMARK(BM_MirazelExtraBallsShareOfReference)->Iterations(201)->Unit(benchmark::kMillisecond);

// Arguments: the weight column (0..3 for the sets 88, 90, 92, 94), the extra-ball policy and the
// extra-ball return percentage (above 90 it forces wild balls and steers to the best number).
// extra_rtp_pct is what the bought extra balls won over what they cost, in the rounds that
// offered them under the policy.
void BM_MirazelReturnToPlayer(benchmark::State& state) {
    const auto set = static_cast<int32_t>(state.range(0));
    const auto policy = static_cast<Policy>(state.range(1));
    std::unique_ptr<Table> table;
    try {
        table = std::make_unique<Table>(set, 5000 + static_cast<uint64_t>(set), static_cast<double>(state.range(2)),
                                        100, 200);
    } catch (const std::invalid_argument& e) {
        state.SkipWithError(e.what());
        for (auto _ : state) {
        }
        return;
    }
    BingoMath::ReturnMeter meter, extra;
    for (auto _ : state) {
        table->math.GetSpinResult();
        const auto& dealtRound = table->math.SpinResult();
        const bool offered = policy == kRecommended ? dealtRound.HasExtraBall : dealtRound.uiExtraballCredit != 0;
        const int64_t dealt = table->Win();
        const int64_t bought = policy == kNone ? 0 : table->BuyExtraBalls(policy);
        const int64_t won = table->Win();
        meter.Add(static_cast<double>(won), static_cast<double>(4 * 100 + bought));
        if (policy != kNone && offered) extra.Add(static_cast<double>(won - dealt), static_cast<double>(bought));
    }
    state.counters["extra_rtp_pct"] = 100.0 * extra.Ratio();
    state.counters["extra_ci95_pct"] = 100.0 * extra.HalfWidth95();
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["weight_set"] = RandomAlgorithm::DynamicDistributionWeighting::dictRTPSet[static_cast<size_t>(set)];
    state.counters["rtp_measured_pct"] = 100.0 * meter.Ratio();
    state.counters["ci95_pct"] = 100.0 * meter.HalfWidth95();
}
BENCHMARK(BM_MirazelReturnToPlayer)
    ->ArgsProduct({{0, 1, 2, 3}, {kNone, kRecommended, kEveryOffer}, {90}})
    ->Iterations(2000000)
    ->Apply(BingoMath::CountedRounds)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MirazelReturnToPlayer)
    ->ArgsProduct({{1}, {kRecommended, kEveryOffer}, {95}})
    ->Iterations(2000000)
    ->Apply(BingoMath::CountedRounds)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return BingoMath::MathBenchMain(argc, argv); }
