/*
 * Turns the spin's recognised special hits into wins placed ahead of the wins already parsed.
 * Execute drops results with an unknown hit name, picks the credit by the scene the game came
 * from, fills in the hit cells with the current stage scatter and inserts the win into the shared
 * win data. The scatter comes from the feature model, so the round's record must be set there
 * first for its added stages to count.
 */
#include "slot/games/Brevanor/Brevanor_FreeTriggerWinParser.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/HitPatterns.h"

#include <string>
#include <unordered_set>

namespace Korvane::Slot::Brevanor {

namespace {

// A missing or empty hit name is refused before the lookup, so such a result adds no win.
bool Recognised(const std::optional<std::string>& hit) {
    using Hit = Protocol::SpecialHitInfo;
    static const std::unordered_set<std::string> names{Hit::bonusGame_01, Hit::reSpin_01,       Hit::reSpin_02,
                                                       Hit::reSpin_03,    Hit::freeGame_01,     Hit::freeGame_02,
                                                       Hit::freeGame_03,  Hit::waitingForClient};
    return hit && !hit->empty() && names.contains(*hit);
}

}  // namespace

void Brevanor_WinSpecialParserCmd_Free::Execute(engine::Behaviour*) {
    SetisJobComplete(true);
    for (const Protocol::SpecialFeatureResult& result : spinProxy->specialFeatureResult) {
        if (!Recognised(result.specialHitInfo)) continue;
        WinInfo win;
        if (gameStateProxy->backFromScene() == GameScene::Free) {
            // Back from the free scene the credit is the spin's accumulated one, the same for all
            // results of this loop; zero or less adds no win.
            win.winCredit = spinProxy->afterAccumulateWinWithoutBaseGameWin;
            if (win.winCredit <= 0) continue;
        } else {
            win.winCredit = result.specialScreenWin;
        }
        // FeatureProxy::WinContainsLockWilds skips wins with line index -1, as their cells follow
        // no line.
        win.lineIndex = -1;
        winProxy->haveWin = true;
        // Without a record (no free round read) the cells show the plain scatter.
        const int32_t id = featureProxy->StageScatterID();
        if (result.specialScreenHitData) {
            const auto& reels = *result.specialScreenHitData;
            for (size_t reel = 0; reel < reels.size(); ++reel) {
                // A reel without data is skipped but still counted, so later cells keep their true
                // reel number.
                if (!reels[reel]) continue;
                for (size_t row = 0; row < reels[reel]->size(); ++row)
                    if ((*reels[reel])[row])
                        win.AddCell(id, static_cast<int32_t>(reel), static_cast<int32_t>(row),
                                    win.winSymbolPos.empty());
            }
        }
        win.specialHitInfo = result.specialHitInfo;
        WinParseData& parsed = winProxy->winParseData ? *winProxy->winParseData : winProxy->winParseData.emplace();
        // Inserting at the front reverses the hits among themselves: hits A then B before line win
        // L end as B, A, L.
        parsed.winInfos.insert(parsed.winInfos.begin(), std::move(win));
    }
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::Brevanor_WinSpecialParserCmd_Free,
            "Korvane.Slot.Brevanor.Brevanor_WinSpecialParserCmd_Free") {
    using Korvane::Slot::Brevanor::Brevanor_WinSpecialParserCmd_Free;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &Brevanor_WinSpecialParserCmd_Free::spinProxy, {{"inject"}})
        .Field("winProxy", &Brevanor_WinSpecialParserCmd_Free::winProxy, {{"inject"}})
        .Field("gameStateProxy", &Brevanor_WinSpecialParserCmd_Free::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &Brevanor_WinSpecialParserCmd_Free::featureProxy, {{"inject"}});
}
