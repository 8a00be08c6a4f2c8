/*
 * Sums the money in a reward list and launches coins for it, or runs the callback at once when
 * there is no money or no start node.
 */
#include "lobby/rewards/RewardFlyIn.h"

#include "app/lobby/LobbyViewSupport.h"
#include "lobby/rewards/LuncherCoin.h"

#include <cstdint>
#include <utility>

namespace {
constexpr int64_t kMoney = 2;  // ResourceItemType.MONEY
}

int64_t RewardFlyIn::MoneyOf(const Rows& rewards) {
    int64_t sum = 0;
    for (const auto& row : rewards) {
        if (row.size() < 3 || row[0] != kMoney || row[2] <= 0) continue;
        // Only positive amounts are added, so an overflow can only be upward and the sum stops at
        // INT64_MAX.
        if (__builtin_add_overflow(sum, row[2], &sum)) return INT64_MAX;
    }
    return sum;
}

void RewardFlyIn::Play(const Rows& rewards, engine::Transform* start, std::function<void()> scrollMoney) {
    if (MoneyOf(rewards) <= 0 || !start) {
        if (scrollMoney) scrollMoney();
        return;
    }
    LuncherCoin::AddObject(LobbyViewSupport::NowCanvas(), RewardFXType::CustomStartPos, start, nullptr,
                           engine::Vector2{0, 0}, std::move(scrollMoney), {});
}
