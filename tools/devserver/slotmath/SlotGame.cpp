/*
 * Plays spins and free games from a title's parsed math. The constructor sorts the steps of the
 * title's mechanics by the point they play at, and Run calls them as a spin reaches each point. A
 * spin resets the outcome, fixes the stops, fills and pays the base screen, then FinishSpin plays
 * any free game and the base screen's features. Callers may reuse one outcome from spin to spin,
 * so whatever a spin does not overwrite has to be reset, and the win lists of old free rounds are
 * kept as spares for new ones.
 */
#include "tools/devserver/slotmath/SlotGame.h"

#include "tools/devserver/slotmath/MechanicPlay.h"

#include <algorithm>
#include <span>

namespace slotmath {

// Moves each round's lists to the spares before the records are destroyed, so their memory serves
// the next free game. The three spare stacks are pushed and popped together, which is why AddRound
// tests only one of them.
void FreeGame::ClearRounds() {
    for (FreeRound& free : rounds) {
        spareLineWins_.push_back(std::move(free.round.lineWins));
        spareWayWins_.push_back(std::move(free.round.wayWins));
        free.round.cascade.clear();
        spareCascades_.push_back(std::move(free.round.cascade));
    }
    rounds.clear();
}

// The reference holds only until `rounds` next grows or is cleared. With spares at hand only the
// three lists are reused; the rest of the record is fresh.
FreeRound& FreeGame::AddRound(const Evaluator& evaluator) {
    FreeRound& free = rounds.emplace_back();
    if (spareLineWins_.empty()) {
        free.round = evaluator.NewRound();
        return free;
    }
    free.round.lineWins = std::move(spareLineWins_.back());
    free.round.wayWins = std::move(spareWayWins_.back());
    free.round.cascade = std::move(spareCascades_.back());
    spareLineWins_.pop_back();
    spareWayWins_.pop_back();
    spareCascades_.pop_back();
    free.round.lineWins.clear();
    free.round.wayWins.clear();
    return free;
}

// The parameter is moved from, so the other members are built from math_, which must stay declared
// before them.
SlotGame::SlotGame(SlotMath math)
    : math_(std::move(math)),
      evaluator_(math_),
      base_(math_.base, math_.rows),
      free_(math_.free, math_.rows),
      plays_(PlaysOf(math_)) {
    if (plays_.size() > kMostPlays)
        throw MathError(math_.machineType + ": more than " + std::to_string(kMostPlays) + " mechanics in one title");
    // Two mechanics that each own the free rounds' scatters, or each pay a screen on, would undo
    // one another's rule: such a title is refused.
    const char* retriggerOwner = nullptr;
    const char* payOnOwner = nullptr;
    const auto refuse = [&](const char* first, const MechanicPlay& second, const char* what) {
        throw MathError(math_.machineType + ": " + first + " and " + second.name + " both " + what);
    };
    for (size_t index = 0; index < plays_.size(); ++index) {
        const MechanicPlay& play = *plays_[index];
        for (const FreeStep& step : play.freeSteps) {
            if (step.point == FreePoint::Retrigger) {
                if (retriggerOwner) refuse(retriggerOwner, play, "own the free rounds' scatters");
                retriggerOwner = play.name;
            }
            // The play's index goes along so that all its steps share one MechanicState in a free
            // game.
            freeSteps_[static_cast<size_t>(step.point)].push_back({step.run, step.order, index});
        }
        for (const SpinStep& step : play.spinSteps)
            spinSteps_[static_cast<size_t>(step.point)].push_back({step.run, step.order});
        readsWins_ = readsWins_ || play.readsWins;
        if (play.payOn) {
            if (payOnOwner) refuse(payOnOwner, play, "pay a screen on");
            payOnOwner = play.name;
            payOn_ = play.payOn;
        }
    }
    // Steps of equal order keep the order of plays_, which is by name, so the result does not
    // depend on registration order.
    const auto byOrder = [](const auto& a, const auto& b) { return a.order < b.order; };
    for (auto& steps : freeSteps_) std::stable_sort(steps.begin(), steps.end(), byOrder);
    for (auto& steps : spinSteps_) std::stable_sort(steps.begin(), steps.end(), byOrder);
}

int32_t SlotGame::DrawWeightedTable(SpinRandom& random, const StripSet& strips) const {
    // Table weights are at most 10^9 each, so their sum of a few tables stays within 32 bits.
    const int64_t draw = int64_t{random.Below(static_cast<uint32_t>(strips.totalWeight))};
    // Finds the first running sum above the draw. With weights 3, 0, 2 the sums are 3, 3, 5: draws
    // 0 to 2 give table 0, draws 3 and 4 give table 2, and the table of weight 0 is never drawn.
    const auto it = std::upper_bound(strips.cumulative.begin(), strips.cumulative.end(), draw);
    return static_cast<int32_t>(it - strips.cumulative.begin());
}

void SlotGame::DrawStops(SpinRandom& random, const FlatStrips& strips, int32_t table, Round& round) const {
    // A one-cell reel k stands in column k mod reels and draws on that column's strip.
    random.BelowEach(std::span<const uint32_t>(&strips.lengths[static_cast<size_t>(table * strips.reels)],
                                               static_cast<size_t>(math_.reels)),
                     math_.StoppingReels(), round.stops.data());
    evaluator_.Fill(strips, table, round);
}

void SlotGame::Pay(const FlatStrips& strips, const Stake& stake, int32_t multiplier, Round& round,
                   bool listWins) const {
    // One play that reads wins forces the lists on, whatever the caller asked for.
    evaluator_.Evaluate(round, stake.Unit(), TotalBet(stake), multiplier, listWins || readsWins_);
    if (payOn_) payOn_(*this, strips, stake, multiplier, round);
}

// Without a wild this gives the size of math_.wild, one past the last symbol id.
uint8_t SlotGame::FirstWild() const {
    return static_cast<uint8_t>(std::find(math_.wild.begin(), math_.wild.end(), true) - math_.wild.begin());
}

// Returns whether the screen triggers the free game; a title without choices never does.
bool SlotGame::PayBase(const Stake& stake, Round& round, bool listWins) const {
    Pay(base_, stake, 1, round, listWins);
    return !math_.choices.empty() && round.scatterCount >= math_.triggerCount;
}

// Draws and pays the base screen alone: no spin steps run and a trigger is only reported.
bool SlotGame::PlayBase(SpinRandom& random, const Stake& stake, Round& round) const {
    DrawStops(random, base_, DrawTable(random, math_.base), round);
    return PayBase(stake, round);
}

void SlotGame::BeginSpin(const Stake& stake, SpinOutcome& outcome) const {
    outcome.stake = stake;
    outcome.totalBet = TotalBet(stake);
    outcome.free.choice = -1;
    // Most spins play no free game: the call is spared them.
    if (!outcome.free.rounds.empty()) outcome.free.ClearRounds();
    outcome.free.links.clear();
    outcome.free.total = 0;
}

void SlotGame::Run(FreePoint point, FreePlay& play, States& states) const {
    for (const BoundFreeStep& step : freeSteps_[static_cast<size_t>(point)]) step.run(play, states[step.state]);
}

void SlotGame::Run(SpinPoint point, SpinPlay& play) const {
    for (const BoundSpinStep& step : spinSteps_[static_cast<size_t>(point)]) step.run(play);
}

// The order matters: BaseEnd steps run before `triggered` is read, and the feature records are
// reset before SpinEnd steps fill them. With luckyDraw a triggered spin stops at waitingForPick
// and plays no free game here.
void SlotGame::FinishSpin(SpinRandom& random, const Stake& stake, SpinOutcome& outcome) const {
    SpinPlay play{*this, math_, random, stake, outcome};
    outcome.baseWildMultiplier = 1;
    Run(SpinPoint::BaseEnd, play);
    outcome.waitingForPick = outcome.triggered && math_.luckyDraw;
    if (outcome.triggered && !math_.luckyDraw) [[unlikely]]
        PlayFree(random, stake, math_.ChoiceFor(outcome.base.scatterCount), outcome.free);
    // Only what a spin without the base screen's features is read by (the triggers, the wins, the
    // rounds): clearing the whole records, grids and all, would cost more than the spin. A
    // mechanic that plays clears its own record whole.
    outcome.link.triggered = outcome.link.full = false;
    outcome.link.rounds.clear();
    outcome.link.total = 0;
    outcome.respin.triggered = false;
    outcome.respin.rounds.clear();
    outcome.respin.total = 0;
    outcome.pots.triggered = false;
    outcome.pots.total = 0;
    Run(SpinPoint::SpinEnd, play);
}

void SlotGame::Spin(SpinRandom& random, const Stake& stake, SpinOutcome& outcome) const {
    BeginSpin(stake, outcome);
    DrawStops(random, base_, DrawTable(random, math_.base), outcome.base);
    outcome.triggered = PayBase(stake, outcome.base, outcome.listsWins);
    FinishSpin(random, stake, outcome);
}

// Plays given stops on table 0. Surplus stops are ignored, and reels past the end of the list keep
// the stops the outcome already holds. `random` still serves the mechanics and the free game.
void SlotGame::SpinAt(SpinRandom& random, const Stake& stake, const std::vector<int32_t>& stops,
                      SpinOutcome& outcome) const {
    BeginSpin(stake, outcome);
    for (size_t reel = 0; reel < stops.size() && reel < outcome.base.stops.size(); ++reel)
        outcome.base.stops[reel] = stops[reel];
    evaluator_.Fill(base_, 0, outcome.base);
    outcome.triggered = PayBase(stake, outcome.base, outcome.listsWins);
    FinishSpin(random, stake, outcome);
}

void SlotGame::PlayFree(SpinRandom& random, const Stake& stake, int32_t choice, FreeGame& game) const {
    // An index out of range, -1 included, throws std::out_of_range.
    const FreeGameChoice& rules = math_.choices.at(static_cast<size_t>(choice));
    game.choice = choice;
    game.ClearRounds();
    // Room for the most rounds once: the records are large, and growing would move them all.
    game.rounds.reserve(static_cast<size_t>(std::max(math_.maxRound, 0)));
    game.links.clear();
    game.totalBet = TotalBet(stake);
    game.total = 0;
    // The rooms start uninitialised: a mechanic has to Start its state before any of its steps
    // reads it with Of.
    States states;
    FreePlay play{*this, math_, random, stake, rules, game};
    play.rounds = std::min(rules.rounds, math_.maxRound);
    Run(FreePoint::Begin, play, states);
    game.startMultiplier = play.multiplier;
    // A free game without stages plays one: its rounds and every retrigger's.
    for (play.stage = 0;; ++play.stage) {
        // Runs once more after the last stage too, when `rounds` is the collected nextRounds, 0 if
        // there were none; a step may still set rounds here and keep the game going.
        Run(FreePoint::Stage, play, states);
        if (play.rounds <= 0) break;
        // The limit is read again before each round, so rounds added by a retrigger play within
        // the same stage.
        for (play.number = 1; play.number <= play.rounds; ++play.number) PlayFreeRound(play, states);
        play.roundsBefore += play.rounds;
        play.rounds = play.nextRounds;
        play.nextRounds = 0;
    }
    // PayMultiplier left the choice's multiplier out of each round, so it is applied once here:
    // wins of 20 and 30 at multiplier 3 total 150. The rounds' own before and after stay
    // unmultiplied.
    if (play.payTotal) game.total *= rules.multiplier;
}

void SlotGame::PlayFreeRound(FreePlay& play, States& states) const {
    FreeGame& game = play.free;
    FreeRound& free = game.AddRound(evaluator_);
    play.round = &free;
    play.table = -1;
    Run(FreePoint::BeforeStops, play, states);
    // A table set by a BeforeStops step comes first, then the choice's own; only without either is
    // one drawn by weight, which uses up a random number.
    if (play.table < 0) play.table = play.rules.table >= 0 ? play.rules.table : DrawTable(play.random, math_.free);
    DrawStops(play.random, free_, play.table, free.round);
    // Copied before AfterStops, whose steps may change the screen that is paid.
    free.shown = free.round.screen;
    Run(FreePoint::AfterStops, play, states);
    free.multiplier = play.multiplier;
    Pay(free_, play.stake, play.PayMultiplier(), free.round, game.listsWins);
    Run(FreePoint::AfterPay, play, states);
    // The round's record gives the total before its own retrigger: the client shows
    // totalRound + addRound after it, and ends on roundNumber == totalRound + addRound.
    const int32_t numberedFrom = play.numberOn ? play.roundsBefore : 0;
    // With numberOn, 8 rounds played before and a stage of 5, the stage's third round is number 11
    // of 13.
    free.roundNumber = numberedFrom + play.number;
    free.totalRound = numberedFrom + play.rounds;
    if (!freeSteps_[static_cast<size_t>(FreePoint::Retrigger)].empty()) {
        Run(FreePoint::Retrigger, play, states);
    } else if (free.round.scatterCount >= math_.RetriggerCount()) {
        // The addition stops at maxRound: with 8 rounds, 5 to add and a maximum of 10, it adds 2
        // and sets maxTrigger. At 10 rounds already it adds 0, so retriggered stays false.
        free.addRound = std::min(play.rules.retriggerRounds, math_.maxRound - play.rounds);
        play.rounds += free.addRound;
        free.maxTrigger = free.addRound < play.rules.retriggerRounds;
        free.retriggered = free.addRound > 0;
        Run(FreePoint::Retriggered, play, states);
    }
    free.before = game.total;
    game.total += free.round.Win();
    Run(FreePoint::RoundEnd, play, states);
    // Read after RoundEnd so that anything its steps add to the total is included.
    free.after = game.total;
}

// The index suits PlayFree, but -1 for an unknown operation must be handled first.
int32_t SlotGame::ChoiceOf(const std::string& operation) const {
    for (size_t i = 0; i < math_.choices.size(); ++i)
        if (math_.choices[i].operation == operation) return static_cast<int32_t>(i);
    return -1;
}

GambleDeal SlotGame::Gamble(SpinRandom& random) {
    // Five distinct cards of one deck: a partial shuffle of its 52.
    std::array<int32_t, 52> deck{};
    for (int32_t i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
    GambleDeal deal;
    for (size_t i = 0; i < deal.cards.size(); ++i) {
        // Picks among the cards not yet dealt, position i included; the swap moves the pick out of
        // later draws, so no card repeats.
        const size_t j = i + random.Below(static_cast<uint32_t>(deck.size() - i));
        std::swap(deck[i], deck[j]);
        deal.cards[i] = deck[i];
    }
    // Only the first two cards decide, the banker's and then the player's; the other three are
    // dealt but not compared.
    const int32_t banker = Rank(deal.cards[0]);
    const int32_t player = Rank(deal.cards[1]);
    deal.outcome = player > banker    ? GambleDeal::Outcome::PlayerWin
                   : player == banker ? GambleDeal::Outcome::Tie
                                      : GambleDeal::Outcome::BankWin;
    return deal;
}

}  // namespace slotmath
