#include "net/Json.h"

#include "net/JsonMap.h"
#include "net/JsonNode.h"
#include "net/JsonNumberScanner.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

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
// document order.
void Json::Release(JsonNode* node) {
    if (--node->refs != 0) return;
    if (!node->MadeMap()) {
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
        JsonEntryList& entries = stack[top].node->MadeMap()->entries;
        JsonNode* descend = nullptr;
        while (!descend && stack[top].next < entries.size()) {
            // Take over the child's reference, so the entry does not release it.
            JsonNode* child = std::exchange(entries[stack[top].next++].value.node_, nullptr);
            if (!child || --child->refs != 0) continue;
            if (child->MadeMap()) {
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

Json::Json(bool value) : node_(new JsonNode) { node_->MutableValue() = value; }
Json::Json(int32_t value) : node_(new JsonNode) { node_->MutableValue() = value; }
Json::Json(uint8_t value) : node_(new JsonNode) { node_->MutableValue() = value; }
Json::Json(int64_t value) : node_(new JsonNode) { node_->MutableValue() = value; }
Json::Json(float value) : node_(new JsonNode) { node_->MutableValue() = value; }
Json::Json(double value) : node_(new JsonNode) { node_->MutableValue() = value; }
Json::Json(uint32_t value) : node_(new JsonNode) { node_->MutableValue() = value; }
Json::Json(uint64_t value) : node_(new JsonNode) { node_->MutableValue() = value; }
Json::Json(std::string value) : node_(new JsonNode) { node_->MutableValue() = std::move(value); }
Json::Json(std::string_view value) : node_(new JsonNode) { node_->MutableValue() = std::string(value); }
Json::Json(const char* value) : node_(new JsonNode) {
    if (value) node_->MutableValue() = std::string(value);
}
Json::Json(const std::optional<std::string>& value) : node_(new JsonNode) {
    if (value) node_->MutableValue() = *value;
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
const Json::Scalar& Json::Value() const { return node_ ? node_->Value() : JsonNode::None(); }

namespace {

template <class T>
T IntegerOf(const JsonNode* n, bool integerOnly = false) {
    if (!n || n->IsContainer() || std::holds_alternative<std::monostate>(n->Value())) return 0;
    if (const T* same = std::get_if<T>(&n->Value())) return *same;
    if (const bool* b = std::get_if<bool>(&n->Value())) return *b ? 1 : 0;
    std::string scratch;
    JsonNumberScanner number;
    T out = 0;
    if (!number.Scan(JsonNode::TextOf(n->Value(), scratch), integerOnly) || !number.ToInteger(out)) return 0;
    return out;
}

template <class T>
T FloatOf(const JsonNode* n) {
    if (!n || n->IsContainer() || std::holds_alternative<std::monostate>(n->Value())) return 0;
    if (const T* same = std::get_if<T>(&n->Value())) return *same;
    if (const bool* b = std::get_if<bool>(&n->Value())) return *b ? 1 : 0;
    std::string scratch;
    JsonNumberScanner number;
    T out = 0;
    if (!number.Scan(JsonNode::TextOf(n->Value(), scratch), false) || !number.ToFloat(out)) return 0;
    return out;
}

}  // namespace

bool Json::BoolValue() const {
    if (!node_) return false;
    if (node_->IsContainer()) return Count() > 0;
    if (std::holds_alternative<std::monostate>(node_->Value())) return false;
    if (const bool* b = std::get_if<bool>(&node_->Value())) return *b;
    std::string scratch;
    const std::string_view text = JsonNode::TextOf(node_->Value(), scratch);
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

// A byte reads as byte.Parse does: white space, a leading sign and digits only.
uint8_t Json::ByteValue() const { return IntegerOf<uint8_t>(node_, true); }

std::optional<std::string> Json::StringValue() const {
    if (!node_) return std::nullopt;
    if (node_->IsContainer()) return Stringify(*this, FormatType::Tight);
    if (std::holds_alternative<std::monostate>(node_->Value())) return std::nullopt;
    std::string scratch;
    return std::string(JsonNode::TextOf(node_->Value(), scratch));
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
        while (i < text.size() && count < maxDigits && JsonNumberScanner::IsDigit(text[i])) {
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
    }
    if (JsonEntry* entry = n.map()->Find(key)) {
        entry->value = std::move(child);
    } else {
        n.map()->Append(std::string(key), std::move(child), n.arena);
    }
}

void Json::Set(int32_t position, Json child) { SetValue(*this, PositionText(position).View(), std::move(child)); }

void Json::AddValue(Json& node, Json child) {
    JsonNode& n = node.Require();
    if (!n.map()) {
        n.EnsureMap();
        n.isObject = true;
        n.isArray = true;
    }
    const PositionText key(GetCount(node));
    if (n.map()->Find(key.View())) {
        throw DuplicateKeyError("An item with the same key has already been added. Key: " + std::string(key.View()));
    }
    n.map()->Append(std::string(key.View()), std::move(child), n.arena);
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

int32_t Json::GetCount(const Json& node) {
    const JsonNode* n = node.node_;
    if (!n) return 0;
    // Compact members are dense positions or distinct keys: their count is the count.
    const JsonParsedContainer* parsed = n->Parsed();
    if (parsed && (!n->isArray || parsed->IsArray())) return static_cast<int32_t>(parsed->Count());
    if (!n->map()) return std::holds_alternative<std::monostate>(n->Value()) ? 0 : 1;
    const auto& entries = n->map()->entries;
    if (!n->isArray) return static_cast<int32_t>(entries.size());
    return n->map()->PositionEnd();
}

std::optional<std::vector<std::string>> Json::GetKeys(const Json& node) {
    if (!node.node_ || !node.node_->IsContainer()) return std::nullopt;
    std::vector<std::string> keys;
    if (GetCount(node) < 1 || !node.node_->map()) return keys;
    keys.reserve(node.node_->map()->entries.size());
    for (const JsonEntry& e : node.node_->map()->entries) keys.push_back(e.key);
    return keys;
}

std::optional<std::vector<Json>> Json::GetValues(const Json& node) {
    if (!node.node_ || !node.node_->IsContainer()) return std::nullopt;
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
    if (!node_ || !node_->IsContainer()) Unsupported("Json必須為Json Array或Json Object類型, 才支援foreach取值");
    return node_->map() ? node_->map()->entries.data() : nullptr;
}

const JsonEntry* Json::end() const {
    if (!node_ || !node_->IsContainer()) Unsupported("Json必須為Json Array或Json Object類型, 才支援foreach取值");
    return node_->map() ? node_->map()->entries.data() + node_->map()->entries.size() : nullptr;
}
