/*
 * Turns the outcomes of played spins into running sums, and the sums into a text report with 95 %
 * intervals. The simulator keeps one outcome and one report: each spin is played into the outcome,
 * a pending lucky draw is answered, and only then is the outcome added to the report. Which
 * features are counted and printed depends on flags set from the title's math when the simulator
 * is built, so they have to be in place before the first spin is added. Formatting only reads the
 * sums and can be done at any point once a spin has been counted.
 */
#include "tools/devserver/slotmath/sim/Simulation.h"

#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/mechanics/LockRespin.h"
#include "tools/devserver/slotmath/mechanics/PotRespin.h"
#include "tools/devserver/slotmath/mechanics/StagedRound.h"
#include "tools/devserver/slotmath/mechanics/WheelTurn.h"
#include "tools/devserver/slotmath/mechanics/WildStagesRound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace slotmath {

namespace {

constexpr double kZ95 = 1.959963984540054;

}  // namespace

// Works from the running sums alone, so no spin has to be kept. The mean of squares less the
// square of the mean gives the variance, and n / (n - 1) corrects it for a sample. Two spins
// returning 0 and 2 give (4 / 2 - 1) * 2 / 1 = 2, a half width of 1.96 * sqrt(2 / 2) = 1.96. Rtp()
// equals the mean of the single returns when every spin bets the same, as under a simulator's one
// stake. Below two spins the divisor n - 1 would not be positive, so the result is 0.
double SimulationReport::RtpHalfWidth() const {
    if (spins < 2) return 0;
    const double n = static_cast<double>(spins);
    const double mean = Rtp();
    const double variance = (sumReturnSquared / n - mean * mean) * n / (n - 1);
    // Rounding can leave a tiny negative variance when all returns are nearly equal; without the
    // clamp sqrt would yield NaN.
    return kZ95 * std::sqrt(variance > 0 ? variance / n : 0);
}

// The standard error of a yes-or-no measure: 10 hits in 100 spins give p = 0.1 and 1.96 *
// sqrt(0.09 / 100), about 0.059. A count of zero or of every spin gives a width of 0, since p * (1
// - p) vanishes.
double SimulationReport::ProportionHalfWidth(int64_t count, int64_t spins) {
    if (spins == 0) return 0;
    const double p = static_cast<double>(count) / static_cast<double>(spins);
    return kZ95 * std::sqrt(p * (1 - p) / static_cast<double>(spins));
}

// Expects at least one counted spin, because the rates divide by the spins and by the total bet.
// Averages per feature are guarded one by one, as a run may well never trigger a feature.
std::string SimulationReport::Format(const std::string& title) const {
    const auto percent = [](double value) { return value * 100; };
    const double n = static_cast<double>(spins);
    // One buffer serves every section in turn, so each section must be appended to the report
    // before the next overwrites it. snprintf cuts off what does not fit.
    char text[1024];
    const double hitRate = static_cast<double>(hits) / n;
    const double baseHitRate = static_cast<double>(baseHits) / n;
    const double triggerRate = static_cast<double>(triggers) / n;
    const double triggerHalf = ProportionHalfWidth(triggers, spins);
    // The bounds of "1 in" swap ends, since a higher rate means fewer spins between triggers. With
    // 100 triggers in 10,000 spins the rate is 1 % +- 0.195 %, printed as 1 in 100.0, from 1 in
    // 83.7 to 1 in 124.2. A lower bound at or below zero has no finite counterpart and prints as
    // 0.0.
    std::snprintf(text, sizeof(text),
                  "%s: %lld spins\n"
                  "return to player  %.3f %% +- %.3f %% (95 %%: %.3f %% to %.3f %%)\n"
                  "  base game       %.3f %%\n"
                  "  free game       %.3f %%\n"
                  "hit frequency     %.3f %% +- %.3f %% (base round %.3f %% +- %.3f %%)\n"
                  "free-game trigger %.4f %% +- %.4f %% (1 in %.1f, 95 %%: 1 in %.1f to 1 in %.1f), %.2f rounds each\n",
                  title.c_str(), static_cast<long long>(spins), percent(Rtp()), percent(RtpHalfWidth()),
                  percent(Rtp() - RtpHalfWidth()), percent(Rtp() + RtpHalfWidth()), percent(baseWin / totalBet),
                  percent(freeWin / totalBet), percent(hitRate), percent(ProportionHalfWidth(hits, spins)),
                  percent(baseHitRate), percent(ProportionHalfWidth(baseHits, spins)), percent(triggerRate),
                  percent(triggerHalf), triggerRate > 0 ? 1 / triggerRate : 0.0,
                  triggerRate + triggerHalf > 0 ? 1 / (triggerRate + triggerHalf) : 0.0,
                  triggerRate - triggerHalf > 0 ? 1 / (triggerRate - triggerHalf) : 0.0,
                  triggers ? static_cast<double>(freeRounds) / static_cast<double>(triggers) : 0.0);
    std::string report = text;
    if (holdAndSpin) {
        const double linkRate = static_cast<double>(linkTriggers) / n;
        std::snprintf(text, sizeof(text),
                      "  hold and spin   %.3f %%\n"
                      "hold-and-spin     %.4f %% +- %.4f %% (1 in %.1f), %.2f respins each, %lld full grids\n",
                      percent(linkWin / totalBet), percent(linkRate), percent(ProportionHalfWidth(linkTriggers, spins)),
                      linkRate > 0 ? 1 / linkRate : 0.0,
                      linkTriggers ? static_cast<double>(linkRounds) / static_cast<double>(linkTriggers) : 0.0,
                      static_cast<long long>(linkFull));
        report += text;
    }
    if (bonusWheel) {
        const double rate = static_cast<double>(bonusTriggers) / n;
        // The last figure divides the mean bonus win by the mean bet of a spin: 3 bonuses winning
        // 600 together at 20 a spin are 200 / 20 = 10 times the bet.
        std::snprintf(text, sizeof(text),
                      "  bonus wheel     %.3f %%\n"
                      "bonus wheel       %.4f %% +- %.4f %% (1 in %.1f), %.2f times the total bet each\n",
                      percent(bonusWin / totalBet), percent(rate), percent(ProportionHalfWidth(bonusTriggers, spins)),
                      rate > 0 ? 1 / rate : 0.0,
                      bonusTriggers ? bonusWin / static_cast<double>(bonusTriggers) / (totalBet / n) : 0.0);
        report += text;
    }
    if (stages) {
        std::snprintf(text, sizeof(text),
                      "free-game stages  %.2f added a free game, %lld free games reached the last\n",
                      triggers ? static_cast<double>(stagesAdded) / static_cast<double>(triggers) : 0.0,
                      static_cast<long long>(lastStages));
        report += text;
    }
    if (lockRespin) {
        const double rate = static_cast<double>(respinTriggers) / n;
        std::snprintf(text, sizeof(text),
                      "  count wins      %.3f %%\n"
                      "locked respins    %.4f %% +- %.4f %% (1 in %.1f), %.2f respins each, %lld wheel recolourings, "
                      "%lld full screens\n",
                      percent(respinWin / totalBet), percent(rate), percent(ProportionHalfWidth(respinTriggers, spins)),
                      rate > 0 ? 1 / rate : 0.0,
                      respinTriggers ? static_cast<double>(respinRounds) / static_cast<double>(respinTriggers) : 0.0,
                      static_cast<long long>(wheelChanges), static_cast<long long>(fullCounts));
        report += text;
    }
    if (freeMultiplier) {
        std::snprintf(
            text, sizeof(text), "free multiplier   %lld wheel turns, %lld changes (%.2f a free game), up to %d\n",
            static_cast<long long>(wheelTurns), static_cast<long long>(multiplierChanges),
            triggers ? static_cast<double>(multiplierChanges) / static_cast<double>(triggers) : 0.0, highestMultiplier);
        report += text;
    }
    if (potRespin) {
        const double rate = static_cast<double>(potTriggers) / n;
        std::snprintf(text, sizeof(text),
                      "  pot respins     %.3f %%\n"
                      "pot respin        %.4f %% +- %.4f %% (1 in %.1f), %lld free-game level-ups\n",
                      percent(potWin / totalBet), percent(rate), percent(ProportionHalfWidth(potTriggers, spins)),
                      rate > 0 ? 1 / rate : 0.0, static_cast<long long>(levelUps));
        report += text;
    }
    if (cascade) {
        // Stages are counted from 0 in the records and from 1 in the text, hence the + 1.
        std::snprintf(text, sizeof(text), "cascades          %lld clearings, up to %lld in a round; stages up to %d\n",
                      static_cast<long long>(cascadeSteps), static_cast<long long>(longestCascade), highestStage + 1);
        report += text;
    }
    return report;
}

// Expects an outcome with a bet above zero, because the return of the spin is divided by it. The
// feature flags must not change between calls, or the sums would cover different numbers of spins.
void SimulationReport::Add(const SlotGame& game, const SpinOutcome& outcome) {
    ++spins;
    const double bet = static_cast<double>(outcome.totalBet);
    const int64_t baseTotal = outcome.base.Win();
    const int64_t whole = outcome.TotalWin();
    const double win = static_cast<double>(whole);
    totalBet += bet;
    totalWin += win;
    baseWin += static_cast<double>(baseTotal);
    freeWin += static_cast<double>(outcome.free.total);
    // The square is taken per spin, before summing; the spread cannot be recovered from the totals
    // afterwards.
    sumReturnSquared += (win / bet) * (win / bet);
    hits += whole > 0;
    baseHits += baseTotal > 0;
    triggers += outcome.triggered;
    // A title's own features only: the others' records stay empty.
    if (holdAndSpin) {
        linkWin += static_cast<double>(outcome.link.total);
        linkTriggers += outcome.link.triggered;
        linkRounds += static_cast<int64_t>(outcome.link.rounds.size());
        linkFull += outcome.link.full;
    }
    if (lockRespin) {
        respinWin += static_cast<double>(outcome.respin.total);
        respinTriggers += outcome.respin.triggered;
        respinRounds += static_cast<int64_t>(outcome.respin.rounds.size());
        // A spin without respins has no last round, and back() on an empty vector is undefined.
        if (!outcome.respin.rounds.empty()) {
            // Only the final round of a series is examined, so a series adds at most one
            // recolouring and one full screen. A negative wheel index is passed over before it can
            // be used as a subscript, and a stop on kWheelNoChange does not count.
            const RespinRound& last = outcome.respin.rounds.back();
            if (last.wheel >= 0 && game.Math().parameters.Find<LockRespin>()->wheels[static_cast<size_t>(
                                       last.wheel)][static_cast<size_t>(last.wheelStop)] != LockRespin::kWheelNoChange)
                ++wheelChanges;
            fullCounts += last.count.count == game.Math().Cells();
        }
    }
    if (potRespin) {
        potWin += static_cast<double>(outcome.pots.total);
        potTriggers += outcome.pots.triggered;
    }
    if (bonusWheel) {
        bonusWin += static_cast<double>(outcome.bonus.total);
        bonusTriggers += outcome.bonus.triggered;
    }
    const auto countSteps = [this](const Round& round) {
        const auto steps = static_cast<int64_t>(round.cascade.size());
        cascadeSteps += steps;
        longestCascade = std::max(longestCascade, steps);
    };
    if (cascade) countSteps(outcome.base);
    const std::vector<FreeRound>& rounds = outcome.free.rounds;
    // Whatever is measured on every spin has to stand above this return; below it, front() and
    // back() rely on there being a free round.
    if (rounds.empty()) return;
    freeRounds += static_cast<int64_t>(rounds.size());
    // Starting from the first round's own multiplier keeps that round from counting as a change.
    // Rounds at 1, 1, 2, 2, 3 make two changes and a highest multiplier of 3.
    int32_t multiplier = rounds.front().multiplier;
    for (const FreeRound& round : rounds) {
        const mechanics::WheelTurn* turn = round.records.Find<mechanics::WheelTurn>();
        wheelTurns += turn && turn->index >= 0;
        multiplierChanges += round.multiplier != multiplier;
        highestMultiplier = std::max(highestMultiplier, round.multiplier);
        multiplier = round.multiplier;
        if (const auto* pots = round.records.Find<PotRound>()) levelUps += pots->changeSymbol;
        if (cascade) countSteps(round.round);
        if (const auto* stage = round.records.Find<mechanics::StageRound>())
            highestStage = std::max(highestStage, stage->stage);
    }
    // Taken from the last round's record alone, so nothing is added up across the rounds of one
    // free game. The last stage counts as reached when the stages played equal the number of
    // reels, and zero stages never do.
    if (const auto* last = rounds.back().records.Find<mechanics::StagesRound>()) {
        stagesAdded += last->stagesAdded;
        lastStages += last->stagesPlayed > 0 && last->stagesPlayed == game.Math().reels;
    }
}

// Keeps references to the game and the random source, so both must outlive the simulator; the
// stake is its own copy.
Simulator::Simulator(const SlotGame& game, SpinRandom& random, const Stake& stake)
    : game_(game), random_(random), stake_(stake) {
    outcome_.base = game.Evaluation().NewRound();
    // The report counts wins, never lists them.
    outcome_.listsWins = outcome_.free.listsWins = false;
    const SlotMath& math = game.Math();
    // Add() skips the records of features whose flag is off, so the flags are settled here once.
    report_.holdAndSpin = Holds(math, "holdAndSpin");
    report_.lockRespin = Holds(math, "lockRespin");
    report_.freeMultiplier = Holds(math, "freeMultiplier");
    report_.potRespin = Holds(math, "potRespin");
    report_.cascade = Holds(math, "cascade");
    report_.stages = Holds(math, "stageWild");
    report_.bonusWheel = std::any_of(game.Plays().begin(), game.Plays().end(), [](const MechanicPlay* play) {
        // Names are C strings, so strcmp compares their characters where == would compare
        // addresses.
        return std::strcmp(play->name, "bonusWheel") == 0;
    });
}

// The returned reference is to the one outcome that the next call plays into again; copy whatever
// must survive it.
const SpinOutcome& Simulator::Spin() {
    game_.Spin(random_, stake_, outcome_);
    if (outcome_.waitingForPick) {
        // The free game is played into the same outcome before Add() sees it, so its win belongs
        // to the spin that drew it.
        game_.PlayFree(random_, stake_, nextPick_, outcome_.free);
        // Moves on only when a draw was answered, and wraps: three choices are picked 0, 1, 2, 0.
        // The modulo needs at least one choice.
        nextPick_ = (nextPick_ + 1) % static_cast<int32_t>(game_.Math().choices.size());
    }
    report_.Add(game_, outcome_);
    return outcome_;
}

// Report() refers into the local simulator, so the result is returned by value. Zero spins give a
// report whose sums are all 0.
SimulationReport Simulate(const SlotGame& game, int64_t spins, SpinRandom& random, const Stake& stake) {
    Simulator simulator(game, random, stake);
    for (int64_t i = 0; i < spins; ++i) simulator.Spin();
    return simulator.Report();
}

}  // namespace slotmath
