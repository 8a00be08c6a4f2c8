#pragma once

#include "net/json/Json.h"
#include "net/json/JsonParsedContainer.h"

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
    static void WriteNode(std::string& builder, JsonNode* node, Json::FormatType format, int depth, bool inArray);
    static void WriteParsed(std::string& builder, JsonParsedContainer& container, Json::FormatType format, int depth);
    static void WriteNumber(std::string& builder, std::string_view text);
    static void WriteText(std::string& builder, std::string_view text, Json::FormatType format, bool omit);
    template <class KeyAt, class WriteValueAt>
    static void WriteMembers(std::string& builder, Json::FormatType format, int depth, size_t count, KeyAt keyAt,
                             WriteValueAt writeValueAt);
};
