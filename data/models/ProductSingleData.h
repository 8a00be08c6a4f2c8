#pragma once

#include "data/models/BaseProductSingleData.h"
#include "net/json/Json.h"

#include <cstdint>
#include <string>

// A shop coin product, filled from "#shop#product" row `index`.
class ProductSingleData : public BaseProductSingleData {
public:
    explicit ProductSingleData(int32_t index);
    Json ItemValue;
    std::string DollarSign;
    float Price = 0;
    int32_t IconType = 0;
    int32_t ExtraValue = 0;
    int32_t BestTag = 0;
    int32_t BgType = 0;
    int32_t BaseValue = 0;
};
