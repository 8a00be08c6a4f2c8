#include "net/Json.h"
#include "net/JsonIterator.h"

#include "net/JsonMap.h"
#include "net/JsonNode.h"

#include <utility>

const JsonEntry& JsonIterator::operator*() const {
    if (!container_) return *entry_;
    const JsonParsedContainer::Text* keys = container_->Keys();
    if (keys) {
        current_.key.assign(keys[index_].View());
    } else {
        current_.key.assign(PositionText(static_cast<int32_t>(index_)).View());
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
