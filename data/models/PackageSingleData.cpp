/*
 * Builds a package from its table row: the index is set here, the rest goes through FillProduct.
 */
#include "data/models/PackageSingleData.h"

#include "data/CSSettingsV3.h"
#include "data/models/ShopProductRows.h"

PackageSingleData::PackageSingleData(int32_t index) {
    Index = index;
    ShopProductRows::FillProduct(
        *this, ShopProductRows::RequireRow(CSSettingsV3::Shop()->Package()->Item(index), "#shop#package", index));
}
