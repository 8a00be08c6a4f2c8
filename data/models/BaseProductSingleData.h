/*
 * Base record of a purchasable product, whose fields start as zero, empty or None.
 */
#pragma once

#include <cstdint>
#include <string>

enum class BuyingType : int32_t { None = 0, Shop = 1, DailyBonus = 2, LuckyBonusGame = 3, PiggyBank = 4 };

class BaseProductSingleData {
public:
    /* Virtual, so a derived product can be deleted through a base pointer. */
    virtual ~BaseProductSingleData() = default;
    int32_t Index = 0;
    std::string ProductId;
    int32_t ProductType = 0;
    ::BuyingType BuyingType = ::BuyingType::None;
};
