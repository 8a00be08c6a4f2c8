#pragma once

#include "net/json/Json.h"
#include "net/json/JsonParsedContainer.h"
#include "net/json/JsonSlot.h"

#include <string>
#include <string_view>

// Writes a tree as JSON text in one of Json's formats.
class JsonWriter {
public:
    // Appends `node`, nested `depth` deep; `inArray` when it is an array element.
    static void Write(std::string& builder, const Json& node, Json::FormatType format, int depth, bool inArray);
    // Escapes for the Escape format: also "/", DEL and the C1 controls.
    static void Escape(std::string& out, std::string_view text);

private:
    // A parsed value as the reader left it, of `document`.
    static void WriteSlot(std::string& builder, const JsonSlot& slot, JsonArena& document, Json::FormatType format,
                          int depth, bool inArray);
    // A built or an edited value.
    static void WriteNode(std::string& builder, JsonNode& node, Json::FormatType format, int depth, bool inArray);
    static void WriteParsed(std::string& builder, JsonParsedContainer& container, JsonArena& document,
                            Json::FormatType format, int depth);
    static void WriteNumber(std::string& builder, std::string_view text);
    static void WriteText(std::string& builder, std::string_view text, Json::FormatType format, bool omit);
    template <class KeyAt, class WriteValueAt>
    static void WriteMembers(std::string& builder, Json::FormatType format, int depth, size_t count, KeyAt keyAt,
                             WriteValueAt writeValueAt);
};
