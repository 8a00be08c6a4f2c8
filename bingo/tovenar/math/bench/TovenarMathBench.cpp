// Plays the Tovenar math headless on a seeded source, four cards at bet 1: base rounds per second
// on one core, the base round and the round with its offered extra balls bought as shares of
// references written from the rules, and the return to player per app return setting with its
// 95 % confidence interval, on the deal alone and with every offered extra ball bought (a wild
// ball taking the best number), without and with the extra balls' multiplier wins.
#include "bingo/common/math/MathBenchMain.h"
#include "bingo/common/math/ReferenceRounds.h"
#include "bingo/common/math/ReturnMeter.h"
#include "bingo/common/math/SeededRng.h"
#include "bingo/tovenar/math/MathBaseObject.h"
#include "bingo/tovenar/math/MathGameFeature_QLV002.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <vector>

using namespace MathDLL_QLV002;
namespace Reference = BingoMath::Reference;

namespace {

using Reference::NextBall;
using Reference::NextBallOf;

struct Table {
    BingoMath::SeededRng rng;
    Core::MathBaseObject math;

    Table(double appRtp, uint64_t seed) : rng(seed), math(rng, appRtp, 1, 100, 200) {
        math.GetChangeCardInfo();
        auto& r = math.SpinResult();
        r.Bet = 1;
        r.CardAmount = 4;
        std::vector<bool> picks(20, false);
        std::fill_n(picks.begin(), 4, true);
        r.SetPickCard(picks);
    }

    bool AllBlackout() {
        for (size_t k = 0; k < 4; ++k)
            if (!math.vec_cCards()[k].HasWon(static_cast<int32_t>(PatternID::BingoBingo))) return false;
        return true;
    }
    // The client's offer after the deal: any of the four cards could still win 8 bets.
    bool ClientOffers() const {
        for (int32_t k = 0; k < 4; ++k)
            if (math.CanBePlayExtraBall(k)) return true;
        return false;
    }
    // Buys the extra balls offered, as the client does: on from the deal's offer to the twelfth
    // ball or until every card is full. What they cost; with `trace`, what the record says after
    // the deal (entry 0) and after each extra ball.
    int64_t BuyOfferedExtraBalls(NextBall* trace = nullptr) {
        auto& r = math.SpinResult();
        int64_t cost = 0;
        if (trace != nullptr) trace[0] = NextBallOf(r);
        if (!ClientOffers()) return 0;
        for (int32_t bought = 0; bought < 12 && !AllBlackout(); ++bought) {
            if (r.ExtraBallState != BingoMath::NextExtralType::FreeBall) cost += r.uiExtraballCredit / 100 * 100;
            r.HasWild = math.PickExtraBall();
            if (r.HasWild) {
                const std::vector<int32_t>& pool = math.Dealer().ExtraBallPool();
                r.WildBallNumber = std::find(pool.begin(), pool.end(), r.PossibleCandidate) != pool.end()
                                       ? r.PossibleCandidate
                                       : pool.front();
            }
            math.CalculateExtraBallResult();
            r.HasWild = false;
            if (trace != nullptr) trace[bought + 1] = NextBallOf(r);
        }
        return cost;
    }
    int64_t Win(bool multipliers) {
        int64_t win = 0;
        for (size_t k = 0; k < 4; ++k) {
            const auto& card = math.SpinResult().ary_clsCardResult[k];
            win +=
                static_cast<int64_t>(card.uiWon) + card.ary_uiExtraWon[1] + (multipliers ? card.ary_uiExtraWon[0] : 0);
        }
        return win;
    }
};

void BM_TovenarBaseRounds(benchmark::State& state) {
    Table table(90, 1);
    for (auto _ : state) {
        table.math.GetSpinResult();
        benchmark::DoNotOptimize(table.math.SpinResult().ary_clsCardResult[0].uiWon);
    }
    state.counters["base_rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TovenarBaseRounds);

// num / den rounded half to even.
int64_t HalfEven(int64_t num, int64_t den) {
    if (num < 0) return -HalfEven(-num, den);
    const int64_t q = num / den, r = num % den;
    return q + static_cast<int64_t>((2 * r > den) | ((2 * r == den) & ((q & 1) != 0)));
}

// A base round of the four cards in play by the rules alone, as plainly and fast as they go,
// drawing from a copy of the table's stream: the two additional balls picked from the thirty
// others, the sixty game balls shuffled and cut at thirty, the marks of all four cards by one
// look-up a ball (sixteen bits a card), each card's won and one-short rows by halves of its marks
// reduced to the independent ones, its pays, per-number prizes and own credit in thousandths (what
// its possible rows would add over the wins they hold, at the return rate over the 30 balls left,
// halves to even), the round's multipliers, the best number and its card, the price rounded up to
// whole credits and the free-ball question.
class ReferenceRound {
public:
    explicit ReferenceRound(Table& table) : stream_(table.rng.Stream()), patterns_(Rows()) {
        auto& dealer = table.math.Dealer();
        std::copy_n(dealer.GameUsedBalls().begin(), 60, used_.begin());
        std::copy_n(dealer.GameNotUsedBalls().begin(), 30, others_.begin());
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
        std::array<uint32_t, 12> multipliers{};
    };
    const Result& Last() const { return last_; }
    const int32_t* Dealt() const { return balls_.data(); }
    const int32_t* Extra() const { return balls_.data() + 30; }

    void Play() {
        Result& out = last_;
        out = Result{};
        // The deal.
        std::array<int32_t, 30> picks;
        std::iota(picks.begin(), picks.end(), 0);
        // Drawn from a local copy of the stream, as the dealer draws the deal.
        BingoMath::SeededStream stream = stream_;
        stream.Shuffle(picks.data(), 30);
        std::copy_n(used_.begin(), 60, balls_.begin());
        stream.Shuffle(balls_.data(), 60);
        stream_ = stream;
        balls_[60] = others_[static_cast<size_t>(picks[0])];
        balls_[61] = others_[static_cast<size_t>(picks[1])];
        uint64_t marks = 0;
        for (size_t i = 0; i < 30; ++i) marks |= cells_[static_cast<size_t>(balls_[i])];
        Multipliers(out.multipliers);
        // The cards.
        std::array<std::array<int32_t, 15>, 4> cellPays{};
        std::array<uint32_t, 4> paidCells{};
        std::array<uint64_t, 2> gained{};
        int64_t thousandths = 0;
        for (size_t k = 0; k < 4; ++k) {
            const auto mask = static_cast<uint32_t>(marks >> (16 * k)) & 0x7FFF;
            if (Reference::Bits(mask) <= 3) continue;
            uint32_t won = 0, possible = 0;
            patterns_.Found(mask, won, possible);
            won = patterns_.Independent(won);
            possible = patterns_.Independent(possible);
            out.won[k] = static_cast<int32_t>(patterns_.PrizeOf(won)) * 100;
            if (possible == 0) continue;
            int64_t absorbed = 0;
            for (uint32_t p = possible; p != 0; p &= p - 1) {
                const auto r = static_cast<size_t>(std::countr_zero(p));
                const auto cell = static_cast<size_t>(patterns_.MissingCell(r, mask));
                cellPays[k][cell] += patterns_.At(r).prize;
                paidCells[k] |= 1u << cell;
                absorbed += patterns_.PrizeOf(won & patterns_.Covered(r));
            }
            const int64_t units = patterns_.PrizeOf(possible);
            out.possible[k] = static_cast<int32_t>(units) * 100;
            // The record's offer is the last card's verdict; the client's, any card's.
            if (k == 3) out.offered = units >= 8;
            out.thousandths[k] = HalfEven((units - absorbed) * 100 * 1000, 90 * 30);
            thousandths += out.thousandths[k];
        }
        // The best number: the lowest of the greatest prize over the cards; its card the first
        // holding most of it.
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
                const bool higher = gains_[at] > most;
                most = higher ? gains_[at] : most;
                out.best = higher ? static_cast<int32_t>(at) + 1 : out.best;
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
        out.price = static_cast<uint32_t>((thousandths + 999) / 1000 * 100);
        if (out.price == 0)
            out.free = true;
        else
            stream_.Range(100);  // the pools fill only from bought extra balls
    }

private:
    static std::vector<Reference::Patterns::Row> Rows() {
        std::vector<Reference::Patterns::Row> rows;
        for (const auto& row : MathGameFeature_QLV002::ary_PBPayCombo())
            if (row.bFlag) rows.push_back({row.iPatternCode, row.iPrize});
        return rows;
    }
    // The round's multipliers: a share of rounds spread a weighted total in parts over random slots.
    void Multipliers(std::array<uint32_t, 12>& slots) {
        using Feature = MathGameFeature_QLV002;
        if (stream_.Range(100) + 1 > Feature::PROBMulti) return;
        const uint32_t b = stream_.Range(400) + 1;
        uint32_t total = Feature::TTLMultiPerGame.back(), sum = 0;
        for (size_t i = 0; i < Feature::MultiWeight.size(); ++i)
            if ((sum += Feature::MultiWeight[i]) >= b) {
                total = Feature::TTLMultiPerGame[i];
                break;
            }
        std::array<uint32_t, 12> parts{};
        size_t count = 0;
        while (total > 0 && count < parts.size()) {
            const uint32_t v = Feature::TTLMultiPerGame[Feature::MultiWeightIndex[stream_.Range(29)]];
            if (v > total) continue;
            parts[count++] = v;
            total -= v;
        }
        std::array<int32_t, 12> order;
        std::iota(order.begin(), order.end(), 0);
        stream_.Shuffle(order.data(), 12);
        for (size_t j = 0; j < 12; ++j)
            slots[j] = static_cast<uint32_t>(order[j]) < count ? parts[static_cast<size_t>(order[j])] : 0;
    }

    BingoMath::SeededStream stream_;
    Reference::Patterns patterns_;
    std::array<int32_t, 60> used_{};
    std::array<int32_t, 30> others_{};
    std::array<std::array<uint8_t, 15>, 4> numbers_{};
    // Per number, its cells on the four cards (card k in bits 16k .. 16k + 14).
    std::array<uint64_t, 91> cells_{};
    // The dealt balls, then the pool: the other game balls and the two additional ones.
    std::array<int32_t, 62> balls_{};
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
           table.math.ary_uiMultiplier() == ref.multipliers &&
           std::equal(r.vec_iDealingBall.begin(), r.vec_iDealingBall.end(), reference.Dealt(),
                      reference.Dealt() + 30) &&
           std::equal(pool.begin(), pool.end(), reference.Extra(), reference.Extra() + 32);
}

// The shipped base round's rate as a share of the reference's, both played in turns on one core.
void BM_TovenarBaseShareOfReference(benchmark::State& state) {
    Table table(90, 1);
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
BENCHMARK(BM_TovenarBaseShareOfReference)->Iterations(201)->Unit(benchmark::kMillisecond);

// A round with the extra balls bought as the client buys them (from an offer after the deal, on
// to the twelfth ball or until every card is full; a wild ball named on the best number while
// the pool holds it, else on the pool's first ball), by the rules alone at the app setting of 90
// (no steering to the best number), drawing from a copy of the table's stream. The deal as the
// base reference's; each extra ball drawn from the pool by one draw (a draw of the best number
// turning wild on a second, and a wild ball drawing the next threshold), its cells added to the
// marks by one look-up, only the cards it marks rescored from their marks (their pays, one-short
// rows and what those add over the wins they hold), every card's credit priced again over the
// balls left (none from the twelfth on), the multiplier sum raised, the price, what rounding took
// above the exact price fed to the free-ball pool, the free-ball draw, and the best number again
// when a card's gains changed, with its card; whether any card offers extra balls. What it pays
// (with the multiplier wins), what the balls cost, and what the record says after each.
class ExtraBallRound {
public:
    explicit ExtraBallRound(Table& table) : stream_(table.rng.Stream()), patterns_(Rows()) {
        auto& dealer = table.math.Dealer();
        std::copy_n(dealer.GameUsedBalls().begin(), 60, used_.begin());
        std::copy_n(dealer.GameNotUsedBalls().begin(), 30, others_.begin());
        for (size_t k = 0; k < 4; ++k) {
            const auto& numbers = table.math.vec_cCards()[k].ary_iCardNumber();
            for (size_t c = 0; c < 15; ++c) {
                numbers_[k][c] = static_cast<uint8_t>(numbers[c]);
                cells_[static_cast<size_t>(numbers[c])] |= uint64_t{1} << (16 * k + 14 - c);
            }
        }
        for (size_t units = 0; units < kTabledUnits; ++units)
            for (int32_t n = 1; n < 12; ++n)
                shares_[units].at[static_cast<size_t>(n)] =
                    static_cast<int32_t>(Divided(n, static_cast<int64_t>(units)));
    }

    // Whether the share table holds what dividing gives, over all its entries.
    bool SharesDivide() const {
        for (int64_t units = 0; units < kTabledUnits; ++units)
            for (int32_t n = 1; n < 12; ++n)
                if (ShareOf(n, units) != Divided(n, units)) return false;
        return true;
    }

    int64_t Won() const { return won_; }
    int64_t Cost() const { return cost_; }
    int32_t Bought() const { return bought_; }
    double Pool() const { return prepare_; }
    const int32_t* Drawn() const { return drawn_.data(); }
    const NextBall* Next() const { return next_.data(); }

    void Play() {
        // The deal.
        std::array<int32_t, 30> picks;
        std::iota(picks.begin(), picks.end(), 0);
        // Drawn from a local copy of the stream, as the dealer draws the deal.
        BingoMath::SeededStream stream = stream_;
        stream.Shuffle(picks.data(), 30);
        std::copy_n(used_.begin(), 60, drawn_.begin());
        stream.Shuffle(drawn_.data(), 60);
        stream_ = stream;
        std::copy_n(drawn_.begin() + 30, 30, pool_.begin());
        pool_[30] = others_[static_cast<size_t>(picks[0])];
        pool_[31] = others_[static_cast<size_t>(picks[1])];
        poolCount_ = 32;
        marks_ = 0;
        for (size_t i = 0; i < 30; ++i) marks_ |= cells_[static_cast<size_t>(drawn_[i])];
        Multipliers(multipliers_);
        multiPay_ = 0;
        candidate_ = 0;
        free_ = false;
        cost_ = 0;
        bought_ = 0;
        const bool offered = Score(0, 0xF);
        // The extra balls.
        if (offered)
            for (; bought_ < 12 && (marks_ & kFull) != kFull; ++bought_) {
                if (!free_) cost_ += price_;
                auto at = static_cast<size_t>(stream_.Range(static_cast<int32_t>(poolCount_)));
                int32_t number = pool_[at];
                if (number == candidate_ && stream_.Range(100) >= 50) {
                    stream_.Range(100);  // the next wild threshold
                    number = pool_[0];
                    at = 0;
                    for (size_t i = 0; i < poolCount_; ++i)
                        if (pool_[i] == best_) number = best_, at = i;
                }
                std::copy(pool_.begin() + static_cast<ptrdiff_t>(at) + 1,
                          pool_.begin() + static_cast<ptrdiff_t>(poolCount_),
                          pool_.begin() + static_cast<ptrdiff_t>(at));
                --poolCount_;
                drawn_[30 + static_cast<size_t>(bought_)] = number;
                const uint64_t before = marks_;
                marks_ |= cells_[static_cast<size_t>(number)];
                if (!free_) prepare_ += 90 * remain_ / 100;
                random_ = prepare_ * 2 / 3;
                multiPay_ += multipliers_[static_cast<size_t>(bought_)];
                free_ = false;
                uint32_t changed = 0;
                for (size_t k = 0; k < 4; ++k)
                    changed |= static_cast<uint32_t>(((marks_ ^ before) >> (16 * k) & 0x7FFF) != 0) << k;
                Score(bought_ + 1, changed);
            }
        won_ = 0;
        for (size_t k = 0; k < 4; ++k)
            won_ += won4_[k] + static_cast<int64_t>(static_cast<uint64_t>(won4_[k]) * multiPay_ / 100) + bonus_[k];
    }

private:
    static constexpr uint64_t kFull = 0x7FFF7FFF7FFF7FFFull;
    // Net prize units a card's share is tabled for (the pays add up to fewer).
    static constexpr int64_t kTabledUnits = 4096;

    // A card's share of the next ball in thousandths, for net prize units after n extra balls:
    // the deal's over a constant, as the shipped math divides it; after an extra ball looked up
    // where tabled (built once, one line of sixteen per units), else divided.
    int64_t ShareOf(int32_t n, int64_t units) const {
        if (n == 0) return HalfEven(units * 100 * 1000, 90 * 30);
        if (static_cast<uint64_t>(units) < static_cast<uint64_t>(kTabledUnits))
            return shares_[static_cast<size_t>(units)].at[static_cast<size_t>(n)];
        return Divided(n, units);
    }
    // The same share divided out, after n extra balls.
    static int64_t Divided(int32_t n, int64_t units) {
        return HalfEven(units * 100 * 1000, 90 * (30 - static_cast<int64_t>(n)));
    }

    // Scores the cards of `changed` (bit k for card k) on the marks after n extra balls, the
    // others keeping their pays and one-short rows; then prices the next ball over all four, asks
    // the free-ball question and finds the best number. Whether any card offers extra balls.
    bool Score(int32_t n, uint32_t changed) {
        for (uint32_t c = changed; c != 0; c &= c - 1) {
            const auto k = static_cast<size_t>(std::countr_zero(c));
            offers_ &= ~(1u << k);
            possible_[k] = 0;
            const auto mask = static_cast<uint32_t>(marks_ >> (16 * k)) & 0x7FFF;
            won4_[k] = 0;
            net_[k] = 0;
            for (uint32_t t = paidCells_[k]; t != 0; t &= t - 1)
                cellPays_[k][static_cast<size_t>(std::countr_zero(t))] = 0;
            paidCells_[k] = 0;
            if (n == 0) bonus_[k] = 0;
            if (Reference::Bits(mask) <= 3) continue;
            uint32_t won = 0, possible = 0;
            patterns_.Found(mask, won, possible);
            won = patterns_.Independent(won);
            won4_[k] = static_cast<int32_t>(patterns_.PrizeOf(won)) * 100;
            if (n == 0 && mask == 0x7FFF) bonus_[k] = 10000 * 100;
            if (n > 11) continue;
            possible = patterns_.Independent(possible);
            if (possible == 0) continue;
            int64_t absorbed = 0;
            for (uint32_t p = possible; p != 0; p &= p - 1) {
                const auto r = static_cast<size_t>(std::countr_zero(p));
                const auto cell = static_cast<size_t>(patterns_.MissingCell(r, mask));
                cellPays_[k][cell] += patterns_.At(r).prize;
                paidCells_[k] |= 1u << cell;
                absorbed += patterns_.PrizeOf(won & patterns_.Covered(r));
            }
            const int64_t units = patterns_.PrizeOf(possible);
            offers_ |= static_cast<uint32_t>(units >= 8) << k;
            possible_[k] = static_cast<uint32_t>(units) * 100;
            net_[k] = units - absorbed;
        }
        auto& next = next_[static_cast<size_t>(n)];
        // From the twelfth ball on nothing is priced and no number is best.
        if (n > 11) {
            price_ = 0;
            remain_ = 0;
            best_ = bestCard_ = -1;
            next = {};
            for (size_t k = 0; k < 4; ++k) next.won[k] = static_cast<uint32_t>(won4_[k]);
            return false;
        }
        int64_t thousandths = 0;
        for (size_t k = 0; k < 4; ++k)
            if (net_[k] != 0) thousandths += ShareOf(n, net_[k]);
        const int64_t whole = (thousandths + 999) / 1000;
        price_ = static_cast<uint32_t>(whole * 100);
        remain_ = static_cast<double>(whole * 1000 - thousandths) / 1000.0 * 100 * 1.0;
        const double exact = static_cast<double>(thousandths) / 1000.0 * 100 * 1.0;
        if (price_ == 0) {
            free_ = true;
        } else {
            // The hundredth in single precision, as the math's source hands it back.
            const double u = static_cast<float>(stream_.Range(100) * 0.01);
            if (random_ > 0 && u < random_ / price_) {
                free_ = true;
                prepare_ -= exact * 90 / 100;
            }
        }
        // The best number: the lowest of the greatest prize over the cards; unchanged gains keep it.
        if (changed != 0) Best();
        for (size_t k = 0; k < 4; ++k) next.won[k] = static_cast<uint32_t>(won4_[k]);
        next.possible = possible_;
        next.best = best_;
        next.card = bestCard_;
        next.price = price_;
        next.offered = (offers_ & 8u) != 0;
        next.free = free_;
        return offers_ != 0;
    }

    // The best number over the cards' gains by cell, and its card: the first whose cell holding it
    // gains most, its cells on the four cards found by one look-up.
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
                const bool higher = gains_[at] > most;
                most = higher ? gains_[at] : most;
                best_ = higher ? static_cast<int32_t>(at) + 1 : best_;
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

    static std::vector<Reference::Patterns::Row> Rows() {
        std::vector<Reference::Patterns::Row> rows;
        for (const auto& row : MathGameFeature_QLV002::ary_PBPayCombo())
            if (row.bFlag) rows.push_back({row.iPatternCode, row.iPrize});
        return rows;
    }
    void Multipliers(std::array<uint32_t, 12>& slots) {
        using Feature = MathGameFeature_QLV002;
        slots = {};
        if (stream_.Range(100) + 1 > Feature::PROBMulti) return;
        const uint32_t b = stream_.Range(400) + 1;
        uint32_t total = Feature::TTLMultiPerGame.back(), sum = 0;
        for (size_t i = 0; i < Feature::MultiWeight.size(); ++i)
            if ((sum += Feature::MultiWeight[i]) >= b) {
                total = Feature::TTLMultiPerGame[i];
                break;
            }
        std::array<uint32_t, 12> parts{};
        size_t count = 0;
        while (total > 0 && count < parts.size()) {
            const uint32_t v = Feature::TTLMultiPerGame[Feature::MultiWeightIndex[stream_.Range(29)]];
            if (v > total) continue;
            parts[count++] = v;
            total -= v;
        }
        std::array<int32_t, 12> order;
        std::iota(order.begin(), order.end(), 0);
        stream_.Shuffle(order.data(), 12);
        for (size_t j = 0; j < 12; ++j)
            slots[j] = static_cast<uint32_t>(order[j]) < count ? parts[static_cast<size_t>(order[j])] : 0;
    }

    BingoMath::SeededStream stream_;
    Reference::Patterns patterns_;
    std::array<int32_t, 60> used_{};
    std::array<int32_t, 30> others_{};
    std::array<std::array<uint8_t, 15>, 4> numbers_{};
    std::array<uint64_t, 91> cells_{};
    // The dealt balls, then the extra balls drawn; the pool in its order.
    std::array<int32_t, 60> drawn_{};
    std::array<int32_t, 32> pool_{};
    size_t poolCount_ = 0;
    uint64_t marks_ = 0;
    std::array<uint32_t, 12> multipliers_{};
    uint32_t multiPay_ = 0;
    // The best number of the last scoring and its card (-1 for none), and the last one found in
    // the round; the cards offering extra balls (bit k for card k).
    int32_t best_ = -1, bestCard_ = -1, candidate_ = 0;
    uint32_t offers_ = 0;
    // Each card's possible total as last scored.
    std::array<uint32_t, 4> possible_{};
    std::array<int32_t, 4> won4_{}, bonus_{};
    // Per card: what its one-short rows would add over the wins they hold (prize units), and the
    // prize each cell would complete.
    std::array<int64_t, 4> net_{};
    std::array<std::array<int32_t, 15>, 4> cellPays_{};
    std::array<uint32_t, 4> paidCells_{};
    uint32_t price_ = 0;
    bool free_ = false;
    // What rounding took above the exact price (hundredths), and the free-ball pools.
    double remain_ = 0, prepare_ = 0, random_ = 0;
    std::array<int32_t, 90> gains_{};
    int64_t won_ = 0, cost_ = 0;
    int32_t bought_ = 0;
    std::array<NextBall, Core::MathBaseObject::kExtraBalls + 1> next_{};
    struct alignas(64) ShareLine {
        std::array<int32_t, 16> at;
    };
    std::vector<ShareLine> shares_ = std::vector<ShareLine>(kTabledUnits);
};

// The shipped round with extra balls bought as the reference buys them: what it paid, cost and drew.
struct ShippedExtraRound {
    int64_t won = 0, cost = 0;
    int32_t bought = 0;
};
ShippedExtraRound PlayWithExtraBalls(Table& table, NextBall* trace = nullptr) {
    table.math.GetSpinResult();
    ShippedExtraRound out;
    out.cost = table.BuyOfferedExtraBalls(trace);
    out.won = table.Win(true);
    out.bought = table.math.iExtraBallCount();
    return out;
}

// The shipped round with extra balls as a share of its reference, both played in turns on one core.
void BM_TovenarExtraBallsShareOfReference(benchmark::State& state) {
    Table table(90, 1);
    ExtraBallRound reference(table);
    int64_t won = 0;
    Reference::ShareOfReference(
        state, 5000, [&] { benchmark::DoNotOptimize(won += PlayWithExtraBalls(table).won); },
        [&] {
            reference.Play();
            benchmark::DoNotOptimize(won += reference.Won());
        },
        [&] {
            if (!reference.SharesDivide()) return false;
            std::array<NextBall, Core::MathBaseObject::kExtraBalls + 1> next;
            for (int i = 0; i < 50000; ++i) {
                const ShippedExtraRound shipped = PlayWithExtraBalls(table, next.data());
                reference.Play();
                const auto& drawn = table.math.SpinResult().vec_iDealingBall;
                if (shipped.won != reference.Won() || shipped.cost != reference.Cost() ||
                    shipped.bought != reference.Bought() ||
                    table.math.FreeBalls().PreparePools()[0] != reference.Pool() ||
                    drawn.size() != static_cast<size_t>(30 + reference.Bought()) ||
                    !std::equal(drawn.begin(), drawn.end(), reference.Drawn()) ||
                    !std::equal(next.begin(), next.begin() + reference.Bought() + 1, reference.Next()))
                    return false;
            }
            return true;
        });
}
BENCHMARK(BM_TovenarExtraBallsShareOfReference)->Iterations(201)->Unit(benchmark::kMillisecond);

// Arguments: the app return setting; 0 the deal alone, 1 with the extra balls offered, 2 with
// them and their multiplier wins.
void BM_TovenarReturnToPlayer(benchmark::State& state) {
    const auto setting = static_cast<double>(state.range(0));
    const int64_t mode = state.range(1);
    Table table(setting, 7000 + static_cast<uint64_t>(state.range(0)) * 10 + static_cast<uint64_t>(mode));
    BingoMath::ReturnMeter meter, extra;
    for (auto _ : state) {
        table.math.GetSpinResult();
        const bool offered = table.ClientOffers();
        const int64_t dealt = table.Win(mode == 2);
        const int64_t bought = mode > 0 ? table.BuyOfferedExtraBalls() : 0;
        const int64_t won = table.Win(mode == 2);
        meter.Add(static_cast<double>(won), static_cast<double>(4 * 100 + bought));
        if (mode > 0 && offered) extra.Add(static_cast<double>(won - dealt), static_cast<double>(bought));
        table.math.GameEnd();
    }
    if (mode > 0) {
        // What the balls bought added to the win over what they cost, in the rounds that offered them.
        state.counters["extra_rtp_pct"] = 100.0 * extra.Ratio();
        state.counters["extra_ci95_pct"] = 100.0 * extra.HalfWidth95();
    }
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["app_rtp_setting"] = setting;
    state.counters["rtp_measured_pct"] = 100.0 * meter.Ratio();
    state.counters["ci95_pct"] = 100.0 * meter.HalfWidth95();
}
BENCHMARK(BM_TovenarReturnToPlayer)
    ->ArgsProduct({{90, 95, 100}, {0}})
    ->Iterations(5000000)
    ->Apply(BingoMath::CountedRounds)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TovenarReturnToPlayer)
    ->ArgsProduct({{90, 95, 100}, {1, 2}})
    ->Iterations(1000000)
    ->Apply(BingoMath::CountedRounds)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return BingoMath::MathBenchMain(argc, argv); }
