#include "net/json/JsonNode.h"

#include "engine/runtime/NetFormat.h"
#include "net/json/JsonArena.h"
#include "net/json/JsonMap.h"

#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <variant>

static_assert(alignof(JsonNode) >= JsonSlot::kPointerAlignment, "an edited slot points at its node");

JsonNode::Body::~Body() {
    if (hasMembers_) {
        std::destroy_at(&members_);
    } else {
        std::destroy_at(&value_);
    }
}

void JsonNode::Body::TakeParsed(JsonParsedContainer* container) {
    EnsureMap(nullptr);
    members_.parsed = container;
}

JsonMap* JsonNode::Body::Map(JsonArena* owner) {
    if (!hasMembers_) return nullptr;
    if (members_.parsed) Expand(owner);
    return members_.map.get();
}

JsonMap& JsonNode::Body::EnsureMap(JsonArena* owner) {
    if (!hasMembers_) {
        std::destroy_at(&value_);
        new (&members_) Members();
        members_.map = std::make_unique<JsonMap>();
        hasMembers_ = true;
    } else if (members_.parsed) {
        Expand(owner);
    }
    return *members_.map;
}

void JsonNode::Body::Clear(JsonArena* owner) {
    if (JsonMap* map = MadeMap()) map->Clear(owner);
}

// The entries hold the members' own slots, so handles taken before and after stay the same.
void JsonNode::Body::Expand(JsonArena* owner) {
    JsonParsedContainer& container = *members_.parsed;
    const uint32_t count = container.Count();
    JsonMap& map = *members_.map;
    map.entries.Reserve(count);
    const JsonParsedContainer::Key* keys = container.Keys();
    for (uint32_t i = 0; i < count; ++i) {
        const JsonPositionText position(static_cast<int32_t>(i));
        const std::string_view key = keys ? keys[i].View(owner->Text()) : position.View();
        map.entries.push_back(std::string(key), Handle(&container.SlotAt(i)));
        Disown(map.entries.ValueAt(i), owner);
    }
    members_.parsed = nullptr;
    if (count > JsonMap::LinearLimit) map.Reindex();
    if (!keys) map.SetDensePositions();
}

std::string_view JsonKey::MadeView(const JsonMembers* owner, const Json* value) {
    const auto* entries = static_cast<const JsonEntryList*>(owner);
    return entries->KeyAt(static_cast<size_t>(value - entries->Values()));
}

const Json::Scalar& JsonNode::None() {
    static const Json::Scalar none;
    return none;
}

JsonNode* JsonNode::MakeHeap() {
    auto* node = new JsonNode();
    node->refs = 1;
    return node;
}

void JsonNode::DestroyHeap(JsonNode* node) { delete node; }

bool JsonNode::LookupParsed(JsonParsedContainer& members, std::string_view key, Json* value) {
    const JsonArena::Place place = JsonArena::PlaceOf(&members);
    const uint32_t member = members.Find(key, place.text);
    if (member == members.Count()) return false;
    if (value) *value = Handle(&members.SlotAt(member), place.document);
    return true;
}

bool JsonNode::LookupParsedPosition(JsonParsedContainer& members, int32_t position, Json* value) {
    if (!members.IsArray()) return LookupParsed(members, JsonPositionText(position).View(), value);
    if (position < 0 || static_cast<uint32_t>(position) >= members.Count()) return false;
    if (value) *value = Handle(&members.SlotAt(static_cast<uint32_t>(position)));
    return true;
}

bool JsonNode::Lookup(std::string_view key, Json* value) const {
    if (JsonParsedContainer* parsed = Parsed()) return LookupParsed(*parsed, key, value);
    const JsonMap* map = const_cast<JsonNode*>(this)->Map();
    const size_t entry = map ? map->Find(key) : JsonMap::npos;
    if (entry == JsonMap::npos) return false;
    if (value) *value = map->entries.ValueAt(entry);
    return true;
}

bool JsonNode::LookupPosition(int32_t position, Json* value) const {
    if (JsonParsedContainer* parsed = Parsed()) return LookupParsedPosition(*parsed, position, value);
    const JsonMap* map = const_cast<JsonNode*>(this)->Map();
    if (!map) return false;
    const JsonPositionText text(position);
    const JsonEntryList& entries = map->entries;
    size_t entry = static_cast<size_t>(position);
    if (position < 0 || entry >= entries.size() || entries.KeyAt(entry) != text.View()) entry = map->Find(text.View());
    if (entry == JsonMap::npos) return false;
    if (value) *value = entries.ValueAt(entry);
    return true;
}

int32_t JsonNode::Count() {
    // Compact members are dense positions or distinct keys: their count is the count.
    const JsonParsedContainer* parsed = Parsed();
    if (parsed && (!isArray || parsed->IsArray())) return static_cast<int32_t>(parsed->Count());
    const JsonMap* map = Map();
    if (!map) return std::holds_alternative<std::monostate>(body.Value()) ? 0 : 1;
    if (!isArray) return static_cast<int32_t>(map->entries.size());
    return map->PositionEnd();
}

std::string_view JsonNode::TextOf(const Json::Scalar& value, std::string& scratch) {
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    std::visit(
        [&scratch](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                scratch.clear();
            else if constexpr (!std::is_same_v<T, std::string>)
                scratch = engine::NetFormat::ToString(v);
        },
        value);
    return scratch;
}
