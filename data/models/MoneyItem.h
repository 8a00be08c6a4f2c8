/*
 * The countable item of kind MONEY; its constructors are inherited, so reading the Json is the
 * base class's work.
 */
#pragma once

#include "data/models/CountableResourceItem.h"

namespace ResourceItem {

class MoneyItem : public CountableResourceItem {
public:
    using CountableResourceItem::CountableResourceItem;
    ResourceItemType ResourceType() const override { return ResourceItemType::MONEY; }
    void AddToResource() override;  // UserData::AddMoney
};

}  // namespace ResourceItem
