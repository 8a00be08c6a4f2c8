#pragma once

#include "bingo/quenmoor/model/PBCard.h"

#include <cstdint>
#include <vector>

namespace RIZori::Quenmoor {

// A card's totals as a plain record. The model keeps four of them and fills none.
struct TCard {
    int32_t ID = 0;
    int32_t iTotalPay = 0;
    int32_t iMatchCount = 0;
    std::vector<int32_t> vec_iPayPatternID;
    std::vector<TBingoColumn> ary_tBingoCols;
};

}  // namespace RIZori::Quenmoor
