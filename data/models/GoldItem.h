#pragma once

#include "data/models/CountableResourceItem.h"

namespace ResourceItem {

class GoldItem : public CountableResourceItem {
public:
    using CountableResourceItem::CountableResourceItem;
    ResourceItemType ResourceType() const override { return ResourceItemType::GOLD; }
    // Gold += Count, held within the 32-bit gold value; no event.
    void AddToResource() override;
};

}  // namespace ResourceItem
