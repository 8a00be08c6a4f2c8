#pragma once

#include "data/models/IResourceItem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}  // namespace engine

// The base of items that are owned rather than counted. No kind derives from it yet: it has no
// icon or card templates, so making one only logs which is missing.
class UncountableResourceItem : public IResourceItem {
public:
    int32_t ResourceID = 0;

    int64_t Count() const override { return count_; }
    void SetCount(int64_t count) override { count_ = static_cast<int32_t>(count); }
    // Throws std::logic_error (not implemented) unless a kind names itself.
    std::string ResourceName() const override;
    // The built-in picture "images/items/item_<type>"; null when absent.
    virtual std::shared_ptr<engine::Texture2D> ResourceIcon() const;
    // Throws std::logic_error (not implemented).
    virtual void ShowTip(engine::Transform* parent);
    // The three makers create nothing and log the missing template.
    engine::GameObject* AddIconObj(engine::Transform* parent, const Json& param) override;
    virtual engine::GameObject* AddSmallCardObj(engine::Transform* parent);
    // Throws std::logic_error (not implemented).
    virtual std::string UsingTypeName() const;
    virtual std::string UsingTypeMsg() const { return ResourceName(); }
    virtual std::string UsingDescriptionMsg() const { return {}; }
    engine::GameObject* AddBigCardObj(engine::Transform* parent);

private:
    engine::GameObject* Missing(const char* what) const;

    int32_t count_ = 0;
};
