#pragma once

#include "data/models/IResourceItem.h"
#include "net/json/Json.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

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
