#pragma once

#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/reels/ChangeSymbolInfo.h"
#include "slot/framework/reels/ReelRollingInfo.h"
#include "slot/framework/reels/SymbolViewInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot {

class SymbolView;

// The reel model: the rolling record, the cell positions that overlays are built from, and the
// landing bookkeeping of the landing and win views. Arrays are [column][row].
class ReelProxy : public IProxy {
public:
    static constexpr int32_t SYMBOL_ITEM_COLLECTION = 1;
    static constexpr int32_t SYMBOL_ITEM_CARD = 2;

    ReelRollingInfo reelRollingInfo;
    std::vector<std::vector<SymbolViewInfo>> allSymbols;
    std::vector<std::vector<bool>> scatterHit;
    engine::OrderedMap<int32_t, std::vector<std::vector<bool>>> symbolHit;
    engine::OrderedMap<int32_t, std::vector<bool>> symbolHitCancel;
    engine::OrderedMap<int32_t, std::vector<bool>> symbolHitStart;
    ChangeSymbolInfo changeSymbolInfo;
    std::optional<std::vector<int32_t>> refreshStripPos;  // stop values per column
    engine::Vector2 symbolAppearInfo;                     // (column, symbol id) of the last pass
    std::optional<std::vector<std::vector<int32_t>>> refreshScreenSymbol;
    // Hidden cells of the same redraw: [0][column] above, [1][column] below.
    std::optional<std::vector<std::vector<int32_t>>> refreshScreenSymbol_DampingSymbol;
    std::vector<std::vector<int32_t>> link_baseScreenSymbol;
    std::vector<std::vector<std::string>> link_baseScreenSymbolText;
    int32_t symbolItemType = 0;  // 0 none, else SYMBOL_ITEM_COLLECTION or SYMBOL_ITEM_CARD
    engine::Vector2 SymbolShowHidePos;
    int32_t respinReelIndex = 3;

    // `input` is [column][row] of the visible cells.
    void SetAllSymbolPos(const std::vector<std::vector<SymbolView*>>& input);
    void ResetProxy();
    void RequestChangeSymbol(const ChangeSymbolInfo& info);
    void RequestToggleSymbol(const ChangeSymbolInfo& info);
    void ForcePlaySymbol(const ChangeSymbolInfo& info);
    // A cell or column outside the captured shape is logged and ignored.
    void SetHitDictionary(int32_t key, int32_t x, int32_t y, bool value);
    void SetHitCancelDictionary(int32_t key, int32_t reel, bool value);
    void SetHitStartDictionary(int32_t key, int32_t reel, bool value);
    void ClearHitDictionary();

private:
    void Broadcast(const char* name);
    void SetColumnFlag(engine::OrderedMap<int32_t, std::vector<bool>>& map, int32_t key, int32_t reel, bool value);
};

}  // namespace Korvane::Slot
