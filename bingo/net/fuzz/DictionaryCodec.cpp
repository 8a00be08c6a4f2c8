// The dictionary codec on any text: a text is decoded or refused with std::invalid_argument, and
// whatever decodes encodes to a text that decodes to the same encoding.
#include "bingo/net/DictionaryConvert.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MessageDictionary dictionary;
    try {
        dictionary = DictionaryConvert::DeSerialString(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
        return 0;
    } catch (const std::bad_alloc&) {
        std::abort();
    }
    std::string text;
    try {
        text = DictionaryConvert::SerialString(dictionary);
    } catch (const std::invalid_argument&) {
        return 0;  // the writer refuses what would not read back
    }
    if (DictionaryConvert::SerialString(DictionaryConvert::DeSerialString(text)) != text) std::abort();
    return 0;
}
