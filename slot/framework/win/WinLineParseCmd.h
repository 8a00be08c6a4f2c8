#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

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

protected:
    using LineTable = std::optional<std::vector<std::optional<std::vector<int32_t>>>>;

    // The current scene's line table; games with lines of their own add them.
    virtual const LineTable* GetLineTable();
    // The cells of a left-to-right win, one per reel from the left.
    virtual WinInfo& SetWinSymbolInfo_LeftToRight(WinInfo& info);
    void AddCell(WinInfo& info, int32_t reel);

private:
    void LineResultParse(const Protocol::LineResult& result);
    WinInfo& WinLineParse_LeftToRight(WinInfo& info, const Protocol::LineResult& result);
    WinInfo& WinLineParse_RightToLeft(WinInfo& info, const Protocol::LineResult& result);
    WinInfo& SetWinSymbolInfo_RightToLeft(WinInfo& info);
    // One direction of a line result: its amount, length and symbol, and the line it lies on.
    WinInfo& TakeLine(WinInfo& info, int32_t lineID, int64_t win, int32_t combo, int32_t symbol);
};

}  // namespace Korvane::Slot
