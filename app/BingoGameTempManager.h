#pragma once

#include "core/singleton/Singleton.h"
#include "engine/loop/Coroutine.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// The running totals of the current bingo play, kept in the preferences store so that they survive
// a crash, and sent to the lobby server at the next quiet moment. Nothing is held in memory.
// Credits are 32-bit: the width the local bingo host reports. Main thread only.
class BingoGameTempManager : public Singleton<BingoGameTempManager> {
public:
    // Stored on players' devices: never rename a value.
    static constexpr const char* BingoGameBeforeCreditTempKey = "BingoGameBeforeCreditTempKey";
    static constexpr const char* BingoGameAfterCreditTempKey = "BingoGameAfterCreditTempKey";
    static constexpr const char* BingoGameWinCreditTempKey = "BingoGameWinCreditTempKey";
    static constexpr const char* BingoGameTotalBetTempKey = "BingoGameTotalBetTempKey";
    static constexpr const char* BingoGameBetTempKey = "BingoGameBetTempKey";
    static constexpr const char* BingoGameNameTempKey = "BingoGameNameTempKey";
    static constexpr const char* BingoGameExtraBetsTempKey = "BingoGameExtraBetsTempKey";
    static constexpr const char* BingoGameSNTempKey = "BingoGameSNTempKey";

    // The app root's level-up reward check, run after an upload when the player data asks for one.
    static inline std::function<engine::Coroutine()> CheckLevelUpRewards;

    // The record keeps 32-bit credits; a larger figure is held at the largest it can keep.
    static int32_t RecordCredit(int64_t credit) {
        return static_cast<int32_t>(std::clamp<int64_t>(credit, 0, std::numeric_limits<int32_t>::max()));
    }

    int32_t BingoGameTakeWinTemp() const;
    void SetBingoGameTakeWinTemp(int32_t value);
    int32_t BingoGameBeforeCreditTemp() const;
    void SetBingoGameBeforeCreditTemp(int32_t value);
    int32_t BingoGameAfterCreditTemp() const;
    void SetBingoGameAfterCreditTemp(int32_t value);
    int32_t BingoGameWinCreditTemp() const;
    void SetBingoGameWinCreditTemp(int32_t value);
    int32_t BingoGameTotalBetTemp() const;
    void SetBingoGameTotalBetTemp(int32_t value);
    int32_t BingoGameBetTemp() const;
    void SetBingoGameBetTemp(int32_t value);
    std::string BingoGameGameNameTemp() const;
    void SetBingoGameGameNameTemp(const std::string& value);
    std::string BingoGameSNTemp() const;
    void SetBingoGameSNTemp(const std::string& value);
    // Empty for an absent value or one that is not a JSON array of integers.
    std::vector<int32_t> BingoGameExtraBetsTemp() const;
    void SetBingoGameExtraBetsTemp(const std::vector<int32_t>& value);

    // Sends the record to "BingoService/UpdateBingoBetAmount". On success the record is emptied,
    // the reply's after-credit becomes the player's credit and `complete` runs; on failure the
    // record stays for the next upload and `complete` is not called.
    engine::Coroutine UpdateBingoBetAmount(std::function<void()> complete);

    // Every value but the title name back to zero or empty.
    void Clear();
};
