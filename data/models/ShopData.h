#pragma once

#include "data/models/IGameDatas.h"
#include "data/models/PackageSingleData.h"
#include "data/models/ProductSingleData.h"
#include "data/models/SystemSingleData.h"
#include "net/json/Json.h"

#include <string>
#include <vector>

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
