#pragma once

#include "bingo/common/math/MathTypes.h"
#include "bingo/common/server/PatternServerDetail.h"
#include "bingo/host/TormelisGameBase.h"
#include "bingo/net/DictionaryConvert.h"
#include "engine/runtime/Decimal.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tormelis::pattern_server_detail {

// A pattern-bingo game server's recovery record, one value per key.
struct RecordFields {
    int32_t stage = 0;
    std::vector<uint32_t> cards, selected, others;
    std::vector<int32_t> slots;
    int32_t extraCount = 0;
    bool hasWild = false;
    int32_t wildPosition = 0;
    std::vector<int32_t> dealt;
    uint32_t price = 0;
    bool offered = false;
    int32_t cardCount = 0;
    std::vector<bool> picks;
    uint32_t bet = 0;
    int32_t wildNumber = 0, candidate = 0, candidateCard = 0;
    uint32_t multiPay = 0;
    std::vector<uint32_t> extraWon;
    int32_t extraState = 0;
    engine::ObjectArray cardResults;
    std::vector<int32_t> endNumbers, endPositions;
    std::vector<bool> endOpen, endWild;
    std::vector<int32_t> multipliers;
    float denom = 0;
    int32_t loan = 0;
    std::vector<TBonusGame> bonusGames;
    int32_t bonusTotalWon = 0;
    int32_t deadBalls = 0;
};

// The read-back record holds under key k what the written record held under k + 10. Throws
// std::invalid_argument for a record that is malformed or out of range (a bet above maxBet among
// them).
RecordFields ParseRecord(const MessageDictionary& d, int32_t maxBet, const TableSizes& sizes = {});
// Adds every entry of the record to `record` under its key, moving the values out of `f`.
void WriteRecord(RecordFields&& f, MessageDictionary& record);

// Seven entries per card: id, won, possible, extra-ball credit, extra wins, bingo type, won patterns.
struct CardResult {
    uint32_t won = 0, possible = 0;
    engine::Decimal credit;
    std::vector<uint32_t> extraWon;
    BingoMath::BingoType type{};
};
std::vector<CardResult> CardResultsOf(const engine::ObjectArray& entries, size_t cards);

}  // namespace Tormelis::pattern_server_detail
