#pragma once

#include "bingo/base/BingoProtocol.h"
#include "bingo/net/DictionaryConvert.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What the pattern-bingo game server's parts share: the table's sizes and small packet helpers.
namespace Tormelis::pattern_server_detail {

// The table every pattern-bingo title plays: four cards holding the numbers 1..60, twelve extra
// balls after the 30 dealt, fifteen purchase slots, seven denominations, eight bonus rounds.
inline constexpr int32_t kCardCount = 4;
inline constexpr int32_t kCardNumbers = 60;
inline constexpr int32_t kDenomCount = 7;
inline constexpr int32_t kExtraBalls = 12;
inline constexpr int32_t kFirstExtraPosition = 30;
inline constexpr int32_t kPurchaseSlots = 15;
inline constexpr int32_t kBonusRounds = 8;

using BingoProtocol::udeServerPacketHeader;
using engine::Any;

inline int32_t Kind(udeServerPacketHeader kind) { return static_cast<int32_t>(kind); }

MessageDictionary Packet(udeServerPacketHeader kind);

// A total in hundredths to whole credits, the fraction dropped.
inline int64_t WholeCredits(int64_t hundredths) { return hundredths > 0 ? hundredths / 100 : 0; }

// A 64-bit sum of money or credit, never below 0.
inline uint64_t NotBelowZero(int64_t value) { return value > 0 ? static_cast<uint64_t>(value) : 0; }

// Throws std::invalid_argument when a list holds fewer than minSize entries.
void NeedSize(size_t size, size_t minSize, const char* what);
inline bool IsBall(int64_t n, int64_t balls = 60) { return n >= 1 && n <= balls; }

// The sizes of a title's table that a recovery record is checked against.
struct TableSizes {
    int32_t cards = kCardCount;  // cards in the set
    int32_t cardNumbers = kCardNumbers;
    int32_t balls = 60;                // numbers 1 to balls
    int32_t cardsInPlay = kCardCount;  // the most cards a play takes
};

}  // namespace Tormelis::pattern_server_detail
