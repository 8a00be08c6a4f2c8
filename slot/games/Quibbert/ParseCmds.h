#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/win/WinLineParseCmd.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Quibbert/FeatureProxy.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvane::Slot {

// Line wins on the scene's lines followed by its vertical lines: a left-to-right win on a
// vertical line takes its cells down one reel.
class WinLineParseCmd_Quibbert : public WinLineParseCmd {
protected:
    const LineTable* GetLineTable() override;
    WinInfo& SetWinSymbolInfo_LeftToRight(WinInfo& info) override;

private:
    LineTable lines_;
    size_t horizontalLines_ = 0;  // lines of the base game's table
};

}  // namespace Korvane::Slot

namespace Korvane::Slot::Quibbert {

// Reads the count pay table and the wheel layouts from the init reply, once for the game.
class InitExtendSettingsCmd : public ICommand {
public:
    std::shared_ptr<InitProxy> initProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

// Shared by the base and free parses: the spin's record read from its extend info.
class ExtendInfoParse : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    // Works when the data arrive, not when its state runs it.
    void Execute(engine::Behaviour*) override {}

protected:
    // The record of the spin or round in view, or none (logged).
    std::optional<FeatureExtendGameResult> ReadRecord(const char* what);
};

// The base spin's record: its count win, and a respin trigger rewritten as a free-game trigger.
class BaseWinParse_ExtendInfoCmd_Quibbert : public ExtendInfoParse {
public:
    static constexpr const char* RESPIN_HIT = Protocol::SpecialHitInfo::baseGameReSpin;
    static constexpr const char* FREE_GAME_HIT = Protocol::SpecialHitInfo::freeGame_01;

    void OnWinDataParserComplete();
};

// Each respin round's record.
class FreeWinParse_ExtendInfoCmd_Quibbert : public ExtendInfoParse {
public:
    void OnSpinDataSetup();
};

// After a base spin's wins: settles a series that a full screen of M1 already decides, adds the
// series' count win, and shows wins of the server's mixed ids with the wild.
class MixSymbolParserCmd : public ICommand {
public:
    static constexpr int32_t MIXED_SYMBOL_FROM = 1000;

    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;

private:
    void AddFreeCountWin();
};

// Adds a count win of the cells of `screen` that `counts` takes, reel by reel, row by row.
void AddCountWin(WinProxy& winProxy, const FeatureProxy::Grid& screen, int64_t credit, const auto& counts) {
    WinInfo info;
    info.lineIndex = -1;
    info.winCredit = credit;
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row)
            if (counts(screen[reel][row]))
                info.AddCell(screen[reel][row], static_cast<int32_t>(reel), static_cast<int32_t>(row),
                             info.winSymbolPos.empty());
    info.winCombo = static_cast<int32_t>(info.winSymbolPos.size());
    if (!info.winSymbolPos.empty()) info.winSymbol = info.winSymbolPos.front().id;
    if (!winProxy.winParseData) winProxy.winParseData.emplace();
    winProxy.winParseData->winInfos.push_back(std::move(info));
    winProxy.haveWin = true;
}

}  // namespace Korvane::Slot::Quibbert
