/*
 * Prepares the counters of round 2 and then runs the shared free-game Init. The rounds of the
 * reply are split between the two rounds at the last one shown, and the strips are chosen after
 * the shared Init has run.
 */
#include "slot/games/Kestavar/Kestavar_Free2InitFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_Free2InitFlowCmd::Execute(engine::Behaviour* host) {
    // The counter may be absent on entry, and the writes below need one to exist.
    if (!spinProxy->roundInfo) spinProxy->roundInfo.emplace();
    spinProxy->roundInfo->totalRound = 5;
    spinProxy->roundInfo->roundNumber = 0;
    const Protocol::FreeGameResult* free = spinProxy->FreeResult();
    const int32_t total = free ? free->totalRound : 0;
    // Round 2 follows the last round 1 showed; a recovered spin has not shown it, so the reply's
    // round counters say where round 2 begins.
    int32_t shown = spinProxy->freeResultIndex();
    if (recoveryProxy && recoveryProxy->isRecoverySpin) {
        const int32_t first = featureProxy->FirstRoundTwoIndex();
        if (first > 0) shown = first - 1;
    }
    // With 12 rounds in the reply and index 6 shown last, round 2 gets 12 - 6 - 1 = 5 and round 1
    // gets 6. A recovered spin whose first round-two index is 7 also arrives at 6.
    featureProxy->round2TotalRound = total - shown - 1;
    featureProxy->round1TotalRound = shown;
    FreeInitFlowCmd::Execute(host);
    const int32_t rounds =
        free && free->freeGameOneRoundResult ? static_cast<int32_t>(free->freeGameOneRoundResult->size()) : 0;
    // Indexes count from zero, so 12 results give 11; without a result list the argument is -1.
    SetupFreeDefaultStrip(rounds - 1);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_Free2InitFlowCmd, "Korvane.Slot.Kestavar.Kestavar_Free2InitFlowCmd") {
    using Korvane::Slot::Kestavar::Kestavar_Free2InitFlowCmd;
    type.Base<Korvane::Slot::FreeInitFlowCmd>().Field("featureProxy", &Kestavar_Free2InitFlowCmd::featureProxy,
                                                      {{"inject"}});
}
