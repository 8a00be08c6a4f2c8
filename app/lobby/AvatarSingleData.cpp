/*
 * Works out whether one avatar is locked for the current player, and by what, from the avatar book
 * and the user data.
 */
#include "app/lobby/AvatarSingleData.h"

#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/UserData.h"

#include <algorithm>

AvatarSingleData::AvatarSingleData(int32_t index) : Index(index) {
    if (index == SocialPictureAvatar) return;
    if (TableManager::ContainsTable("#avatar"))
        if (const auto* row = CSSettingsV3::Avatar()->Item(index)) {
            UnLockLevel = row->Level;
            UnLockMoney = row->Money;
        }
    const Common::Data::UserData* user = GameDatasManager::Contains<Common::Data::UserData>()
                                             ? &GameDatasManager::Get<Common::Data::UserData>()
                                             : nullptr;
    const int32_t level = user ? user->Level() : 0;
    // Without a book row both limits stay 0, so the avatar is free; without user data the level
    // counts as 0.
    if (level >= UnLockLevel && UnLockMoney == 0) return;
    const auto& bought = user ? user->AvatarUnlockList : std::nullopt;
    IsLock = !bought || std::find(bought->begin(), bought->end(), index) == bought->end();
    // At level 5, a priced avatar with UnLockLevel 3 gets 1, and one with UnLockLevel 8 gets 0.
    UnLockType = level >= UnLockLevel ? 1 : 0;
}
