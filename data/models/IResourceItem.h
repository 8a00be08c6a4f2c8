#pragma once

#include "data/models/ResourceItemType.h"
#include "net/json/Json.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A granted resource built from one server array [kind, item id, count].
class IResourceItem {
public:
    virtual ~IResourceItem() = default;
    virtual int64_t Count() const = 0;
    virtual void SetCount(int64_t count) = 0;
    virtual ResourceItemType ResourceType() const = 0;
    virtual std::string ResourceName() const = 0;
    // Credits the item to the player's data.
    virtual void AddToResource() = 0;
    // The item's icon made under parent; null when the template is missing.
    virtual engine::GameObject* AddIconObj(engine::Transform* parent, const Json& param) = 0;
};
