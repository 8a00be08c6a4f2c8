/*
 * Holds the body of the Json value: building scalars, reading them as other types, and looking up,
 * editing and walking members. A value is either built in code, with its own counted heap node, or
 * parsed, and then it is read from its slot in the document. Reads therefore look for a node and
 * fall back to the slot. Edits go through Require, which gives a parsed value a node at its first
 * change; from then on that node answers the reads. An edited value may still have its members in
 * parsed form until an edit needs them as entries.
 */
#include "net/json/Json.h"

#include "engine/runtime/NetFormat.h"
#include "net/json/JsonArena.h"
#include "net/json/JsonMap.h"
#include "net/json/JsonNode.h"
#include "net/json/JsonNumberScanner.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

Json::CastError::CastError(size_t offset)
    : std::runtime_error(std::string(JSON_STRING_CAST_JSON_WRONG)), offset_(offset) {}

// Frees heap nodes without recursion, so a deep chain of them cannot exhaust the stack.
void Json::FreeHeapTree(JsonNode* node) {
    // The stack holds the path from the root to the node being emptied. A node stays on it while
    // one child is freed and is then resumed with its remaining entries, so the stack grows with
    // the depth of the tree, not its size. For a root with two unshared leaves the order is last
    // leaf, first leaf, root.
    std::vector<JsonNode*> stack;
    stack.push_back(node);
    while (!stack.empty()) {
        JsonNode* top = stack.back();
        JsonMap* map = top->body.MadeMap();
        JsonNode* descend = nullptr;
        if (map) {
            // Take over the children's references from the back, so the entries do not release them.
            JsonEntryList& entries = map->entries;
            for (size_t i = entries.size(); i-- > 0 && !descend;) {
                Json& value = entries.ValueAt(i);
                // The document and the node must be read before Forget wipes the word. After
                // Forget the erase finds an absent value and gives back no count, so the count is
                // returned once, by the code below.
                JsonArena* document = value.Document();
                JsonNode* child = value.IsAbsent() || document ? nullptr : value.BuiltNode();
                value.Forget();
                entries.erase(i);
                if (document) {
                    JsonArena::Return(document);
                } else if (child && --child->refs == 0) {
                    // A child that is still held elsewhere has only lost one count and stays
                    // alive; one that reached zero is emptied before this node goes on.
                    descend = child;
                }
            }
        }
        if (descend) {
            stack.push_back(descend);
        } else {
            // Reached only when no entries are left, so destroying the node cannot set off a
            // nested release of children.
            JsonNode::DestroyHeap(top);
            stack.pop_back();
        }
    }
}

namespace {
JsonNode* Heap() { return JsonNode::MakeHeap(); }
}  // namespace

// The value is stored under its exact type, so a later read for that same type can return it
// without going through text.
Json::Json(bool value) : word_(JsonSlot::Edited(Heap())) { Node()->body.MutableValue() = value; }
Json::Json(int32_t value) : word_(JsonSlot::Edited(Heap())) { Node()->body.MutableValue() = value; }
Json::Json(uint8_t value) : word_(JsonSlot::Edited(Heap())) { Node()->body.MutableValue() = value; }
Json::Json(int64_t value) : word_(JsonSlot::Edited(Heap())) { Node()->body.MutableValue() = value; }
Json::Json(float value) : word_(JsonSlot::Edited(Heap())) { Node()->body.MutableValue() = value; }
Json::Json(double value) : word_(JsonSlot::Edited(Heap())) { Node()->body.MutableValue() = value; }
Json::Json(uint32_t value) : word_(JsonSlot::Edited(Heap())) { Node()->body.MutableValue() = value; }
Json::Json(uint64_t value) : word_(JsonSlot::Edited(Heap())) { Node()->body.MutableValue() = value; }
Json::Json(std::string value) : word_(JsonSlot::Edited(Heap())) { Node()->body.MutableValue() = std::move(value); }
Json::Json(std::string_view value) : word_(JsonSlot::Edited(Heap())) {
    Node()->body.MutableValue() = std::string(value);
}
// A null pointer leaves the scalar empty: the result is a present node without a value, which is
// not equal to nullptr although it has no text.
Json::Json(const char* value) : word_(JsonSlot::Edited(Heap())) {
    if (value) Node()->body.MutableValue() = std::string(value);
}
Json::Json(const std::optional<std::string>& value) : word_(JsonSlot::Edited(Heap())) {
    if (value) Node()->body.MutableValue() = *value;
}
Json Json::New() { return Json(Heap()); }

// The target is held weakly, so one that has died since reads as null here and as void in
// InjectIntoType.
std::shared_ptr<void> Json::InjectInto() const {
    const JsonNode* node = Node();
    return node && node->body.injectInto ? node->body.injectInto->object.lock() : nullptr;
}

std::type_index Json::InjectIntoType() const {
    const JsonNode* node = Node();
    const JsonNode::InjectTarget* target = node ? node->body.injectInto.get() : nullptr;
    return target && !target->object.expired() ? target->type : std::type_index(typeid(void));
}

// An absent node has nowhere to keep a target and is left alone, where Require would throw.
// Clearing does not go through Require either, so a parsed value gets no node just to forget a
// target it never had.
void Json::SetInjectInto(std::shared_ptr<void> target, std::type_index type) {
    if (IsAbsent()) return;
    if (!target) {
        if (JsonNode* node = Node()) node->body.injectInto.reset();
        return;
    }
    JsonNode& node = Require();
    JsonNode::Body& body = node.body;
    if (!body.injectInto) body.injectInto = std::make_unique<JsonNode::InjectTarget>();
    body.injectInto->object = target;
    // The weak reference is set first because this line moves the pointer away. Only a built node
    // owns its target as well; for a parsed value the caller must keep the object alive, or
    // InjectInto gives null.
    body.injectInto->owned = node.kind == JsonNode::Kind::Built ? std::move(target) : nullptr;
    body.injectInto->type = type;
}

// Throws on an absent node, so callers that accept one must test for it first, as EditedMap and
// SetInjectInto do.
JsonNode& Json::Require() {
    if (IsAbsent()) throw std::logic_error("operation on an absent Json node");
    if (JsonNode* node = Node()) return *node;
    return *Document()->Edit(*ParsedSlot());
}

void Json::Unsupported(const char* message) { throw NotSupportedError(message); }

void Json::SetForceNumber(bool value) { Require().forceNumber = value; }

namespace {
// A flag of a value with a node (built or edited) from the node, of one as the reader left it
// from its slot; false for the absent node.
template <bool JsonNode::*NodeFlag, bool (JsonSlot::*SlotFlag)() const>
bool FlagOf(const Json& value) {
    if (const JsonNode* node = JsonNode::NodeOf(value)) return node->*NodeFlag;
    const JsonSlot* slot = JsonNode::SlotOf(value);
    return slot && (slot->*SlotFlag)();
}
}  // namespace

bool Json::ReadForceNumber() const { return FlagOf<&JsonNode::forceNumber, &JsonSlot::ForceNumber>(*this); }
bool Json::ReadIsArray() const { return FlagOf<&JsonNode::isArray, &JsonSlot::IsArray>(*this); }
bool Json::ReadIsObject() const { return FlagOf<&JsonNode::isObject, &JsonSlot::IsObject>(*this); }
void Json::SetIsArray(bool value) { Require().isArray = value; }

// A parsed number comes back as its text: 12 read from a document gives the string "12", while
// Json(12) gives an int32_t. A parsed null or container gives the empty variant.
Json::Scalar Json::Value() const {
    if (const JsonNode* node = Node()) return node->body.Value();
    const JsonSlot* slot = JsonNode::SlotOf(*this);
    if (!slot) return {};
    switch (slot->kind()) {
        case JsonSlot::Kind::True: return true;
        case JsonSlot::Kind::False: return false;
        case JsonSlot::Kind::Number:
        case JsonSlot::Kind::String: return std::string(Document()->TextOf(*slot));
        case JsonSlot::Kind::Null:
        case JsonSlot::Kind::Array:
        case JsonSlot::Kind::Object:
        case JsonSlot::Kind::Edited: break;
    }
    return {};
}

namespace {

// A scalar as the conversions see it: none, a bool, a value of its own type, or text.
struct ScalarRead {
    enum class Form { None, Bool, Owned, Text } form = Form::None;
    bool flag = false;
    const Json::Scalar* owned = nullptr;
    std::string_view text;
};

ScalarRead ReadParsedScalar(const JsonSlot& slot, const JsonArena& document) {
    ScalarRead read;
    switch (slot.kind()) {
        case JsonSlot::Kind::True:
        case JsonSlot::Kind::False:
            read.form = ScalarRead::Form::Bool;
            read.flag = slot.kind() == JsonSlot::Kind::True;
            break;
        case JsonSlot::Kind::Number:
        case JsonSlot::Kind::String:
            read.form = ScalarRead::Form::Text;
            read.text = document.TextOf(slot);
            break;
        case JsonSlot::Kind::Null:
        case JsonSlot::Kind::Array:
        case JsonSlot::Kind::Object:
        case JsonSlot::Kind::Edited: break;
    }
    return read;
}

// The text of a built value that is not held as text is written into `scratch`, so the view
// returned is good only while the value and `scratch` both stay unchanged. Containers and nodes
// without a value read as None.
ScalarRead ReadScalar(const Json& json, std::string& scratch) {
    const JsonNode* n = JsonNode::NodeOf(json);
    if (!n) {
        const JsonSlot* slot = JsonNode::SlotOf(json);
        return slot ? ReadParsedScalar(*slot, *JsonNode::DocumentOf(json)) : ScalarRead{};
    }
    ScalarRead read;
    if (n->IsContainer()) return read;
    const Json::Scalar& value = n->body.Value();
    if (std::holds_alternative<std::monostate>(value)) return read;
    if (const bool* b = std::get_if<bool>(&value)) {
        read.form = ScalarRead::Form::Bool;
        read.flag = *b;
        return read;
    }
    // Owned carries the typed value, for a caller that wants that very type, and also its text,
    // from which the other conversions work.
    read.form = ScalarRead::Form::Owned;
    read.owned = &value;
    read.text = JsonNode::TextOf(value, scratch);
    return read;
}

// A parsed number in plain form, the common case, is read without the general scalar path.
template <class T>
bool ReadPlainNumber(const Json& json, T& out) {
    const JsonSlot* slot = JsonNode::SlotOf(json);
    if (!slot || slot->kind() != JsonSlot::Kind::Number) return false;
    return JsonNode::ReadPlainNumber(*slot, out) ||
           JsonNumberScanner::ReadPlain(JsonNode::DocumentOf(json)->TextOf(*slot), out);
}

// A node's value as the number type T: plain number texts directly, booleans as 1 or 0, a value
// already held as T as it is, anything else through the full number scan; 0 when none applies.
template <class T>
T NumberOf(const Json& n, bool integerOnly = false) {
    if (T plain; ReadPlainNumber(n, plain)) return plain;
    std::string scratch;
    const ScalarRead read = ReadScalar(n, scratch);
    if (read.form == ScalarRead::Form::None) return 0;
    if (read.form == ScalarRead::Form::Bool) return read.flag ? 1 : 0;
    if (read.owned) {
        // Json(int64_t{7}) read as int32_t misses here, because the type held is another one, and
        // is converted from its text "7" below.
        if (const T* same = std::get_if<T>(read.owned)) return *same;
    }
    T out = 0;
    if (JsonNumberScanner::ReadPlain(read.text, out)) return out;
    JsonNumberScanner number;
    // `integerOnly` matters only to this scan; plain texts have been taken before it. A failed
    // scan or conversion gives 0, which a caller cannot tell from a real 0; ExactIntegerOf gives
    // nothing instead.
    if (!number.Scan(read.text, integerOnly)) return 0;
    if constexpr (std::is_floating_point_v<T>) {
        if (!number.ToFloat(out)) return 0;
    } else {
        if (!number.ToInteger(out)) return 0;
    }
    return out;
}

// A node's value as the integer type T only when it is a number that T holds exactly.
template <class T>
std::optional<T> ExactIntegerOf(const Json& n) {
    if (T plain; ReadPlainNumber(n, plain)) return plain;
    std::string scratch;
    const ScalarRead read = ReadScalar(n, scratch);
    // Unlike in NumberOf, a boolean is not a number here, so true gives nothing rather than 1.
    if (read.form != ScalarRead::Form::Text && read.form != ScalarRead::Form::Owned) return std::nullopt;
    if (read.owned) {
        if (const T* same = std::get_if<T>(read.owned)) return *same;
    }
    T out = 0;
    if (JsonNumberScanner::ReadPlain(read.text, out)) return out;
    JsonNumberScanner number;
    if (!number.Scan(read.text, false) || !number.ToInteger(out)) return std::nullopt;
    return out;
}

}  // namespace

std::optional<int32_t> Json::ExactIntValue() const { return ExactIntegerOf<int32_t>(*this); }
std::optional<int64_t> Json::ExactLongValue() const { return ExactIntegerOf<int64_t>(*this); }

bool Json::BoolValue() const {
    if (IsAbsent()) return false;
    // A container is true when it has members, whatever they are: [0] is true and [] is false.
    if (IsArray() || IsObject()) return Count() > 0;
    std::string scratch;
    const ScalarRead read = ReadScalar(*this, scratch);
    if (read.form == ScalarRead::Form::None) return false;
    if (read.form == ScalarRead::Form::Bool) return read.flag;
    const std::string_view text = read.text;
    if (text.empty() || text == "0") return false;
    // Only a text of five characters can spell "false", so all others skip the lower-casing.
    // "FALSE" gives false, while the texts "no", "00" and "0.0" give true. The lower-casing covers
    // ASCII letters only and does not depend on the locale.
    if (text.size() != 5) return true;
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower != "false";
}

float Json::FloatValue() const { return NumberOf<float>(*this); }
double Json::ReadDouble() const { return NumberOf<double>(*this); }
int32_t Json::ReadInt() const { return NumberOf<int32_t>(*this); }
int64_t Json::LongValue() const { return NumberOf<int64_t>(*this); }
uint32_t Json::UIntValue() const { return NumberOf<uint32_t>(*this); }
uint64_t Json::ULongValue() const { return NumberOf<uint64_t>(*this); }

// A byte reads as byte.Parse does: white space, a leading sign and digits only.
uint8_t Json::ByteValue() const { return NumberOf<uint8_t>(*this, true); }

std::optional<std::string> Json::ReadStringValue() const {
    std::string scratch;
    const std::optional<std::string_view> text = ReadStringView(scratch);
    if (!text) return std::nullopt;
    // When the text was written into `scratch`, that local string is returned and so moved, not
    // copied. Text that lies in the value itself has to be copied, since the result must outlive
    // the document.
    if (text->data() == scratch.data()) return scratch;
    return std::string(*text);
}

std::optional<std::string_view> Json::ReadStringView(std::string& scratch) const {
    // A scalar in place, or a handle to one, as the reader left it is read from its slot alone.
    if (IsParsed() && !ParsedSlot()->MayBeContainer()) return JsonNode::ScalarView(*ParsedSlot(), ParsedSlot());
    if (IsAbsent()) return std::nullopt;
    // The text of a container is the tight JSON of its whole subtree, written anew on each call,
    // so repeated reads of a large one are costly.
    if (IsArray() || IsObject()) {
        scratch = Stringify(*this, FormatType::Tight);
        return scratch;
    }
    const ScalarRead read = ReadScalar(*this, scratch);
    if (read.form == ScalarRead::Form::None) return std::nullopt;
    if (read.form == ScalarRead::Form::Bool) return engine::NetFormat::BoolText(read.flag);
    return read.text;
}

std::vector<int32_t> Json::ConverToIntArray() const {
    // The max keeps a negative count from turning into a huge size. Elements are looked up by
    // position, and a null or missing one gives 0 here and no text in ConverToStringArray.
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
    // Rounding down, not towards zero, keeps the time of day from going negative before 1970: one
    // hour before the epoch is 1969/12/31 at 23:00. Only the year and the milliseconds are padded,
    // as in 2024/3/5 7:8:9.045.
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
    // Takes as many digits as it may, leaves `i` behind them, and succeeds when there were at
    // least minDigits. No field is longer than four digits, so `out` cannot overflow.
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
    // The rule goes by the number of digits, not by the value: "24" becomes 2024 and "30" becomes
    // 1930, while "024" stays the year 24.
    if (i - yearStart <= 2) y += y <= 29 ? 2000 : 1900;
    // The order of these tests is the format itself, since each one moves `i`. A failed test ends
    // the parse, so where it leaves `i` does not matter. Milliseconds need exactly three digits,
    // and the last test refuses trailing text.
    if (!expect('/') || !field(1, 2, mo) || !expect('/') || !field(1, 2, d) || !expect(' ') || !field(1, 2, h) ||
        !expect(':') || !field(1, 2, mi) || !expect(':') || !field(1, 2, s) || !expect('.') || !field(3, 3, ms) ||
        i != text.size()) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // The date check refuses days the calendar lacks, such as 2023/2/29, and the year check
    // refuses "0000", which the rule for short years does not touch.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return DateTime(local_days(date)) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms);
}

// A value without text and text that does not match both end as the first day of year 1, so that
// date cannot be told from a failure; ParseDateTime can tell.
Json::DateTime Json::ToDateTime() const {
    const std::optional<std::string> text = StringValue();
    if (!text) return MinDateTime();
    return ParseDateTime(*text).value_or(MinDateTime());
}

// `value` may be null to ask only whether the key exists, as IsContainsKey does. A parsed
// container may have no member block, and then nothing is found.
bool Json::Lookup(std::string_view key, Json* value) const {
    if (const JsonNode* node = Node()) return node->Lookup(key, value);
    const JsonSlot* slot = JsonNode::SlotOf(*this);
    JsonParsedContainer* members = slot ? slot->Container() : nullptr;
    return members && slot->IsContainer() && JsonNode::LookupParsed(*members, key, value);
}

bool Json::LookupPosition(int32_t position, Json* value) const {
    if (const JsonNode* node = Node()) return node->LookupPosition(position, value);
    const JsonSlot* slot = JsonNode::SlotOf(*this);
    JsonParsedContainer* members = slot ? slot->Container() : nullptr;
    return members && slot->IsContainer() && JsonNode::LookupParsedPosition(*members, position, value);
}

Json Json::GetValue(const Json& node, std::string_view key) {
    Json child;
    node.Lookup(key, &child);
    return child;
}

Json Json::PositionValue(int32_t position) const {
    Json child;
    LookupPosition(position, &child);
    return child;
}

bool Json::IsContainsKey(const Json& node, std::string_view key) { return node.Lookup(key, nullptr); }

bool Json::ContainsKey(int32_t position) const { return LookupPosition(position, nullptr); }

// The lookup finishes into a local before `child` is written, so `child` may be the very handle
// being searched. On a miss it is set to absent and loses what it held. Go by the result, since a
// null member also reads as absent.
bool Json::TryGetJson(std::string_view key, Json& child) const {
    Json found;
    const bool present = Lookup(key, &found);
    child = std::move(found);
    return present;
}

namespace {
// The node's members as entries, made empty when it has none; a bare node becomes an object.
JsonMap& EditMembers(JsonNode& n, bool asArray) {
    // A node that has members keeps its kind, so appending to a filled object leaves it an object.
    // A node without members gets isObject in both cases and isArray as well when appending, so
    // code that tells the two apart must test IsArray first.
    if (!n.body.HasMembers()) {
        n.isObject = true;
        if (asArray) n.isArray = true;
    }
    return n.body.EnsureMap(n.Document());
}
}  // namespace

// An absent `node` throws in Require, as it has nothing to edit.
void Json::SetValue(Json& node, std::string_view key, Json child) {
    JsonNode& n = node.Require();
    JsonMap& map = EditMembers(n, false);
    if (const size_t entry = map.Find(key); entry != JsonMap::npos) {
        map.Replace(entry, std::move(child), n.Document());
    } else {
        map.Append(std::string(key), std::move(child), n.Document());
    }
}

// A position is stored as its text, so Set(3, x) writes the key "3" whatever the count is. On a
// bare node this makes an object; AddValue is what makes an array.
void Json::Set(int32_t position, Json child) { SetValue(*this, JsonPositionText(position).View(), std::move(child)); }

void Json::AddValue(Json& node, Json child) {
    JsonNode& n = node.Require();
    JsonMap& map = EditMembers(n, true);
    // The next position is the current count, and in an object that key can be taken: {"1": x} has
    // one member, so appending tries "1" and throws. The test comes before Append, so the members
    // are unchanged when it does.
    const JsonPositionText key(GetCount(node));
    if (map.Find(key.View()) != JsonMap::npos) {
        throw DuplicateKeyError("An item with the same key has already been added. Key: " + std::string(key.View()));
    }
    map.Append(std::string(key.View()), std::move(child), n.Document());
}

JsonMap* Json::EditedMap() {
    // Tested before Require, so that removing from a parsed scalar or an empty parsed container
    // does not give it a node. A parsed container with members does get one, even if the key
    // sought turns out to be missing.
    if (const JsonSlot* slot = JsonNode::SlotOf(*this); slot && (!slot->IsContainer() || !slot->Container())) {
        return nullptr;
    }
    return IsAbsent() ? nullptr : Require().Map();
}

Json Json::RemoveValue(Json& node, std::string_view key) {
    JsonMap* map = node.EditedMap();
    if (!map) return {};
    const size_t entry = map->Find(key);
    if (entry == JsonMap::npos) return {};
    // EditedMap returned a map, so the value has a node by now and Node() is not null.
    return map->Take(entry, node.Node()->Document());
}

Json Json::Remove(int32_t position) { return RemoveValue(*this, JsonPositionText(position).View()); }

void Json::Remove(const std::function<bool(const Json&)>& predicate) {
    JsonMap* map = EditedMap();
    if (!map || map->entries.empty()) return;
    // The keys are collected first, so the predicate sees the whole map and no removal shifts
    // entries under the index. They are copies because a removed entry takes its own key with it.
    std::vector<std::string> keys;
    for (size_t i = 0; i < map->entries.size(); ++i) {
        if (predicate(map->entries.ValueAt(i))) keys.push_back(map->entries.KeyAt(i));
    }
    for (const std::string& key : keys) RemoveValue(*this, key);
}

int32_t Json::GetCount(const Json& node) {
    if (JsonNode* n = node.Node()) return n->Count();
    const JsonSlot* slot = JsonNode::SlotOf(node);
    if (!slot) return 0;
    // A container without a member block counts as empty. A parsed scalar counts as one, although
    // it has no members to look up.
    switch (slot->kind()) {
        case JsonSlot::Kind::Array:
        case JsonSlot::Kind::Object: return slot->Container() ? static_cast<int32_t>(slot->Container()->Count()) : 0;
        case JsonSlot::Kind::True:
        case JsonSlot::Kind::False:
        case JsonSlot::Kind::Number:
        case JsonSlot::Kind::String: return 1;
        case JsonSlot::Kind::Null:
        case JsonSlot::Kind::Edited: break;
    }
    return 0;
}

std::optional<std::vector<std::string>> Json::GetKeys(const Json& node) {
    // No list at all means that the value is not a container; an empty container gives an empty
    // list.
    if (!node.IsArray() && !node.IsObject()) return std::nullopt;
    std::vector<std::string> keys;
    if (GetCount(node) < 1) return keys;
    JsonParsedContainer* parsed = nullptr;
    JsonArena* document = node.Document();
    JsonNode* n = node.Node();
    if (n) {
        // A node can still have its members in parsed form, for example after an edit that changed
        // only a flag. The keys are then read from there, without turning the members into
        // entries.
        parsed = n->Parsed();
        document = n->Document();
    } else {
        parsed = JsonNode::SlotOf(node)->Container();
    }
    if (parsed) {
        keys.reserve(parsed->Count());
        const JsonParsedContainer::Key* texts = parsed->Keys();
        for (uint32_t i = 0; i < parsed->Count(); ++i) {
            // Without key texts the keys are made from the positions, "0", "1" and so on.
            keys.emplace_back(texts ? texts[i].View(document->Text())
                                    : JsonPositionText(static_cast<int32_t>(i)).View());
        }
        return keys;
    }
    const JsonMap* map = n ? n->Map() : nullptr;
    if (!map) return keys;
    keys.reserve(map->entries.size());
    for (size_t i = 0; i < map->entries.size(); ++i) keys.push_back(map->entries.KeyAt(i));
    return keys;
}

std::optional<std::vector<Json>> Json::GetValues(const Json& node) {
    if (!node.IsArray() && !node.IsObject()) return std::nullopt;
    std::vector<Json> values;
    const int32_t count = GetCount(node);
    if (count < 1) return values;
    values.reserve(static_cast<size_t>(count));
    // An array is read by position and an object in map order. The list shares its values with the
    // tree, so editing one that is present edits the tree too.
    if (node.IsArray()) {
        for (int32_t p = 0; p < count; ++p) values.push_back(node[p]);
    } else {
        for (const JsonEntry& e : node) values.push_back(e.value);
    }
    return values;
}

int32_t Json::IndexOf(const Json& node, const Json& child) {
    const int32_t count = GetCount(node);
    for (int32_t p = 0; p < count; ++p) {
        // This compares identity, so another node with the same text does not match, while an
        // absent `child` matches the first null element. Since a miss also gives 0, compare
        // node[0] with `child` to tell the two apart.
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
    // Set would mark the bare result as an object only, so the array flag is set here. It also
    // makes the result an array when both inputs are empty.
    result.Node()->isArray = true;
    for (int32_t p = 0; p < total; ++p) {
        Json element = leading[p];
        // Positions past the leading part fall through to the trailing one: with [a, b] before
        // [c], position 2 is absent in the first and reads position 0 of the second. A null inside
        // the leading part also gets here, but its trailing position is negative, so it stays
        // null.
        if (element == nullptr) element = trailing[p - leadingCount];
        result.Set(p, std::move(element));
    }
    return result;
}

// Throws when the value is no object or array.
JsonIterator Json::OtherEntries(bool end) const {
    if (IsParsed() && ParsedSlot()->IsContainer()) return JsonIterator(ParsedSlot()->Container(), end);
    if (!IsArray() && !IsObject()) Unsupported("Json must be a Json Array or Json Object to support foreach");
    JsonNode* node = Node();
    if (!node) return {};
    // Members still in parsed form are walked where they are, so that a mere walk does not turn
    // them into entries. A container with neither form gives the same default iterator for both
    // ends.
    if (JsonParsedContainer* parsed = node->Parsed()) return JsonIterator(parsed, end);
    if (const JsonMap* map = node->Map()) return JsonIterator(map->entries, end);
    return {};
}
