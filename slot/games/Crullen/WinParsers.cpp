/*
 * Takes the paylines of the init reply and parses scatter triggers, special wins and symbol
 * landings along them. The scatter parser finds the lines through a trigger and stores them in the
 * feature proxy; the special parser later copies them to the front of the round's wins with the
 * right credit, so it depends on the scatter parser having run. The free-game variants reuse both
 * flows and change just the list and the credit rule, through the virtual StoreLines, Lines and
 * CreditOf. The landing parser keeps a table of its own and adds its marks to the reel model.
 */
#include "slot/games/Crullen/WinParsers.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/win/ScatterTrigger.h"
#include "slot/framework/win/WinCells.h"

#include <string>
#include <unordered_set>

namespace Korvane::Slot::Crullen {

namespace {

using Table = std::optional<std::vector<std::optional<std::vector<int32_t>>>>;

// Rebuilds `table` from nothing, so a reply without a line table leaves it empty. Refused lines
// are counted and logged once together, and a null logger just drops the message.
void ReadLines(const Table& lines, int32_t rows, int32_t reels, LineTable& table, ZentIoC::ILogger* logger) {
    table.clear();
    if (!lines) return;
    int32_t refused = 0;
    for (const auto& line : *lines) {
        std::vector<int32_t>& kept = table.emplace_back();
        // A null or short line fails here, and the loop then reads no row of it. A longer line
        // passes and is cut to its first `reels` rows: seven rows on five reels keep the first
        // five.
        bool valid = line && static_cast<int32_t>(line->size()) >= reels;
        for (int32_t reel = 0; valid && reel < reels; ++reel) {
            const int32_t row = (*line)[Index(reel)];
            valid = row >= 0 && row < rows;
        }
        if (valid)
            kept.assign(line->begin(), line->begin() + reels);
        else
            ++refused;
    }
    if (refused && logger)
        logger->LogError(std::to_string(refused) +
                         " paylines of the init reply leave the screen; they show no scatter");
}

// The hit names that pay as a special win.
bool Recognised(const std::optional<std::string>& hit) {
    static const std::unordered_set<std::string> names{"bonusGame_01", "reSpin_01",   "freeGame_01",
                                                       "freeGame_02",  "freeGame_03", "waitingForClient"};
    return hit && names.contains(*hit);
}

// Bounds are checked at both levels because the marks come from the reply and may have fewer reels
// or rows than the screen.
bool Hit(const Protocol::SpecialFeatureResult& result, int32_t reel, int32_t row) {
    const auto& marks = result.specialScreenHitData;
    if (!marks || !InRange(*marks, reel) || !(*marks)[Index(reel)]) return false;
    const std::vector<bool>& rows = *(*marks)[Index(reel)];
    return InRange(rows, row) && rows[Index(row)];
}

}  // namespace

// The scenes have separate settings with their own screen sizes, so a line is judged against the
// rows and reels of the scene it belongs to.
void TakeLineTable(const InitProxy& init, GameScene scene, LineTable& kept, ZentIoC::ILogger* logger) {
    const auto* settings = init.entity && init.entity->executeSetting ? &*init.entity->executeSetting : nullptr;
    if (scene == GameScene::Base && settings && settings->baseGameSetting) {
        const auto& base = *settings->baseGameSetting;
        ReadLines(base.lineTable, base.screenRow, base.screenColumn, kept, logger);
    } else if (scene == GameScene::Free && settings && settings->freeGameSetting) {
        const auto& free = *settings->freeGameSetting;
        ReadLines(free.lineTable, free.screenRow, free.screenColumn, kept, logger);
    }
}

std::vector<WinInfo> ScatterLines(const Protocol::SpecialFeatureResult& result, const SpinProxy::Grid& screen,
                                  const LineTable& lineTable) {
    WinInfo all;
    AddMarkedCells(all, result.specialScreenHitData, screen, false);
    // The hit cells over the whole screen; a payline has to gather the same number to be listed.
    const size_t hits = all.winSymbolPos.size();
    std::vector<WinInfo> lines;
    if (hits == 0) return lines;
    for (size_t index = 0; index < lineTable.size(); ++index) {
        const std::vector<int32_t>& rows = lineTable[index];
        WinInfo line;
        for (int32_t reel = 0; reel < static_cast<int32_t>(rows.size()) && reel < static_cast<int32_t>(screen.size());
             ++reel) {
            const int32_t row = rows[Index(reel)];
            // A refused line has no rows and so never gets here; a row beyond this reel's cells is
            // passed over rather than read.
            if (!InRange(screen[Index(reel)], row) || !Hit(result, reel, row)) continue;
            line.AddCell(screen[Index(reel)][Index(row)], reel, row, line.winSymbolPos.empty());
        }
        // With scatters at (0,1), (2,1) and (4,1), rows 1,1,1,1,1 gather 3 of 3 and are kept,
        // while rows 0,1,2,1,0 gather none and are dropped.
        if (line.winSymbolPos.size() != hits) continue;
        line.lineIndex = static_cast<int32_t>(index);
        line.winLine = rows;
        line.winCombo = static_cast<int32_t>(hits);
        // The trigger shows its first line before the special parser has listed the lines.
        line.winCredit = result.specialScreenWin;
        line.specialHitInfo = result.specialHitInfo;
        lines.push_back(std::move(line));
    }
    return lines;
}

WinInfo Crullen_WinScatterParserCmd::ParseScatterWinInfo(const Protocol::SpecialFeatureResult& result) {
    // The table is taken again at each trigger, so it follows the scene now in play; in a scene
    // other than base or free the last one taken stays in use.
    TakeLineTable(*initProxy, gameStateProxy->curScene, lineTable, logger.get());
    // StoreLines replaces the list as a whole, so lines of an earlier trigger don't linger, and a
    // trigger off the paylines stores an empty list, which makes the special parser use the plain
    // win.
    StoreLines(ScatterLines(result, spinProxy->screenSymbol, lineTable));
    return WinScatterParserCmd::ParseScatterWinInfo(result);
}

// Coming back from the free game the trigger stands for what that game won, and nothing is added
// when it won 0. In other cases the hit's own credit is shown and the hit is added even at 0.
bool Crullen_WinSpecialParserCmd::CreditOf(const Protocol::SpecialFeatureResult& result, int64_t& credit) const {
    if (gameStateProxy->backFromScene() == GameScene::Free) {
        credit = spinProxy->afterAccumulateWinWithoutBaseGameWin;
        return credit > 0;
    }
    credit = result.specialScreenWin;
    return true;
}

// The zero rule is the reverse of the base version's: back from the free game the win is added
// whatever its size, while a retrigger that pays 0 adds none. A free game win of 1200 with
// multiplier 4 shows 4800.
bool Crullen_FreeWinSpecialParserCmd::CreditOf(const Protocol::SpecialFeatureResult& result, int64_t& credit) const {
    if (gameStateProxy->backFromScene() == GameScene::Free) {
        credit =
            TimesFreeGameOdds(spinProxy->afterAccumulateWinWithoutBaseGameWin, featureProxy->GetFreeGameMultiplier());
        return true;
    }
    credit = result.specialScreenWin;
    return credit > 0;
}

// Each win goes to the front: the lines end up in reverse payline order, ahead of every other win.
void Crullen_WinSpecialParserCmd::Execute(engine::Behaviour*) {
    // Marked complete first, so that the return on a missing win list doesn't leave the job open.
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
        // Taken by value, since the credit and symbol written here belong to the round's win list
        // and not to the lines kept in the proxy.
        for (WinInfo line : lines) {
            line.specialHitInfo = result.specialHitInfo;
            line.winCredit = credit;
            line.winSymbol = 1;
            wins.insert(wins.begin(), std::move(line));
        }
        // The check sits after the loop so that a hit gets either its lines or one plain win, not
        // both.
        if (!lines.empty()) continue;
        // No payline passes through the hit: its plain win stands for it.
        WinInfo plain = ScatterWinInfo(result, spinProxy->screenSymbol);
        plain.lineIndex = -1;
        plain.winCredit = credit;
        plain.specialHitInfo = result.specialHitInfo;
        wins.insert(wins.begin(), std::move(plain));
    }
}

// Each way out marks the job complete, including those for a missing reel model or missing
// settings, so the job doesn't stay open.
void Crullen_SymbolHitParseCmd::OnSpinDataSetup() {
    if (!reelProxy) {
        SetisJobComplete(true);
        return;
    }
    if (initProxy && gameStateProxy) TakeLineTable(*initProxy, gameStateProxy->curScene, lineTable, logger.get());
    // Cleared once per spin, before the lines are walked; clearing inside the loop would lose the
    // marks of the lines judged before.
    reelProxy->ClearHitDictionary();
    std::shared_ptr<SymbolHitSettingCollection> collection =
        symbolHitSettingCollection ? symbolHitSettingCollection->GetInstance<SymbolHitSettingCollection>(true)
                                   : nullptr;
    screenSymbol_ = reelDataSource ? reelDataSource->screenSymbol() : std::vector<std::vector<int32_t>>();
    if (!collection) {
        SetisJobComplete(true);
        return;
    }
    const bool maxTrigger = reelDataSource && reelDataSource->isMaxTrigger();
    for (const SymbolHitSetting& setting : collection->symbolHitSettings) {
        ResetVariable();
        if (setting.dontHitWhenMaxTrigger && maxTrigger) continue;
        for (const std::vector<int32_t>& rows : lineTable) {
            // Reset for each payline as well as for each setting, so a sequence broken on one line
            // doesn't cancel the next.
            ResetVariable();
            for (int32_t x = 0; x < static_cast<int32_t>(rows.size()) && x < static_cast<int32_t>(screenSymbol_.size());
                 ++x) {
                // A reel the setting doesn't check is skipped without breaking a sequence.
                if (!InRange(setting.CheckReels, x) || !setting.CheckReels[Index(x)]) continue;
                // Once a sequence has missed, the remaining checked reels of this line are
                // cancelled without looking at their symbols: for S, other, S the third reel's
                // scatter gives no hit on this line.
                if (failToMatch) {
                    reelProxy->SetHitCancelDictionary(setting.symbolID, x, true);
                    continue;
                }
                ParseSlowMotion(setting, x);
                const int32_t y = rows[Index(x)];
                bool matched = false;
                if (InRange(screenSymbol_[Index(x)], y) && ParseSymbolHit(setting, screenSymbol_, x, y, matched))
                    ParseHitSound(setting, x, 0);
                ParseExtraSetting(setting, x);
                // The missing reel is cancelled too. Without isSequence a miss changes nothing
                // here and the next reel is judged as usual.
                if (!matched && setting.isSequence) {
                    reelProxy->SetHitCancelDictionary(setting.symbolID, x, true);
                    failToMatch = true;
                }
            }
        }
    }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Crullen

// Just the two proxies this class adds are listed; the spin and game state proxies it also uses
// are inherited.
ENGINE_TYPE(Korvane::Slot::Crullen::Crullen_WinScatterParserCmd, "Korvane.Slot.Crullen.Crullen_WinScatterParserCmd") {
    using Korvane::Slot::Crullen::Crullen_WinScatterParserCmd;
    type.Base<Korvane::Slot::WinScatterParserCmd>()
        .Field("initProxy", &Crullen_WinScatterParserCmd::initProxy, {{"inject"}})
        .Field("featureProxy", &Crullen_WinScatterParserCmd::featureProxy, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Crullen::Crullen_FreeWinScatterParserCmd,
            "Korvane.Slot.Crullen.Crullen_FreeWinScatterParserCmd") {
    type.Base<Korvane::Slot::Crullen::Crullen_WinScatterParserCmd>();
}

ENGINE_TYPE(Korvane::Slot::Crullen::Crullen_WinSpecialParserCmd, "Korvane.Slot.Crullen.Crullen_WinSpecialParserCmd") {
    using Korvane::Slot::Crullen::Crullen_WinSpecialParserCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &Crullen_WinSpecialParserCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &Crullen_WinSpecialParserCmd::winProxy, {{"inject"}})
        .Field("gameStateProxy", &Crullen_WinSpecialParserCmd::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &Crullen_WinSpecialParserCmd::featureProxy, {{"inject"}});
}

// Adds overrides but no fields, so the base type's description is enough.
ENGINE_TYPE(Korvane::Slot::Crullen::Crullen_FreeWinSpecialParserCmd,
            "Korvane.Slot.Crullen.Crullen_FreeWinSpecialParserCmd") {
    type.Base<Korvane::Slot::Crullen::Crullen_WinSpecialParserCmd>();
}

ENGINE_TYPE(Korvane::Slot::Crullen::Crullen_SymbolHitParseCmd, "Korvane.Slot.Crullen.Crullen_SymbolHitParseCmd") {
    using Korvane::Slot::Crullen::Crullen_SymbolHitParseCmd;
    type.Base<Korvane::Slot::SymbolHitParseCmd>()
        .Field("initProxy", &Crullen_SymbolHitParseCmd::initProxy, {{"inject"}})
        .Field("gameStateProxy", &Crullen_SymbolHitParseCmd::gameStateProxy, {{"inject"}});
}
