#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The lobby's record of the current bingo game, written by the local bingo host on the main thread.
class BingoGameTempManager {
public:
    static BingoGameTempManager& Instance() {
        static BingoGameTempManager manager;
        return manager;
    }

    std::string BingoGameGameNameTemp;
    int64_t BingoGameTotalBetTemp = 0;
    int64_t BingoGameBetTemp = 0;
    std::vector<int64_t> BingoGameExtraBetsTemp;
    int64_t BingoGameBeforeCreditTemp = 0;
    int64_t BingoGameAfterCreditTemp = 0;
    int64_t BingoGameWinCreditTemp = 0;
    int64_t BingoGameTakeWinTemp = 0;
    // The serial of the round being dealt, made by the lobby.
    std::string BingoGameSNTemp;

    // Back to the empty record.
    void Clear() { *this = BingoGameTempManager(); }
};
