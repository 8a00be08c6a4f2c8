#include "data/models/ShopData.h"

#include "data/CSSettingsV3.h"

namespace Common::Data {

void ShopData::SetShopData() {
    ProductList.clear();
    PackageList.clear();
    SystemList.clear();
    const auto* layout = CSSettingsV3::Shop()->Layout()->Item(1);
    if (layout)
        for (int32_t id : layout->Data.ToIntArray()) ProductList.emplace_back(id);
    for (int32_t id = 1; id <= CSSettingsV3::Shop()->Package()->Count(); ++id) PackageList.emplace_back(id);
    for (int32_t id = 1; id <= CSSettingsV3::Shop()->System()->Count(); ++id) SystemList.emplace_back(id);
}

void ShopData::SetPurchasedPackageList(const Json& data) {
    PurchasedPackageList.clear();
    for (const auto& text : data.ToStringArray()) PurchasedPackageList.push_back(text.value_or(""));
}

}  // namespace Common::Data
