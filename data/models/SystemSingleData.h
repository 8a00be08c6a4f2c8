#pragma once

#include "data/models/BaseProductSingleData.h"
#include "net/json/Json.h"

#include <cstdint>
#include <string>

// A product of "#shop#system" row `index`, bought by reward features.
class SystemSingleData : public BaseProductSingleData {
public:
    explicit SystemSingleData(int32_t index);
    Json ItemValue;
    std::string DollarSign;
    float Price = 0;
    std::string BundleName;  // never set or read
    Json Content;            // never set or read
};
