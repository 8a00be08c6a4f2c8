/*
 * Turns the init reply's paylines into a table of rows per reel and picks out the paylines that
 * carry a whole scatter hit. TakeLineTable fills the caller's table for the scene in play, and
 * ScatterLines walks that table against the screen and the hit marks. Neither keeps state between
 * calls, so the table must be taken first: an empty one gives no lines.
 */
#include "slot/games/Crullen/ScatterLines.h"

#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/winmodel/WinCells.h"

#include <optional>
#include <string>

namespace Korvane::Slot::Crullen {

namespace {

using Table = std::optional<std::vector<std::optional<std::vector<int32_t>>>>;

void ReadLines(const Table& lines, int32_t rows, int32_t reels, LineTable& table, ZentIoC::ILogger* logger) {
    table.clear();
    if (!lines) return;
    int32_t refused = 0;
    for (const auto& line : *lines) {
        std::vector<int32_t>& kept = table.emplace_back();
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

// Marks that are missing, null for the reel or too short for the row count as no hit.
bool Hit(const Protocol::SpecialFeatureResult& result, int32_t reel, int32_t row) {
    const auto& marks = result.specialScreenHitData;
    if (!marks || !InRange(*marks, reel) || !(*marks)[Index(reel)]) return false;
    const std::vector<bool>& rows = *(*marks)[Index(reel)];
    return InRange(rows, row) && rows[Index(row)];
}

}  // namespace

// A scene whose setting is absent leaves `kept` as it was, while a setting without a line table
// empties it.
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
    const size_t hits = all.winSymbolPos.size();
    std::vector<WinInfo> lines;
    // Without this stop a line crossing no hit cell would match the count of 0 and be listed.
    if (hits == 0) return lines;
    for (size_t index = 0; index < lineTable.size(); ++index) {
        const std::vector<int32_t>& rows = lineTable[index];
        WinInfo line;
        for (int32_t reel = 0; reel < static_cast<int32_t>(rows.size()) && reel < static_cast<int32_t>(screen.size());
             ++reel) {
            const int32_t row = rows[Index(reel)];
            if (!InRange(screen[Index(reel)], row) || !Hit(result, reel, row)) continue;
            line.AddCell(screen[Index(reel)][Index(row)], reel, row, line.winSymbolPos.empty());
        }
        // A payline has one row per reel, so it can hold one hit per reel at most; two scatters on
        // the same reel leave no line that matches.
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

}  // namespace Korvane::Slot::Crullen
