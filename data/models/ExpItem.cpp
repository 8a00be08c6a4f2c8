/*
 * Credits experience through SetExp, using a wrapping add so that an overflowing sum stays well
 * defined.
 */
#include "data/models/ExpItem.h"

#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "engine/runtime/Wrapping.h"

namespace ResourceItem {

void ExpItem::AddToResource() {
    auto& user = GameDatasManager::Get<Common::Data::UserData>();
    user.SetExp(engine::wrapping::Add(user.Exp, Count()), true);
}

}  // namespace ResourceItem
