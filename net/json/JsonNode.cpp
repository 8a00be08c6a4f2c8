#include "net/json/JsonNode.h"

#include "engine/runtime/NetFormat.h"
#include "net/json/JsonArena.h"
#include "net/json/JsonMap.h"

#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <variant>

static_assert(sizeof(JsonNode) == 24, "a parsed value costs one node");

namespace {
// A heap node and its body in one allocation.
struct HeapNode : JsonNode {
    Body storage;
};
}  // namespace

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

// The entries hold the members' own nodes, so handles taken before and after stay the same.
void JsonNode::Body::Expand(JsonArena* owner) {
    JsonParsedContainer& container = *members_.parsed;
    const uint32_t count = container.Count();
    JsonMap& map = *members_.map;
    map.entries.Reserve(count);
    JsonNode* values = container.Values();
    const JsonParsedContainer::Text* keys = container.Keys();
    for (uint32_t i = 0; i < count; ++i) {
        const JsonPositionText position(static_cast<int32_t>(i));
        const std::string_view key = keys ? keys[i].View() : position.View();
        map.entries.push_back(JsonEntry{std::string(key), Handle(values + i)});
        Disown(map.entries[i].value, owner);
    }
    members_.parsed = nullptr;
    if (count > JsonMap::LinearLimit) map.Reindex();
    if (!keys) map.SetDensePositions();
}

const Json::Scalar& JsonNode::None() {
    static const Json::Scalar none;
    return none;
}

JsonNode* JsonNode::MakeHeap() {
    auto* node = new HeapNode();
    node->refs = 1;
    node->kind = Kind::Built;
    node->body = &node->storage;
    return node;
}

void JsonNode::DestroyHeap(JsonNode* node) { delete static_cast<HeapNode*>(node); }

JsonNode JsonNode::Literal(Kind kind) {
    JsonNode node{};
    node.kind = kind;
    return node;
}

JsonNode JsonNode::TextNode(Kind kind, std::string_view text) {
    JsonNode node{};
    node.kind = kind;
    node.forceNumber = kind == Kind::Number;
    node.text = text.data();
    node.size = static_cast<uint32_t>(text.size());
    return node;
}

// An empty object reads as a bare node, an empty array as an array without members.
JsonNode JsonNode::ContainerNode(JsonParsedContainer* container) {
    JsonNode node{};
    node.kind = Kind::Container;
    node.isArray = container->IsArray();
    node.isObject = container->Count() > 0;
    node.container = container;
    return node;
}

JsonNode::Body& JsonNode::MakeBody() {
    if (HasBody()) return *body;
    auto made = std::make_unique<Body>();
    switch (kind) {
        case Kind::True: made->MutableValue() = true; break;
        case Kind::False: made->MutableValue() = false; break;
        case Kind::Number:
        case Kind::String: made->MutableValue().emplace<std::string>(Text()); break;
        case Kind::Container:
            if (container->Count() > 0) made->TakeParsed(container);
            break;
        case Kind::Null:
        case Kind::Body:
        case Kind::Built: break;
    }
    arena->KeepBody(this);
    kind = Kind::Body;
    body = made.release();
    return *body;
}

JsonMap* JsonNode::Map() {
    if (kind == Kind::Container) {
        if (container->Count() == 0) return nullptr;
        MakeBody();
    }
    return HasBody() ? body->Map(Document()) : nullptr;
}

bool JsonNode::Lookup(std::string_view key, Json* value) const {
    if (JsonParsedContainer* parsed = Parsed()) {
        uint32_t member = parsed->Count();
        if (!parsed->IsArray()) {
            member = parsed->Find(key, *arena);
        } else if (!key.empty() && key.size() <= 10 && (key.front() != '0' || key.size() == 1)) {
            // An array's keys are its positions in plain decimal.
            uint64_t position = 0;
            for (char c : key) {
                if (c < '0' || c > '9') return false;
                position = position * 10 + static_cast<uint64_t>(c - '0');
            }
            if (position < member) member = static_cast<uint32_t>(position);
        }
        if (member == parsed->Count()) return false;
        if (value) *value = Handle(parsed->Values() + member);
        return true;
    }
    const JsonMap* map = const_cast<JsonNode*>(this)->Map();
    const JsonEntry* entry = map ? map->Find(key) : nullptr;
    if (entry && value) *value = entry->value;
    return entry != nullptr;
}

bool JsonNode::LookupPosition(int32_t position, Json* value) const {
    if (JsonParsedContainer* parsed = Parsed(); parsed && parsed->IsArray()) {
        if (position < 0 || static_cast<uint32_t>(position) >= parsed->Count()) return false;
        if (value) *value = Handle(parsed->Values() + position);
        return true;
    }
    const JsonPositionText text(position);
    if (Parsed()) return Lookup(text.View(), value);
    const JsonMap* map = const_cast<JsonNode*>(this)->Map();
    if (!map) return false;
    const JsonEntryList& entries = map->entries;
    const JsonEntry* entry = nullptr;
    if (position >= 0 && static_cast<size_t>(position) < entries.size() &&
        entries[static_cast<size_t>(position)].key == text.View()) {
        entry = &entries[static_cast<size_t>(position)];
    } else {
        entry = map->Find(text.View());
    }
    if (entry && value) *value = entry->value;
    return entry != nullptr;
}

void JsonNode::Disown(Json& value, JsonArena* owner) {
    if (owner && value.node_ && value.node_->Document() == owner) owner->Drop();
}

void JsonNode::Reown(Json& value, JsonArena* owner) {
    if (owner && value.node_ && value.node_->Document() == owner) owner->Retain();
}

void JsonNode::ForgetDisowned(Json& value, JsonArena* owner) {
    if (owner && value.node_ && value.node_->Document() == owner) value.node_ = nullptr;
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
