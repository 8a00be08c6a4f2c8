#pragma once

#include "engine/runtime/Random.h"

#include <cstdint>
#include <vector>

// The model's random-number holder; nothing draws from it yet.
class RandomBingoNumber : public engine::Random {
public:
    RandomBingoNumber() = default;

    engine::Random m_cRand;
    std::vector<int32_t> m_vec_iNumbers;
};
