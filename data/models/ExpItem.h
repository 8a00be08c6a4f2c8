/*
 * The experience reward: it inherits the base constructor, so an entry without a whole count
 * throws here too.
 */
#pragma once

#include "data/models/CountableResourceItem.h"

#include <cstdint>

namespace ResourceItem {

class ExpItem : public CountableResourceItem {
public:
    using CountableResourceItem::CountableResourceItem;
    ResourceItemType ResourceType() const override { return ResourceItemType::EXP; }
    // 1-based, so the icon takes BgSet[1].
    int32_t ResourceBg() const override { return 2; }
    void AddToResource() override;  // UserData::SetExp(Exp + Count, check)
};

}  // namespace ResourceItem
