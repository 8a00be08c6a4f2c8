#pragma once

#include <cstdint>

// The kind of the store's game reward (the game setting "coupontype"); it crosses the wire: do not
// renumber.
enum class GameRewardsType : int32_t { Coupon = 0, Gift = 1, Money = 2 };
