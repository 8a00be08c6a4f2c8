/*
 * Builds a coin product from its table row. FillProduct, which packages use too, takes its share
 * of the row, then five further columns are copied one to one.
 */
#include "data/models/ProductSingleData.h"

#include "data/CSSettingsV3.h"
#include "data/models/ShopProductRows.h"

ProductSingleData::ProductSingleData(int32_t index) {
    const auto& row = ShopProductRows::RequireRow(CSSettingsV3::Shop()->Product()->Item(index), "#shop#product", index);
    Index = index;
    ShopProductRows::FillProduct(*this, row);
    IconType = row.IconType;
    ExtraValue = row.ExtraValue;
    BestTag = row.BestTag;
    BgType = row.BgType;
    BaseValue = row.BaseValue;
}
