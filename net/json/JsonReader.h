#pragma once

#include "net/json/Json.h"
#include "net/json/JsonNode.h"
#include "net/json/JsonParsedContainer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonArena;

// The lenient tokenizer and the compact tree it reads: quotes of either kind, bare words,
// missing elements read as null, text after the first value ignored.
class Json::JsonReader {
public:
    explicit JsonReader(std::string_view json);
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // The next value of the text as a node (not yet in place); throws CastError when the text is
    // malformed there.
    JsonNode ReadSlot(int depth);
    JsonArena* Arena() const { return arena_; }

    void Read();
    JsonReaderToken Token() const { return token_; }
    std::string_view Value() const { return useBuffer_ ? std::string_view(_value) : slice_; }
    bool inQuote() const { return _inQuoteSingle || _inQuoteDouble; }
    size_t Offset() const;

private:
    // Text runs that lie side by side in the input stay a view; anything else goes to the buffer.
    void Append(std::string_view run);
    void AppendCode(uint32_t code);
    void Clear() {
        slice_ = {};
        _value.clear();
        useBuffer_ = false;
    }
    void SetNull() {
        Clear();
        slice_ = "null";
    }
    bool Empty() const { return useBuffer_ ? _value.empty() : slice_.empty(); }
    char Previous(size_t i) const { return i > 0 ? _json[i - 1] : '\0'; }
    size_t ReadEscape(size_t i);
    // The current token's text, kept by the arena.
    JsonParsedContainer::Text Keep(std::string_view text);
    JsonNode ReadArray(int depth);
    JsonNode ReadObject(int depth);

    std::string_view _json;
    size_t _jsonLength;
    ptrdiff_t _offset = -1;
    std::string _value;
    std::string_view slice_;
    bool useBuffer_ = false;
    bool _inQuoteSingle = false;
    bool _inQuoteDouble = false;
    bool _skipComma = false;
    JsonReaderToken token_ = JsonReaderToken::NumberOrBoolOrNull;
    JsonArena* arena_;
    const char* copy_;  // the arena's copy of the text, which tokens that are views of it point into
    // Values and keys of the objects and arrays being read, innermost last.
    std::vector<JsonNode> slots_;
    std::vector<JsonParsedContainer::Text> keys_;
};
