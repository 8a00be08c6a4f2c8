// Plays the Halvane math headless on a seeded source: base rounds per second on one core, and
// the return to player measured per RTP setting with its 95 % confidence interval.
#include "bingo/common/math/MathBenchMain.h"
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
// groups by those gains (only its numbers with a gain compared, the others counted into one
// group), the maintained-rate price in doubles (in decimal only near a rounding tie), the charged
// price and the free-ball question.
//
// With kExtraBalls it also keeps what the extra balls go on from (each card's pays, gains and
// offer, the groups as number masks, the best number so far, the free-ball pools) and buys them
// (BuyExtraBalls) as a player takes every one offered, up to ten: the ball on offer paid at its
// price unless free; the ball drawn by the price's groups (lucky when a hundredth falls below one
// over the balls left: then the best number half the time, else one of C; otherwise one of B when
// a second hundredth falls below |B| / (|A| + |B|), else one of A; any ball of the pool when
// nothing is possible or C is empty); the best number's ball made the wild one on a coin and
// placed on the step's best number while it is in the pool, else on the pool's first ball; the
// rounding of the price just paid fed to the pools; the ball's cell marked by one look-up and only
// its card scored again (from the tenth ball on nothing is priced, and every card loses its
// gains); the next ball priced over the 30 - n balls left from the best number so far, which the
// pools may make free.
template <bool kExtraBalls>
class ReferenceRoundOf {
public:
    template <class Table>
    explicit ReferenceRoundOf(Table& table)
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
                if (static_cast<int32_t>(c) / 3 == (n - 1) / 12) {
                    inColumn_[k] |= 1u << (14 - c);
                    markBit_[static_cast<size_t>(n)] = 1u << (14 - c);
                }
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
        // first `count` dealt, then the dealt and the extra balls shuffled on their own; drawn
        // from a local copy of the stream, as the dealer draws it.
        BingoMath::SeededStream stream = stream_;
        std::array<int32_t, 4> counts = ways_.Of(1 + static_cast<int32_t>(stream.Range(1999999)));
        stream.Shuffle(counts.data(), 4);
        std::array<uint32_t, 4> marks{};
        nDealt_ = nExtra_ = 0;
        for (size_t k = 0; k < 4; ++k) {
            std::array<int32_t, 15> cells{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
            stream.Shuffle(cells.data(), 15);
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
        stream.Shuffle(dealt_.data(), static_cast<uint32_t>(nDealt_));
        stream.Shuffle(extra_.data(), static_cast<uint32_t>(nExtra_));
        stream_ = stream;
        // The cards. The gains of the last deal are cleared where they were set.
        for (uint64_t t = gained_; t != 0; t &= t - 1) gains_[static_cast<size_t>(std::countr_zero(t))] = 0;
        gained_ = 0;
        int32_t total = 0;
        for (size_t k = 0; k < 4; ++k) {
            const uint32_t mask = marks[k];
            if constexpr (kExtraBalls) {
                marks_[k] = mask;
                cards_[k] = Card{};
            }
            if (Reference::Bits(mask) < 5) continue;
            uint32_t won = 0, possible = 0;
            patterns_.Found(mask, won, possible);
            won = patterns_.Independent(won);
            possible = patterns_.Independent(possible);
            const bool triggered = (won & triggerRows_) != 0;
            const int64_t wonUnits = patterns_.PrizeOf(won);
            out.won += wonUnits;
            int64_t possibleUnits = 0;
            int32_t cardTotal = 0;
            const uint64_t before = gained_;
            for (uint32_t p = possible; p != 0; p &= p - 1) {
                const auto r = static_cast<size_t>(std::countr_zero(p));
                const int32_t prize = patterns_.At(r).prize;
                const auto covered = static_cast<int32_t>(patterns_.PrizeOf(won & patterns_.Covered(r)));
                const int32_t gain = prize + ((triggerRows_ >> r & 1) && !triggered ? bonusValue_ : 0) - covered;
                possibleUnits += prize;
                cardTotal += gain;
                const int32_t number = numbers_[k][static_cast<size_t>(patterns_.MissingCell(r, mask))];
                gains_[static_cast<size_t>(number)] += gain;
                gained_ |= uint64_t{1} << number;
            }
            total += cardTotal;
            const bool offers = possibleUnits >= MathGameFeature_QLV005::iCardPossible();
            out.offered = out.offered || offers;
            if (triggered) out.triggered |= 1u << k;
            if constexpr (kExtraBalls) cards_[k] = Card{wonUnits, gained_ & ~before, cardTotal, offers};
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
        if constexpr (kExtraBalls) poolKnown_ = false;
        const int64_t thousandths = out.best > 0 ? Thousandths(top, ratio, total, 30) : 0;
        const int64_t whole = Whole(thousandths);
        out.price = static_cast<uint32_t>(whole * bet_ * 100);
        const double price = static_cast<double>(thousandths) / 1000.0;
        if constexpr (kExtraBalls) {
            ratio_ = ratio;
            extraBalls_ = 0;
            candidate_ = out.best > 0 ? out.best : 0;
            if (out.best > 0) top_ = out.best;
            creditTrue_ = price * 100 * bet_;
            remain_ = (static_cast<double>(bet_ == 0 ? 0 : whole) - price) * 100 * bet_;
        } else {
            benchmark::DoNotOptimize(remain_ = (static_cast<double>(whole) - price) * 100 * bet_);
        }
        out.won *= int64_t{bet_} * 100;
        // The free ball, asked only when the deal offers extra balls.
        if (out.offered) {
            if constexpr (kExtraBalls) {
                AskFreeBall(out);
            } else {
                // Its pools fill only from bought extra balls, so a deal alone never draws on them.
                if (out.price == 0)
                    out.free = true;
                else
                    stream_.Range(100);
            }
        }
    }

    // Buys every extra ball offered; returns what they cost.
    int64_t BuyExtraBalls()
        requires kExtraBalls
    {
        Result& out = last_;
        int64_t cost = 0;
        for (int32_t bought = 0; bought < 12 && out.offered; ++bought) {
            if (!out.free) cost += out.price;
            // The draw, and the wild ball on the best number's coin.
            int32_t ball = 0;
            bool wild = false;
            size_t at = 0;
            if (nExtra_ > 0) {
                ball = PickNumber();
                for (size_t i = 0; i < nExtra_; ++i)
                    if (extra_[i] == ball) {
                        at = i;
                        break;
                    }
                ball = extra_[at];
                wild = ball == candidate_ && stream_.Range(100) >= 50;
            }
            if (wild) {
                ball = extra_[0];
                at = 0;
                for (size_t i = 0; i < nExtra_; ++i)
                    if (extra_[i] == out.best) {
                        ball = out.best;
                        at = i;
                        break;
                    }
            }
            ++extraBalls_;
            // What the last price was rounded up by goes to the pools, unless that ball was free.
            if (!out.free) prepare_ += rtp_ * remain_ / 100;
            random_ = prepare_ * 2 / 3;
            remain_ = 0;
            out.price = 0;
            out.offered = out.free = false;
            out.best = out.bestCard = -1;
            if (extraBalls_ > MathGameFeature_QLV005::kExtraBalls) continue;
            if (nExtra_ > 0) Take(ball, at);
            Score(static_cast<size_t>(owner_[static_cast<size_t>(ball)]));
            Price(out);
            if (extraBalls_ <= MathGameFeature_QLV005::kExtraBalls - 1) AskFreeBall(out);
        }
        return cost;
    }
    int64_t Won() const
        requires kExtraBalls
    {
        return (cards_[0].won + cards_[1].won + cards_[2].won + cards_[3].won) * bet_ * 100;
    }

private:
    // A card's part of the last scoring, per bet unit.
    struct Card {
        int64_t won = 0;
        uint64_t gained = 0;  // bit n for each number whose gain it set
        int32_t total = 0;    // its gains summed
        bool offers = false;
    };

    static std::vector<Reference::Patterns::Row> Rows() {
        std::vector<Reference::Patterns::Row> rows;
        for (const auto& row : MathGameFeature_QLV005::Table().patterns)
            if (row.bFlag) rows.push_back({row.iPatternCode, row.iPrize});
        return rows;
    }
    static int64_t Whole(int64_t thousandths) {
        const int64_t whole = thousandths >= 0 ? (thousandths + 999) / 1000 : -((-thousandths) / 1000);
        return std::max<int64_t>(whole, 0);
    }

    // The price of the next extra ball in thousandths of a credit per bet unit: the extra pool
    // sorted by the gains into C (at least the best gain over the ratio), B (above 0) and A (0),
    // and the expected win of the ball over the RTP, from `left` balls left. Only the pool's
    // numbers with a gain set are looked at: the others are worth 0 and go to one group together.
    int64_t Thousandths(int32_t top, int32_t ratio, int32_t total, int32_t left) {
        const int32_t threshold = top / ratio;
        uint64_t pool = pool_;
        if (!kExtraBalls || !poolKnown_) {
            pool = 0;
            for (size_t i = 0; i < nExtra_; ++i) pool |= uint64_t{1} << extra_[i];
            if constexpr (kExtraBalls) pool_ = pool, poolKnown_ = true;
        }
        const uint64_t nothing = pool & ~gained_;
        int32_t a = 0, b = 0, c = 0;
        int64_t sumB = 0, sumC = 0;
        uint64_t maskA = 0, maskB = 0, maskC = 0;
        if (threshold <= 0)
            c = Reference::Bits(nothing), maskC = nothing;
        else
            a = Reference::Bits(nothing), maskA = nothing;
        for (uint64_t t = pool & gained_; t != 0; t &= t - 1) {
            const auto ball = std::countr_zero(t);
            const int32_t p = gains_[static_cast<size_t>(ball)];
            if (p >= threshold) {
                ++c;
                sumC += p;
                if constexpr (kExtraBalls) maskC |= uint64_t{1} << ball;
            } else if (p > 0) {
                ++b;
                sumB += p;
                if constexpr (kExtraBalls) maskB |= uint64_t{1} << ball;
            } else {
                ++a;
                if constexpr (kExtraBalls) maskA |= uint64_t{1} << ball;
            }
        }
        if constexpr (kExtraBalls) {
            groupA_ = maskA, groupB_ = maskB, groupC_ = maskC;
            groupTotal_ = total;
        }
        const double rate = rtp_ / 100.0;
        double credit = 0;
        if (a == 0 && b == 0) {
            credit = total / static_cast<double>(left) / rate;
        } else {
            const double p = 1 / static_cast<double>(left);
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
            return (Decimal::Round(Decimal(total) / Decimal(left) / dRate, 3) * Decimal(1000)).ToInt64();
        const Decimal p = Decimal(1) / Decimal(left);
        const Decimal half = p / Decimal(2);
        const Decimal w = b > 0 && a > 0 ? Decimal(b) / Decimal(a + b) : b > 0 ? Decimal(1) : Decimal();
        const Decimal meanC = c > 0 ? Decimal::FromDouble(static_cast<double>(sumC) / c) : Decimal();
        const Decimal meanB = b > 0 ? Decimal::FromDouble(static_cast<double>(sumB) / b) : Decimal();
        const Decimal sum = (half * meanC + half * Decimal(top)) + ((Decimal(1) - p) * w) * meanB;
        return (Decimal::Round(sum / dRate, 3) * Decimal(1000)).ToInt64();
    }

    // The free-ball question on the ball offered: free at no price; else one draw, and free when
    // it falls below the chance of the price (highest, one half, at 11 bets) or the pool holds
    // more than 20 prices; a free ball's exact price leaves the pool.
    void AskFreeBall(Result& out) {
        if (out.price == 0) {
            out.free = true;
            return;
        }
        const double u = stream_.Range(100) * 0.01;
        if (random_ <= 0) return;
        const int64_t x = static_cast<int64_t>(out.price / 100) / (bet_ == 0 ? 1 : int64_t{bet_}) - 11;
        const double p = 0.5 * std::exp(-0.05 * static_cast<double>(x * x));
        if (!(u < p) && !(prepare_ > 20.0 * out.price)) return;
        out.free = true;
        prepare_ -= creditTrue_ * rtp_ / 100;
    }

    // The n-th ball (from 0, ascending) of a number mask.
    static int32_t NthOf(uint64_t set, uint32_t n) {
        for (; n > 0; --n) set &= set - 1;
        return std::countr_zero(set);
    }
    // The ball the next extra-ball draw takes, by the groups of the last pricing.
    int32_t PickNumber() {
        if (!poolKnown_) {
            uint64_t pool = 0;
            for (size_t i = 0; i < nExtra_; ++i) pool |= uint64_t{1} << extra_[i];
            pool_ = pool;
            poolKnown_ = true;
        }
        const int32_t a = Reference::Bits(groupA_ & pool_), b = Reference::Bits(groupB_ & pool_);
        const uint64_t c = groupC_ & pool_;
        if ((a == 0 && b == 0) || groupTotal_ == 0 || c == 0)
            return extra_[stream_.Range(static_cast<int32_t>(nExtra_))];
        if (stream_.Range(100) * 0.01 < 1.0 / static_cast<double>(nExtra_)) {
            if (stream_.Range(100) <= 49 && (pool_ >> top_ & 1) != 0) return top_;
            return NthOf(c, stream_.Range(Reference::Bits(c)));
        }
        const auto u = static_cast<int32_t>(stream_.Range(100));
        if (b > 0 && (a == 0 || u * (a + b) < 100 * b)) return NthOf(groupB_ & pool_, stream_.Range(b));
        return NthOf(groupA_ & pool_, stream_.Range(a));
    }
    // The pool's ball at `at` drawn: out of the pool, behind the balls in play.
    void Take(int32_t ball, size_t at) {
        std::copy(extra_.begin() + static_cast<ptrdiff_t>(at) + 1, extra_.begin() + static_cast<ptrdiff_t>(nExtra_),
                  extra_.begin() + static_cast<ptrdiff_t>(at));
        --nExtra_;
        pool_ &= ~(uint64_t{1} << ball);
        dealt_[nDealt_++] = ball;
    }
    // Card k scored again under its marks; from the tenth extra ball on nothing is priced, so every
    // card's gains go.
    void Score(size_t k) {
        marks_[k] |= markBit_[static_cast<size_t>(dealt_[nDealt_ - 1])];
        const bool priced = extraBalls_ <= MathGameFeature_QLV005::kExtraBalls - 1;
        for (size_t j = 0; j < 4; ++j) {
            if (j != k && priced) continue;
            for (uint64_t t = cards_[j].gained; t != 0; t &= t - 1)
                gains_[static_cast<size_t>(std::countr_zero(t))] = 0;
            gained_ &= ~cards_[j].gained;
            cards_[j].gained = 0;
            cards_[j].total = 0;
            cards_[j].offers = false;
        }
        Card& card = cards_[k];
        card.won = 0;
        const uint32_t mask = marks_[k];
        if (Reference::Bits(mask) < 5) return;
        uint32_t won = 0, possible = 0;
        patterns_.Found(mask, won, possible);
        won = patterns_.Independent(won);
        card.won = patterns_.PrizeOf(won);
        if (!priced) return;
        possible = patterns_.Independent(possible);
        const bool triggered = (won & triggerRows_) != 0;
        int64_t possibleUnits = 0;
        for (uint32_t p = possible; p != 0; p &= p - 1) {
            const auto r = static_cast<size_t>(std::countr_zero(p));
            const int32_t prize = patterns_.At(r).prize;
            const auto covered = static_cast<int32_t>(patterns_.PrizeOf(won & patterns_.Covered(r)));
            const int32_t gain = prize + ((triggerRows_ >> r & 1) && !triggered ? bonusValue_ : 0) - covered;
            possibleUnits += prize;
            card.total += gain;
            const int32_t number = numbers_[k][static_cast<size_t>(patterns_.MissingCell(r, mask))];
            gains_[static_cast<size_t>(number)] += gain;
            card.gained |= uint64_t{1} << number;
        }
        for (uint64_t t = card.gained; t != 0; t &= t - 1) {
            const auto n = static_cast<size_t>(std::countr_zero(t));
            gains_[n] = std::max(gains_[n], 0);
        }
        gained_ |= card.gained;
        card.offers = possibleUnits >= MathGameFeature_QLV005::iCardPossible();
    }
    // The step's best number, the offer and the next ball's price from the best number so far.
    void Price(Result& out) {
        int32_t top = 0;
        for (uint64_t t = gained_; t != 0; t &= t - 1) {
            const auto n = static_cast<size_t>(std::countr_zero(t));
            if (gains_[n] > top) top = gains_[n], out.best = static_cast<int32_t>(n);
        }
        if (out.best > 0) candidate_ = top_ = out.best;
        out.offered = cards_[0].offers || cards_[1].offers || cards_[2].offers || cards_[3].offers;
        const int32_t total = cards_[0].total + cards_[1].total + cards_[2].total + cards_[3].total;
        const int64_t thousandths =
            candidate_ > 0 ? Thousandths(gains_[static_cast<size_t>(candidate_)], ratio_, total, 30 - extraBalls_) : 0;
        const int64_t whole = Whole(thousandths);
        out.price = static_cast<uint32_t>(whole * bet_ * 100);
        const double price = static_cast<double>(thousandths) / 1000.0;
        creditTrue_ = price * 100 * bet_;
        remain_ = (static_cast<double>(bet_ == 0 ? 0 : whole) - price) * 100 * bet_;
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
    // The cell bit each number's ball marks on its card.
    std::array<uint32_t, 61> markBit_{};
    // Gains by number, with the entries the last deal set.
    std::array<int32_t, 64> gains_{};
    uint64_t gained_ = 0;
    double remain_ = 0;
    Result last_;
    // What the extra balls go on from.
    std::array<uint32_t, 4> marks_{};
    std::array<Card, 4> cards_{};
    int32_t ratio_ = 2, extraBalls_ = 0;
    // The best number so far this round (0: none) and the one the groups were last sorted for.
    int32_t candidate_ = 0, top_ = 0;
    // The groups of the last pricing as number masks, and the gains summed over the cards then.
    uint64_t groupA_ = 0, groupB_ = 0, groupC_ = 0;
    int32_t groupTotal_ = 0;
    // The pool as a number mask, once a draw needs it.
    uint64_t pool_ = 0;
    bool poolKnown_ = false;
    // The free-ball pools of the bet's level.
    double prepare_ = 0, random_ = 0;
    double creditTrue_ = 0;
};
using ReferenceRound = ReferenceRoundOf<false>;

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
    Reference::BaseShareOfReference(
        state,
        [&] {
            table.game.PlayBase();
            return static_cast<int64_t>(table.math->SpinResult().ary_clsCardResult[0].uiWon);
        },
        reference, [&] { return static_cast<int64_t>(reference.Last().won); },
        [&] { return SameDeal(table, reference); });
}
BENCHMARK(BM_HalvaneBaseShareOfReference)->Iterations(201)->Unit(benchmark::kMillisecond);

// The shipped round with every extra ball offered bought as a share of the reference's, both
// played in turns on one core: the deal, the balls bought, the cards' win (without the battles,
// whose draws are the bonus game's), the round's end.
void BM_HalvaneExtraBallsShareOfReference(benchmark::State& state) {
    TableOf<false> table(90, 1);
    ReferenceRoundOf<true> reference(table);
    const auto shipped = [&] {
        table.game.PlayBase();
        return Reference::BoughtRound{table.game.BuyOfferedExtraBalls(), table.game.Win()};
    };
    const auto referenceRound = [&] {
        reference.Play();
        return Reference::BoughtRound{reference.BuyExtraBalls(), reference.Won()};
    };
    Reference::ShareOfReferenceBuying(state, shipped, referenceRound, [&] {
        const auto& drawn = table.math->SpinResult().vec_iDealingBall;
        return std::equal(drawn.begin(), drawn.end(), reference.Dealt(), reference.Dealt() + reference.DealtCount());
    });
}
BENCHMARK(BM_HalvaneExtraBallsShareOfReference)->Iterations(201)->Unit(benchmark::kMillisecond);

// Arguments: the RTP setting and 1 to buy the extra balls offered.
void BM_HalvaneReturnToPlayer(benchmark::State& state) { BingoMath::ReturnToPlayerBench<Table>(state, 3000); }
BENCHMARK(BM_HalvaneReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {0}})
    ->Iterations(5000000)
    ->Apply(BingoMath::CountedRounds)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HalvaneReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {1}})
    ->Iterations(2000000)
    ->Apply(BingoMath::CountedRounds)
    ->Unit(benchmark::kMillisecond);

// The same without the battle bonus: what the cards and the extra balls return on their own.
void BM_HalvaneReturnToPlayerWithoutBattles(benchmark::State& state) {
    BingoMath::ReturnToPlayerBench<TableOf<false>>(state, 3000);
}
BENCHMARK(BM_HalvaneReturnToPlayerWithoutBattles)
    ->ArgsProduct({{88, 90, 92, 94}, {0, 1}})
    ->Iterations(2000000)
    ->Apply(BingoMath::CountedRounds)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return BingoMath::MathBenchMain(argc, argv); }
