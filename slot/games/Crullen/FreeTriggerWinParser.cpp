/*
 * Settles the credit of a special win: back from the free game it is the accumulated win times the
 * free game's multiplier, otherwise the result's own special screen win.
 */
#include "slot/games/Crullen/FreeTriggerWinParser.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Crullen {

bool Crullen_FreeWinSpecialParserCmd::CreditOf(const Protocol::SpecialFeatureResult& result, int64_t& credit) const {
    if (gameStateProxy->backFromScene() == GameScene::Free) {
        credit =
            TimesFreeGameOdds(spinProxy->afterAccumulateWinWithoutBaseGameWin, featureProxy->GetFreeGameMultiplier());
        // A zero win counts here, while below only a positive credit does.
        return true;
    }
    credit = result.specialScreenWin;
    return credit > 0;
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::Crullen_FreeWinSpecialParserCmd,
            "Korvane.Slot.Crullen.Crullen_FreeWinSpecialParserCmd") {
    type.Base<Korvane::Slot::Crullen::Crullen_WinSpecialParserCmd>();
}
