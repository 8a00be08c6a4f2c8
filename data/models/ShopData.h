#pragma once

#include "data/models/IGameDatas.h"
#include "data/models/PackageSingleData.h"
#include "data/models/ProductSingleData.h"
#include "data/models/SystemSingleData.h"
#include "net/json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Common::Data {

class ShopData : public IGameDatas {
public:
    // Rebuilds the three lists; a row the layout names and the sheet lacks throws std::out_of_range.
    void SetShopData();
    void SetPurchasedPackageList(const Json& data);
    void Clear() override {}

    // The layout rows that name a system product by its 1-based place in SystemList.
    static constexpr int32_t DailyBingoLayoutRow = 2, LuckyBonusLayoutRow = 3, SilverPigLayoutRow = 4,
                             GoldPigLayoutRow = 5;
    // The system product a layout row names; none when the layout or the list lacks it.
    const SystemSingleData* SystemProduct(int32_t layoutRow) const;
    // What a system product is sold for, by the layout row that names it; None when none does.
    ::BuyingType SystemProductUse(const std::string& productId) const;

    std::vector<ProductSingleData> ProductList;
    std::vector<PackageSingleData> PackageList;
    std::vector<SystemSingleData> SystemList;
    std::vector<std::string> PurchasedPackageList;
};

}  // namespace Common::Data
