#pragma once

#include "bingo/base/BingoProtocol.h"
#include "bingo/net/DictionaryConvert.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What the pattern-bingo game server's parts share: the table's sizes and small packet helpers.
namespace Tormelis::pattern_server_detail {

// The table a pattern-bingo title plays unless its rules say otherwise: four cards holding the
// numbers 1..60, all in play at once, twelve extra balls after the 30 dealt, fifteen purchase
// slots, seven denominations, eight bonus rounds.
inline constexpr int32_t kCardCount = 4;
inline constexpr int32_t kCardNumbers = 60;
inline constexpr int32_t kBallMax = 60;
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
inline bool IsBall(int64_t n, int32_t ballMax = kBallMax) { return n >= 1 && n <= ballMax; }

// What a title's rules may set apart from the table above.
template <class Rules>
constexpr int32_t CardCountOf() {
    if constexpr (requires { Rules::kCardCount; })
        return Rules::kCardCount;
    else
        return kCardCount;
}
template <class Rules>
constexpr int32_t MaxPlayedCardsOf() {
    if constexpr (requires { Rules::kMaxPlayedCards; })
        return Rules::kMaxPlayedCards;
    else
        return CardCountOf<Rules>();
}
template <class Rules>
constexpr int32_t BallMaxOf() {
    if constexpr (requires { Rules::kBallMax; })
        return Rules::kBallMax;
    else
        return kBallMax;
}

// The sizes a read-back record is checked against.
struct RecordLimits {
    int32_t maxBet = 0;
    int32_t cards = kCardCount;
    int32_t maxPlayedCards = kCardCount;
    int32_t ballMax = kBallMax;
};

}  // namespace Tormelis::pattern_server_detail
