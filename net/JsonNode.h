#pragma once

#include "net/Json.h"
#include "net/JsonMap.h"
#include "net/JsonParsedContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

class JsonArena;

// What a Json handle points at: a scalar value, or members once it is an object or array (a
// node holds one or the other, so they share their room). A parsed object or array keeps its
// members in the reader's compact form until the first access that needs them as entries;
// map() makes the entries then.
struct JsonNode {
    uint32_t refs = 1;
    bool forceNumber = false;
    bool isArray = false;
    bool isObject = false;
    JsonArena* arena = nullptr;  // the document arena holding this node, if any
    // The object the mapper fills at this node's next conversion; set by ConvertTo.
    struct InjectTarget {
        std::shared_ptr<void> object;
        std::type_index type = typeid(void);
    };
    std::unique_ptr<InjectTarget> injectInto;

    JsonNode() : value_() {}
    JsonNode(const JsonNode&) = delete;
    JsonNode& operator=(const JsonNode&) = delete;
    ~JsonNode();

    // The scalar value; none once the node holds members.
    const Json::Scalar& Value() const { return hasMembers_ ? None() : value_; }
    // Only for a node that holds no members.
    Json::Scalar& MutableValue() { return value_; }
    static const Json::Scalar& None();

    JsonMap* map() {
        if (!hasMembers_) return nullptr;
        if (members_.parsed) Expand();
        return &members_.map;
    }
    const JsonMap* map() const { return const_cast<JsonNode*>(this)->map(); }
    // The members, made empty in place of the scalar value when there are none yet.
    JsonMap& EnsureMap();
    // The members made so far, without making any: null while they are still in compact form.
    JsonMap* MadeMap() { return hasMembers_ && !members_.parsed ? &members_.map : nullptr; }
    // The compact members, until map() makes entries of them.
    const JsonParsedContainer* Parsed() const { return hasMembers_ ? members_.parsed : nullptr; }

    bool IsContainer() const { return isObject || isArray; }
    const JsonEntry* Find(std::string_view key) const {
        const JsonMap* members = map();
        return members ? members->Find(key) : nullptr;
    }
    const JsonEntry* FindPosition(int32_t position) const;

    // A node on the heap, or in `arena` when given.
    static JsonNode* Make(JsonArena* arena);
    static void Destroy(JsonNode* node);
    // The value a compact slot stands for, with its node in `arena`.
    static Json FromParsed(const JsonParsedContainer::Slot& slot, JsonArena* arena);

    // The value's default text; `scratch` holds it unless the value is text already.
    static std::string_view TextOf(const Json::Scalar& value, std::string& scratch);

private:
    struct Members {
        const JsonParsedContainer* parsed = nullptr;
        JsonMap map;
    };

    void Expand();

    bool hasMembers_ = false;
    union {
        Json::Scalar value_;
        Members members_;
    };
};
