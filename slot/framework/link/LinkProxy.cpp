#include "slot/framework/link/LinkProxy.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

int64_t LinkProxy::GetGrandWin() const {
    if (!linkResult || !linkResult->jpSymbolInRound || !linkResult->jpWinInRound) return 0;
    const auto& codes = *linkResult->jpSymbolInRound;
    const auto& wins = *linkResult->jpWinInRound;
    int64_t grand = 0;
    for (size_t i = 0; i < codes.size() && i < wins.size(); ++i)
        for (size_t j = 0; j < codes[i].size() && j < wins[i].size(); ++j)
            if (codes[i][j] == LinkRespinGameResult::kJackpotCode) grand = wins[i][j];
    return grand;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkProxy, "Korvane.Slot.LinkProxy") { type.Base<Korvane::IProxy>(); }
