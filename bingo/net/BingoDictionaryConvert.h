#pragma once

#include "bingo/net/DictionaryConvert.h"

#include <cstdint>
#include <span>
#include <vector>

// The dictionary as the UTF-8 bytes of its text form, and back.
class BingoDictionaryConvert {
public:
    static std::vector<uint8_t> DictionaryToBytearray(const MessageDictionary& dictionary);
    // Malformed UTF-8 becomes U+FFFD, as a UTF-8 decoder would; malformed text throws.
    static MessageDictionary BytearrayToDictionary(std::span<const uint8_t> bytes);
};
