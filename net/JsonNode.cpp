#include "net/JsonNode.h"

#include "engine/runtime/NetFormat.h"
#include "net/JsonArena.h"

#include <new>
#include <type_traits>
#include <variant>

JsonNode::~JsonNode() { members.entries.Clear(arena); }

const JsonEntry* JsonNode::FindPosition(int32_t position) const {
    if (!hasMap) return nullptr;
    const PositionText text(position);
    const JsonEntryList& entries = members.entries;
    if (position >= 0 && static_cast<size_t>(position) < entries.size() &&
        entries[static_cast<size_t>(position)].key == text.View()) {
        return &entries[static_cast<size_t>(position)];
    }
    return members.Find(text.View());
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
