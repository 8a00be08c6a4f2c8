#include "net/Json.h"
#include "net/JsonIterator.h"

#include "net/JsonMap.h"
#include "net/JsonNode.h"

const JsonEntry& JsonIterator::operator*() const {
    if (!container_) return *entry_;
    const JsonParsedContainer::Text* keys = container_->Keys();
    if (keys) {
        current_.key.assign(keys[index_].View());
    } else {
        current_.key.assign(PositionText(static_cast<int32_t>(index_)).View());
    }
    current_.value = JsonNode::Handle(container_->Values() + index_);
    return current_;
}
