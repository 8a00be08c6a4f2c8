#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/winmodel/WinInfo.h"
#include "slot/games/Ombrettu/FeatureRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot {
class ReelProxy;
class SpinProxy;
class WinProxy;

}  // namespace Korvane::Slot

namespace Korvane::Slot::Ombrettu {

// The pending feature and the extend info of the spin or round in view.
class FeatureProxy : public IProxy {
public:
    std::shared_ptr<SpinProxy> spinProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;    // injected
    std::shared_ptr<ReelProxy> reelProxy;  // injected
    FeatureExtendInfoForFreeGameResult currentFreeExtendInfo;
    int32_t freeGameType = NO_FEATURE;
    std::optional<WinInfo> respinWinInfo;  // cleared with the kind; nothing else reads it
    int64_t respinAndBaseTotalWin = 0;

    int32_t ChangeID() const { return currentFreeExtendInfo.changedSymbolID; }
    bool isShowWild() const { return currentFreeExtendInfo.isShowWild; }
    bool isChangeSymbol() const { return currentFreeExtendInfo.isChangeSymbol; }
    // The first wild of the wild reel from the top, as (reel, row); (0, 0) when it holds none.
    engine::Vector2 wildHitPos() const;
    bool IsLastRound() const;
    // No win of the round pays an M symbol.
    bool NoSymbolWinWithM() const;
    // A copy of the record without its special-feature index.
    void SetCurrentRoundInfo(const FeatureExtendInfoForFreeGameResult& record);
    // Mysteries among the parsed win cells take the change symbol.
    void ResetWinInfoSymbolID();
    void ResetProxy();
    const std::vector<std::vector<int32_t>>& GetSymboleViewsID() const;

    // The feature kind a recovery record's text names: "0" or "1", or none for anything else.
    static std::optional<int32_t> ParseKind(const std::string& extraInfo);
};

// Every cell of `screen` holding `from` gets `to`.
void ReplaceSymbol(std::vector<std::vector<int32_t>>& screen, int32_t from, int32_t to);

}  // namespace Korvane::Slot::Ombrettu
