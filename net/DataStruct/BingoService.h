/*
 * Declares the records for reporting a bingo bet and for taking a win, with responses built on
 * ServerCommonData.
 */
#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

struct BingoService_UpdateBingoBetAmount_Request {
    Text seq;
    Text gameName;
    int32_t totalBet = 0;
    int32_t bet = 0;
    IntArray extraBalls;
    // Credits are 64-bit while the bets above are 32-bit, so convert before mixing them in
    // arithmetic.
    int64_t winCredit = 0;
    int64_t beforeCredit = 0;
    int64_t afterCredit = 0;
};
LOBBY_RECORD_DECL(BingoService_UpdateBingoBetAmount_Request)

struct BingoService_UpdateBingoBetAmount_Response : ServerCommonData {
    // Repeats the request's name and credit fields, so keep their types in step.
    Text gameName;
    int64_t beforeCredit = 0;
    int64_t afterCredit = 0;
};
LOBBY_RECORD_DECL(BingoService_UpdateBingoBetAmount_Response)

struct BingoService_UpdateBingoTakeWinCredit_Request {
    int64_t takeWinCredit = 0;
};
LOBBY_RECORD_DECL(BingoService_UpdateBingoTakeWinCredit_Request)

struct BingoService_UpdateBingoTakeWinCredit_Response : ServerCommonData {};
LOBBY_RECORD_DECL(BingoService_UpdateBingoTakeWinCredit_Response)

}  // namespace Pellarine::Lobby::DataStruct
