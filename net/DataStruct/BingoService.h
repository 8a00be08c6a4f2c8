#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

struct BingoService_UpdateBingoBetAmount_Request {
    Text seq;
    Text gameName;
    int32_t totalBet = 0;
    int32_t bet = 0;
    IntArray extraBalls;
    int64_t winCredit = 0;
    int64_t beforeCredit = 0;
    int64_t afterCredit = 0;
};
LOBBY_RECORD(BingoService_UpdateBingoBetAmount_Request, seq, gameName, totalBet, bet, extraBalls, winCredit,
             beforeCredit, afterCredit)

struct BingoService_UpdateBingoBetAmount_Response : ServerCommonData {
    Text gameName;
    int64_t beforeCredit = 0;
    int64_t afterCredit = 0;
};
LOBBY_DERIVED_RECORD(BingoService_UpdateBingoBetAmount_Response, ServerCommonData, gameName, beforeCredit, afterCredit)

struct BingoService_UpdateBingoTakeWinCredit_Request {
    int64_t takeWinCredit = 0;
};
LOBBY_RECORD(BingoService_UpdateBingoTakeWinCredit_Request, takeWinCredit)

struct BingoService_UpdateBingoTakeWinCredit_Response : ServerCommonData {};
LOBBY_DERIVED_EMPTY_RECORD(BingoService_UpdateBingoTakeWinCredit_Response, ServerCommonData)

}  // namespace Pellarine::Lobby::DataStruct
