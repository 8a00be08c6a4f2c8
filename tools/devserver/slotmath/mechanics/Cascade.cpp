// "cascade" and "freeGame.stages": winning cells that clear and refill until a screen pays
// nothing, and a free game whose scatters collect the rounds of a next stage at higher odds.
#include "tools/devserver/slotmath/Mechanic.h"

namespace slotmath::mechanics::cascade {

using namespace reader;

void ParseCascade(const MechanicInput& input, SlotMath& math) {
    // A line win's cells are not kept, so only a ways game knows which cells clear.
    if (math.hitPattern != SlotMath::HitPattern::WaysGame) throw MathError(input.where + ": cascades a ways game");
    Cascade& cascade = math.cascade.emplace();
    cascade.maxSteps = Int(input.value, "maxSteps", input.where, 1, 1000);
}

void ParseStages(const MechanicInput& input, SlotMath& math) {
    StagedFreeGame& stages = math.stagedFree.emplace();
    const std::string oddsWhere = input.where + ".odds";
    for (const Json& value : Array(Member(input.value, "odds", input.where), oddsWhere))
        stages.odds.push_back(static_cast<int32_t>(Integer(value, oddsWhere, 1, 1024)));
    const std::string roundsWhere = input.where + ".scatterRounds";
    for (const Json& value : Array(Member(input.value, "scatterRounds", input.where), roundsWhere))
        stages.scatterRounds.push_back(static_cast<int32_t>(Integer(value, roundsWhere, 0, 100)));
    if (stages.scatterRounds.front() != 0) throw MathError(roundsWhere + ": a round without scatters collects none");
    // Every round of every stage is one record; the free game keeps room for them all.
    stages.maxStageRounds =
        Int(input.value, "maxStageRounds", input.where, 1, math.maxRound / static_cast<int64_t>(stages.odds.size()));
}

const MechanicRegistration cascadeRegistration({"cascade", MechanicStage::BeforeFreeGame, 40, &ParseCascade});
const MechanicRegistration stagesRegistration({"stages", MechanicStage::FreeGame, 30, &ParseStages});

}  // namespace slotmath::mechanics::cascade
