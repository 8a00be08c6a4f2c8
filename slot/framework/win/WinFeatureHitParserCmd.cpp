#include "slot/framework/win/WinFeatureHitParserCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/winmodel/WinCells.h"

#include <string>
#include <unordered_set>

namespace Korvane::Slot {

namespace {

// Feature hits that pay as a scatter: the first bonus game, any numbered respin or free game, a pick.
const std::unordered_set<std::string>& PayingHits() {
    static const std::unordered_set<std::string> hits = [] {
        std::unordered_set<std::string> names{Protocol::SpecialHitInfo::bonusGame_01,
                                              Protocol::SpecialHitInfo::waitingForClient};
        for (int i = 1; i <= 10; ++i) {
            const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
            names.insert("reSpin_" + number);
            names.insert("freeGame_" + number);
        }
        return names;
    }();
    return hits;
}

}  // namespace

// Each win goes to the front, so of several feature wins the one listed last is shown first.
void WinSpecialParserCmd::Execute(engine::Behaviour*) {
    SetisJobComplete(true);
    for (const Protocol::SpecialFeatureResult& result : spinProxy->specialFeatureResult) {
        if (!result.specialHitInfo || !PayingHits().contains(*result.specialHitInfo)) continue;
        WinInfo info;
        if (gameStateProxy->backFromScene() == GameScene::Free) {
            // The base scene shows its result again after the free game: the free game's win.
            info.winCredit = CreditAfterFreeGame();
            if (info.winCredit <= 0) continue;
        } else {
            info.winCredit = result.specialScreenWin;
        }
        if (!winProxy->winParseData) {
            if (logger) logger->LogError("No win list to put the special win of " + *result.specialHitInfo + " in");
            return;
        }
        info.lineIndex = -1;
        info.winSymbol = scatterID;
        winProxy->haveWin = true;
        AddHitCells(info, result);
        info.specialHitInfo = result.specialHitInfo;
        auto& wins = winProxy->winParseData->winInfos;
        wins.insert(wins.begin(), std::move(info));
    }
}

void WinSpecialParserCmd::AddHitCells(WinInfo& info, const Protocol::SpecialFeatureResult& result) const {
    AddMarkedCells(info, result.specialScreenHitData, spinProxy->screenSymbol, true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinSpecialParserCmd, "Korvane.Slot.WinSpecialParserCmd") {
    using Korvane::Slot::WinSpecialParserCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinSpecialParserCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &WinSpecialParserCmd::winProxy, {{"inject"}})
        .Field("gameStateProxy", &WinSpecialParserCmd::gameStateProxy, {{"inject"}})
        .Field("scatterID", &WinSpecialParserCmd::scatterID);
}
