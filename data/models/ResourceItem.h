#pragma once

#include "net/json/Json.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

enum class ResourceItemType : int32_t { NONE = -1, GOLD = 1, MONEY = 2, EXP = 3 };

// The name of a kind ("MONEY"), or its number for a code outside the enum.
std::string ResourceItemTypeName(ResourceItemType type);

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

// An item with an amount. Counts are read as 64-bit, so one reward array can carry any credit
// amount the server's 64-bit balances can.
class CountableResourceItem : public IResourceItem {
public:
    // Throws std::invalid_argument when element 2 is missing or no whole 64-bit number.
    explicit CountableResourceItem(const Json& db);

    int64_t Count() const override { return count_; }
    void SetCount(int64_t count) override { count_ = count; }
    // 1-based background picture of the icon.
    virtual int32_t ResourceBg() const { return 1; }
    // Throws std::logic_error (not implemented) unless a kind names itself.
    std::string ResourceName() const override;
    engine::GameObject* AddIconObj(engine::Transform* parent, const Json& param) override;
    // The picture at ResourceType - 1 of the common resource-item pictures; null when absent.
    std::shared_ptr<engine::Sprite> ResourceIcon() const;

private:
    int64_t count_ = 0;
};

namespace ResourceItem {

class GoldItem : public CountableResourceItem {
public:
    using CountableResourceItem::CountableResourceItem;
    ResourceItemType ResourceType() const override { return ResourceItemType::GOLD; }
    // Gold += Count, held within the 32-bit gold value; no event.
    void AddToResource() override;
};

class MoneyItem : public CountableResourceItem {
public:
    using CountableResourceItem::CountableResourceItem;
    ResourceItemType ResourceType() const override { return ResourceItemType::MONEY; }
    void AddToResource() override;  // UserData::AddMoney
};

class ExpItem : public CountableResourceItem {
public:
    using CountableResourceItem::CountableResourceItem;
    ResourceItemType ResourceType() const override { return ResourceItemType::EXP; }
    int32_t ResourceBg() const override { return 2; }
    void AddToResource() override;  // UserData::SetExp(Exp + Count, check)
};

}  // namespace ResourceItem
