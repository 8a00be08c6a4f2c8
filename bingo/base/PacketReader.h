#pragma once

#include "bingo/net/DictionaryConvert.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Typed reads of a packet dictionary's boxed values. Every read answers none when the key is
// missing or holds a value of another kind, so a malformed packet is refused rather than guessed.
class PacketReader {
public:
    // Any boxed whole number (int32, uint8, uint32, int64, uint64 within range).
    static std::optional<int64_t> Integer(const MessageDictionary& d, uint8_t key);
    // An Integer within the int32 range.
    static std::optional<int32_t> Int32(const MessageDictionary& d, uint8_t key);
    static std::optional<bool> Bool(const MessageDictionary& d, uint8_t key);
    static std::optional<std::string> Text(const MessageDictionary& d, uint8_t key);
    // The packet's own text, without a copy, valid as long as the packet; null as none.
    static const std::string* TextOf(const MessageDictionary& d, uint8_t key);
    static std::optional<std::vector<int32_t>> Int32Array(const MessageDictionary& d, uint8_t key);
    // The packet's own array, without a copy, valid as long as the packet; null as none.
    static const std::vector<int32_t>* Int32ArrayOf(const MessageDictionary& d, uint8_t key);
    static std::optional<std::vector<bool>> BoolArray(const MessageDictionary& d, uint8_t key);
};
