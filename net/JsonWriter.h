#pragma once

#include "net/Json.h"

#include <string>
#include <string_view>

// Writes a tree as JSON text in one of Json's formats.
class JsonWriter {
public:
    // Appends `node`, nested `depth` deep; `inArray` when it is an array element.
    static void Write(std::string& builder, const Json& node, Json::FormatType format, int depth, bool inArray);
    // Escapes for the Escape format: also "/", DEL and the C1 controls.
    static void Escape(std::string& out, std::string_view text);
};
