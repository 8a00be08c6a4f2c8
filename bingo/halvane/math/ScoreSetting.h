#pragma once

#include <cstdint>

namespace MathDLL_QLV005::Data {

// A row of a battle-bonus score table: a score and how many tickets carry it.
struct ScoreSetting {
    int32_t Id = 0;
    int32_t Score = 0;
    int32_t Count = 0;
};

}  // namespace MathDLL_QLV005::Data
