#include "tools/devserver/slotmath/sim/Simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace slotmath {

namespace {

constexpr double kZ95 = 1.959963984540054;

}  // namespace

double SimulationReport::RtpHalfWidth() const {
    if (spins < 2) return 0;
    const double n = static_cast<double>(spins);
    const double mean = Rtp();
    const double variance = (sumReturnSquared / n - mean * mean) * n / (n - 1);
    return kZ95 * std::sqrt(variance > 0 ? variance / n : 0);
}

double SimulationReport::ProportionHalfWidth(int64_t count, int64_t spins) {
    if (spins == 0) return 0;
    const double p = static_cast<double>(count) / static_cast<double>(spins);
    return kZ95 * std::sqrt(p * (1 - p) / static_cast<double>(spins));
}

std::string SimulationReport::Format(const std::string& title) const {
    const auto percent = [](double value) { return value * 100; };
    const double n = static_cast<double>(spins);
    char text[1024];
    const double hitRate = static_cast<double>(hits) / n;
    const double baseHitRate = static_cast<double>(baseHits) / n;
    const double triggerRate = static_cast<double>(triggers) / n;
    const double triggerHalf = ProportionHalfWidth(triggers, spins);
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
        std::snprintf(text, sizeof(text), "cascades          %lld clearings, up to %lld in a round; stages up to %d\n",
                      static_cast<long long>(cascadeSteps), static_cast<long long>(longestCascade), highestStage + 1);
        report += text;
    }
    return report;
}

SimulationReport Simulate(const SlotGame& game, int64_t spins, SpinRandom& random, const Stake& stake) {
    SimulationReport report;
    SpinOutcome outcome;
    outcome.base = game.Evaluation().NewRound();
    const int32_t choices = static_cast<int32_t>(game.Math().choices.size());
    for (int64_t i = 0; i < spins; ++i) {
        game.Spin(random, stake, outcome);
        if (outcome.waitingForPick)
            game.PlayFree(random, stake, static_cast<int32_t>(random.Below(static_cast<uint32_t>(choices))),
                          outcome.free);
        const double bet = static_cast<double>(outcome.totalBet);
        const double win = static_cast<double>(outcome.TotalWin());
        report.totalBet += bet;
        report.baseWin += static_cast<double>(outcome.base.Win());
        report.freeWin += static_cast<double>(outcome.free.total);
        report.sumReturnSquared += (win / bet) * (win / bet);
        report.hits += win > 0;
        report.baseHits += outcome.base.Win() > 0;
        report.triggers += outcome.triggered;
        report.freeRounds += static_cast<int64_t>(outcome.free.rounds.size());
        int32_t multiplier = outcome.free.rounds.empty() ? 0 : outcome.free.rounds.front().multiplier;
        for (const FreeRound& round : outcome.free.rounds) {
            report.wheelTurns += round.wheelIndex >= 0;
            report.multiplierChanges += round.multiplier != multiplier;
            report.highestMultiplier = std::max(report.highestMultiplier, round.multiplier);
            multiplier = round.multiplier;
        }
        report.linkWin += static_cast<double>(outcome.link.total);
        report.linkTriggers += outcome.link.triggered;
        report.linkRounds += static_cast<int64_t>(outcome.link.rounds.size());
        report.linkFull += outcome.link.full;
        report.respinWin += static_cast<double>(outcome.respin.total);
        report.respinTriggers += outcome.respin.triggered;
        report.respinRounds += static_cast<int64_t>(outcome.respin.rounds.size());
        report.potWin += static_cast<double>(outcome.pots.total);
        report.potTriggers += outcome.pots.triggered;
        for (const FreeRound& round : outcome.free.rounds) report.levelUps += round.pots.changeSymbol;
        const auto countSteps = [&report](const Round& round) {
            const auto steps = static_cast<int64_t>(round.cascade.size());
            report.cascadeSteps += steps;
            report.longestCascade = std::max(report.longestCascade, steps);
        };
        countSteps(outcome.base);
        for (const FreeRound& round : outcome.free.rounds) {
            countSteps(round.round);
            report.highestStage = std::max(report.highestStage, round.stage);
        }
        if (!outcome.free.rounds.empty()) {
            const FreeRound& last = outcome.free.rounds.back();
            report.stagesAdded += last.stagesAdded;
            report.lastStages += last.stagesPlayed > 0 && last.stagesPlayed == game.Math().reels;
        }
        if (!outcome.respin.rounds.empty()) {
            const RespinRound& last = outcome.respin.rounds.back();
            if (last.wheel >= 0 &&
                game.Math().lockRespin->wheels[static_cast<size_t>(last.wheel)][static_cast<size_t>(last.wheelStop)] !=
                    LockRespin::kWheelNoChange)
                ++report.wheelChanges;
            report.fullCounts += last.count.count == game.Math().Cells();
        }
    }
    report.spins = spins;
    report.holdAndSpin = game.Math().holdAndSpin.has_value();
    report.lockRespin = game.Math().lockRespin.has_value();
    report.freeMultiplier = game.Math().freeMultiplier.has_value();
    report.potRespin = game.Math().potRespin.has_value();
    report.cascade = game.Math().cascade.has_value();
    report.stages = game.Math().stageWild >= 0;
    return report;
}

}  // namespace slotmath
