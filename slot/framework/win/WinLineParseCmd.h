#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/win/WinProxy.h"

#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot {

// Pay-line games: one win per paying direction of each line result, on the cells of its line.
class WinLineParseCmd : public ICommand {
public:
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<InitProxy> initProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    // Works when the data arrive, not when its state runs it.
    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();

private:
    using LineTable = std::optional<std::vector<std::optional<std::vector<int32_t>>>>;

    void LineResultParse(const Protocol::LineResult& result);
    WinInfo& WinLineParse_LeftToRight(WinInfo& info, const Protocol::LineResult& result);
    WinInfo& WinLineParse_RightToLeft(WinInfo& info, const Protocol::LineResult& result);
    WinInfo& SetWinSymbolInfo_LeftToRight(WinInfo& info);
    WinInfo& SetWinSymbolInfo_RightToLeft(WinInfo& info);
    const LineTable* GetLineTable();
    // One direction of a line result: its amount, length and symbol, and the line it lies on.
    WinInfo& TakeLine(WinInfo& info, int32_t lineID, int64_t win, int32_t combo, int32_t symbol);
    void AddCell(WinInfo& info, int32_t reel);
};

}  // namespace Korvane::Slot
