#pragma once

#include <cstdint>

namespace AdSystem {

// The kind of advert a feature asks for, by the advert manager's numbers.
enum class AdsType : int32_t {
    Test = -1,
    DailyBonus = 1,
    ADBonus = 3,
    TimeBonus = 5,
    LevelUpBonus = 7,
    GameRewardImmediately = 9,
    GameRewardFinisd = 11,
    DailyBingo = 13,
    BigWheel = 15,
};

}  // namespace AdSystem
