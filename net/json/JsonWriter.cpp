/*
 * Turns a JSON tree into text by recursive descent, appending to one string that is passed down
 * through the calls. Write resolves a handle to a built or edited node, or to a compact slot of a
 * parsed document, and passes it to WriteNode or WriteSlot. These two call each other as edited
 * and parsed parts alternate. Objects from either form meet in WriteMembers, which takes callbacks
 * for the key and value at an index. Nested values get depth + 1, which drives both indentation
 * and the nesting limit.
 */
#include "net/json/JsonWriter.h"

#include "net/json/JsonBlank.h"
#include "net/json/JsonMap.h"
#include "net/json/JsonNode.h"
#include "net/json/JsonNumberScanner.h"

#include <stdexcept>
#include <variant>

namespace {

// Nesting past this throws std::length_error, so a tree that contains itself ends in an exception
// instead of exhausting the stack.
constexpr int kMaxWriteDepth = 2 * Json::MaxDepth;

// Indexed by a four-bit value, so each lookup must be masked with 0xF.
constexpr char kHex[] = "0123456789ABCDEF";

void AppendUnicodeEscape(std::string& out, unsigned code) {
    out += "\\u00";
    out += kHex[(code >> 4) & 0xF];
    out += kHex[code & 0xF];
}

// Escapes what the reader needs back: quotes, backslashes and C0 control characters.
void AppendPlain(std::string& out, std::string_view text) {
    // Start of the run not yet copied. Unescaped bytes are appended a run at a time: for a"b, the
    // quote at 1 flushes a, then start becomes 2 and the tail b is appended after the loop.
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up don't compare as negative and fall among the
        // control characters.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, start, i - start);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else {
            AppendUnicodeEscape(out, c);
        }
        start = i + 1;
    }
    out.append(text, start);
}

}  // namespace

std::string Json::Stringify(const Json& node, FormatType format) {
    std::string builder;
    builder.reserve(256);
    // The root counts as outside an array, so a null root is written as null even with Simplify.
    JsonWriter::Write(builder, node, format, 0, false);
    return builder;
}

// The stricter form, chosen by FormatType::Escape: beyond what AppendPlain escapes, it covers the
// slash, DELETE and U+0080 to U+009F, and uses the short escapes where they exist.
void JsonWriter::Escape(std::string& out, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\b': out += "\\b"; continue;
            case '\t': out += "\\t"; continue;
            case '\n': out += "\\n"; continue;
            case '\f': out += "\\f"; continue;
            case '\r': out += "\\r"; continue;
            case '\\': out += "\\\\"; continue;
            case '/': out += "\\/"; continue;
            case '"': out += "\\\""; continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7F) {
            AppendUnicodeEscape(out, c);
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            AppendUnicodeEscape(out, static_cast<unsigned char>(text[++i]));  // U+0080..U+009F
        } else {
            out += static_cast<char>(c);
        }
    }
}

void JsonWriter::Write(std::string& builder, const Json& node, Json::FormatType format, int depth, bool inArray) {
    if (JsonNode* n = JsonNode::NodeOf(node)) {
        WriteNode(builder, *n, format, depth, inArray);
    } else if (const JsonSlot* slot = JsonNode::SlotOf(node)) {
        // A slot holds only offsets into its document's text, so the document has to travel with
        // it.
        WriteSlot(builder, *slot, *JsonNode::DocumentOf(node), format, depth, inArray);
    } else if (!(inArray && (format & Json::FormatType::Simplify))) {
        builder += "null";
    }
}

void JsonWriter::WriteSlot(std::string& builder, const JsonSlot& slot, JsonArena& document, Json::FormatType format,
                           int depth, bool inArray) {
    using Kind = JsonSlot::Kind;
    // With Simplify, a null element leaves only its comma: [1,null,2] becomes [1,,2], and the
    // reader takes the missing element as null. Outside arrays null is still written.
    const bool omit = inArray && (format & Json::FormatType::Simplify);
    if (slot.kind() == Kind::Null) {
        if (!omit) builder += "null";
        return;
    }
    // Has to come before Container() is used below, since an edited slot's word holds a node
    // pointer and tag bits.
    if (slot.kind() == Kind::Edited) {
        WriteNode(builder, *slot.Node(), format, depth, inArray);
        return;
    }
    if (depth > kMaxWriteDepth) throw std::length_error("Json tree is nested too deeply to write (a cycle?)");
    switch (slot.kind()) {
        // Booleans are written as 1 and 0, so they read back as numbers.
        case Kind::True: builder += '1'; return;
        case Kind::False: builder += '0'; return;
        case Kind::Number: WriteNumber(builder, document.TextOf(slot)); return;
        case Kind::String: WriteText(builder, document.TextOf(slot), format, omit); return;
        case Kind::Null:
        case Kind::Edited:
        case Kind::Array:
        case Kind::Object: break;
    }
    // A null pointer here means an empty array or object.
    if (JsonParsedContainer* members = slot.Container()) {
        WriteParsed(builder, *members, document, format, depth);
    } else if (slot.IsArray()) {
        builder += "[]";
    } else if (!omit) {
        builder += "null";  // an empty object reads as a bare node
    }
}

void JsonWriter::WriteNode(std::string& builder, JsonNode& n, Json::FormatType format, int depth, bool inArray) {
    const bool omit = inArray && (format & Json::FormatType::Simplify);
    if (depth > kMaxWriteDepth) throw std::length_error("Json tree is nested too deeply to write (a cycle?)");
    // Members still in compact form are written as they are, unless the node's kind was changed.
    if (JsonParsedContainer* parsed = n.Parsed(); parsed && parsed->IsArray() == n.isArray) {
        WriteParsed(builder, *parsed, *n.arena, format, depth);
        return;
    }
    if (n.isArray) {
        const int32_t count = n.Count();
        if (count <= 0) {
            builder += "[]";
            return;
        }
        builder += '[';
        for (int32_t p = 0; p < count; ++p) {
            Json element;
            n.LookupPosition(p, &element);
            Write(builder, element, format, depth + 1, true);
            builder += ',';
        }
        // Overwrites the comma after the last element; the count check above ensures there is one.
        builder.back() = ']';
        return;
    }
    if (!n.isObject) {
        const Json::Scalar& value = n.body.Value();
        // A node without a value: forceNumber picks 0 over null, but an omitted element writes
        // neither.
        if (std::holds_alternative<std::monostate>(value)) {
            if (!omit) builder += n.forceNumber ? "0" : "null";
            return;
        }
        if (const bool* b = std::get_if<bool>(&value)) {
            builder += *b ? '1' : '0';
            return;
        }
        // Declared outside the call because `text` may view it and must stay valid until written.
        std::string scratch;
        const std::string_view text = JsonNode::TextOf(value, scratch);
        // Numeric types are written without quotes even when forceNumber is unset; with it set, a
        // stored string is too.
        if (n.forceNumber || std::holds_alternative<int32_t>(value) || std::holds_alternative<int64_t>(value) ||
            std::holds_alternative<float>(value) || std::holds_alternative<double>(value)) {
            WriteNumber(builder, text);
        } else {
            WriteText(builder, text, format, omit);
        }
        return;
    }
    const JsonMap* map = n.Map();
    // A node marked as an object but without a map gives {}, whereas an empty object's slot gives
    // null.
    if (!map) {
        builder += "{}";
        return;
    }
    const JsonEntryList& entries = map->entries;
    WriteMembers(
        builder, format, depth, entries.size(), [&](size_t i) -> std::string_view { return entries.KeyAt(i); },
        [&](size_t i) { Write(builder, entries.ValueAt(i), format, depth + 1, false); });
}

// `document` must be the arena the container was read into, because its keys and slots are places
// in that arena's text.
void JsonWriter::WriteParsed(std::string& builder, JsonParsedContainer& container, JsonArena& document,
                             Json::FormatType format, int depth) {
    if (container.IsArray()) {
        builder += '[';
        for (uint32_t i = 0; i < container.Count(); ++i) {
            WriteSlot(builder, container.SlotAt(i), document, format, depth + 1, true);
            builder += ',';
        }
        builder.back() = ']';
        return;
    }
    const JsonParsedContainer::Key* keys = container.Keys();
    const char* text = document.Text();
    WriteMembers(
        builder, format, depth, container.Count(), [&](size_t i) { return keys[i].View(text); },
        [&](size_t i) {
            WriteSlot(builder, container.SlotAt(static_cast<uint32_t>(i)), document, format, depth + 1, false);
        });
}

void JsonWriter::WriteNumber(std::string& builder, std::string_view text) {
    const std::string_view trimmed = JsonBlank::Trim(text);
    // Blank text becomes 0, so a number always leaves a token.
    builder += trimmed.empty() ? "0" : trimmed;
}

void JsonWriter::WriteText(std::string& builder, std::string_view text, Json::FormatType format, bool omit) {
    // In a simplified array an empty text is dropped just as null is.
    if (text.empty()) {
        if (!omit) builder += "\"\"";
        return;
    }
    builder += '"';
    if (format & Json::FormatType::Escape) {
        Escape(builder, text);
    } else {
        AppendPlain(builder, text);
    }
    builder += '"';
}

template <class KeyAt, class WriteValueAt>
void JsonWriter::WriteMembers(std::string& builder, Json::FormatType format, int depth, size_t count, KeyAt keyAt,
                              WriteValueAt writeValueAt) {
    // Must return early: with no members, the pop_back below would remove the opening brace
    // instead of a comma.
    if (count == 0) {
        builder += "{}";
        return;
    }
    const bool indent = format & Json::FormatType::Indent;
    if (indent) {
        // A nested object starts on its own line, under its key. At depth 1 its braces get one tab
        // and its members two.
        if (depth > 0) builder += '\n';
        builder.append(static_cast<size_t>(depth), '\t');
    }
    builder += '{';
    for (size_t i = 0; i < count; ++i) {
        if (indent) {
            builder += '\n';
            builder.append(static_cast<size_t>(depth) + 1, '\t');
        }
        builder += '"';
        if (format & Json::FormatType::Escape) {
            Escape(builder, keyAt(i));
        } else {
            AppendPlain(builder, keyAt(i));
        }
        builder += '"';
        builder += indent ? " : " : ":";
        writeValueAt(i);
        builder += ',';
    }
    // Drops the last member's comma before the closing line break is added, while it is still the
    // final character.
    builder.pop_back();
    if (indent) {
        builder += '\n';
        builder.append(static_cast<size_t>(depth), '\t');
    }
    builder += '}';
}
