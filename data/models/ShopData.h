#pragma once

#include "data/models/IGameDatas.h"
#include "net/json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

enum class BuyingType : int32_t { None = 0, Shop = 1, DailyBonus = 2, LuckyBonusGame = 3, PiggyBank = 4 };

class BaseProductSingleData {
public:
    virtual ~BaseProductSingleData() = default;
    int32_t Index = 0;
    std::string ProductId;
    int32_t ProductType = 0;
    ::BuyingType BuyingType = ::BuyingType::None;
};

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

// A package of "#shop#package" row `index`.
class PackageSingleData : public BaseProductSingleData {
public:
    explicit PackageSingleData(int32_t index);
    Json ItemValue;
    std::string DollarSign;
    float Price = 0;
};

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

namespace Common::Data {

class ShopData : public IGameDatas {
public:
    // Rebuilds the three lists; a row the layout names and the sheet lacks throws std::out_of_range.
    void SetShopData();
    void SetPurchasedPackageList(const Json& data);
    void Clear() override {}

    std::vector<ProductSingleData> ProductList;
    std::vector<PackageSingleData> PackageList;
    std::vector<SystemSingleData> SystemList;
    std::vector<std::string> PurchasedPackageList;
};

}  // namespace Common::Data
