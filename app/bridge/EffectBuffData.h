#pragma once

#include "data/models/SvItemEffect.h"

#include <cstdint>

// An item effect in force for a slot game, as the slot server reports it.
struct EffectBuffData {
    int32_t itemId = 0;
    int32_t times = 0;
    SvItemEffect effect;
};
