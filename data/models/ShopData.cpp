/*
 * Fills the shop lists from the shop book and tells which system product a layout row stands for.
 * SetShopData adds one system product per id from 1 up, so id n sits at SystemList[n - 1];
 * SystemProduct turns a layout row's place into that index, and SystemProductUse asks it for each
 * known layout row. The returned pointers point into SystemList and dangle once SetShopData runs
 * again. PurchasedPackageList is filled on its own and is left alone by a rebuild.
 */
#include "data/models/ShopData.h"

#include "data/CSSettingsV3.h"
#include "data/TableManager.h"

#include <optional>
#include <utility>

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

const SystemSingleData* ShopData::SystemProduct(int32_t layoutRow) const {
    if (!TableManager::ContainsTable("#shop#layout")) return nullptr;
    const auto* row = CSSettingsV3::Shop()->Layout()->Item(layoutRow);
    const std::optional<int32_t> place = row ? row->Data.ExactIntValue() : std::nullopt;
    // Place 3 gives SystemList[2]. Place 0 needs its own test: it would pass the size comparison
    // and index with -1.
    if (!place || *place < 1 || static_cast<size_t>(*place) > SystemList.size()) return nullptr;
    return &SystemList[static_cast<size_t>(*place - 1)];
}

::BuyingType ShopData::SystemProductUse(const std::string& productId) const {
    constexpr std::pair<int32_t, ::BuyingType> uses[] = {{DailyBingoLayoutRow, ::BuyingType::DailyBonus},
                                                         {LuckyBonusLayoutRow, ::BuyingType::LuckyBonusGame},
                                                         {SilverPigLayoutRow, ::BuyingType::PiggyBank},
                                                         {GoldPigLayoutRow, ::BuyingType::PiggyBank}};
    // Rows are tried in the order 2 to 5, so a product named twice gets the use of the lower row.
    for (const auto& [layoutRow, use] : uses)
        if (const SystemSingleData* product = SystemProduct(layoutRow); product && product->ProductId == productId)
            return use;
    return ::BuyingType::None;
}

void ShopData::SetPurchasedPackageList(const Json& data) {
    PurchasedPackageList.clear();
    // A null text becomes an empty string, so the list keeps the length of the data.
    for (const auto& text : data.ToStringArray()) PurchasedPackageList.push_back(text.value_or(""));
}

}  // namespace Common::Data
