// Plays the Quenmoor math headless on a seeded source: base rounds per second on one core, and
// the return to player measured per RTP setting with its 95 % confidence interval.
#include "bingo/common/math/MathBenchMain.h"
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
#include <cmath>
#include <optional>
#include <utility>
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
        // first `count` dealt, then the dealt and the extra balls shuffled on their own; drawn
        // from a local copy of the stream, as the dealer draws it.
        BingoMath::SeededStream stream = stream_;
        std::array<int32_t, 4> counts = ways_.Of(1 + static_cast<int32_t>(stream.Range(2000000)));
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
        }
        stream.Shuffle(dealt_.data(), static_cast<uint32_t>(nDealt_));
        stream.Shuffle(extra_.data(), static_cast<uint32_t>(nExtra_));
        stream_ = stream;
        // The cards. The gains and cell pays of the last deal are cleared whole (a few wide stores).
        if (gained_ != 0) gains_ = {};
        gained_ = 0;
        int64_t sum = 0;
        int32_t bonusCards = 0;
        for (size_t k = 0; k < 4; ++k) {
            if (paidCells_[k] != 0) cellPays_[k] = {};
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
    BingoMath::Reference::BaseShareOfReference(
        state,
        [&] {
            table.game.PlayBase();
            return static_cast<int64_t>(table.math->SpinResult().ary_clsCardResult[0].uiWon);
        },
        reference, [&] { return static_cast<int64_t>(reference.Last().won); },
        [&] { return SameDeal(table, reference); });
}
BENCHMARK(BM_QuenmoorBaseShareOfReference)->Iterations(201)->Unit(benchmark::kMillisecond);

// A round with every extra ball offered bought, by the rules alone, drawing from a copy of the
// table's stream. The deal as the base reference plays it, the free-ball question asked of the
// pools as they stand (they fill from the balls bought). Each ball bought: the pool's sorting of
// the last scoring (the best ball and those from a share of its gain up, the balls of smaller gain
// and those of none) drawn on as the offer rules draw, the maintain-rate factor over the share of
// useful balls choosing between the useful and the plain undrawn ones, one pool draw, a wild ball
// when it is the best number (placed there while the pool holds it, else on the pool's first);
// its cells by one look-up into 64-bit marks (sixteen bits a card), the one card it marks rescored
// by the tables, the others keeping their figures (from the twelfth ball on nothing is priced, and
// every card is rescored), the best number, the pool sorted again,
// the next price over the 31 - n balls left, what the rounding of the price paid added fed to the
// free-ball pool and the next ball's free-ball question.
class ExtraBallRound {
public:
    explicit ExtraBallRound(Table& table)
        : stream_(table.rng.Stream()),
          bet_(table.math->SpinResult().Bet),
          patterns_(Rows(MathGameFeature_QLV003::Table())),
          ways_(table.rtp),
          rtp_(table.rtp.iGameRTP()),
          notWild_(static_cast<MathBaseObjectHasMaintainRate&>(*table.math).iHowManyBallsNotWild()) {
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
                cells_[static_cast<size_t>(numbers[c])] = uint64_t{1} << (16 * k + 14 - c);
            }
        }
    }

    const int32_t* Drawn() const { return drawn_.data(); }
    size_t DrawnCount() const { return nDrawn_; }
    int64_t Won() const { return won_; }

    // The deal.
    void Play() {
        // Drawn from a local copy of the stream, as the dealer draws the deal.
        BingoMath::SeededStream stream = stream_;
        std::array<int32_t, 4> counts = ways_.Of(1 + static_cast<int32_t>(stream.Range(2000000)));
        stream.Shuffle(counts.data(), 4);
        uint64_t marks = 0;
        size_t nDealt = 0, nPool = 0;
        for (size_t k = 0; k < 4; ++k) {
            std::array<int32_t, 15> cells{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
            stream.Shuffle(cells.data(), 15);
            const auto count = static_cast<size_t>(std::clamp(counts[k], 0, 15));
            std::array<int32_t, 32> drawn{};
            for (size_t j = 0; j < 15; ++j) {
                drawn[j] = numbers_[k][cells[j]];
                marks |= uint64_t{j < count} << (16 * k + 14 - cells[j]);
            }
            std::copy_n(drawn.begin(), 16, drawn_.begin() + static_cast<ptrdiff_t>(nDealt));
            std::copy_n(drawn.begin() + static_cast<ptrdiff_t>(count), 16,
                        pool_.begin() + static_cast<ptrdiff_t>(nPool));
            nDealt += count;
            nPool += 15 - count;
        }
        stream.Shuffle(drawn_.data(), static_cast<uint32_t>(nDealt));
        stream.Shuffle(pool_.data(), static_cast<uint32_t>(nPool));
        stream_ = stream;
        nDrawn_ = nDealt;
        nPool_ = nPool;
        drawnSet_ = 0;
        for (size_t i = 0; i < nDealt; ++i) drawnSet_ |= uint64_t{1} << drawn_[i];
        marks_ = marks;
        taken_ = 0;
        best_ = 0;
        Score(0xF);
        cutRate_ = 2 + static_cast<int32_t>(stream_.Range(3));
        // Without a best number the pool keeps the sorting it had.
        if (best_ >= 1) SortPool();
        Price();
        free_ = false;
        if (offered_) AskFreeBall();
    }

    // Buys every extra ball offered, up to twelve; what they cost.
    int64_t BuyExtraBalls() {
        int64_t cost = 0;
        while (taken_ < 12 && offered_) {
            if (!free_) cost += price_;
            int32_t ball = 0;
            const bool wild = Pick(ball);
            // The pools take what the price paid was rounded up by, unless the ball was free.
            if (!free_) prepare_ += static_cast<double>(rtp_) * (static_cast<double>(price_) - Exact()) / 100;
            random_ = prepare_ * 2 / 3;
            ++taken_;
            if (wild) {
                ball = pool_[0];
                for (size_t i = 0; i < nPool_; ++i)
                    if (pool_[i] == found_) ball = found_;
            }
            if (ball != 0) Take(ball);
            // The ball marks one card; from the twelfth ball on nothing is priced, on any card.
            Score(taken_ == 12 ? 0xF
                  : ball == 0  ? 0
                               : 1u << (std::countr_zero(cells_[static_cast<size_t>(ball)]) / 16));
            if (best_ >= 1) SortPool();
            Price();
            free_ = false;
            if (taken_ <= 11) AskFreeBall();
        }
        return cost;
    }

    // The round's end: the next round's new-player wild position is drawn.
    void End() { stream_.Range(12); }

private:
    static std::vector<Reference::Patterns::Row> Rows(const PayTable& pay) {
        std::vector<Reference::Patterns::Row> rows;
        for (const auto& row : pay.patterns)
            if (row.bFlag) rows.push_back({row.iPatternCode, row.iPrize});
        return rows;
    }

    void Take(int32_t ball) {
        drawn_[nDrawn_++] = ball;
        drawnSet_ |= uint64_t{1} << ball;
        marks_ |= cells_[static_cast<size_t>(ball)];
        for (size_t i = 0; i < nPool_; ++i)
            if (pool_[i] == ball) {
                std::copy(pool_.begin() + static_cast<ptrdiff_t>(i + 1), pool_.begin() + static_cast<ptrdiff_t>(nPool_),
                          pool_.begin() + static_cast<ptrdiff_t>(i));
                --nPool_;
                break;
            }
    }

    // The pool draws of one extra ball; true for a wild one (the number taken is placed after).
    bool Pick(int32_t& ball) {
        // The sorted pool is drawn on first, the draw itself left unused.
        if (sorted_.bothNull || sorted_.c == 0) {
            stream_.Range(static_cast<int32_t>(std::max<size_t>(nPool_, 1)));
        } else {
            const uint32_t u = stream_.Range(100);
            const int32_t remain = std::max(30 - sorted_.taken, 1);
            if (!(u * 0.01 < 1.0 / remain)) {
                const auto k = static_cast<int32_t>(stream_.Range(100));
                const int32_t b = Reference::Bits(sorted_.b), a = Reference::Bits(sorted_.a);
                const bool belowW = b != 0 && (a == 0 || k * (b + a) < 100 * b);
                const uint64_t chosen = belowW || a == 0 ? sorted_.b : sorted_.a;
                if (chosen != 0) stream_.Range(Reference::Bits(chosen));
            } else if (stream_.Range(100) >= 50) {
                const int32_t c = Reference::Bits(sorted_.c);
                if (c > 1) stream_.Range(c);
            }
        }
        if (pendingFactor_) {
            if (const auto factor = MathBaseObjectHasMaintainRate::Factor(*pendingFactor_)) diffPB_ = *factor;
            pendingFactor_.reset();
        }
        // Useful balls may still gain; plain ones are undrawn and gain nothing.
        const uint64_t useful = gained_ & positive_, plain = kNumbers & ~drawnSet_ & ~(gained_ & ~zero_);
        const int32_t usefulCount = Reference::Bits(useful), plainCount = Reference::Bits(plain);
        const float share = static_cast<float>(usefulCount) / static_cast<float>(plainCount + usefulCount);
        const auto threshold = static_cast<int32_t>(diffPB_ * share * 1000000.0f);
        const auto r = static_cast<int32_t>(stream_.Range(1000000));
        const bool pickUseful = threshold >= 0 && r < threshold;
        uint64_t list = pickUseful ? (useful == 0 ? plain : useful) : (plain == 0 ? useful : plain);
        if (list == 0) return false;
        for (uint32_t n = stream_.Range(Reference::Bits(list)); n > 0; --n) list &= list - 1;
        ball = std::countr_zero(list);
        if (ball == best_ && stream_.Range(100) >= 50) {
            notWild_ = 0;
            stream_.Range(101);  // the next interval of the wild balls the higher rates force
            ball = 0;
            return true;
        }
        ++notWild_;
        return false;
    }

    // The cards of `cards` (bit k for card k) scored again under the marks with taken_ extra
    // balls, the others keeping their figures (a number stands on one card only, so a card's
    // gains are its numbers' own); then the round's pays, summed gains, offer and best number
    // (kept from the last scoring when none gains).
    void Score(uint32_t cards) {
        const bool priced = taken_ <= 11;
        for (; cards != 0; cards &= cards - 1) {
            const auto k = static_cast<size_t>(std::countr_zero(cards));
            Card& card = cards_[k];
            for (uint64_t t = card.gained; t != 0; t &= t - 1) gains_[static_cast<size_t>(std::countr_zero(t))] = 0;
            gained_ &= ~card.gained;
            card = Card{};
            const auto mask = static_cast<uint32_t>(marks_ >> (16 * k)) & 0x7FFF;
            if (Reference::Bits(mask) <= 3) continue;
            uint32_t won = 0, possible = 0;
            patterns_.Found(mask, won, possible);
            won = patterns_.Independent(won);
            // Each scoring starts the card clear, its trigger too.
            const bool triggered = (won & triggerRows_) != 0;
            card.won = patterns_.PrizeOf(won) * bet_ * 100;
            if (!priced) continue;
            possible = patterns_.Independent(possible);
            int64_t possibleUnits = 0, cover = 0;
            for (uint32_t p = possible; p != 0; p &= p - 1) {
                const auto r = static_cast<size_t>(std::countr_zero(p));
                const int32_t prize = patterns_.At(r).prize;
                const int64_t covered = patterns_.PrizeOf(won & patterns_.Covered(r));
                const auto cell = static_cast<size_t>(patterns_.MissingCell(r, mask));
                const int64_t gain = prize + ((triggerRows_ >> r & 1) && !triggered ? bonusValue_ : 0) - covered;
                possibleUnits += prize;
                cover += covered;
                card.sum += gain;
                const int32_t number = numbers_[k][cell];
                gains_[static_cast<size_t>(number)] += static_cast<int32_t>(gain);
                card.gained |= uint64_t{1} << number;
            }
            gained_ |= card.gained;
            card.bonusShort = !triggered && (possible & triggerRows_) != 0;
            card.credit =
                possibleUnits - cover + (card.bonusShort ? Reference::Bits(possible & triggerRows_) * bonusValue_ : 0);
            card.offers = possibleUnits >= 8;
        }
        won_ = sum_ = 0;
        bonusCards_ = 0;
        offered_ = false;
        for (const Card& card : cards_) {
            won_ += card.won;
            sum_ += card.sum;
            bonusCards_ += card.bonusShort && bonusValue_ > 0;
            offered_ = offered_ || card.offers;
        }
        // The best number: the lowest of the greatest positive gain.
        int32_t top = 0;
        found_ = -1;
        positive_ = zero_ = 0;
        for (uint64_t t = gained_; t != 0; t &= t - 1) {
            const int32_t n = std::countr_zero(t);
            const int32_t g = gains_[static_cast<size_t>(n)];
            positive_ |= uint64_t{g >= 1} << n;
            zero_ |= uint64_t{g == 0} << n;
            if (g > top) top = g, found_ = n;
        }
        if (found_ > 0) best_ = found_;
    }

    // The pool as the best number sorts it: C, the best ball and those from its gain over the cut
    // rate up to below it; B, those of smaller positive gain; A, those of none.
    void SortPool() {
        const int32_t topGain = GainOf(best_);
        const auto low = static_cast<int64_t>(std::ceil(static_cast<double>(topGain) / cutRate_));
        Sorted s;
        for (size_t i = 0; i < nPool_; ++i) {
            const int32_t ball = pool_[i];
            const int64_t v = GainOf(ball);
            const uint64_t bit = uint64_t{1} << ball;
            if ((v >= low && v < topGain) || ball == best_)
                s.c |= bit;
            else if (v > 0 && v < low)
                s.b |= bit;
            else if (v == 0)
                s.a |= bit;
        }
        s.taken = taken_;
        s.bothNull = sum_ == 0 || (s.b == 0 && s.a == 0);
        sorted_ = s;
    }
    int32_t GainOf(int32_t number) const {
        return (gained_ >> number & 1) != 0 ? gains_[static_cast<size_t>(number)] : 0;
    }

    // The maintain-rate price of the next ball over the 31 - n balls left, whole credits in
    // hundredths, and its exact value; from the cards' own credits when nothing is possible.
    void Price() {
        const int32_t n = taken_;
        engine::Decimal whole;
        if (bonusCards_ == 0 && sum_ < 1) {
            engine::Decimal total;
            for (const Card& card : cards_)
                if (card.credit != 0) total += BingoMath::PatternBingoCard::CreditOf(card.credit * 100, rtp_, n);
            whole = total * engine::Decimal(bet_);
        } else {
            const int64_t counted = sum_ - int64_t{bonusValue_} * bonusCards_;
            if (sum_ != 0) pendingFactor_ = MathBaseObjectHasMaintainRate::FactorInputs{sum_, counted, n, rtp_};
            const int32_t denominator = rtp_ * (31 - n);
            if (counted > 0) {
                const int64_t numerator = counted * 100 * bet_;
                if (numerator % denominator != 0) {
                    price_ = static_cast<uint32_t>(numerator / denominator + 1) * 100;
                    // Its exact value is only read for a ball bought or given.
                    exactOf_ = {counted * 100, denominator};
                    exactKnown_ = false;
                    return;
                }
            }
            whole = engine::Decimal(counted * 100) / (engine::Decimal(rtp_) * engine::Decimal(31 - n)) *
                    engine::Decimal(bet_);
        }
        const engine::Decimal ceiling = engine::Decimal::Ceiling(whole);
        price_ = ceiling.IsNegative() ? 0u : static_cast<uint32_t>(ceiling.ToUInt64()) * 100;
        exact_ = whole.ToDouble() * 100;
        exactKnown_ = true;
    }
    double Exact() {
        if (!exactKnown_) {
            exact_ = BingoMath::ExactPrice::Quotient(exactOf_.first, exactOf_.second, bet_).ToDouble() * 100;
            exactKnown_ = true;
        }
        return exact_;
    }

    // A price of nothing is free; else one draw, and the ball is free by the pool's chance, most
    // likely at eleven bets, while the pool is positive, or for sure while it holds more than
    // twenty prices.
    void AskFreeBall() {
        if (price_ == 0) {
            free_ = true;
            return;
        }
        const double u = stream_.Range(100) * 0.01;
        if (random_ <= 0) return;
        const int64_t x = static_cast<int64_t>(price_ / 100) / bet_ - 11;
        if (u < 0.5 * std::exp(-0.05 * static_cast<double>(x * x)) || prepare_ > 20.0 * price_) {
            free_ = true;
            prepare_ -= Exact() * rtp_ / 100;
        }
    }

    static constexpr uint64_t kNumbers = ((uint64_t{1} << 60) - 1) << 1;  // 1 .. 60
    struct Sorted {
        uint64_t c = 0, b = 0, a = 0;
        int32_t taken = 0;
        bool bothNull = true;
    };

    BingoMath::SeededStream stream_;
    uint32_t bet_;
    Reference::Patterns patterns_;
    Reference::Ways ways_;
    int32_t rtp_;
    int32_t bonusValue_ = 0, cutRate_ = 2;
    uint32_t triggerRows_ = 0;
    std::array<std::array<int32_t, 15>, 4> numbers_{};
    // Per number, its cell (card k in bits 16k .. 16k + 14).
    std::array<uint64_t, 61> cells_{};
    // The balls drawn (dealt, then the extra ones) and the extra-ball pool (its first nPool_);
    // sixteen past the ends, as a card's numbers are copied sixteen at a time.
    std::array<int32_t, 76> drawn_{}, pool_{};
    size_t nDrawn_ = 0, nPool_ = 0;
    uint64_t drawnSet_ = 0, marks_ = 0;
    int32_t taken_ = 0;
    // The last scoring: gains by number (bit n of gained_ for an entry set, of positive_ and
    // zero_ for its sign), the best number (found_ this scoring, best_ kept over the round),
    // the summed gains, the cards one ball short of the bonus, the cards' own credits.
    std::array<int32_t, 64> gains_{};
    uint64_t gained_ = 0, positive_ = 0, zero_ = 0;
    int32_t best_ = 0, found_ = -1;
    int64_t won_ = 0, sum_ = 0;
    int32_t bonusCards_ = 0;
    // Each card's figures of its last scoring: its pays, summed gains and own credit, whether it
    // is one ball short of the bonus and brings the offer, and the numbers it gains on.
    struct Card {
        int64_t won = 0, sum = 0, credit = 0;
        bool bonusShort = false, offers = false;
        uint64_t gained = 0;
    };
    std::array<Card, 4> cards_{};
    bool offered_ = false, free_ = false;
    Sorted sorted_;
    // The price on offer and its exact value (hundredths), that worked out when first read from
    // the quotient's operands.
    uint32_t price_ = 0;
    double exact_ = 0;
    bool exactKnown_ = true;
    std::pair<int64_t, int32_t> exactOf_{};
    // The maintain-rate factor, worked out from the last pricing's figures when a ball is drawn.
    float diffPB_ = 0;
    std::optional<MathBaseObjectHasMaintainRate::FactorInputs> pendingFactor_;
    int32_t notWild_ = 0;
    // The free-ball pool and its share that may give balls at random.
    double prepare_ = 0, random_ = 0;
};

// The shipped round with every extra ball offered bought as a share of the reference's, both
// played in turns on one core: the deal, the balls bought, the cards' win, the round's end.
void BM_QuenmoorExtraBallsShareOfReference(benchmark::State& state) {
    Table table(90, 1);
    ExtraBallRound reference(table);
    const auto shipped = [&] {
        table.game.PlayBase();
        return Reference::BoughtRound{table.game.BuyOfferedExtraBalls(), table.game.CardsWin()};
    };
    const auto referenceRound = [&] {
        reference.Play();
        const Reference::BoughtRound round{reference.BuyExtraBalls(), reference.Won()};
        reference.End();
        return round;
    };
    Reference::ShareOfReferenceBuying(state, shipped, referenceRound, [&] {
        const auto& drawn = table.math->SpinResult().vec_iDealingBall;
        return std::equal(drawn.begin(), drawn.end(), reference.Drawn(), reference.Drawn() + reference.DrawnCount());
    });
}
BENCHMARK(BM_QuenmoorExtraBallsShareOfReference)->Iterations(201)->Unit(benchmark::kMillisecond);

void BM_QuenmoorReturnToPlayer(benchmark::State& state) { BingoMath::ReturnToPlayerBench<Table>(state, 1000); }
BENCHMARK(BM_QuenmoorReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {0}})
    ->Iterations(10000000)
    ->Apply(BingoMath::CountedRounds)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuenmoorReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {1}})
    ->Iterations(2000000)
    ->Apply(BingoMath::CountedRounds)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return BingoMath::MathBenchMain(argc, argv); }
