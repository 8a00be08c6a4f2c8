/*
 * Copies the pay, hit count and symbol of each ways record into a win and leaves its cells to
 * AddMarkedCells.
 */
#include "slot/framework/winmodel/WaysWins.h"

#include "slot/framework/winmodel/WinCells.h"

namespace Korvane::Slot {

WinParseData WaysWins(const Protocol::WayGameResult& result, const std::vector<std::vector<int32_t>>& screen) {
    WinParseData data;
    // A result without a list gives empty data, which the caller reads as no win.
    if (!result.waysResult) return data;
    data.winInfos.reserve(result.waysResult->size());
    for (const Protocol::WaysResult& ways : *result.waysResult) {
        WinInfo info;
        info.winCredit = ways.symbolWin;
        info.winCombo = ways.hitNumber;
        info.winSymbol = ways.symbolID;
        // A record with no marks on the screen is still added below, with an empty cell list.
        AddMarkedCells(info, ways.screenHitData, screen, true);
        data.winInfos.push_back(std::move(info));
    }
    return data;
}

}  // namespace Korvane::Slot
