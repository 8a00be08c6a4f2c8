// The in-house Json reader on any text, and the writer on whatever it accepts: every format of an
// accepted tree is written, the tight form reads back and writes the same text again, and every
// value's text reads the same in place as copied.
#include "net/json/Json.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    std::vector<Json> pending{node};  // a stack, not recursion: accepted trees can be deep
    std::string scratch;
    while (!pending.empty()) {
        const Json value = std::move(pending.back());
        pending.pop_back();
        if (value.StringView(scratch) != value.StringValue()) std::abort();
        if (value.IsArray() || value.IsObject()) {
            for (const JsonEntry& entry : value) pending.push_back(entry.value);
        }
    }
    return 0;
}
