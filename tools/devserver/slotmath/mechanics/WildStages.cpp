// "freeGame.stageWild": a free game of stages, a block of stacked wilds one reel wider each stage
// crossing the screen once per stage; scatters in a free round add a stage.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/SlotGame.h"

#include <algorithm>

namespace slotmath {

namespace mechanics::wildstages {

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    math.stageWild = input.names.Id(input.value, where);
    if (!math.wild[static_cast<size_t>(math.stageWild)]) throw MathError(where + ": not one of the wilds");
    if (math.lockingWild >= 0 || math.shiftingWild >= 0)
        throw MathError(where + ": other wilds already lock in the free game");
    // Every stage played: reels + (reels - 1) + ... + 1 rounds.
    const int32_t rounds = math.reels * (math.reels + 1) / 2;
    if (math.maxRound < rounds)
        throw MathError(where + ": maxRound below the " + std::to_string(rounds) + " rounds of every stage");
}

const MechanicRegistration registration({"stageWild", MechanicStage::FreeGame, 40, &Parse});

}  // namespace mechanics::wildstages

void SlotGame::PlayStages(SpinRandom& random, const Stake& stake, FreeGame& game) const {
    const FreeGameChoice& rules = math_.choices.at(static_cast<size_t>(game.choice));
    const auto wild = static_cast<uint8_t>(math_.stageWild);
    const int32_t granted = std::min(rules.stages, math_.reels);
    int32_t added = 0;
    for (int32_t stage = 1; stage <= granted + added; ++stage) {
        const int32_t rounds = math_.reels + 1 - stage;
        for (int32_t number = 1; number <= rounds; ++number) {
            FreeRound& free = game.AddRound(evaluator_);
            DrawStops(random, free_, rules.table >= 0 ? rules.table : DrawTable(random, math_.free), free.round);
            free.shown = free.round.screen;
            const uint32_t block = ((uint32_t{1} << stage) - 1) << (number - 1);
            free.lockedBefore = number == 1 ? 0 : block >> 1;
            free.lockedNow = block;
            for (int32_t reel = 0; reel < math_.reels; ++reel)
                if ((block >> reel) & 1u) {
                    uint8_t* cells = &free.round.screen[static_cast<size_t>(reel * math_.rows)];
                    std::fill(cells, cells + math_.rows, wild);
                }
            evaluator_.Evaluate(free.round, stake.Unit(), TotalBet(stake), rules.multiplier);
            // The rounds count within the stage: the client ends a stage on its last number.
            free.roundNumber = number;
            free.totalRound = rounds;
            free.addRound = 0;
            // Scatters still show their win once every stage is granted; they add no stage then.
            free.maxTrigger = granted + added >= math_.reels;
            free.stageScatters = free.round.scatterCount >= math_.triggerCount;
            if (free.stageScatters && !free.maxTrigger) ++added;
            free.stagesGranted = granted;
            free.stagesAdded = added;
            free.stagesPlayed = number == rounds ? stage : stage - 1;
            free.multiplier = rules.multiplier;
            free.before = game.total;
            game.total += free.round.Win();
            free.after = game.total;
        }
    }
}

}  // namespace slotmath
