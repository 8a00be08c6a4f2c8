/*
 * Stores in the feature model how many stages a free game trigger grants, read from the spin's
 * special hits. FeatureProxy::TotalState falls back on this count until a free round's record is
 * set.
 */
#include "slot/games/Brevanor/Brevanor_StageTriggerWinParser.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/HitPatterns.h"

namespace Korvane::Slot::Brevanor {

// Hit number and stage count run in opposite directions: freeGame_01 gives 3 and freeGame_03 gives
// 1.
std::optional<int32_t> Brevanor_WinSpecialStageParser::StagesOf(const std::string& hit) {
    using Hit = Protocol::SpecialHitInfo;
    if (hit == Hit::freeGame_01) return 3;
    if (hit == Hit::freeGame_02) return 2;
    if (hit == Hit::freeGame_03) return 1;
    return std::nullopt;
}

void Brevanor_WinSpecialStageParser::Execute(engine::Behaviour*) {
    // A max trigger leaves the stored count as it was. Otherwise the last matching hit wins:
    // freeGame_01 followed by freeGame_03 leaves 1.
    if (!spinProxy->isMaxTrigger())
        for (const Protocol::SpecialFeatureResult& result : spinProxy->specialFeatureResult)
            if (result.specialHitInfo)
                if (const std::optional<int32_t> stages = StagesOf(*result.specialHitInfo))
                    featureProxy->enterFreeGameTotalStage = *stages;
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::Brevanor_WinSpecialStageParser,
            "Korvane.Slot.Brevanor.Brevanor_WinSpecialStageParser") {
    using Korvane::Slot::Brevanor::Brevanor_WinSpecialStageParser;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &Brevanor_WinSpecialStageParser::spinProxy, {{"inject"}})
        .Field("featureProxy", &Brevanor_WinSpecialStageParser::featureProxy, {{"inject"}});
}
