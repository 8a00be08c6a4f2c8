#include "net/Json.h"

#include "engine/runtime/Ascii.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace {

constexpr size_t kLinearLimit = 8;
constexpr int kMaxWriteDepth = 2 * Json::MaxDepth;

// Memory for the nodes of one parsed document, bump-allocated. Each node and member array holds
// one count; the last one returned frees the whole arena, so a kept subtree keeps its document.
struct JsonArena {
    uint32_t live = 0;
    size_t nextChunk;
    char* cursor = nullptr;
    char* limit = nullptr;
    std::vector<std::unique_ptr<char[]>> chunks;

    explicit JsonArena(size_t textSize) : nextChunk(std::clamp<size_t>(textSize * 8, 512, 1 << 20)) {}

    void* Allocate(size_t size) {
        size = (size + 7) & ~size_t{7};
        if (static_cast<size_t>(limit - cursor) < size) {
            const size_t bytes = std::max(size, nextChunk);
            nextChunk = std::min<size_t>(nextChunk * 2, 8 << 20);
            chunks.emplace_back(new char[bytes]);
            cursor = chunks.back().get();
            limit = cursor + bytes;
        }
        void* block = cursor;
        cursor += size;
        ++live;
        return block;
    }
    static void Return(JsonArena* arena) {
        if (--arena->live == 0) delete arena;
    }
};

// The members of a node. A parsed node's array sits exactly sized in its document's arena
// (capacity 0); the first edit that needs room moves it to the heap.
class EntryList {
public:
    EntryList() = default;
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    JsonEntry* data() { return data_; }
    const JsonEntry* data() const { return data_; }
    JsonEntry* begin() { return data_; }
    JsonEntry* end() { return data_ + size_; }
    const JsonEntry* begin() const { return data_; }
    const JsonEntry* end() const { return data_ + size_; }
    JsonEntry& operator[](size_t i) { return data_[i]; }
    const JsonEntry& operator[](size_t i) const { return data_[i]; }

    void Adopt(JsonEntry* arenaEntries, size_t count) {
        data_ = arenaEntries;
        size_ = static_cast<uint32_t>(count);
        capacity_ = 0;
    }
    void push_back(JsonEntry&& entry, JsonArena* arena) {
        if (size_ == capacity_ || capacity_ == 0) Grow(arena);
        new (data_ + size_) JsonEntry(std::move(entry));
        ++size_;
    }
    void erase(size_t index) {
        std::move(data_ + index + 1, data_ + size_, data_ + index);
        data_[--size_].~JsonEntry();
    }
    void Clear(JsonArena* arena) {
        for (uint32_t i = 0; i < size_; ++i) data_[i].~JsonEntry();
        Free(arena);
        data_ = nullptr;
        size_ = capacity_ = 0;
    }

private:
    void Grow(JsonArena* arena) {
        const uint32_t capacity = std::max<uint32_t>(4, size_ * 2);
        auto* fresh = static_cast<JsonEntry*>(::operator new(sizeof(JsonEntry) * capacity));
        for (uint32_t i = 0; i < size_; ++i) {
            new (fresh + i) JsonEntry(std::move(data_[i]));
            data_[i].~JsonEntry();
        }
        Free(arena);
        data_ = fresh;
        capacity_ = capacity;
    }
    void Free(JsonArena* arena) {
        if (!data_) return;
        if (capacity_ == 0) {
            JsonArena::Return(arena);
        } else {
            ::operator delete(data_);
        }
    }

    JsonEntry* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
};

// Members in insertion order; beyond a few entries an open-addressing index finds keys.
struct JsonMap {
    EntryList entries;
    std::unique_ptr<std::vector<uint32_t>> slots;  // entry index + 1; 0 is free

    static size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    const JsonEntry* Find(std::string_view key) const {
        if (!slots) {
            for (const JsonEntry& e : entries) {
                if (e.key == key) return &e;
            }
            return nullptr;
        }
        const std::vector<uint32_t>& table = *slots;
        const size_t mask = table.size() - 1;
        for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            const uint32_t slot = table[i];
            if (slot == 0) return nullptr;
            if (entries[slot - 1].key == key) return &entries[slot - 1];
        }
    }
    JsonEntry* Find(std::string_view key) {
        return const_cast<JsonEntry*>(static_cast<const JsonMap*>(this)->Find(key));
    }

    void Append(std::string key, Json value, JsonArena* arena) {
        entries.push_back(JsonEntry{std::move(key), std::move(value)}, arena);
        if (entries.size() <= kLinearLimit) return;
        if (!slots || slots->size() < 2 * entries.size()) {
            Reindex();
        } else {
            Index(entries.size() - 1);
        }
    }

    void Erase(const JsonEntry* entry) {
        entries.erase(static_cast<size_t>(entry - entries.data()));
        slots.reset();
        if (entries.size() > kLinearLimit) Reindex();
    }

    void Reindex() {
        if (!slots) slots = std::make_unique<std::vector<uint32_t>>();
        slots->assign(std::bit_ceil(4 * entries.size()), 0);
        for (size_t i = 0; i < entries.size(); ++i) Index(i);
    }

private:
    void Index(size_t entry) {
        std::vector<uint32_t>& table = *slots;
        const size_t mask = table.size() - 1;
        size_t i = Hash(entries[entry].key) & mask;
        while (table[i] != 0) i = (i + 1) & mask;
        table[i] = static_cast<uint32_t>(entry + 1);
    }
};

struct PositionText {
    std::array<char, 12> buf;
    size_t size;
    explicit PositionText(int32_t position) {
        size = static_cast<size_t>(std::to_chars(buf.data(), buf.data() + buf.size(), position).ptr - buf.data());
    }
    std::string_view View() const { return {buf.data(), size}; }
};

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number text split into its digits, the count of integer digits and a decimal exponent.
struct NumberParts {
    bool negative = false;
    std::string digits;
    size_t intCount = 0;
    int64_t exponent = 0;
};

// The invariant number style: white space, a leading or trailing sign, "," groups, a "." point and
// an exponent. With `integerOnly`, white space, a leading sign and digits only.
bool ScanNumber(std::string_view s, bool integerOnly, NumberParts& n) {
    size_t i = 0;
    const size_t len = s.size();
    while (i < len && IsWhite(s[i])) ++i;
    bool sign = false;
    if (i < len && (s[i] == '+' || s[i] == '-')) {
        n.negative = s[i] == '-';
        sign = true;
        ++i;
    }
    bool any = false;
    while (i < len) {
        if (IsDigit(s[i])) {
            n.digits.push_back(s[i]);
            any = true;
        } else if (integerOnly || s[i] != ',' || !any) {
            break;
        }
        ++i;
    }
    n.intCount = n.digits.size();
    if (!integerOnly && i < len && s[i] == '.') {
        for (++i; i < len && IsDigit(s[i]); ++i) {
            n.digits.push_back(s[i]);
            any = true;
        }
    }
    if (!any) return false;
    if (!integerOnly && i < len && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool negative = false;
        if (j < len && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
        if (j < len && IsDigit(s[j])) {
            int64_t e = 0;
            for (; j < len && IsDigit(s[j]); ++j) {
                if (e < 1'000'000'000) e = e * 10 + (s[j] - '0');
            }
            n.exponent = negative ? -e : e;
            i = j;
        }
    }
    if (!integerOnly && !sign && i < len && (s[i] == '+' || s[i] == '-')) n.negative = s[i++] == '-';
    while (i < len && IsWhite(s[i])) ++i;
    return i == len;
}

// The significant digits without leading zeros, and where the decimal point falls among them.
struct Significant {
    std::string_view digits;
    int64_t point;
};

Significant SignificantDigits(const NumberParts& n) {
    Significant sig{n.digits, static_cast<int64_t>(n.intCount) + n.exponent};
    while (!sig.digits.empty() && sig.digits.front() == '0') {
        sig.digits.remove_prefix(1);
        --sig.point;
    }
    return sig;
}

// Exact integers only: a fraction (after the exponent) must be all zeros, the value in range.
template <class T>
bool PartsToInteger(const NumberParts& n, T& out) {
    auto [d, point] = SignificantDigits(n);
    if (d.empty()) {
        out = 0;
        return true;
    }
    if (point <= 0 || point > 20) return false;
    for (size_t k = static_cast<size_t>(point); k < d.size(); ++k) {
        if (d[k] != '0') return false;
    }
    uint64_t v = 0;
    for (int64_t k = 0; k < point; ++k) {
        const uint64_t digit =
            static_cast<size_t>(k) < d.size() ? static_cast<uint64_t>(d[static_cast<size_t>(k)] - '0') : 0;
        if (v > (std::numeric_limits<uint64_t>::max() - digit) / 10) return false;
        v = v * 10 + digit;
    }
    if constexpr (std::is_signed_v<T>) {
        const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + (n.negative ? 1 : 0);
        if (v > limit) return false;
        out = n.negative ? static_cast<T>(-static_cast<int64_t>(v - 1) - 1) : static_cast<T>(v);
    } else {
        if (n.negative || v > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(v);
    }
    return true;
}

template <class T>
bool PartsToFloat(const NumberParts& n, T& out) {
    auto [d, point] = SignificantDigits(n);
    if (d.empty()) {
        out = 0;
        return true;
    }
    std::string text;
    text.reserve(d.size() + 28);
    if (n.negative) text += '-';
    text += "0.";
    text += d;
    text += 'e';
    char exp[24];
    text.append(exp, std::to_chars(exp, exp + sizeof exp, point).ptr);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size()) return false;  // out of range fails like bad text
    out = value;
    return true;
}

// The general format with `precision` significant digits: 1E+16, 1E-05, 123.45.
void AppendGeneral(std::string& out, double v, int precision) {
    if (std::isnan(v)) {
        out += "NaN";
        return;
    }
    if (std::isinf(v)) {
        out += v > 0 ? "Infinity" : "-Infinity";
        return;
    }
    if (v == 0) {
        out += '0';
        return;
    }
    char buf[64];
    char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1).ptr;
    std::string_view text(buf, static_cast<size_t>(end - buf));
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (IsDigit(c)) digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    if (negative) out += '-';
    if (exponent >= precision || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole);
            out += '.';
            out.append(digits, whole);
        }
    } else {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    }
}

template <class T>
void AppendInteger(std::string& out, T v) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// The value's default text; `scratch` holds it unless the value is text already.
std::string_view TextOf(const Json::Scalar& value, std::string& scratch) {
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    scratch.clear();
    std::visit(
        [&scratch](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                scratch = v ? "True" : "False";
            else if constexpr (std::is_same_v<T, float>)
                AppendGeneral(scratch, v, 7);
            else if constexpr (std::is_same_v<T, double>)
                AppendGeneral(scratch, v, 15);
            else if constexpr (std::is_integral_v<T>)
                AppendInteger(scratch, v);
        },
        value);
    return scratch;
}

constexpr char kHex[] = "0123456789ABCDEF";

void AppendUnicodeEscape(std::string& out, unsigned code) {
    out += "\\u00";
    out += kHex[(code >> 4) & 0xF];
    out += kHex[code & 0xF];
}

// Escapes what the reader needs back: quotes, backslashes and C0 control characters.
void AppendPlain(std::string& out, std::string_view text) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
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

int ParseHex4(const char* p) {
    int value = 0;
    for (int k = 0; k < 4; ++k) {
        const int d = engine::HexDigit(p[k]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

// Character classes of the tokenizer: which characters end a run of plain text.
constexpr uint8_t kStopPlain = 1;
constexpr uint8_t kStopQuoted = 2;
constexpr std::array<uint8_t, 256> MakeClasses() {
    std::array<uint8_t, 256> table{};
    for (unsigned char c : std::string_view("\n\r\"'\\")) table[c] = kStopPlain | kStopQuoted;
    for (unsigned char c : std::string_view("\t []{},:")) table[c] = kStopPlain;
    return table;
}
constexpr std::array<uint8_t, 256> kClasses = MakeClasses();

}  // namespace

struct JsonNode {
    uint32_t refs = 1;
    bool forceNumber = false;
    bool isArray = false;
    bool isObject = false;
    bool hasMap = false;
    JsonArena* arena = nullptr;  // the document arena holding this node, if any
    Json::Scalar value;
    JsonMap members;
    // The object the mapper fills at this node's next conversion; set by ConvertTo.
    struct InjectTarget {
        std::shared_ptr<void> object;
        std::type_index type = typeid(void);
    };
    std::unique_ptr<InjectTarget> injectInto;

    JsonNode() = default;
    JsonNode(const JsonNode&) = delete;
    JsonNode& operator=(const JsonNode&) = delete;
    ~JsonNode() { members.entries.Clear(arena); }

    JsonMap* map() { return hasMap ? &members : nullptr; }
    const JsonMap* map() const { return hasMap ? &members : nullptr; }
    JsonMap& EnsureMap() {
        hasMap = true;
        return members;
    }
    const JsonEntry* Find(std::string_view key) const { return hasMap ? members.Find(key) : nullptr; }
    const JsonEntry* FindPosition(int32_t position) const {
        if (!hasMap) return nullptr;
        const PositionText text(position);
        const EntryList& entries = members.entries;
        if (position >= 0 && static_cast<size_t>(position) < entries.size() &&
            entries[static_cast<size_t>(position)].key == text.View()) {
            return &entries[static_cast<size_t>(position)];
        }
        return members.Find(text.View());
    }

    static JsonNode* Make(JsonArena* arena) {
        if (!arena) return new JsonNode;
        JsonNode* node = new (arena->Allocate(sizeof(JsonNode))) JsonNode;
        node->arena = arena;
        return node;
    }
    static void Destroy(JsonNode* node) {
        JsonArena* arena = node->arena;
        if (!arena) {
            delete node;
            return;
        }
        node->~JsonNode();
        JsonArena::Return(arena);
    }
};

// ---- Handle ------------------------------------------------------------------------------------

Json::CastError::CastError(size_t offset)
    : std::runtime_error(std::string(JSON_STRING_CAST_JSON_WRONG)), offset_(offset) {}

Json::Json(JsonNode* node) noexcept : node_(node) {}
Json::Json(const Json& other) noexcept : node_(other.node_) {
    if (node_) ++node_->refs;
}
Json& Json::operator=(const Json& other) noexcept {
    if (other.node_) ++other.node_->refs;
    JsonNode* old = node_;
    node_ = other.node_;
    if (old) Release(old);
    return *this;
}
Json& Json::operator=(Json&& other) noexcept {
    if (this != &other) {
        JsonNode* old = node_;
        node_ = other.node_;
        other.node_ = nullptr;
        if (old) Release(old);
    }
    return *this;
}
Json::~Json() {
    if (node_) Release(node_);
}

// Frees without recursion, so a deep chain of nodes cannot exhaust the stack. Nodes go in
// document order, which is the order a parse laid them out in memory.
void Json::Release(JsonNode* node) {
    if (--node->refs != 0) return;
    if (!node->hasMap) {
        JsonNode::Destroy(node);
        return;
    }
    struct Frame {
        JsonNode* node;
        size_t next;
    };
    std::vector<Frame> stack;
    stack.reserve(16);
    stack.push_back(Frame{node, 0});
    while (!stack.empty()) {
        const size_t top = stack.size() - 1;
        EntryList& entries = stack[top].node->members.entries;
        JsonNode* descend = nullptr;
        while (!descend && stack[top].next < entries.size()) {
            // Take over the child's reference, so the entry does not release it.
            JsonNode* child = std::exchange(entries[stack[top].next++].value.node_, nullptr);
            if (!child || --child->refs != 0) continue;
            if (child->hasMap) {
                descend = child;
            } else {
                JsonNode::Destroy(child);
            }
        }
        if (descend) {
            stack.push_back(Frame{descend, 0});
        } else {
            JsonNode::Destroy(stack[top].node);
            stack.pop_back();
        }
    }
}

Json::Json(bool value) : node_(new JsonNode) { node_->value = value; }
Json::Json(int32_t value) : node_(new JsonNode) { node_->value = value; }
Json::Json(uint8_t value) : node_(new JsonNode) { node_->value = value; }
Json::Json(int64_t value) : node_(new JsonNode) { node_->value = value; }
Json::Json(float value) : node_(new JsonNode) { node_->value = value; }
Json::Json(double value) : node_(new JsonNode) { node_->value = value; }
Json::Json(uint32_t value) : node_(new JsonNode) { node_->value = value; }
Json::Json(uint64_t value) : node_(new JsonNode) { node_->value = value; }
Json::Json(std::string value) : node_(new JsonNode) { node_->value = std::move(value); }
Json::Json(std::string_view value) : node_(new JsonNode) { node_->value = std::string(value); }
Json::Json(const char* value) : node_(new JsonNode) {
    if (value) node_->value = std::string(value);
}
Json::Json(const std::optional<std::string>& value) : node_(new JsonNode) {
    if (value) node_->value = *value;
}
Json Json::New() { return Json(new JsonNode); }

std::shared_ptr<void> Json::InjectInto() const {
    return node_ && node_->injectInto ? node_->injectInto->object : nullptr;
}

std::type_index Json::InjectIntoType() const {
    return node_ && node_->injectInto ? node_->injectInto->type : std::type_index(typeid(void));
}

void Json::SetInjectInto(std::shared_ptr<void> target, std::type_index type) {
    if (!node_) return;
    if (!target) {
        node_->injectInto.reset();
        return;
    }
    if (!node_->injectInto) node_->injectInto = std::make_unique<JsonNode::InjectTarget>();
    node_->injectInto->object = std::move(target);
    node_->injectInto->type = type;
}

JsonNode& Json::Require() {
    if (!node_) throw std::logic_error("operation on an absent Json node");
    return *node_;
}

void Json::Unsupported(const char* message) { throw NotSupportedError(message); }

bool Json::ForceNumber() const { return node_ && node_->forceNumber; }
void Json::SetForceNumber(bool value) { Require().forceNumber = value; }
bool Json::IsArray() const { return node_ && node_->isArray; }
void Json::SetIsArray(bool value) { Require().isArray = value; }
bool Json::IsObject() const { return node_ && node_->isObject; }
const Json::Scalar& Json::Value() const {
    static const Scalar none;
    return node_ ? node_->value : none;
}

// ---- Conversions -------------------------------------------------------------------------------

namespace {

bool IsContainer(const JsonNode* n) { return n->isObject || n->isArray; }

template <class T>
T IntegerOf(const JsonNode* n) {
    if (!n || IsContainer(n) || std::holds_alternative<std::monostate>(n->value)) return 0;
    if (const T* same = std::get_if<T>(&n->value)) return *same;
    if (const bool* b = std::get_if<bool>(&n->value)) return *b ? 1 : 0;
    std::string scratch;
    NumberParts parts;
    T out = 0;
    if (!ScanNumber(TextOf(n->value, scratch), false, parts) || !PartsToInteger(parts, out)) return 0;
    return out;
}

template <class T>
T FloatOf(const JsonNode* n) {
    if (!n || IsContainer(n) || std::holds_alternative<std::monostate>(n->value)) return 0;
    if (const T* same = std::get_if<T>(&n->value)) return *same;
    if (const bool* b = std::get_if<bool>(&n->value)) return *b ? 1 : 0;
    std::string scratch;
    NumberParts parts;
    T out = 0;
    if (!ScanNumber(TextOf(n->value, scratch), false, parts) || !PartsToFloat(parts, out)) return 0;
    return out;
}

}  // namespace

bool Json::BoolValue() const {
    if (!node_) return false;
    if (IsContainer(node_)) return Count() > 0;
    if (std::holds_alternative<std::monostate>(node_->value)) return false;
    if (const bool* b = std::get_if<bool>(&node_->value)) return *b;
    std::string scratch;
    const std::string_view text = TextOf(node_->value, scratch);
    if (text.empty() || text == "0") return false;
    if (text.size() != 5) return true;
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower != "false";
}

float Json::FloatValue() const { return FloatOf<float>(node_); }
double Json::DoubleValue() const { return FloatOf<double>(node_); }
int32_t Json::IntValue() const { return IntegerOf<int32_t>(node_); }
int64_t Json::LongValue() const { return IntegerOf<int64_t>(node_); }
uint32_t Json::UIntValue() const { return IntegerOf<uint32_t>(node_); }
uint64_t Json::ULongValue() const { return IntegerOf<uint64_t>(node_); }

uint8_t Json::ByteValue() const {
    if (!node_ || IsContainer(node_) || std::holds_alternative<std::monostate>(node_->value)) return 0;
    if (const uint8_t* same = std::get_if<uint8_t>(&node_->value)) return *same;
    if (const bool* b = std::get_if<bool>(&node_->value)) return *b ? 1 : 0;
    std::string scratch;
    NumberParts parts;
    uint8_t out = 0;
    if (!ScanNumber(TextOf(node_->value, scratch), true, parts) || !PartsToInteger(parts, out)) return 0;
    return out;
}

std::optional<std::string> Json::StringValue() const {
    if (!node_) return std::nullopt;
    if (IsContainer(node_)) return Stringify(*this, FormatType::Tight);
    if (std::holds_alternative<std::monostate>(node_->value)) return std::nullopt;
    std::string scratch;
    return std::string(TextOf(node_->value, scratch));
}

std::vector<int32_t> Json::ConverToIntArray() const {
    std::vector<int32_t> out(static_cast<size_t>(std::max(Count(), 0)));
    for (size_t i = 0; i < out.size(); ++i) out[i] = (*this)[static_cast<int32_t>(i)].IntValue();
    return out;
}

std::vector<std::optional<std::string>> Json::ConverToStringArray() const {
    std::vector<std::optional<std::string>> out(static_cast<size_t>(std::max(Count(), 0)));
    for (size_t i = 0; i < out.size(); ++i) out[i] = (*this)[static_cast<int32_t>(i)].StringValue();
    return out;
}

// ---- Dates -------------------------------------------------------------------------------------

Json::DateTime Json::MinDateTime() { return DateTime(std::chrono::local_days(std::chrono::year(1) / 1 / 1)); }

std::string Json::FormatDateTime(DateTime value) {
    using namespace std::chrono;
    const local_days day = floor<days>(value);
    const year_month_day date(day);
    const hh_mm_ss<milliseconds> time(value - day);
    char buf[64];
    const int length =
        std::snprintf(buf, sizeof buf, "%04d/%u/%u %d:%d:%d.%03d", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                      static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return std::string(buf, static_cast<size_t>(length));
}

std::optional<Json::DateTime> Json::ParseDateTime(std::string_view text) {
    size_t i = 0;
    auto field = [&](size_t minDigits, size_t maxDigits, int& out) {
        size_t count = 0;
        out = 0;
        while (i < text.size() && count < maxDigits && IsDigit(text[i])) {
            out = out * 10 + (text[i++] - '0');
            ++count;
        }
        return count >= minDigits;
    };
    auto expect = [&](char c) { return i < text.size() && text[i++] == c; };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    const size_t yearStart = i;
    if (!field(1, 4, y)) return std::nullopt;
    if (i - yearStart <= 2) y += y <= 29 ? 2000 : 1900;
    if (!expect('/') || !field(1, 2, mo) || !expect('/') || !field(1, 2, d) || !expect(' ') || !field(1, 2, h) ||
        !expect(':') || !field(1, 2, mi) || !expect(':') || !field(1, 2, s) || !expect('.') || !field(3, 3, ms) ||
        i != text.size()) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return DateTime(local_days(date)) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms);
}

Json::DateTime Json::ToDateTime() const {
    const std::optional<std::string> text = StringValue();
    if (!text) return MinDateTime();
    return ParseDateTime(*text).value_or(MinDateTime());
}

// ---- Access ------------------------------------------------------------------------------------

Json Json::GetValue(const Json& node, std::string_view key) {
    if (!node.node_) return {};
    const JsonEntry* entry = node.node_->Find(key);
    return entry ? entry->value : Json();
}

Json Json::operator[](int32_t position) const {
    if (!node_) return {};
    const JsonEntry* entry = node_->FindPosition(position);
    return entry ? entry->value : Json();
}

bool Json::IsContainsKey(const Json& node, std::string_view key) {
    return node.node_ && node.node_->Find(key) != nullptr;
}

bool Json::ContainsKey(int32_t position) const { return node_ && node_->FindPosition(position) != nullptr; }

bool Json::TryGetJson(std::string_view key, Json& child) const {
    const JsonEntry* entry = node_ ? node_->Find(key) : nullptr;
    child = entry ? entry->value : Json();
    return entry != nullptr;
}

void Json::SetValue(Json& node, std::string_view key, Json child) {
    JsonNode& n = node.Require();
    if (!n.map()) {
        n.EnsureMap();
        n.isObject = true;
        n.value = std::monostate();
    }
    if (JsonEntry* entry = n.map()->Find(key)) {
        entry->value = std::move(child);
    } else {
        n.members.Append(std::string(key), std::move(child), n.arena);
    }
}

void Json::Set(int32_t position, Json child) { SetValue(*this, PositionText(position).View(), std::move(child)); }

void Json::AddValue(Json& node, Json child) {
    JsonNode& n = node.Require();
    if (!n.map()) {
        n.EnsureMap();
        n.isObject = true;
        n.isArray = true;
        n.value = std::monostate();
    }
    const PositionText key(GetCount(node));
    if (n.map()->Find(key.View())) {
        throw DuplicateKeyError("An item with the same key has already been added. Key: " + std::string(key.View()));
    }
    n.members.Append(std::string(key.View()), std::move(child), n.arena);
}

Json Json::RemoveValue(Json& node, std::string_view key) {
    if (!node.node_ || !node.node_->map()) return {};
    JsonMap& map = *node.node_->map();
    JsonEntry* entry = map.Find(key);
    if (!entry) return {};
    Json child = std::move(entry->value);
    map.Erase(entry);
    return child;
}

Json Json::Remove(int32_t position) { return RemoveValue(*this, PositionText(position).View()); }

void Json::Remove(const std::function<bool(const Json&)>& predicate) {
    if (!node_ || !node_->map() || node_->map()->entries.empty()) return;
    std::vector<std::string> keys;
    for (const JsonEntry& e : node_->map()->entries) {
        if (predicate(e.value)) keys.push_back(e.key);
    }
    for (const std::string& key : keys) RemoveValue(*this, key);
}

namespace {

// A position key as int.Parse reads it: white space, a leading sign, decimal digits.
int32_t ParsePositionKey(const std::string& key) {
    NumberParts parts;
    int32_t value = 0;
    if (!ScanNumber(key, true, parts) || !PartsToInteger(parts, value)) {
        throw Json::FormatError("Json array key is not a decimal position: \"" + key + "\"");
    }
    return value;
}

}  // namespace

int32_t Json::GetCount(const Json& node) {
    const JsonNode* n = node.node_;
    if (!n) return 0;
    if (!n->map()) return std::holds_alternative<std::monostate>(n->value) ? 0 : 1;
    const auto& entries = n->map()->entries;
    if (!n->isArray) return static_cast<int32_t>(entries.size());
    if (entries.empty()) return 0;
    int32_t highest = std::numeric_limits<int32_t>::min();
    for (size_t i = 0; i < entries.size(); ++i) {
        // Most arrays are dense: a key that spells its own index needs no parsing.
        const PositionText own(static_cast<int32_t>(i));
        const int32_t position =
            entries[i].key == own.View() ? static_cast<int32_t>(i) : ParsePositionKey(entries[i].key);
        highest = std::max(highest, position);
    }
    return static_cast<int32_t>(static_cast<uint32_t>(highest) + 1u);
}

std::optional<std::vector<std::string>> Json::GetKeys(const Json& node) {
    if (!node.node_ || !IsContainer(node.node_)) return std::nullopt;
    std::vector<std::string> keys;
    if (GetCount(node) < 1 || !node.node_->hasMap) return keys;
    keys.reserve(node.node_->map()->entries.size());
    for (const JsonEntry& e : node.node_->map()->entries) keys.push_back(e.key);
    return keys;
}

std::optional<std::vector<Json>> Json::GetValues(const Json& node) {
    if (!node.node_ || !IsContainer(node.node_)) return std::nullopt;
    std::vector<Json> values;
    const int32_t count = GetCount(node);
    if (count < 1) return values;
    values.reserve(static_cast<size_t>(count));
    if (node.node_->isArray) {
        for (int32_t p = 0; p < count; ++p) values.push_back(node[p]);
    } else {
        for (const JsonEntry& e : node.node_->map()->entries) values.push_back(e.value);
    }
    return values;
}

int32_t Json::IndexOf(const Json& node, const Json& child) {
    const int32_t count = GetCount(node);
    for (int32_t p = 0; p < count; ++p) {
        if (node[p] == child) return p;
    }
    return 0;
}

Json Json::CombineJson(const Json& node, const Json& other, bool insertEnd) {
    const Json& leading = insertEnd ? node : other;
    const Json& trailing = insertEnd ? other : node;
    const int32_t leadingCount = GetCount(leading);
    const int32_t total = GetCount(node) + GetCount(other);
    Json result = New();
    result.node_->isArray = true;
    for (int32_t p = 0; p < total; ++p) {
        Json element = leading[p];
        if (element == nullptr) element = trailing[p - leadingCount];
        result.Set(p, std::move(element));
    }
    return result;
}

const JsonEntry* Json::begin() const {
    if (!node_ || !IsContainer(node_)) Unsupported("Json必須為Json Array或Json Object類型, 才支援foreach取值");
    return node_->map() ? node_->map()->entries.data() : nullptr;
}

const JsonEntry* Json::end() const {
    if (!node_ || !IsContainer(node_)) Unsupported("Json必須為Json Array或Json Object類型, 才支援foreach取值");
    return node_->map() ? node_->map()->entries.data() + node_->map()->entries.size() : nullptr;
}

// ---- Reader ------------------------------------------------------------------------------------

class Json::JsonReader {
public:
    explicit JsonReader(std::string_view json)
        : _json(json), _jsonLength(json.size()), arena_(new JsonArena(json.size())) {
        arena_->live = 1;  // held while reading, so a failed branch cannot free it early
    }
    ~JsonReader() { JsonArena::Return(arena_); }
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    JsonArena* Arena() const { return arena_; }
    // Members of the objects and elements of the arrays being read, innermost last.
    std::vector<JsonEntry>& Pending() { return pending_; }
    std::vector<Json>& PendingItems() { return pendingItems_; }

    void Read();
    JsonReaderToken Token() const { return token_; }
    std::string_view Value() const { return useBuffer_ ? std::string_view(_value) : slice_; }
    bool inQuote() const { return _inQuoteSingle || _inQuoteDouble; }
    size_t Offset() const {
        return static_cast<size_t>(std::clamp<ptrdiff_t>(_offset, 0, static_cast<ptrdiff_t>(_jsonLength)));
    }

private:
    // Text runs that lie side by side in the input stay a view; anything else goes to the buffer.
    void Append(std::string_view run) {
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
    void AppendCode(uint32_t code) {
        if (!useBuffer_) {
            _value.assign(slice_);
            useBuffer_ = true;
        }
        EncodeUtf8(_value, code);
    }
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
    std::vector<JsonEntry> pending_;
    std::vector<Json> pendingItems_;
};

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
        default: Append(_json.substr(i, 1)); return i;
    }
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

Json Json::Parse(std::optional<std::string_view> text) {
    if (!text) return New();
    if (text->empty()) return Json(std::string());
    JsonReader reader(*text);
    return ReadJson(reader, 0);
}

namespace {

constexpr size_t kPendingObjectLimit = 16;

// Moves the members read since `base` into one exactly sized array in the document arena.
void AdoptPending(JsonNode& node, std::vector<JsonEntry>& pending, size_t base, JsonArena* arena) {
    const size_t count = pending.size() - base;
    if (count == 0) return;
    auto* entries = static_cast<JsonEntry*>(arena->Allocate(sizeof(JsonEntry) * count));
    for (size_t i = 0; i < count; ++i) new (entries + i) JsonEntry(std::move(pending[base + i]));
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(base), pending.end());
    node.EnsureMap();
    node.isObject = true;
    node.members.entries.Adopt(entries, count);
    if (count > kLinearLimit) node.members.Reindex();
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
    if (count > kLinearLimit) node.members.Reindex();
}

}  // namespace

Json Json::ReadJson(JsonReader& reader, int depth) {
    using enum JsonReaderToken;
    reader.Read();
    switch (reader.Token()) {
        case String: {
            Json text(JsonNode::Make(reader.Arena()));
            text.node_->value.emplace<std::string>(reader.Value());
            return text;
        }
        case NumberOrBoolOrNull: {
            const std::string_view text = reader.Value();
            if (text == "null") return {};
            Json scalar(JsonNode::Make(reader.Arena()));
            if (text == "true" || text == "false") {
                scalar.node_->value = text == "true";
            } else {
                scalar.node_->value.emplace<std::string>(text);
                scalar.node_->forceNumber = true;
            }
            return scalar;
        }
        case ArrayStart: {
            if (depth >= MaxDepth) throw CastError(reader.Offset());
            Json array(JsonNode::Make(reader.Arena()));
            array.node_->isArray = true;
            std::vector<Json>& items = reader.PendingItems();
            const size_t base = items.size();
            for (;;) {
                Json item = ReadJson(reader, depth + 1);
                if (item == nullptr && reader.Token() == ArrayEnd) break;
                if (item == nullptr && reader.Token() == ObjectEnd) throw CastError(reader.Offset());
                items.push_back(std::move(item));
            }
            AdoptItems(*array.node_, items, base, reader.Arena());
            return array;
        }
        case ArrayEnd: return {};
        case ObjectStart: {
            if (depth >= MaxDepth) throw CastError(reader.Offset());
            Json object(JsonNode::Make(reader.Arena()));
            std::vector<JsonEntry>& pending = reader.Pending();
            const size_t base = pending.size();
            bool adopted = false;  // large objects go on through the node's own index
            for (;;) {
                reader.Read();
                const JsonReaderToken token = reader.Token();
                if (token == ObjectEnd) break;
                if (token == ArrayStart || token == ArrayEnd) throw CastError(reader.Offset());
                if (adopted) {
                    std::string key(reader.Value());
                    Json value = ReadJson(reader, depth + 1);
                    SetValue(object, key, std::move(value));
                    continue;
                }
                const std::string_view key = reader.Value();
                auto same = std::find_if(pending.begin() + static_cast<std::ptrdiff_t>(base), pending.end(),
                                         [key](const JsonEntry& e) { return e.key == key; });
                const size_t slot = static_cast<size_t>(same - pending.begin());
                if (same == pending.end()) pending.emplace_back().key.assign(key);
                Json value = ReadJson(reader, depth + 1);
                pending[slot].value = std::move(value);
                if (pending.size() - base > kPendingObjectLimit) {
                    AdoptPending(*object.node_, pending, base, reader.Arena());
                    adopted = true;
                }
            }
            if (!adopted) AdoptPending(*object.node_, pending, base, reader.Arena());
            return object;
        }
        case ObjectEnd:
        case ReadEnd: break;
    }
    throw CastError(reader.Offset());
}

// ---- Writer ------------------------------------------------------------------------------------

void Json::Escape(std::string& out, std::string_view text) {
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

std::string Json::Stringify(const Json& node, FormatType format) {
    std::string builder;
    builder.reserve(256);
    Stringify(builder, node, format, 0, false);
    return builder;
}

void Json::Stringify(std::string& builder, const Json& node, FormatType format, int depth, bool inArray) {
    const bool omit = inArray && (format & FormatType::Simplify);
    const JsonNode* n = node.node_;
    if (!n) {
        if (!omit) builder += "null";
        return;
    }
    if (depth > kMaxWriteDepth) throw std::length_error("Json tree is nested too deeply to write (a cycle?)");
    if (n->isArray) {
        const int32_t count = GetCount(node);
        if (count <= 0) {
            builder += "[]";
            return;
        }
        builder += '[';
        for (int32_t p = 0; p < count; ++p) {
            const JsonEntry* entry = n->FindPosition(p);
            Stringify(builder, entry ? entry->value : Json(), format, depth + 1, true);
            builder += ',';
        }
        builder.back() = ']';
        return;
    }
    if (!n->isObject) {
        const Scalar& value = n->value;
        if (std::holds_alternative<std::monostate>(value)) {
            if (!omit) builder += n->forceNumber ? "0" : "null";
            return;
        }
        if (const bool* b = std::get_if<bool>(&value)) {
            builder += *b ? '1' : '0';
            return;
        }
        std::string scratch;
        const std::string_view text = TextOf(value, scratch);
        if (n->forceNumber || std::holds_alternative<int32_t>(value) || std::holds_alternative<int64_t>(value) ||
            std::holds_alternative<float>(value) || std::holds_alternative<double>(value)) {
            const std::string_view trimmed = engine::Trim(text);
            builder += trimmed.empty() ? "0" : trimmed;
            return;
        }
        if (text.empty()) {
            if (!omit) builder += "\"\"";
            return;
        }
        builder += '"';
        if (format & FormatType::Escape) {
            Escape(builder, text);
        } else {
            AppendPlain(builder, text);
        }
        builder += '"';
        return;
    }
    const auto& entries = n->map()->entries;
    if (entries.empty()) {
        builder += "{}";
        return;
    }
    const bool indent = format & FormatType::Indent;
    if (indent) {
        if (depth > 0) builder += '\n';
        builder.append(static_cast<size_t>(depth), '\t');
    }
    builder += '{';
    for (const JsonEntry& e : entries) {
        if (indent) {
            builder += '\n';
            builder.append(static_cast<size_t>(depth) + 1, '\t');
        }
        builder += '"';
        if (format & FormatType::Escape) {
            Escape(builder, e.key);
        } else {
            AppendPlain(builder, e.key);
        }
        builder += '"';
        builder += indent ? " : " : ":";
        Stringify(builder, e.value, format, depth + 1, false);
        builder += ',';
    }
    builder.pop_back();
    if (indent) {
        builder += '\n';
        builder.append(static_cast<size_t>(depth), '\t');
    }
    builder += '}';
}
