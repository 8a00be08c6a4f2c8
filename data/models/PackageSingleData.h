/*
 * The shop package type; its constructor takes a row index and reads the settings table at once.
 */
#pragma once

#include "data/models/BaseProductSingleData.h"
#include "net/json/Json.h"

#include <cstdint>
#include <string>

// A package of "#shop#package" row `index`.
class PackageSingleData : public BaseProductSingleData {
public:
    explicit PackageSingleData(int32_t index);
    Json ItemValue;
    std::string DollarSign;
    float Price = 0;
};
