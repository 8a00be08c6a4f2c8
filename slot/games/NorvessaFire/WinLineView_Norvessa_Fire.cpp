/*
 * Draws winning multiplier wilds with their own pictures and describes for the console which lines
 * they raised. Both paths get the wilds from the game's mediator and do nothing special when it is
 * absent or has no multiplier wild. Drawing works on a copy of the win data, while the console
 * text reads the model's own data.
 */
#include "slot/games/NorvessaFire/WinLineView_Norvessa_Fire.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/NorvessaFire/WinViewMediator_Norvessa_Fire.h"

#include <map>

namespace Korvane::Slot::Norvessa_Fire {

// Gives null when the bound mediator is of another type, so callers must test the result.
WinViewMediator_Norvessa_Fire* WinLineView_Norvessa_Fire::FireMediator() const {
    return dynamic_cast<WinViewMediator_Norvessa_Fire*>(mediator.get());
}

// A cell is redrawn in each win that contains it, so a wild shared by two lines looks the same in
// both.
void WinLineView_Norvessa_Fire::DrawMultiplierWilds(WinParseData& data, const std::vector<WildFeature>& wilds) {
    for (const WildFeature& wild : wilds)
        for (WinInfo& info : data.winInfos)
            for (WinSymbolInfo& cell : info.winSymbolPos)
                if (cell.positions == wild.position) cell.id = wild.wildMutiplier + kMultiplierPictureBase;
}

void WinLineView_Norvessa_Fire::ShowWin(const WinParseData& winParseData) {
    WinViewMediator_Norvessa_Fire* fire = FireMediator();
    if (!fire || !fire->HasMultipleWild()) return WinLineView::ShowWin(winParseData);
    // The picture ids are changed in a copy: the argument is const, and its original symbol ids
    // stay as they were.
    WinParseData drawn = winParseData;
    DrawMultiplierWilds(drawn, fire->GetWildPosition());
    WinLineView::ShowWin(drawn);
    // The badges are hidden only after the framework has been given the redrawn wilds that replace
    // them.
    fire->HideWildMultiple();
}

std::vector<std::string> WinLineView_Norvessa_Fire::RaisedWins(const std::vector<WinInfo>& wins,
                                                               const std::vector<WildFeature>& wilds) {
    // An ordered map, so the text lists lower multipliers first.
    std::map<int32_t, std::string> raised;  // by multiplier, the lines it raised
    for (const WinInfo& info : wins) {
        if (!info.winLine) continue;
        int32_t multiplier = 1;
        // The highest multiplier on the line counts, not the sum or product: a line through x2 and
        // x3 is listed under x3 only.
        for (const WildFeature& wild : wilds)
            for (const WinSymbolInfo& cell : info.winSymbolPos)
                if (cell.positions == wild.position && wild.wildMutiplier > multiplier) multiplier = wild.wildMutiplier;
        if (multiplier <= 1) continue;
        std::string& lines = raised[multiplier];
        lines += (lines.empty() ? "line " : ", line ") + std::to_string(info.lineIndex + 1);
    }
    std::vector<std::string> text;
    for (const auto& [multiplier, lines] : raised)
        text.push_back("wild multiplier: x" + std::to_string(multiplier) + " raises " + lines);
    return text;
}

void WinLineView_Norvessa_Fire::AppendConsoleLines(std::vector<std::string>& lines) const {
    const WinViewMediator_Norvessa_Fire* fire = FireMediator();
    if (!fire || !fire->HasMultipleWild() || !fire->winProxy || !fire->winProxy->winParseData) return;
    for (std::string& line : RaisedWins(fire->winProxy->winParseData->winInfos, fire->GetWildPosition()))
        lines.push_back(std::move(line));
}

}  // namespace Korvane::Slot::Norvessa_Fire

ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::WinLineView_Norvessa_Fire,
            "Korvane.Slot.Norvessa_Fire.WinLineView_Norvessa_Fire") {
    type.Base<Korvane::Slot::WinLineView>();
}
