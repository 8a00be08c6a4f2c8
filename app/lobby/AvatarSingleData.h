#pragma once

#include <cstdint>

// One avatar of the avatar panel: its id (99 the social-network picture, else a row of the avatar
// book), whether it is selected or locked, and what unlocks it.
struct AvatarSingleData {
    static constexpr int32_t SocialPictureAvatar = 99;

    AvatarSingleData() = default;
    AvatarSingleData(int32_t index, int32_t unLockMoney) : Index(index), UnLockMoney(unLockMoney) {}
    // Avatar `index` with its lock state for the player as the user data and the avatar book hold
    // them: free at its level without a price, bought, or locked by price or by level.
    explicit AvatarSingleData(int32_t index);

    int32_t Index = 0;
    int32_t UnLockMoney = 0;
    bool IsSelect = false;
    bool IsLock = false;
    int32_t UnLockLevel = 0;
    // 0: the level stands in the way; 1: only the price does.
    int32_t UnLockType = 0;
};
