#include "slot/framework/ui/ConsoleWinRows.h"

#include "engine/runtime/NetFormat.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinCells.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <map>

namespace Korvane::Slot {

namespace {

std::string Amount(int64_t value) { return engine::NetFormat::ToString(value, "N0"); }

// The cells by the symbol the screen shows most of them: a title may mark its cells with a picture
// of its own (a stage's scatter) for the animation it plays there.
std::string Cells(const WinInfo& win, const SpinProxy& spin, const std::function<std::string(int32_t)>& symbolName) {
    WinInfo shown = win;
    for (WinSymbolInfo& cell : shown.winSymbolPos) {
        const auto reel = static_cast<size_t>(cell.positions.x);
        const auto row = static_cast<size_t>(cell.positions.y);
        if (cell.positions.x >= 0 && cell.positions.y >= 0 && reel < spin.screenSymbol.size() &&
            row < spin.screenSymbol[reel].size())
            cell.id = spin.screenSymbol[reel][row];
    }
    return std::to_string(shown.winSymbolPos.size()) + " x " + symbolName(MostShownSymbol(shown));
}

const Protocol::SpecialFeatureResult* HitOf(const SpinProxy& spin, const std::optional<std::string>& hit) {
    for (const Protocol::SpecialFeatureResult& result : spin.specialFeatureResult)
        if (hit && result.specialHitInfo == hit) return &result;
    return nullptr;
}

// What a feature hit pays for: a bonus game, or the scatters that hit it (its cells, else the ones
// the hit marks on the screen).
std::string HitWords(const WinInfo& win, const SpinProxy& spin, const std::function<std::string(int32_t)>& symbolName) {
    if (win.specialHitInfo && win.specialHitInfo->starts_with("bonusGame_")) return "bonus game";
    WinInfo cells = win;
    if (cells.winSymbolPos.empty())
        if (const Protocol::SpecialFeatureResult* hit = HitOf(spin, win.specialHitInfo))
            AddMarkedCells(cells, hit->specialScreenHitData, spin.screenSymbol, false);
    return cells.winSymbolPos.empty() ? "scatter" : "scatter " + Cells(cells, spin, symbolName);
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
                                        const FeatureWinWords& featureWords, const std::vector<WinInfo>& earlierWins) {
    std::vector<std::string> rows;
    // Until its first round plays, the Free scene holds the base round's results, which its bar no
    // longer counts.
    if (scene == GameScene::Free && spin.freeResultIndex() < 0) return rows;
    static const std::vector<WinInfo> none;
    const std::vector<WinInfo>& shown = win.winParseData ? win.winParseData->winInfos : none;
    std::vector<WinInfo> wins = earlierWins;
    wins.insert(wins.end(), shown.begin(), shown.end());
    int64_t listed = 0;
    int64_t shownOnReels = 0;
    const Protocol::FreeGameResult* free = spin.FreeResult();
    const int64_t freeWin = free ? free->freeGameTotalWin : 0;
    const bool backFromFree = scene == GameScene::Base && backFrom == GameScene::Free;
    for (const WinInfo& info : wins) {
        std::string row = "win: ";
        const std::optional<std::string> words =
            !info.winLine && info.lineIndex == -1 && featureWords ? featureWords(info) : std::nullopt;
        const bool featureHit = !words && info.lineIndex == -1 && info.specialHitInfo;
        if (featureHit && backFromFree) {
            // Back from the free game a feature hit's win carries what the free game paid (with
            // some titles the whole spin): the free game's own row below says so.
            const Protocol::SpecialFeatureResult* hit = HitOf(spin, info.specialHitInfo);
            if (!hit || info.winCredit != hit->specialScreenWin) continue;
        }
        if (words)
            row += *words;
        else if (featureHit)
            row += HitWords(info, spin, symbolName);
        else if (info.winLine)
            row += "line " + std::to_string(info.lineIndex + 1) + ", ";
        else if (info.lineIndex == 0)
            row += "ways, ";
        else if (info.lineIndex == -1)
            row += "count ";
        if (!words && !featureHit)
            row += (info.winCombo == 0 && info.lineIndex == -1
                        ? Cells(info, spin, symbolName)
                        : std::to_string(info.winCombo) + " x " + symbolName(info.winSymbol));
        rows.push_back(row + ", " + Amount(info.winCredit));
        listed += info.winCredit;
        if (!info.specialHitInfo) shownOnReels += info.winCredit;
    }
    for (const Protocol::SpecialFeatureResult& result : spin.specialFeatureResult) {
        if (result.specialScreenWin <= 0 || Listed(wins, result)) continue;
        WinInfo pay;
        pay.lineIndex = -1;
        pay.specialHitInfo = result.specialHitInfo;
        pay.winCredit = result.specialScreenWin;
        AddMarkedCells(pay, result.specialScreenHitData, spin.screenSymbol, false);
        const std::optional<std::string> words = featureWords ? featureWords(pay) : std::nullopt;
        rows.push_back("win: " + words.value_or(HitWords(pay, spin, symbolName)) + ", " + Amount(pay.winCredit));
        listed += result.specialScreenWin;
    }
    // Back from a free game the bar pays the whole spin: the part no row shows came from the free
    // game, unless the reels show the feature's own screen (a respin), when it is the base round's.
    if (backFromFree && spin.entity && spin.entity->spinResult) {
        const int64_t rest = spin.entity->spinResult->playerTotalWin - listed;
        const bool featureShown = freeWin > 0 && shownOnReels == freeWin;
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
        rows.push_back("trigger: " + Cells(win.scatterInfo->winInfo, spin, symbolName) +
                       (win.scatterInfo->nextScene == GameScene::Init
                            ? std::string(", a bonus in this scene")
                            : ", to the " + GameSceneName(win.scatterInfo->nextScene) + " scene"));
    return rows;
}

}  // namespace Korvane::Slot
