#pragma once

#include "net/Json.h"
#include "net/JsonMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

class JsonArena;

// What a Json handle points at: a scalar value, or members when it is an object or array.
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
    ~JsonNode();

    JsonMap* map() { return hasMap ? &members : nullptr; }
    const JsonMap* map() const { return hasMap ? &members : nullptr; }
    JsonMap& EnsureMap() {
        hasMap = true;
        return members;
    }
    bool IsContainer() const { return isObject || isArray; }
    const JsonEntry* Find(std::string_view key) const { return hasMap ? members.Find(key) : nullptr; }
    const JsonEntry* FindPosition(int32_t position) const;

    // A node on the heap, or in `arena` when given.
    static JsonNode* Make(JsonArena* arena);
    static void Destroy(JsonNode* node);

    // The value's default text; `scratch` holds it unless the value is text already.
    static std::string_view TextOf(const Json::Scalar& value, std::string& scratch);
};
