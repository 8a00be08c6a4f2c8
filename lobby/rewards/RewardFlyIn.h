#pragma once

#include "engine/object/Transform.h"

#include <cstdint>
#include <functional>
#include <vector>

// The coin fly-in of the daily and timed reward panels, from a node of the panel to the credit.
namespace RewardFlyIn {

using Rows = std::vector<std::vector<int64_t>>;

// The sum of every MONEY entry [2, id, amount] of a reward list; entries of other kinds, and ones
// too short to hold an amount, do not count.
int64_t MoneyOf(const Rows& rewards);
// Flies the list's money from `start`; `scrollMoney` runs when the coins reach the credit. A list
// without money flies nothing and runs `scrollMoney` at once, so what the caller does there (credit
// the other rewards, close) still happens.
void Play(const Rows& rewards, engine::Transform* start, std::function<void()> scrollMoney);

}  // namespace RewardFlyIn
