#pragma once

#include "tools/devserver/slotmath/SlotGame.h"

#include <cstdint>
#include <string>

namespace slotmath {

// What a run of spins measured. Returns are per unit of total bet; intervals are 95 % normal
// approximations (1.96 standard errors either side).
struct SimulationReport {
    int64_t spins = 0;
    double totalBet = 0;
    // Every spin's whole win, as a server pays it: the return counts this, the parts below only
    // break it down, so a feature they do not name is still counted.
    double totalWin = 0;
    double baseWin = 0;
    double freeWin = 0;
    double sumReturnSquared = 0;  // of each spin's win over its bet
    int64_t hits = 0;             // spins that won anything
    int64_t baseHits = 0;         // spins whose base round won
    int64_t triggers = 0;         // spins that started the free game
    int64_t freeRounds = 0;
    bool holdAndSpin = false;  // the title has the feature
    double linkWin = 0;
    int64_t linkTriggers = 0;
    int64_t linkRounds = 0;
    int64_t linkFull = 0;     // features that filled the grid
    bool lockRespin = false;  // the title has locked-symbol respins
    double respinWin = 0;     // both count wins
    int64_t respinTriggers = 0;
    int64_t respinRounds = 0;
    bool freeMultiplier = false;    // the free game's multiplier changes between rounds
    int64_t wheelTurns = 0;         // free rounds that turned the multiplier wheel
    int64_t multiplierChanges = 0;  // free rounds paying at another multiplier than the round before
    int32_t highestMultiplier = 0;
    int64_t wheelChanges = 0;  // series whose wheel recoloured the locks
    int64_t fullCounts = 0;    // final screens whose count win takes every cell
    bool potRespin = false;    // the title has pot respins and levels up its free game
    double potWin = 0;
    int64_t potTriggers = 0;
    int64_t levelUps = 0;      // free rounds that levelled up
    bool cascade = false;      // the title's wins clear and refill
    int64_t cascadeSteps = 0;  // clearings, in base and free rounds
    int64_t longestCascade = 0;
    int32_t highestStage = 0;  // with a staged free game, from 0
    bool stages = false;       // the title's free game plays in stages
    int64_t stagesAdded = 0;   // stages free rounds' scatters added
    int64_t lastStages = 0;    // free games that reached the last stage
    bool bonusWheel = false;   // the title's base screens may stop the bonus wheel
    double bonusWin = 0;
    int64_t bonusTriggers = 0;

    double Rtp() const { return spins ? totalWin / totalBet : 0; }
    double RtpHalfWidth() const;
    static double ProportionHalfWidth(int64_t count, int64_t spins);
    std::string Format(const std::string& title) const;
    // Counts one spin played whole, its lucky draw's free game included.
    void Add(const SlotGame& game, const SpinOutcome& outcome);
};

// Plays a title's spins one after another as a player does and measures them. The player answers
// the lucky draws with the choices in turn, each alike, so every draw of a spin comes from the
// game's stream: a server seeded alike deals the same rounds to a player who picks the same.
class Simulator {
public:
    Simulator(const SlotGame& game, SpinRandom& random, const Stake& stake = {});

    // The next spin played whole and counted.
    const SpinOutcome& Spin();
    const SimulationReport& Report() const { return report_; }

private:
    const SlotGame& game_;
    SpinRandom& random_;
    Stake stake_;
    int32_t nextPick_ = 0;  // the choice the next lucky draw is answered with
    SpinOutcome outcome_;
    SimulationReport report_;
};

// Plays `spins` spins at `stake`.
SimulationReport Simulate(const SlotGame& game, int64_t spins, SpinRandom& random, const Stake& stake = {});

}  // namespace slotmath
