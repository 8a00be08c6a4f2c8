#pragma once

#include "net/DataStruct/RecordJsonFwd.h"
#include "slot/framework/protocol/SpinResponseRecords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The hold-and-spin record of a base or free spin: the locks of the triggering screen, every
// respin round's locks, multiples and stops, and the jackpots won. Grids are [reel][row] of the
// 5 x 3 screen; per-cell lists give, their inner arrays concatenated, one entry per cell in the
// respins' order (row * 5 + reel).
struct LinkRespinGameResult {
    using Grid = std::vector<std::vector<int32_t>>;
    static constexpr int32_t kJackpotCode = 10000;  // 10000 Grand .. 10003 Mini
    static constexpr int32_t kReels = 5;
    static constexpr int32_t kRows = 3;
    static constexpr int32_t kCells = kReels * kRows;

    int64_t extendPlayerWin = 0;
    int32_t extendGameFeature = 0;
    std::optional<std::vector<int32_t>> baseWheelMutiple;
    std::optional<std::vector<std::vector<std::vector<int32_t>>>> respinWheelMutiple;
    int32_t totalRespinRound = 0;
    std::optional<std::vector<std::vector<int32_t>>> jpSymbolInRound;
    std::optional<std::vector<std::vector<int64_t>>> jpWinInRound;
    std::optional<Grid> initLockScreen;
    std::optional<Grid> initScreenMultiple;
    std::optional<std::vector<Grid>> lockScreen;
    std::optional<std::vector<Grid>> screenMultiple;
    std::optional<std::vector<int32_t>> respinRound;
    std::optional<std::vector<Protocol::LinkDisplayInfo>> respinResult;
    std::optional<std::vector<int64_t>> jpPoolInitValue;
    std::optional<std::vector<int64_t>> jpPoolCurrentValue;

    // The record in a spin's extend info (an object, or its JSON text), checked whole: every grid
    // 5 x 3, one entry per round in every per-round list, one stop and one value start per cell.
    // None when it is no such record; `error` then says why.
    static std::optional<LinkRespinGameResult> Read(const lobbyrecord::Json& extendInfo, std::string* error = nullptr);
    // Why the record cannot be played, or empty when it can.
    std::string Check() const;

    // Calls visit(level, win) for every jackpot entry, group by group: level 0 Grand .. 3 Mini.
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
    // The inner arrays of a per-cell list concatenated.
    static std::vector<int32_t> Concat(const std::vector<std::vector<int32_t>>& lists);
    static std::vector<int32_t> Concat(const std::optional<std::vector<std::optional<std::vector<int32_t>>>>& lists);
};
LOBBY_RECORD_DECL(LinkRespinGameResult)

// The feature's setting in the init reply: the value strips shown while reels spin and the strip
// every cell of the respins spins.
struct LinkExtendGameSetting {
    std::optional<std::vector<int32_t>> baseWheelMultipleOfC2;
    std::optional<std::vector<int32_t>> respinWheelMultipleOfC2C3;
    std::optional<std::vector<int32_t>> wheelData;

    // None when the setting is absent or no such record; `error` then says why.
    static std::optional<LinkExtendGameSetting> Read(const lobbyrecord::Json& setting, std::string* error = nullptr);
};
LOBBY_RECORD_DECL(LinkExtendGameSetting)

}  // namespace Korvane::Slot
