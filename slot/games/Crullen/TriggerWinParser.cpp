/*
 * Adds the round's recognised special hits to the front of the win list, as copies of the stored
 * scatter lines or, where none are stored, as one plain win. CreditOf decides first whether a hit
 * counts and what it shows; Lines supplies the list. The lines must have been stored in the
 * feature proxy before Execute runs.
 */
#include "slot/games/Crullen/TriggerWinParser.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/win/ScatterTrigger.h"

#include <optional>
#include <string>
#include <unordered_set>

namespace Korvane::Slot::Crullen {

namespace {

// The hit names that pay as a special win.
bool Recognised(const std::optional<std::string>& hit) {
    using Hit = Protocol::SpecialHitInfo;
    static const std::unordered_set<std::string> names{Hit::bonusGame_01, Hit::reSpin_01,   Hit::freeGame_01,
                                                       Hit::freeGame_02,  Hit::freeGame_03, Hit::waitingForClient};
    return hit && names.contains(*hit);
}

}  // namespace

bool Crullen_WinSpecialParserCmd::CreditOf(const Protocol::SpecialFeatureResult& result, int64_t& credit) const {
    // Back from the free game, the credit is what that game won, and a win of 0 adds nothing.
    // Otherwise the hit's own credit stands, even at 0.
    if (gameStateProxy->backFromScene() == GameScene::Free) {
        credit = spinProxy->afterAccumulateWinWithoutBaseGameWin;
        return credit > 0;
    }
    credit = result.specialScreenWin;
    return true;
}

void Crullen_WinSpecialParserCmd::Execute(engine::Behaviour*) {
    // Set before the work, so the early return below also leaves the job complete.
    SetisJobComplete(true);
    for (const Protocol::SpecialFeatureResult& result : spinProxy->specialFeatureResult) {
        if (!Recognised(result.specialHitInfo)) continue;
        int64_t credit = 0;
        if (!CreditOf(result, credit)) continue;
        if (!winProxy->winParseData) {
            if (logger) logger->LogError("No win list to put the special win of " + *result.specialHitInfo + " in");
            return;
        }
        winProxy->haveWin = true;
        auto& wins = winProxy->winParseData->winInfos;
        const std::vector<WinInfo>& lines = Lines();
        for (WinInfo line : lines) {
            line.specialHitInfo = result.specialHitInfo;
            line.winCredit = credit;
            line.winSymbol = 1;
            wins.insert(wins.begin(), std::move(line));
        }
        if (!lines.empty()) continue;
        // No payline passes through the hit: its plain win stands for it.
        WinInfo plain = ScatterWinInfo(result, spinProxy->screenSymbol);
        // No payline has index -1, so this win can be told from a line's.
        plain.lineIndex = -1;
        plain.winCredit = credit;
        plain.specialHitInfo = result.specialHitInfo;
        wins.insert(wins.begin(), std::move(plain));
    }
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::Crullen_WinSpecialParserCmd, "Korvane.Slot.Crullen.Crullen_WinSpecialParserCmd") {
    using Korvane::Slot::Crullen::Crullen_WinSpecialParserCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &Crullen_WinSpecialParserCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &Crullen_WinSpecialParserCmd::winProxy, {{"inject"}})
        .Field("gameStateProxy", &Crullen_WinSpecialParserCmd::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &Crullen_WinSpecialParserCmd::featureProxy, {{"inject"}});
}
