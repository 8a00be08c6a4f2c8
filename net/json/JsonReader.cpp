#include "net/json/JsonReader.h"

#include "engine/runtime/Ascii.h"

#include "net/json/JsonArena.h"
#include "net/json/JsonBlank.h"
#include "net/json/JsonNode.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

// Writes `code` as UTF-8 to `out` (room for four bytes); gives how many bytes it took.
size_t EncodeUtf8(char* out, uint32_t code) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (code >> 12));
        out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (code >> 18));
    out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

int ParseHex4(const char* p) {
    int value = 0;
    for (int k = 0; k < 4; ++k) {
        const int d = engine::HexDigit(p[k]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

// Decodes the escape at the backslash `s[r]` of a text `n` long to `out` as ReadEscape reads it,
// adding its size to `written`; gives the index after it, or 0 for a form ReadEscape refuses.
size_t DecodeEscape(const char* s, size_t r, size_t n, char* out, size_t& written) {
    if (r + 1 >= n) return 0;
    const char c = s[r + 1];
    char plain = c;
    switch (c) {
        case 'r': plain = '\r'; break;
        case 't': plain = '\t'; break;
        case 'b': plain = '\b'; break;
        case 'f': plain = '\f'; break;
        case 'n': plain = '\n'; break;
        case 'u': {
            if (r + 5 >= n) return 0;
            const int unit = ParseHex4(s + r + 2);
            if (unit < 0) return 0;
            size_t last = r + 5;  // the escape's last character
            uint32_t code = static_cast<uint32_t>(unit);
            if (code >= 0xD800 && code <= 0xDBFF) {
                // A UTF-16 pair in two escapes is one character; a lone half cannot be UTF-8.
                const int low =
                    last + 6 < n && s[last + 1] == '\\' && s[last + 2] == 'u' ? ParseHex4(s + last + 3) : -1;
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
                    last += 6;
                } else {
                    code = 0xFFFD;
                }
            } else if (code >= 0xDC00 && code <= 0xDFFF) {
                code = 0xFFFD;
            }
            written += EncodeUtf8(out, code);
            return last + 1;
        }
        default: break;
    }
    *out = plain;
    ++written;
    return r + 2;
}

// Character classes of the tokenizer: which characters end a run of plain text, outside quotes,
// inside either quotes, and (for the quick read) inside double quotes, where a single quote is text.
constexpr uint8_t kStopPlain = 1;
constexpr uint8_t kStopQuoted = 2;
constexpr uint8_t kStopDoubleQuoted = 4;
constexpr uint8_t kBlank = 8;
constexpr std::array<uint8_t, 256> MakeClasses() {
    std::array<uint8_t, 256> table{};
    for (unsigned char c : JsonBlank::kCharacters) table[c] = kStopPlain | kBlank;
    for (unsigned char c : std::string_view("\n\r\"\\")) table[c] = kStopPlain | kStopQuoted | kStopDoubleQuoted;
    table[static_cast<unsigned char>('\'')] = kStopPlain | kStopQuoted;
    for (unsigned char c : std::string_view("[]{},:")) table[c] = kStopPlain;
    return table;
}
constexpr std::array<uint8_t, 256> kClasses = MakeClasses();

bool Is(char c, uint8_t classes) { return (kClasses[static_cast<unsigned char>(c)] & classes) != 0; }

// A cheap hash of a key for the set of keys an object has seen, in one of 64 bits.
uint64_t KeyBit(std::string_view key) {
    const size_t mix = key.empty() ? 0
                                   : key.size() * 0x9Du + static_cast<unsigned char>(key.front()) * 0x2Fu +
                                         static_cast<unsigned char>(key.back()) * 0x13u;
    return uint64_t{1} << (mix & 63);
}

constexpr bool IsDecimal(char c) { return c >= '0' && c <= '9'; }

// Objects with more members than this find repeated keys through a hash index.
constexpr size_t kLinearKeyLimit = 16;

}  // namespace

Json::JsonReader::JsonReader(std::string_view json, bool quick)
    : _json(json),
      _jsonLength(json.size()),
      quick_(quick),
      arena_(JsonArena::Make(json)),
      copy_(arena_->MutableText()) {
    arena_->Retain();  // held while reading, so a failed branch cannot free it early
}

Json::JsonReader::~JsonReader() { JsonArena::Return(arena_); }

size_t Json::JsonReader::Offset() const {
    return static_cast<size_t>(std::clamp<ptrdiff_t>(_offset, 0, static_cast<ptrdiff_t>(_jsonLength)));
}

void Json::JsonReader::SetNull() {
    Clear();
    slice_ = JsonArena::kNullText;
    missing_ = true;
}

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

void Json::JsonReader::AppendText(std::string_view decoded) {
    if (!useBuffer_) {
        _value.assign(slice_);
        useBuffer_ = true;
    }
    _value.append(decoded);
}

// `i` is at the backslash inside quotes; returns the index of the last character consumed.
size_t Json::JsonReader::ReadEscape(size_t i) {
    if (i + 1 >= _jsonLength) throw CastError(_jsonLength);
    const char c = _json[i + 1];
    if (c != 'r' && c != 't' && c != 'b' && c != 'f' && c != 'n' && c != 'u') {
        Append(_json.substr(i + 1, 1));
        return i + 1;
    }
    if (c == 'u' && i + 5 >= _jsonLength) throw CastError(_jsonLength);
    char decoded[4];
    size_t size = 0;
    const size_t next = DecodeEscape(_json.data(), i, _jsonLength, decoded, size);
    if (next == 0) throw CastError(i + 1);
    AppendText(std::string_view(decoded, size));
    return next - 1;
}

void Json::JsonReader::Read() {
    using enum JsonReaderToken;
    if (token_ == ReadEnd) return;
    ++_offset;
    scanStart_ = static_cast<size_t>(_offset);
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
                    _offset = static_cast<ptrdiff_t>(i) - 1;
                    return;
                }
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
    _offset = static_cast<ptrdiff_t>(i);
}

// The copy of the text ends in kNullText and a closing quote, where every scan below stops: each
// looks for the text's end only where it stopped. Ahead of the reading, the copy is the text.
[[gnu::always_inline]] inline bool Json::JsonReader::ReadQuick(Quick& out) {
    using enum JsonReaderToken;
    if (token_ == ReadEnd || inQuote() || !quick_) return false;
    const char* s = copy_;
    const size_t n = _jsonLength;
    size_t i = static_cast<size_t>(_offset + 1);
    if (i >= n) return false;
    // Blanks, and a separator after a value that ended at a bracket, are passed over.
    for (;; ++i) {
        while (Is(s[i], kBlank)) ++i;
        if (i >= n) return false;
        if (s[i] != ',' && s[i] != ':') break;
        if (Previous(i) == '[' || Previous(i) == ',') return false;  // a missing element
    }
    JsonReaderToken token;
    switch (s[i]) {
        case '[': token = ArrayStart; break;
        case '{': token = ObjectStart; break;
        case '}': token = ObjectEnd; break;
        case ']':
            if (Previous(i) == ',' && !_skipComma) return false;  // a missing last element
            _skipComma = false;
            token = ArrayEnd;
            break;
        case '"': {
            const size_t start = i + 1;
            size_t end = start;
            while (!Is(s[end], kStopDoubleQuoted)) ++end;
            const size_t escaped = end;
            size_t decoded = 0;
            if (end < n && s[end] == '\\' && !DecodeInPlace(end, decoded)) {
                RestoreCopy(escaped, end);
                return false;
            }
            if (end >= n || s[end] != '"') return false;
            if (!ScalarEnds(end + 1)) {
                RestoreCopy(escaped, end);
                return false;
            }
            const auto size = static_cast<uint32_t>(escaped - start + decoded);
            // An empty text is kept as Keep keeps it, at offset 0.
            out.range = size ? JsonTextRange{static_cast<uint32_t>(start), size} : JsonTextRange{0, 0};
            out.slot = JsonSlot::Text(JsonSlot::Kind::String, out.range.offset, size);
            out.token = token_ = String;
            return true;
        }
        default: {
            if (Is(s[i], kStopPlain)) return false;
            const size_t end = ReadWord(i, out.slot);
            if (end >= n || !ScalarEnds(end)) return false;
            out.range = {static_cast<uint32_t>(i), static_cast<uint32_t>(end - i)};
            out.token = token_ = NumberOrBoolOrNull;
            return true;
        }
    }
    out.range = {0, 0};  // a bracket read as a key is the empty text, as Read leaves it
    out.token = token_ = token;
    _offset = static_cast<ptrdiff_t>(i);
    return true;
}

// A quoted text's escapes from the backslash at `at`, decoded over the copy as the full tokenizer
// decodes them (ReadEscape): the decoded text is never longer than what it was read from, so the
// copy is written only behind where it is read. On success `at` is at the closing quote and `size`
// the decoded size from the first backslash; false, with `at` where the reading stopped, for any
// form the full tokenizer reads otherwise (a line break, a broken \u escape, the text's end).
bool Json::JsonReader::DecodeInPlace(size_t& at, size_t& size) {
    char* const s = copy_;
    const size_t n = _jsonLength;
    const size_t from = at;
    size_t r = at;
    size_t w = at;
    while (s[r] == '\\') {
        const size_t next = DecodeEscape(s, r, n, s + w, w);
        if (next == 0) break;
        r = next;
        // The plain run up to the next stop, which lies within the text: a text that ends first is
        // left to the full tokenizer with the copy's end as it was.
        const size_t run = r;
        while (!Is(s[r], kStopDoubleQuoted)) ++r;
        if (r >= n) {
            r = n;
            break;
        }
        std::memmove(s + w, s + run, r - run);
        w += r - run;
    }
    at = r;
    size = w - from;
    return r < n && s[r] == '"';
}

// After a scalar that ends before `i`: blanks, then a separator (taken) or a closing bracket (left).
[[gnu::always_inline]] inline bool Json::JsonReader::ScalarEnds(size_t i) {
    const char* s = copy_;
    while (Is(s[i], kBlank)) ++i;
    if (i >= _jsonLength) return false;
    switch (s[i]) {
        case ',':
        case ':': _offset = static_cast<ptrdiff_t>(i); return true;
        case ']':
        case '}': _offset = static_cast<ptrdiff_t>(i) - 1; return true;
        default: return false;
    }
}

// The bare word from `i`, which is no stop: its slot, a literal or a number (see NumberSlot),
// read in the one pass that finds where it ends; gives that end.
[[gnu::always_inline]] inline size_t Json::JsonReader::ReadWord(size_t i, JsonSlot& slot) const {
    using Kind = JsonSlot::Kind;
    const char* const s = copy_;
    const char* p = s + i;
    switch (*p) {
        case 'n':
        case 't':
            if (Is(p[4], kStopPlain)) {
                if (std::memcmp(p, "null", 4) == 0) {
                    slot = JsonSlot::Literal(Kind::Null);
                    return i + 4;
                }
                if (std::memcmp(p, "true", 4) == 0) {
                    slot = JsonSlot::Literal(Kind::True);
                    return i + 4;
                }
            }
            break;
        case 'f':
            if (Is(p[5], kStopPlain) && std::memcmp(p, "false", 5) == 0) {
                slot = JsonSlot::Literal(Kind::False);
                return i + 5;
            }
            break;
        default: {
            // "-"? ("0" | [1-9][0-9]{0,8}) ("." [0-9]{1,7})? with its digits below kDigitsLimit.
            const bool negative = *p == '-';
            p += negative;
            if (!IsDecimal(*p)) break;
            uint32_t digits = static_cast<uint32_t>(*p++ - '0');
            if (digits != 0) {
                for (const char* const stop = p + 8; IsDecimal(*p); ++p) {
                    if (p == stop) goto word;
                    digits = digits * 10 + static_cast<uint32_t>(*p - '0');
                }
            }
            uint32_t fraction = 0;
            if (*p == '.') {
                ++p;
                for (; IsDecimal(*p); ++p, ++fraction) {
                    if (fraction + 1 == JsonSlot::kFractionLimit || digits >= JsonSlot::kDigitsLimit) goto word;
                    digits = digits * 10 + static_cast<uint32_t>(*p - '0');
                }
                if (fraction == 0) break;
            }
            if (!Is(*p, kStopPlain) || digits >= JsonSlot::kDigitsLimit) break;
            slot = JsonSlot::PlainNumber(static_cast<uint32_t>(i), digits, fraction, negative);
            return static_cast<size_t>(p - s);
        }
    }
word:
    // Any other bare word is a number's text.
    while (!Is(*p, kStopPlain)) ++p;
    const size_t end = static_cast<size_t>(p - s);
    slot = JsonSlot::Text(Kind::Number, static_cast<uint32_t>(i), static_cast<uint32_t>(end - i));
    return end;
}

Json Json::Parse(std::optional<std::string_view> text) {
    if (!text) return New();
    if (text->empty()) return Json(std::string());
    return ParseText(*text, true);
}

Json Json::ParseText(std::string_view text, bool quick) {
    JsonReader reader(text, quick);
    JsonArena* document = reader.Arena();
    document->Root() = reader.ReadSlot(0);
    return JsonNode::Handle(&document->Root());
}

Json JsonNode::ParseByFullTokenizer(std::string_view text) {
    return text.empty() ? Json::Parse(text) : Json::ParseText(text, false);
}

JsonTextRange Json::JsonReader::KeepElsewhere() {
    if (missing_) return {static_cast<uint32_t>(_jsonLength), static_cast<uint32_t>(JsonArena::kNullText.size())};
    const std::string_view text = Value();
    const uint32_t size = static_cast<uint32_t>(text.size());
    if (size == 0) return {0, 0};
    std::memcpy(copy_ + scanStart_, text.data(), size);
    return {static_cast<uint32_t>(scanStart_), size};
}

// A number in short plain form keeps its digits in the slot (JsonSlot::PlainNumber); any other
// number text, or a bare word, only where it is. The form's text is the one its digits spell
// (a single leading zero, no more), so its size is the kept text's.
JsonSlot Json::JsonReader::NumberSlot(JsonTextRange kept) const {
    const JsonSlot text = JsonSlot::Text(JsonSlot::Kind::Number, kept.offset, kept.size);
    const char* p = copy_ + kept.offset;
    const char* const end = p + kept.size;
    const bool negative = p != end && *p == '-';
    p += negative;
    if (p == end || !IsDecimal(*p)) return text;
    uint32_t digits = static_cast<uint32_t>(*p - '0');
    ++p;
    if (digits != 0) {
        // Nine digits at most, so the integer cannot overflow before its check.
        for (const char* const stop = p + 8; p != end && IsDecimal(*p); ++p) {
            if (p == stop) return text;
            digits = digits * 10 + static_cast<uint32_t>(*p - '0');
        }
    }
    uint32_t fraction = 0;
    if (p != end && *p == '.') {
        ++p;
        for (; p != end && IsDecimal(*p); ++p, ++fraction) {
            if (fraction + 1 == JsonSlot::kFractionLimit || digits >= JsonSlot::kDigitsLimit) return text;
            digits = digits * 10 + static_cast<uint32_t>(*p - '0');
        }
        if (fraction == 0) return text;
    }
    if (p != end || digits >= JsonSlot::kDigitsLimit) return text;
    return JsonSlot::PlainNumber(kept.offset, digits, fraction, negative);
}

JsonSlot Json::JsonReader::ReadSlot(int depth) {
    using enum JsonReaderToken;
    Quick quick;
    if (ReadQuick(quick)) {
        switch (quick.token) {
            case String:
            case NumberOrBoolOrNull: return quick.slot;
            case ArrayStart: return ReadArray(depth);
            case ArrayEnd: return JsonSlot::Literal(JsonSlot::Kind::Null);
            case ObjectStart: return ReadObject(depth);
            case ObjectEnd:
            case ReadEnd: break;
        }
        throw CastError(Offset());
    }
    return ReadSlotInFull(depth);
}

JsonSlot Json::JsonReader::ReadSlotInFull(int depth) {
    using enum JsonReaderToken;
    using Kind = JsonSlot::Kind;
    Read();
    switch (Token()) {
        case String: {
            const JsonTextRange text = Keep();
            return JsonSlot::Text(Kind::String, text.offset, text.size);
        }
        case NumberOrBoolOrNull: {
            const std::string_view text = Value();
            if (text == "null") return JsonSlot::Literal(Kind::Null);
            if (text == "true") return JsonSlot::Literal(Kind::True);
            if (text == "false") return JsonSlot::Literal(Kind::False);
            return NumberSlot(Keep());
        }
        case ArrayStart: return ReadArray(depth);
        case ArrayEnd: return JsonSlot::Literal(Kind::Null);
        case ObjectStart: return ReadObject(depth);
        case ObjectEnd:
        case ReadEnd: break;
    }
    throw CastError(Offset());
}

JsonSlot Json::JsonReader::ReadArray(int depth) {
    using enum JsonReaderToken;
    using Kind = JsonSlot::Kind;
    if (depth >= MaxDepth) throw CastError(Offset());
    const size_t base = slots_.size();
    for (;;) {
        Quick quick;
        JsonSlot item;
        if (ReadQuick(quick)) {
            if (quick.token == String || quick.token == NumberOrBoolOrNull) {
                slots_.push_back(quick.slot);
                if (slots_.size() - base == kStagedBlock) [[unlikely]]
                    Spill(depth, base, keys_.size());
                continue;
            }
            if (quick.token == ArrayEnd) break;
            if (quick.token == ArrayStart) {
                item = ReadArray(depth + 1);
            } else if (quick.token == ObjectStart) {
                item = ReadObject(depth + 1);
            } else {
                throw CastError(Offset());
            }
        } else {
            item = ReadSlotInFull(depth + 1);
            if (item.kind() == Kind::Null && Token() == ArrayEnd) break;
        }
        slots_.push_back(item);
        if (slots_.size() - base == kStagedBlock) [[unlikely]]
            Spill(depth, base, keys_.size());
    }
    arena_->NoteRead(Offset());
    if (Spilled(depth)) [[unlikely]]
        return JsonSlot::Members(Kind::Array, MakeSpilledContainer(true, depth, base, keys_.size()));
    const std::span<const JsonSlot> items(slots_.data() + base, slots_.size() - base);
    JsonParsedContainer* array = items.empty() ? nullptr : JsonParsedContainer::Make(*arena_, true, items, {});
    slots_.resize(base);
    return JsonSlot::Members(Kind::Array, array);
}

void Json::JsonReader::Spill(int depth, size_t base, size_t keyBase) {
    const size_t before = Spilled(depth);
    SpilledBlock& block = spilled_.emplace_back();
    block.depth = depth;
    block.before = before;
    block.values.assign(slots_.begin() + static_cast<ptrdiff_t>(base), slots_.end());
    block.keys.assign(keys_.begin() + static_cast<ptrdiff_t>(keyBase), keys_.end());
    slots_.resize(base);
    keys_.erase(keys_.begin() + static_cast<ptrdiff_t>(keyBase), keys_.end());
}

JsonSlot& Json::JsonReader::StagedValue(int depth, size_t base, size_t member) {
    const size_t spilled = Spilled(depth);
    if (member >= spilled) return slots_[base + member - spilled];
    size_t b = spilled_.size() - 1;
    while (spilled_[b].before > member) --b;
    return spilled_[b].values[member - spilled_[b].before];
}

JsonParsedContainer* Json::JsonReader::MakeSpilledContainer(bool isArray, int depth, size_t base, size_t keyBase) {
    using Piece = JsonParsedContainer::Piece;
    size_t first = spilled_.size();
    while (first > 0 && spilled_[first - 1].depth == depth) --first;
    std::vector<Piece> pieces;
    pieces.reserve(spilled_.size() - first + 1);
    for (size_t b = first; b < spilled_.size(); ++b) pieces.push_back({spilled_[b].values, spilled_[b].keys});
    pieces.push_back({std::span<const JsonSlot>(slots_.data() + base, slots_.size() - base),
                      std::span<const JsonParsedContainer::Key>(keys_.data() + keyBase, keys_.size() - keyBase)});
    JsonParsedContainer* container = JsonParsedContainer::Make(*arena_, isArray, std::span<const Piece>(pieces));
    spilled_.erase(spilled_.begin() + static_cast<ptrdiff_t>(first), spilled_.end());
    slots_.resize(base);
    keys_.erase(keys_.begin() + static_cast<ptrdiff_t>(keyBase), keys_.end());
    return container;
}

// A repeated key keeps its first place and takes the last value.
JsonSlot Json::JsonReader::ReadObject(int depth) {
    using enum JsonReaderToken;
    if (depth >= MaxDepth) throw CastError(Offset());
    const size_t base = slots_.size();
    const size_t keyBase = keys_.size();
    uint64_t seen = 0;  // KeyBit of every key so far, while the object is small
    std::unique_ptr<std::unordered_map<std::string_view, size_t>> index;  // key to member, once large
    for (;;) {
        Quick quick;
        JsonReaderToken token;
        JsonTextRange key;
        if (ReadQuick(quick)) {
            token = quick.token;
            key = quick.range;
        } else {
            Read();
            token = Token();
            key = token == ObjectEnd || token == ArrayStart || token == ArrayEnd ? JsonTextRange{0, 0} : Keep();
        }
        if (token == ObjectEnd) break;
        if (token == ArrayStart || token == ArrayEnd) throw CastError(Offset());
        const std::string_view name = key.View(copy_);
        // The members staged here: all of them until the index is made, as none moved to a block.
        const size_t staged = keys_.size() - keyBase;
        constexpr size_t kNew = SIZE_MAX;
        size_t same = kNew;
        if (!index) {
            const uint64_t bit = KeyBit(name);
            if (seen & bit) {
                for (size_t k = 0; k < staged; ++k) {
                    if (keys_[keyBase + k].View(copy_) == name) {
                        same = k;
                        break;
                    }
                }
            }
            seen |= bit;
        } else if (auto found = index->find(name); found != index->end()) {
            same = found->second;
        }
        const JsonSlot value = ReadSlot(depth + 1);
        if (same != kNew) {
            StagedValue(depth, base, same) = value;
            continue;
        }
        if (key.size >= JsonParsedContainer::Key::kSizeLimit) throw std::length_error("Json key of 16 MiB or more");
        keys_.push_back(JsonParsedContainer::Key(key, copy_[key.offset]));
        slots_.push_back(value);
        if (index) {
            index->emplace(name, Spilled(depth) + staged);
        } else if (staged + 1 > kLinearKeyLimit) {
            index = std::make_unique<std::unordered_map<std::string_view, size_t>>();
            for (size_t k = 0; k <= staged; ++k) index->emplace(keys_[keyBase + k].View(copy_), k);
        }
        if (slots_.size() - base == kStagedBlock) [[unlikely]]
            Spill(depth, base, keyBase);
    }
    arena_->NoteRead(Offset());
    if (Spilled(depth)) [[unlikely]]
        return JsonSlot::Members(JsonSlot::Kind::Object, MakeSpilledContainer(false, depth, base, keyBase));
    const std::span<const JsonSlot> values(slots_.data() + base, slots_.size() - base);
    const std::span<const JsonParsedContainer::Key> keys(keys_.data() + keyBase, keys_.size() - keyBase);
    JsonParsedContainer* object = values.empty() ? nullptr : JsonParsedContainer::Make(*arena_, false, values, keys);
    slots_.resize(base);
    keys_.erase(keys_.begin() + static_cast<ptrdiff_t>(keyBase), keys_.end());
    return JsonSlot::Members(JsonSlot::Kind::Object, object);
}
