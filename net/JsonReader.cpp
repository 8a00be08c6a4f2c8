/*
 * Turns JSON text into a tree of Json nodes made in one arena. Json::Parse creates a reader, whose
 * recursive ReadValue pulls tokens with Read, which gathers a token's text as a slice of the input
 * where it can. Finished members wait in two vectors shared by the nesting levels, each level
 * using the part from its own base, and move to the arena when their container closes or an object
 * grows large. ReadValue leaves its last token readable through Token(), and the array loop
 * depends on that to find its end.
 */
#include "net/JsonReader.h"

#include "net/JsonArena.h"
#include "net/JsonNode.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <utility>

namespace {

// Expects a code of at most 0x10FFFF that is no surrogate half, which ReadEscape ensures. For
// example 0x20AC takes the three-byte branch and gives E2 82 AC.
void EncodeUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The caller must make sure that four characters are readable. "00e9" gives 14 * 16 + 9 = 233; -1
// cannot be mistaken for a result, as those are 0 to 0xFFFF.
int ParseHex4(const char* p) {
    int value = 0;
    for (int k = 0; k < 4; ++k) {
        const int d = HexDigit(p[k]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

// Character classes of the tokenizer: which characters end a run of plain text.
constexpr uint8_t kStopPlain = 1;
// Inside quotes, brackets, commas, colons, spaces and tabs are ordinary text. A raw line break
// still stops the run, and Read then drops it.
constexpr uint8_t kStopQuoted = 2;
constexpr std::array<uint8_t, 256> MakeClasses() {
    std::array<uint8_t, 256> table{};
    for (unsigned char c : std::string_view("\n\r\"'\\")) table[c] = kStopPlain | kStopQuoted;
    for (unsigned char c : std::string_view("\t []{},:")) table[c] = kStopPlain;
    return table;
}
// Bytes from 0x80 up are in neither class, so UTF-8 sequences pass through inside plain runs.
constexpr std::array<uint8_t, 256> kClasses = MakeClasses();

// Up to this many members are checked for duplicate keys by a linear search; the seventeenth moves
// the object into its node.
constexpr size_t kPendingObjectLimit = 16;

// Moves the members read since `base` into one exactly sized array in the document arena.
void AdoptPending(JsonNode& node, std::vector<JsonEntry>& pending, size_t base, JsonArena* arena) {
    const size_t count = pending.size() - base;
    if (count == 0) return;
    auto* entries = static_cast<JsonEntry*>(arena->Allocate(sizeof(JsonEntry) * count));
    for (size_t i = 0; i < count; ++i) new (entries + i) JsonEntry(std::move(pending[base + i]));
    // Removes only this object's tail: entries below `base` belong to enclosing objects that are
    // still being read.
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(base), pending.end());
    node.EnsureMap();
    node.isObject = true;
    node.members.entries.Adopt(entries, count);
    if (count > JsonMap::LinearLimit) node.members.Reindex();
}

// The same for array elements, keyed by their positions.
void AdoptItems(JsonNode& node, std::vector<Json>& items, size_t base, JsonArena* arena) {
    const size_t count = items.size() - base;
    if (count == 0) return;
    auto* entries = static_cast<JsonEntry*>(arena->Allocate(sizeof(JsonEntry) * count));
    for (size_t i = 0; i < count; ++i) {
        const PositionText key(static_cast<int32_t>(i));
        new (entries + i) JsonEntry{std::string(key.View()), std::move(items[base + i])};
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(base), items.end());
    node.EnsureMap();
    node.isObject = true;
    node.members.entries.Adopt(entries, count);
    if (count > JsonMap::LinearLimit) node.members.Reindex();
    // Holds because the keys written above are 0 to count - 1, in order.
    node.members.SetDensePositions();
}

}  // namespace

Json::JsonReader::JsonReader(std::string_view json)
    : _json(json), _jsonLength(json.size()), arena_(new JsonArena(json.size())) {
    arena_->Retain();  // held while reading, so a failed branch cannot free it early
}

Json::JsonReader::~JsonReader() { JsonArena::Return(arena_); }

// _offset can lie outside the text: a bare backslash as the last character leaves it one past the
// length.
size_t Json::JsonReader::Offset() const {
    return static_cast<size_t>(std::clamp<ptrdiff_t>(_offset, 0, static_cast<ptrdiff_t>(_jsonLength)));
}

// Adjoining runs stay one view of the input: the text "it's" arrives as three runs and is never
// copied. The first gap, such as a skipped space or a backslash, moves the value into _value,
// where later runs are added.
void Json::JsonReader::Append(std::string_view run) {
    if (!useBuffer_) {
        if (slice_.empty()) {
            slice_ = run;
            return;
        }
        if (slice_.data() + slice_.size() == run.data()) {
            slice_ = std::string_view(slice_.data(), slice_.size() + run.size());
            return;
        }
        _value.assign(slice_);
        useBuffer_ = true;
    }
    _value.append(run);
}

// A decoded character does not stand in the input as such, so the value has to move to the buffer
// first.
void Json::JsonReader::AppendCode(uint32_t code) {
    if (!useBuffer_) {
        _value.assign(slice_);
        useBuffer_ = true;
    }
    EncodeUtf8(_value, code);
}

// `i` is at the backslash inside quotes; returns the index of the last character consumed.
size_t Json::JsonReader::ReadEscape(size_t i) {
    ++i;
    if (i >= _jsonLength) throw CastError(_jsonLength);
    const char c = _json[i];
    switch (c) {
        case 'r': AppendCode('\r'); return i;
        case 't': AppendCode('\t'); return i;
        case 'b': AppendCode('\b'); return i;
        case 'f': AppendCode('\f'); return i;
        case 'n': AppendCode('\n'); return i;
        case 'u': break;
        // Covers the escaped quote, backslash and slash, which stand for themselves.
        default: Append(_json.substr(i, 1)); return i;
    }
    // `i` is at the "u" and the digits end at i + 4, which must still be inside the text.
    if (i + 4 >= _jsonLength) throw CastError(_jsonLength);
    const int unit = ParseHex4(_json.data() + i + 1);
    if (unit < 0) throw CastError(i);
    i += 4;
    uint32_t code = static_cast<uint32_t>(unit);
    if (code >= 0xD800 && code <= 0xDBFF) {
        // A UTF-16 pair in two escapes is one character; a lone half cannot be UTF-8.
        const int low =
            i + 6 < _jsonLength && _json[i + 1] == '\\' && _json[i + 2] == 'u' ? ParseHex4(_json.data() + i + 3) : -1;
        if (low >= 0xDC00 && low <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
            i += 6;
        } else {
            code = 0xFFFD;
        }
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
        code = 0xFFFD;
    }
    AppendCode(code);
    return i;
}

// Moves to the next token. _offset is the last character consumed, so scanning starts one after
// it. Keys and values come out alike, since a comma and a colon both just end a token; ReadValue
// tells them apart by their turn.
void Json::JsonReader::Read() {
    using enum JsonReaderToken;
    if (token_ == ReadEnd) return;
    ++_offset;
    Clear();
    token_ = NumberOrBoolOrNull;
    if (_offset >= static_cast<ptrdiff_t>(_jsonLength)) {
        token_ = ReadEnd;
        return;
    }
    const char* s = _json.data();
    size_t i = static_cast<size_t>(_offset);
    while (i < _jsonLength) {
        const bool quoted = _inQuoteSingle || _inQuoteDouble;
        const uint8_t stop = quoted ? kStopQuoted : kStopPlain;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (!(kClasses[c] & stop)) {
            const size_t start = i++;
            while (i < _jsonLength && !(kClasses[static_cast<unsigned char>(s[i])] & stop)) ++i;
            Append(std::string_view(s + start, i - start));
            continue;
        }
        switch (c) {
            case '\n':
            case '\r':
            case '\t':
            case ' ': break;
            case '[':
                token_ = ArrayStart;
                _offset = static_cast<ptrdiff_t>(i);
                return;
            case '{':
                token_ = ObjectStart;
                _offset = static_cast<ptrdiff_t>(i);
                return;
            case ']':
                if (token_ == String || !Empty()) {
                    // Steps back so that the next Read meets the bracket again and reports it as a
                    // token of its own, after the value it has just ended.
                    _offset = static_cast<ptrdiff_t>(i) - 1;
                    return;
                }
                // `[1,]` gives 1, then the SetNull value, then the array end. _skipComma marks
                // that the value was already given, or the same bracket would produce it again
                // without end.
                if (Previous(i) == ',' && !_skipComma) {
                    _offset = static_cast<ptrdiff_t>(i) - 1;
                    _skipComma = true;
                    SetNull();
                    token_ = NumberOrBoolOrNull;
                    return;
                }
                _skipComma = false;
                token_ = ArrayEnd;
                _offset = static_cast<ptrdiff_t>(i);
                return;
            case '}':
                if (token_ == String || !Empty()) {
                    _offset = static_cast<ptrdiff_t>(i) - 1;
                    return;
                }
                token_ = ObjectEnd;
                _offset = static_cast<ptrdiff_t>(i);
                return;
            case '"':
                if (_inQuoteSingle) {
                    Append(std::string_view(s + i, 1));
                } else {
                    _inQuoteDouble = !_inQuoteDouble;
                    // Set at the opening quote, so that "" counts as a value although it collects
                    // no text.
                    if (inQuote()) token_ = String;
                }
                break;
            case '\'':
                if (_inQuoteDouble) {
                    Append(std::string_view(s + i, 1));
                } else {
                    _inQuoteSingle = !_inQuoteSingle;
                    if (inQuote()) token_ = String;
                }
                break;
            case ',':
            case ':':
                if (token_ == String || !Empty()) {
                    _offset = static_cast<ptrdiff_t>(i);
                    return;
                }
                // `[,1]` starts with a null element. A comma after a closing bracket, as in
                // `[[1],2]`, has nothing pending and is merely skipped.
                if (Previous(i) == '[' || Previous(i) == ',') {
                    SetNull();
                    token_ = NumberOrBoolOrNull;
                    _offset = static_cast<ptrdiff_t>(i);
                    return;
                }
                break;
            case '\\':
                if (quoted) {
                    i = ReadEscape(i);
                } else {
                    ++i;  // the backslash and the character after it are dropped
                }
                break;
        }
        ++i;
    }
    // A bare `42` ends here with its scalar token intact; only the next Read reports ReadEnd.
    _offset = static_cast<ptrdiff_t>(i);
}

Json Json::Parse(std::optional<std::string_view> text) {
    if (!text) return New();
    if (text->empty()) return Json(std::string());
    JsonReader reader(*text);
    return reader.ReadValue(0);
}

Json Json::JsonReader::ReadValue(int depth) {
    using enum JsonReaderToken;
    Read();
    switch (Token()) {
        case String: {
            Json text(JsonNode::Make(arena_));
            // Copied, because the next Read reuses the storage behind Value().
            text.node_->value.emplace<std::string>(Value());
            return text;
        }
        case NumberOrBoolOrNull: {
            const std::string_view text = Value();
            if (text == "null") return {};
            Json scalar(JsonNode::Make(arena_));
            if (text == "true" || text == "false") {
                scalar.node_->value = text == "true";
            } else {
                // Numbers are kept as the text read, so `1.50` keeps its spelling.
                scalar.node_->value.emplace<std::string>(text);
                scalar.node_->forceNumber = true;
            }
            return scalar;
        }
        case ArrayStart: {
            // Each nested container is another level of recursion, so this bounds the stack used.
            if (depth >= MaxDepth) throw CastError(Offset());
            Json array(JsonNode::Make(arena_));
            array.node_->isArray = true;
            std::vector<Json>& items = pendingItems_;
            // In `[1,[2,3],4]` the inner array has base 1: it adds 2 and 3, adopts both, and
            // leaves the outer 1 in place before it is itself added.
            const size_t base = items.size();
            for (;;) {
                Json item = ReadValue(depth + 1);
                // Both tests are needed: a null element is null too, and a nested array also
                // leaves ArrayEnd as the last token.
                if (item == nullptr && Token() == ArrayEnd) break;
                if (item == nullptr && Token() == ObjectEnd) throw CastError(Offset());
                items.push_back(std::move(item));
            }
            AdoptItems(*array.node_, items, base, arena_);
            return array;
        }
        case ArrayEnd: return {};
        case ObjectStart: {
            if (depth >= MaxDepth) throw CastError(Offset());
            Json object(JsonNode::Make(arena_));
            std::vector<JsonEntry>& pending = pending_;
            const size_t base = pending.size();
            bool adopted = false;  // large objects go on through the node's own index
            for (;;) {
                Read();
                const JsonReaderToken token = Token();
                if (token == ObjectEnd) break;
                if (token == ArrayStart || token == ArrayEnd) throw CastError(Offset());
                if (adopted) {
                    std::string key(Value());
                    Json value = ReadValue(depth + 1);
                    SetValue(object, key, std::move(value));
                    continue;
                }
                const std::string_view key = Value();
                // The search starts at `base`, so an equal key in an enclosing object does not
                // match. `{"a":1,"b":2,"a":3}` finds slot 0 again and ends with a = 3, still ahead
                // of b.
                auto same = std::find_if(pending.begin() + static_cast<std::ptrdiff_t>(base), pending.end(),
                                         [key](const JsonEntry& e) { return e.key == key; });
                // An index, not the iterator: adding an entry here or in a nested object may
                // reallocate the vector.
                const size_t slot = static_cast<size_t>(same - pending.begin());
                if (same == pending.end()) pending.emplace_back().key.assign(key);
                Json value = ReadValue(depth + 1);
                pending[slot].value = std::move(value);
                if (pending.size() - base > kPendingObjectLimit) {
                    AdoptPending(*object.node_, pending, base, arena_);
                    adopted = true;
                }
            }
            if (!adopted) AdoptPending(*object.node_, pending, base, arena_);
            return object;
        }
        case ObjectEnd:
        case ReadEnd: break;
    }
    // Reached when a value was due but the object or the text ended, as in `{"a":}`.
    throw CastError(Offset());
}

