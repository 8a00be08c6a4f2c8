#include "data/models/ShopData.h"

#include "data/CSSettingsV3.h"

#include <stdexcept>

namespace {

template <class Row>
const Row& RequireRow(const Row* row, const char* sheet, int32_t id) {
    if (!row) throw std::out_of_range(std::string(sheet) + " has no row " + std::to_string(id));
    return *row;
}

template <class Data, class Row>
void FillProduct(Data& data, const Row& row) {
    data.ProductId = row.ProductId;
    data.ProductType = row.ProductType;
    data.ItemValue = row.ItemValue;
    data.DollarSign = row.DollarSign;
    data.Price = row.Price;
}

}  // namespace

ProductSingleData::ProductSingleData(int32_t index) {
    const auto& row = RequireRow(CSSettingsV3::Shop()->Product()->Item(index), "#shop#product", index);
    Index = index;
    FillProduct(*this, row);
    IconType = row.IconType;
    ExtraValue = row.ExtraValue;
    BestTag = row.BestTag;
    BgType = row.BgType;
    BaseValue = row.BaseValue;
}

PackageSingleData::PackageSingleData(int32_t index) {
    Index = index;
    FillProduct(*this, RequireRow(CSSettingsV3::Shop()->Package()->Item(index), "#shop#package", index));
}

SystemSingleData::SystemSingleData(int32_t index) {
    Index = index;
    FillProduct(*this, RequireRow(CSSettingsV3::Shop()->System()->Item(index), "#shop#system", index));
}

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
