/*
 * Defines the mappings for the bingo records.
 */
#include "net/DataStruct/BingoService.h"

#include "net/DataStruct/RecordMapping.h"

namespace Pellarine::Lobby::DataStruct {

// Lists the members by their declared names. The second response adds no fields of its own, hence
// the derived empty form at the end.
LOBBY_RECORD(BingoService_UpdateBingoBetAmount_Request, seq, gameName, totalBet, bet, extraBalls, winCredit,
             beforeCredit, afterCredit)
LOBBY_DERIVED_RECORD(BingoService_UpdateBingoBetAmount_Response, ServerCommonData, gameName, beforeCredit, afterCredit)
LOBBY_RECORD(BingoService_UpdateBingoTakeWinCredit_Request, takeWinCredit)
LOBBY_DERIVED_EMPTY_RECORD(BingoService_UpdateBingoTakeWinCredit_Response, ServerCommonData)
}  // namespace Pellarine::Lobby::DataStruct

