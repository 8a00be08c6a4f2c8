/*
 * Carries a dictionary's text form as bytes; on the way in, well-formed UTF-8 is parsed in place
 * and malformed input is first copied into a repaired string.
 */
#include "bingo/net/BingoDictionaryConvert.h"

#include "engine/runtime/Utf16.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        // Eight ASCII characters at a time, which is what a message's text is nearly all made of.
        uint64_t eight = 0;
        if (i + sizeof(eight) <= text.size()) {
            std::memcpy(&eight, text.data() + i, sizeof(eight));
            // Tests the top bit of all eight bytes at once; a single non-ASCII byte sends the loop
            // to the slower path below.
            if ((eight & 0x8080808080808080u) == 0) {
                i += sizeof(eight);
                continue;
            }
        }
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t before = i;
        char32_t cp = engine::utf16::DecodeNext(text, i);
        // U+FFFD marks a decoding failure, unless the text really spells that character, as the
        // three bytes EF BF BD.
        if (cp == U'\uFFFD' && !(i - before == 3 && text.substr(before, 3) == "\xEF\xBF\xBD")) return false;
    }
    return true;
}

}  // namespace

std::vector<uint8_t> BingoDictionaryConvert::DictionaryToBytearray(const MessageDictionary& dictionary) {
    std::string text = DictionaryConvert::SerialString(dictionary);
    return {text.begin(), text.end()};
}

MessageDictionary BingoDictionaryConvert::BytearrayToDictionary(std::span<const uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (IsValidUtf8(text)) return DictionaryConvert::DeSerialString(text);
    std::string repaired;
    repaired.reserve(text.size());
    // DecodeNext itself advances `i`.
    for (size_t i = 0; i < text.size();) engine::utf16::AppendUtf8(repaired, engine::utf16::DecodeNext(text, i));
    return DictionaryConvert::DeSerialString(repaired);
}
