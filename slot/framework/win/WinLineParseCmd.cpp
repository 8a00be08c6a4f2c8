/*
 * Turns the line results of a spin into the list of wins kept in winProxy. On the spin-data
 * message a fresh winParseData is filled, each paying direction in two steps: TakeLine copies the
 * amounts and looks up the line's rows, then a SetWinSymbolInfo method collects the cells. The
 * second step needs the first, as it reads winCombo and winLine. Once the results are read,
 * completion is broadcast and the job marked done.
 */
#include "slot/framework/win/WinLineParseCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"

namespace Korvane::Slot {

void WinLineParseCmd::OnSpinDataSetup() {
    winProxy->winParseData.emplace();
    if (spinProxy->lineGameResult && spinProxy->lineGameResult->lineResult)
        for (const Protocol::LineResult& result : *spinProxy->lineGameResult->lineResult) LineResultParse(result);
    // Only raises the flag; a spin without line wins leaves haveWin as it was.
    if (!winProxy->winParseData->winInfos.empty()) winProxy->haveWin = true;
    if (listener) listener->Broadcast(WinEvent::ON_WIN_DATA_PARSER_COMPLETE);
    SetisJobComplete(true);
}

// A line paying both ways gives two wins, left to right first.
void WinLineParseCmd::LineResultParse(const Protocol::LineResult& result) {
    if (result.lineWin_LR != 0) {
        WinInfo info;
        // The helpers return the same local info they were given, and push_back copies it before
        // it goes out of scope.
        winProxy->winParseData->winInfos.push_back(
            SetWinSymbolInfo_LeftToRight(WinLineParse_LeftToRight(info, result)));
    }
    if (result.lineWin_RL != 0) {
        WinInfo info;
        winProxy->winParseData->winInfos.push_back(
            SetWinSymbolInfo_RightToLeft(WinLineParse_RightToLeft(info, result)));
    }
}

WinInfo& WinLineParseCmd::WinLineParse_LeftToRight(WinInfo& info, const Protocol::LineResult& result) {
    return TakeLine(info, result.lineID, result.lineWin_LR, result.hitWay_LR, result.hitSymbol_LR);
}

WinInfo& WinLineParseCmd::WinLineParse_RightToLeft(WinInfo& info, const Protocol::LineResult& result) {
    return TakeLine(info, result.lineID, result.lineWin_RL, result.hitWay_RL, result.hitSymbol_RL);
}

WinInfo& WinLineParseCmd::TakeLine(WinInfo& info, int32_t lineID, int64_t win, int32_t combo, int32_t symbol) {
    info.lineIndex = lineID;
    info.winCredit = win;
    info.winCombo = combo;
    info.winSymbol = symbol;
    const LineTable* table = GetLineTable();
    // Without a table the win keeps its credit, combo and symbol but has no line, so AddCell later
    // adds nothing for it.
    if (!table || !*table) return info;
    if (info.lineIndex >= 0 && static_cast<size_t>(info.lineIndex) < (*table)->size()) {
        info.winLine = (**table)[static_cast<size_t>(info.lineIndex)];
    } else if (logger) {
        logger->LogError("No line " + std::to_string(info.lineIndex) + " in the line table");
    }
    return info;
}

WinInfo& WinLineParseCmd::SetWinSymbolInfo_LeftToRight(WinInfo& info) {
    const auto reels = static_cast<int32_t>(spinProxy->screenSymbol.size());
    for (int32_t x = 0; x < reels && x < info.winCombo; ++x) AddCell(info, x);
    return info;
}

// Counts inwards from the last reel: with 5 reels and a combo of 3 it adds reels 4, 3 and 2. A
// combo above the reel count stops at the first reel.
WinInfo& WinLineParseCmd::SetWinSymbolInfo_RightToLeft(WinInfo& info) {
    const auto reels = static_cast<int32_t>(spinProxy->screenSymbol.size());
    for (int32_t x = 0; x < reels && x < info.winCombo; ++x) AddCell(info, reels - 1 - x);
    return info;
}

// A cell the line or the screen does not have is left out.
void WinLineParseCmd::AddCell(WinInfo& info, int32_t reel) {
    if (!info.winLine || static_cast<size_t>(reel) >= info.winLine->size()) return;
    const int32_t row = (*info.winLine)[static_cast<size_t>(reel)];
    // The reel has been checked against the line only; callers must keep it below the number of
    // screen reels, as both loops do.
    const auto& column = spinProxy->screenSymbol[static_cast<size_t>(reel)];
    if (row < 0 || static_cast<size_t>(row) >= column.size()) return;
    // On a line with rows 1, 1, 0, reel 2 gives row 0. The last argument is true just for the
    // first cell added to the win.
    info.AddCell(column[static_cast<size_t>(row)], reel, row, info.winSymbolPos.empty());
}

// Free and Base each have a table of their own, and a missing setting gives null quietly; another
// scene gives null with a logged error.
const WinLineParseCmd::LineTable* WinLineParseCmd::GetLineTable() {
    const auto* setting =
        initProxy->entity && initProxy->entity->executeSetting ? &*initProxy->entity->executeSetting : nullptr;
    const GameScene scene = gameStateProxy->curScene;
    if (scene == GameScene::Free)
        return setting && setting->freeGameSetting ? &setting->freeGameSetting->lineTable : nullptr;
    if (scene == GameScene::Base)
        return setting && setting->baseGameSetting ? &setting->baseGameSetting->lineTable : nullptr;
    if (logger) logger->LogError("Not support parse lineResult for " + GameSceneName(scene));
    return nullptr;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinLineParseCmd, "Korvane.Slot.WinLineParseCmd") {
    using Korvane::Slot::WinLineParseCmd;
    type.Base<Korvane::ICommand>()
        .Field("winProxy", &WinLineParseCmd::winProxy, {{"inject"}})
        .Field("spinProxy", &WinLineParseCmd::spinProxy, {{"inject"}})
        .Field("initProxy", &WinLineParseCmd::initProxy, {{"inject"}})
        .Field("gameStateProxy", &WinLineParseCmd::gameStateProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinLineParseCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
