#pragma once

#include "net/json/Json.h"
#include "net/json/JsonArena.h"
#include "net/json/JsonIterator.h"
#include "net/json/JsonParsedContainer.h"
#include "net/json/JsonPositionText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

class JsonMap;

// What a Json handle points at. A parsed document's nodes sit side by side in its arena, as the
// reader left them: a literal, a view of the kept text, or the compact members of an object or
// array; reads answer from that form directly. A node is given a body (its own scalar value or
// editable members) only when it is built in code (a heap node) or first edited. A handle to a
// parsed node counts on the document, which keeps every node of it; a heap node counts its own.
struct JsonNode {
    // Body: a parsed node given a body; Built: a heap node (always with a body).
    enum class Kind : uint8_t { Null, True, False, Number, String, Container, Body, Built };

    // The object the mapper fills at this node's next conversion; set by ConvertTo.
    // A parsed node only refers to it (the document keeps the node's body as long as itself, and
    // a target that holds members of the document must not keep the document); a heap node owns it.
    struct InjectTarget {
        std::weak_ptr<void> object;
        std::shared_ptr<void> owned;
        std::type_index type = typeid(void);
    };
    // A scalar value or members (never both), with what only built or edited nodes carry.
    class Body {
    public:
        Body() : value_() {}
        Body(const Body&) = delete;
        Body& operator=(const Body&) = delete;
        ~Body();

        // The scalar value; none once the body holds members.
        const Json::Scalar& Value() const { return hasMembers_ ? None() : value_; }
        // Only for a body that holds no members.
        Json::Scalar& MutableValue() { return value_; }
        bool HasMembers() const { return hasMembers_; }
        // Members still in compact form (null once made into entries or when there are none).
        JsonParsedContainer* Parsed() const { return hasMembers_ ? members_.parsed : nullptr; }
        // Members made so far, without making any.
        JsonMap* MadeMap() { return hasMembers_ && !members_.parsed ? members_.map.get() : nullptr; }
        // Makes the body hold `container`'s members, compact until first needed as entries.
        void TakeParsed(JsonParsedContainer* container);
        // The members as entries, made now if they were compact; `owner` is the node's document.
        JsonMap* Map(JsonArena* owner);
        // The members, made empty in place of the scalar value when there are none yet.
        JsonMap& EnsureMap(JsonArena* owner);
        // Releases the members' values; `owner` is the node's document (null for a heap node).
        void Clear(JsonArena* owner);

        std::unique_ptr<InjectTarget> injectInto;

    private:
        struct Members {
            JsonParsedContainer* parsed = nullptr;
            std::unique_ptr<JsonMap> map;
        };
        void Expand(JsonArena* owner);

        bool hasMembers_ = false;
        union {
            Json::Scalar value_;
            Members members_;
        };
    };

    union {
        uint32_t refs;     // Built: handles to the node
        JsonArena* arena;  // otherwise: the document holding the node, on which handles count
    };
    uint32_t size;  // of the text (Number, String)
    Kind kind;
    bool forceNumber;
    bool isArray;
    bool isObject;
    union {
        const char* text;                // Number, String
        JsonParsedContainer* container;  // Container
        Body* body;                      // Body
    };

    static const Json::Scalar& None();
    // A heap node with an empty body and one handle.
    static JsonNode* MakeHeap();
    // A parsed literal, text or container node (not yet in place).
    static JsonNode Literal(Kind kind);
    static JsonNode TextNode(Kind kind, std::string_view text);
    static JsonNode ContainerNode(JsonParsedContainer* container);

    bool IsContainer() const { return isObject || isArray; }
    bool HasBody() const { return kind == Kind::Body || kind == Kind::Built; }
    // The document of a parsed node; null for a heap node.
    JsonArena* Document() const { return kind == Kind::Built ? nullptr : arena; }
    std::string_view Text() const { return {text, size}; }
    // The body, given now to a parsed node that has none (the document keeps it).
    Body& MakeBody();
    // The compact members, while they are compact.
    JsonParsedContainer* Parsed() const {
        if (kind == Kind::Container) return container->Count() > 0 ? container : nullptr;
        return HasBody() ? body->Parsed() : nullptr;
    }
    // Members as entries, made now if needed (null for a node without members).
    JsonMap* Map();
    // The member under `key` or at `position`; false when there is none. `value` (when given)
    // gets the member's value, absent for null.
    bool Lookup(std::string_view key, Json* value) const;
    bool LookupPosition(int32_t position, Json* value) const;

    // A handle to `node` that takes a count on it (absent for a parsed null).
    static Json Handle(JsonNode* node) {
        if (node->kind == Kind::Null) return {};
        Retain(node);
        return Json(node);
    }
    // A member value held by a node of document `owner`: one in the same document holds no count
    // on it (Disown), so a document is not kept alive by its own edited members; Reown gives the
    // count back before the value leaves the members.
    static void Disown(Json& value, JsonArena* owner);
    static void Reown(Json& value, JsonArena* owner);
    // Clears `value` without releasing it when it is a disowned member of `owner`, as `owner` goes.
    static void ForgetDisowned(Json& value, JsonArena* owner);
    static void Retain(JsonNode* node) {
        if (node->kind == Kind::Built) {
            ++node->refs;
        } else {
            node->arena->Retain();
        }
    }
    // Frees a heap node whose last handle went; its body's members must be released already.
    static void DestroyHeap(JsonNode* node);
    // The value's default text; `scratch` holds it unless the value is text already.
    static std::string_view TextOf(const Json::Scalar& value, std::string& scratch);
};

// The handle operations every read goes through, inline.
inline Json::Json(const Json& other) noexcept : node_(other.node_) {
    if (node_) JsonNode::Retain(node_);
}
inline Json& Json::operator=(const Json& other) noexcept {
    if (other.node_) JsonNode::Retain(other.node_);
    JsonNode* old = node_;
    node_ = other.node_;
    if (old) Release(old);
    return *this;
}
inline Json& Json::operator=(Json&& other) noexcept {
    if (this != &other) {
        JsonNode* old = node_;
        node_ = other.node_;
        other.node_ = nullptr;
        if (old) Release(old);
    }
    return *this;
}
inline Json::~Json() {
    if (node_) Release(node_);
}
// A parsed node counts on its document, which goes with its last count.
inline void Json::Release(JsonNode* node) {
    if (node->kind != JsonNode::Kind::Built) {
        JsonArena::Return(node->arena);
    } else if (--node->refs == 0) {
        FreeHeapTree(node);
    }
}
inline bool Json::ForceNumber() const { return node_ && node_->forceNumber; }
inline bool Json::IsArray() const { return node_ && node_->isArray; }
inline bool Json::IsObject() const { return node_ && node_->isObject; }
inline JsonIterator Json::begin() const {
    if (!node_ || !node_->IsContainer()) Unsupported("Json must be a Json Array or Json Object to support foreach");
    if (JsonParsedContainer* parsed = node_->Parsed()) return JsonIterator(parsed, 0);
    return JsonIterator(EntriesOf(node_, false));
}
inline JsonIterator Json::end() const {
    if (!node_ || !node_->IsContainer()) Unsupported("Json must be a Json Array or Json Object to support foreach");
    if (JsonParsedContainer* parsed = node_->Parsed()) return JsonIterator(parsed, parsed->Count());
    return JsonIterator(EntriesOf(node_, true));
}

// Defined here, where the node is complete; every member read of a compact container comes here.
inline const JsonEntry& JsonIterator::operator*() const {
    if (!container_) return *entry_;
    if (const JsonParsedContainer::Text* keys = container_->Keys()) {
        current_.key.assign(keys[index_].View());
    } else {
        current_.key.assign(JsonPositionText(static_cast<int32_t>(index_)).View());
    }
    JsonNode* node = container_->Values() + index_;
    if (node->kind == JsonNode::Kind::Null) {
        node = nullptr;
    } else {
        JsonNode::Retain(node);
    }
    if (JsonNode* old = std::exchange(current_.value.node_, node)) Json::Release(old);
    return current_;
}
