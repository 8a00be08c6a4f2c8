#include "slot/framework/ui/ConsoleWinRows.h"

#include "engine/runtime/NetFormat.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinCells.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <map>

namespace Korvane::Slot {

namespace {

std::string Amount(int64_t value) { return engine::NetFormat::ToString(value, "N0"); }

std::string Cells(const WinInfo& win, const std::function<std::string(int32_t)>& symbolName) {
    return std::to_string(win.winSymbolPos.size()) + " x " + symbolName(MostShownSymbol(win));
}

// A scatter pay is already listed when a win of the same hit carries the same amount.
bool Listed(const std::vector<WinInfo>& wins, const Protocol::SpecialFeatureResult& result) {
    for (const WinInfo& win : wins)
        if (win.specialHitInfo && win.specialHitInfo == result.specialHitInfo &&
            win.winCredit == result.specialScreenWin)
            return true;
    return false;
}

// What the reply pays for the round in view: the whole spin in the base scene, the free round's
// own win in the free scene.
int64_t RoundWin(const SpinProxy& spin, GameScene scene) {
    if (scene == GameScene::Free) {
        const Protocol::FreeGameResult* free = spin.FreeResult();
        const int32_t round = spin.freeResultIndex();
        if (!free || !free->freeGameOneRoundResult || round < 0 ||
            static_cast<size_t>(round) >= free->freeGameOneRoundResult->size())
            return 0;
        return (*free->freeGameOneRoundResult)[static_cast<size_t>(round)].playerWin;
    }
    return spin.entity && spin.entity->spinResult ? spin.entity->spinResult->playerTotalWin : 0;
}

}  // namespace

int32_t MostShownSymbol(const WinInfo& win) {
    std::map<int32_t, size_t> counts;
    int32_t best = win.winSymbol;
    size_t bestCount = 0;
    for (const WinSymbolInfo& cell : win.winSymbolPos)
        if (const size_t count = ++counts[cell.id]; count > bestCount) {
            best = cell.id;
            bestCount = count;
        }
    return best;
}

std::vector<std::string> ConsoleWinRows(const WinProxy& win, const SpinProxy& spin, GameScene scene, GameScene backFrom,
                                        const std::function<std::string(int32_t)>& symbolName,
                                        const FeatureWinWords& featureWords) {
    std::vector<std::string> rows;
    // Until its first round plays, the Free scene holds the base round's results, which its bar no
    // longer counts.
    if (scene == GameScene::Free && spin.freeResultIndex() < 0) return rows;
    static const std::vector<WinInfo> none;
    const std::vector<WinInfo>& wins = win.winParseData ? win.winParseData->winInfos : none;
    int64_t listed = 0;
    int64_t shownOnReels = 0;
    bool featureShown = false;
    const Protocol::FreeGameResult* free = spin.FreeResult();
    const int64_t freeWin = free ? free->freeGameTotalWin : 0;
    for (const WinInfo& info : wins) {
        std::string row = "win: ";
        const std::optional<std::string> words =
            !info.winLine && info.lineIndex == -1 && featureWords ? featureWords(info) : std::nullopt;
        // A feature hit's win carries its cells but no count: it reads as the scatter pay it is.
        const bool featureCells =
            !words && info.lineIndex == -1 && info.specialHitInfo && info.winCombo == 0 && !info.winSymbolPos.empty();
        if (words)
            row += *words;
        else if (featureCells)
            row += "scatter " + std::to_string(info.winSymbolPos.size()) + " x " + symbolName(info.winSymbol);
        else if (info.winLine)
            row += "line " + std::to_string(info.lineIndex + 1) + ", ";
        else if (info.lineIndex == 0)
            row += "ways, ";
        else if (info.lineIndex == -1)
            row += "count ";
        if (!words && !featureCells) row += std::to_string(info.winCombo) + " x " + symbolName(info.winSymbol);
        rows.push_back(row + ", " + Amount(info.winCredit));
        listed += info.winCredit;
        if (info.specialHitInfo)
            featureShown = featureShown || (freeWin > 0 && info.winCredit == freeWin);
        else
            shownOnReels += info.winCredit;
    }
    for (const Protocol::SpecialFeatureResult& result : spin.specialFeatureResult) {
        if (result.specialScreenWin <= 0 || Listed(wins, result)) continue;
        WinInfo cells;
        AddMarkedCells(cells, result.specialScreenHitData, spin.screenSymbol, false);
        rows.push_back("win: scatter " + Cells(cells, symbolName) + ", " + Amount(result.specialScreenWin));
        listed += result.specialScreenWin;
    }
    // Back from a free game the bar pays the whole spin: the part no row shows came from the free
    // game, unless the reels show the feature's own screen (a respin), when it is the base round's.
    if (scene == GameScene::Base && backFrom == GameScene::Free && spin.entity && spin.entity->spinResult) {
        const int64_t rest = spin.entity->spinResult->playerTotalWin - listed;
        featureShown = featureShown || (freeWin > 0 && shownOnReels == freeWin);
        if (rest > 0)
            rows.push_back(std::string(featureShown ? "win: base game, " : "win: free game, ") + Amount(rest));
    }
    // Back from the hold-and-spin feature the bar pays it with the round that started it: the part
    // of the round's win no row shows is what the feature collected.
    if (backFrom == GameScene::Link && (scene == GameScene::Base || scene == GameScene::Free)) {
        const int64_t rest = RoundWin(spin, scene) - listed;
        if (rest > 0) rows.push_back("win: hold and spin, " + Amount(rest));
    }
    // A scene's own round marker (a respin round keeps the Free scene's counter going) has no cells.
    // A trigger that changes no scene (a bonus played in the base scene) names none.
    if (win.scatterInfo && !win.scatterInfo->winInfo.winSymbolPos.empty())
        rows.push_back("trigger: " + Cells(win.scatterInfo->winInfo, symbolName) +
                       (win.scatterInfo->nextScene == GameScene::Init
                            ? std::string(", a bonus in this scene")
                            : ", to the " + GameSceneName(win.scatterInfo->nextScene) + " scene"));
    return rows;
}

}  // namespace Korvane::Slot
