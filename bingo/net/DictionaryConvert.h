#pragma once

#include "engine/reflect/Any.h"
#include "engine/runtime/OrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The body of every loop-back message: byte keys to typed values, in insertion order. Values are
// int32_t, uint8_t, uint32_t, int64_t, uint64_t, std::string, bool, std::vector of one of those,
// or engine::Array2D of uint8_t, uint32_t or int64_t.
using MessageDictionary = engine::OrderedMap<uint8_t, engine::Any>;

// The dictionary's text form: entries "key^tag^value" (arrays "key^tag^count^e`e`", 2-D arrays
// "key^tag^rows^columns^e`e`"), each ended by TAB.
class DictionaryConvert {
public:
    // Throws std::invalid_argument for a value that cannot be written so that it reads back:
    // a null or unsupported value, a text holding TAB or "^" (or "`" inside an array), a 2-D
    // dimension above 255.
    static std::string SerialString(const MessageDictionary& dictionary);
    // The same text written over `out`, which keeps its capacity.
    static void SerialString(const MessageDictionary& dictionary, std::string& out);
    // The part of an array entry after its tag and "^".
    static std::string ArrayString(const engine::Any& value);
    // Throws std::invalid_argument on malformed text; no partial dictionary is returned.
    static MessageDictionary DeSerialString(std::string_view text);

    // A tag matching no kind yields the empty text.
    static engine::Any GetValue(std::string_view tag, std::string_view text);
    // `elements` is the entry's last field, "e`e`...`".
    static engine::Any GetValueArray(std::string_view tag, std::string_view count, std::string_view elements);
    static engine::Any GetValue2DArray(std::string_view tag, uint8_t rows, uint8_t columns, std::string_view elements);

    // The wire tag of a value ("System.Int32", "System.Byte[]", "System.Int64[,]", ...), or empty.
    static std::string_view TypeTag(const engine::Any& value);
};
