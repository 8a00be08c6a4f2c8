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
// a crash, and sent to the lobby server at the next quiet moment. The record always adds up:
// before-credit - total bet + win credit = after-credit, over every stake and win since the last
// upload, however many rounds that spans. Only whether an upload is out is held in memory.
// Credits and wins are 64-bit, as the local bingo host and the lobby server count them: the
// before-credit must be the server's to the unit, however rich the player. Stakes are 32-bit, the
// width the record carries them in. Main thread only.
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

    // The record keeps 32-bit stakes; a larger figure is held at the largest it can keep.
    static int32_t RecordCredit(int64_t credit) {
        return static_cast<int32_t>(std::clamp<int64_t>(credit, 0, std::numeric_limits<int32_t>::max()));
    }

    int32_t BingoGameTakeWinTemp() const;
    void SetBingoGameTakeWinTemp(int32_t value);
    int64_t BingoGameBeforeCreditTemp() const;
    void SetBingoGameBeforeCreditTemp(int64_t value);
    int64_t BingoGameAfterCreditTemp() const;
    void SetBingoGameAfterCreditTemp(int64_t value);
    int64_t BingoGameWinCreditTemp() const;
    void SetBingoGameWinCreditTemp(int64_t value);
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

    // The local host's money events, in the order they happened. A record that holds no money yet
    // starts from the credit before the event; the after-credit follows every event.
    void recordStake(int64_t creditBefore, int64_t stake, bool extraBall);
    void recordWin(int64_t win, int64_t creditAfter);

    // Sends the record to "BingoService/UpdateBingoBetAmount". On success what was sent leaves the
    // record, the reply's after-credit (moved by whatever the record took in meanwhile) becomes the
    // player's credit and `complete` runs; on failure the record stays for the next upload and
    // `complete` is not called. An upload started while another is out waits for it.
    engine::Coroutine UpdateBingoBetAmount(std::function<void()> complete);

    // Every value but the title name back to zero or empty.
    void Clear();

private:
    struct Sent;
    bool holdsMoney() const { return BingoGameTotalBetTemp() != 0 || BingoGameWinCreditTemp() != 0; }
    // Takes a sent record out of the stored one; what came in since stays, starting from `startCredit`.
    // Returns the credit change of what stays.
    int64_t forgetSent(const Sent& sent, int64_t startCredit);

    bool uploading_ = false;
};
