/*
 * Credits a money item by handing its count to the player's UserData.
 */
#include "data/models/MoneyItem.h"

#include "data/GameDatasManager.h"
#include "data/UserData.h"

namespace ResourceItem {

void MoneyItem::AddToResource() { GameDatasManager::Get<Common::Data::UserData>().AddMoney(Count()); }

}  // namespace ResourceItem
