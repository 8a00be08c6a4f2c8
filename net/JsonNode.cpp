#include "net/JsonNode.h"

#include "engine/runtime/NetFormat.h"
#include "net/JsonArena.h"

#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <variant>

JsonNode::~JsonNode() {
    if (hasMembers_) {
        members_.map.entries.Clear(arena);
        std::destroy_at(&members_);
    } else {
        std::destroy_at(&value_);
    }
}

const Json::Scalar& JsonNode::None() {
    static const Json::Scalar none;
    return none;
}

JsonMap& JsonNode::EnsureMap() {
    if (!hasMembers_) {
        std::destroy_at(&value_);
        new (&members_) Members();
        hasMembers_ = true;
    } else if (members_.parsed) {
        Expand();
    }
    return members_.map;
}

const JsonEntry* JsonNode::FindPosition(int32_t position) const {
    const JsonMap* members = map();
    if (!members) return nullptr;
    const PositionText text(position);
    const JsonEntryList& entries = members->entries;
    if (position >= 0 && static_cast<size_t>(position) < entries.size() &&
        entries[static_cast<size_t>(position)].key == text.View()) {
        return &entries[static_cast<size_t>(position)];
    }
    return members->Find(text.View());
}

Json JsonNode::FromParsed(const JsonParsedContainer::Slot& slot, JsonArena* arena) {
    using Kind = JsonParsedContainer::Kind;
    if (slot.kind == Kind::Null) return {};
    JsonNode* node = Make(arena);
    Json handle(node);
    switch (slot.kind) {
        case Kind::Null: break;
        case Kind::True: node->value_ = true; break;
        case Kind::False: node->value_ = false; break;
        case Kind::Number:
            node->value_.emplace<std::string>(slot.TextView());
            node->forceNumber = true;
            break;
        case Kind::String: node->value_.emplace<std::string>(slot.TextView()); break;
        case Kind::Container: {
            // An empty object reads as a bare node, an empty array as an array without members.
            const JsonParsedContainer& container = slot.Container();
            node->isArray = container.IsArray();
            if (container.Count() > 0) {
                node->isObject = true;
                node->EnsureMap();
                node->members_.parsed = &container;
            }
            break;
        }
    }
    return handle;
}

void JsonNode::Expand() {
    const JsonParsedContainer& container = *std::exchange(members_.parsed, nullptr);
    const size_t count = container.Count();
    auto* entries = static_cast<JsonEntry*>(arena->Allocate(sizeof(JsonEntry) * count));
    const JsonParsedContainer::Slot* values = container.Values();
    const JsonParsedContainer::Text* keys = container.Keys();
    size_t made = 0;
    try {
        for (; made < count; ++made) {
            const PositionText position(static_cast<int32_t>(made));
            const std::string_view key = keys ? keys[made].View() : position.View();
            new (entries + made) JsonEntry{std::string(key), FromParsed(values[made], arena)};
        }
    } catch (...) {
        for (size_t i = 0; i < made; ++i) entries[i].~JsonEntry();
        JsonArena::Return(arena);
        members_.parsed = &container;
        throw;
    }
    JsonMap& map = members_.map;
    map.entries.Adopt(entries, count);
    if (count > JsonMap::LinearLimit) map.Reindex();
    if (!keys) map.SetDensePositions();
}

JsonNode* JsonNode::Make(JsonArena* arena) {
    if (!arena) return new JsonNode;
    JsonNode* node = new (arena->Allocate(sizeof(JsonNode))) JsonNode;
    node->arena = arena;
    return node;
}

void JsonNode::Destroy(JsonNode* node) {
    JsonArena* arena = node->arena;
    if (!arena) {
        delete node;
        return;
    }
    node->~JsonNode();
    JsonArena::Return(arena);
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
