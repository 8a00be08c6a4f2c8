// The in-house Json reader on any text, and the writer on whatever it accepts: every format of an
// accepted tree is written, and the tight form reads back and writes the same text again.
#include "net/json/Json.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <new>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Json node;
    try {
        node = Json::Parse(text);
    } catch (const std::bad_alloc&) {
        std::abort();
    } catch (const std::exception&) {
        return 0;  // refused with the reader's error
    }
    for (auto format :
         {Json::FormatType::Tight, Json::FormatType::Indent, Json::FormatType::Simplify, Json::FormatType::Escape}) {
        (void)node.ToString(format);
    }
    const std::string tight = node.ToString();
    if (Json::Parse(tight).ToString() != tight) std::abort();
    return 0;
}
