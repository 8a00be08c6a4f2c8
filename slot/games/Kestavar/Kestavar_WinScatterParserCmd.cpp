/*
 * Searches the spin's special feature results for one of three free game hits and raises the
 * scatter trigger for the first match. If none matches, the job completes at once.
 */
#include "slot/games/Kestavar/Kestavar_WinScatterParserCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/win/ScatterTrigger.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_WinScatterParserCmd::Execute(engine::Behaviour*) {
    using Hit = Protocol::SpecialHitInfo;
    for (const Protocol::SpecialFeatureResult& result : spinProxy->specialFeatureResult) {
        // The reference keeps the resulting string alive for the whole pass, also when
        // specialHitInfo is absent.
        const std::string& hit = result.specialHitInfo ? *result.specialHitInfo : std::string();
        if (hit != Hit::freeGame_01 && hit != Hit::freeGame_02 && hit != Hit::freeGame_03) continue;
        // Starts as the full number of rounds; Kestavar_SpinShootCmd lowers it to the round
        // reached if the darts end round 1 early.
        featureProxy->freeGameRoundOneCount = spinProxy->roundInfo ? spinProxy->roundInfo->totalRound : 0;
        const WinInfo win = ParseScatterWinInfo(result);
        featureProxy->freeGameType = 1;
        RaiseScatterTrigger(*winProxy, listener.get(), win, GameScene::Free);
        // Later matches are ignored, and the job is not completed here.
        return;
    }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_WinScatterParserCmd,
            "Korvane.Slot.Kestavar.Kestavar_WinScatterParserCmd") {
    using Korvane::Slot::Kestavar::Kestavar_WinScatterParserCmd;
    type.Base<Korvane::Slot::WinScatterParserCmd>().Field("featureProxy", &Kestavar_WinScatterParserCmd::featureProxy,
                                                          {{"inject"}});
}
