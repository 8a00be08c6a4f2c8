/*
 * Builds a system product from its shop row, and throws when the sheet lacks that row.
 */
#include "data/models/SystemSingleData.h"

#include "data/CSSettingsV3.h"
#include "data/models/ShopProductRows.h"

SystemSingleData::SystemSingleData(int32_t index) {
    Index = index;
    ShopProductRows::FillProduct(
        *this, ShopProductRows::RequireRow(CSSettingsV3::Shop()->System()->Item(index), "#shop#system", index));
}
