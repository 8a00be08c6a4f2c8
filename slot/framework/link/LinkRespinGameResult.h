#pragma once

#include "net/DataStruct/RecordMapping.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Korvane::Slot {

// The hold-and-spin feature's extra data of a spin: per respin and cell the jackpot code (10000
// plus the level) and its win, and the pools of the four levels.
struct LinkRespinGameResult {
    static constexpr int32_t kJackpotCode = 10000;  // 10000 grand .. 10003 mini

    std::optional<std::vector<std::vector<int32_t>>> jpSymbolInRound;
    std::optional<std::vector<std::vector<int64_t>>> jpWinInRound;
    std::optional<std::vector<int64_t>> jpPoolInitValue;
    std::optional<std::vector<int64_t>> jpPoolCurrentValue;

    // The record in a spin's extra data (an object, or its JSON text); none when it is not one.
    static std::optional<LinkRespinGameResult> Read(const lobbyrecord::Json& extendInfo);

    // Calls visit(level, win) for every jackpot cell, respin by respin and cell by cell.
    template <class Visit>
    void ForEachJackpotCell(Visit&& visit) const {
        if (!jpSymbolInRound || !jpWinInRound) return;
        const auto& codes = *jpSymbolInRound;
        const auto& wins = *jpWinInRound;
        for (size_t i = 0; i < codes.size() && i < wins.size(); ++i)
            for (size_t j = 0; j < codes[i].size() && j < wins[i].size(); ++j) {
                const int32_t level = codes[i][j] - kJackpotCode;
                if (level >= 0 && level < 4) visit(level, wins[i][j]);
            }
    }
};
LOBBY_RECORD(LinkRespinGameResult, jpSymbolInRound, jpWinInRound, jpPoolInitValue, jpPoolCurrentValue)

}  // namespace Korvane::Slot
