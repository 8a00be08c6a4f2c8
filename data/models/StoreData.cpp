/*
 * Builds the store directory on demand. The three getters run CheckInit, which fills the lists
 * from the store book and then does nothing until Clear drops the flag. Stores turns a list of row
 * ids into records for both store lists. The getters return references to the members, so a held
 * reference sees the list emptied by Clear.
 */
#include "data/models/StoreData.h"

#include "data/CSSettingsV3.h"

#include <algorithm>
#include <stdexcept>

namespace Common::Data {

namespace {

std::vector<StoreSingleData> Stores(const Json& ids) {
    std::vector<StoreSingleData> stores;
    if (!ids.IsObject()) return stores;
    const auto& sheet = *CSSettingsV3::Store()->Allstroe();
    for (const JsonEntry& entry : ids) {
        const int32_t id = entry.value.IntValue();
        const auto* row = sheet.Item(id);
        if (!row) throw std::out_of_range("#store#allstroe has no row " + std::to_string(id));
        stores.push_back({row->Name, row->Address, row->Region, row->Games, row->Phone, row->Call, row->Tessomar != 0});
    }
    return stores;
}

}  // namespace

const std::vector<StoreSingleData>& StoreData::AllStoreList() {
    CheckInit();
    return _allStoreList;
}

const std::vector<StoreSingleData>& StoreData::ActivityStoreList() {
    CheckInit();
    return _activityStoreList;
}

const std::vector<StoreRegionData>& StoreData::RegionList() {
    CheckInit();
    return _regionList;
}

void StoreData::CheckInit() {
    if (_isCreated) return;
    // A build that threw halfway leaves partial lists; without this the next try would append
    // regions to them.
    Clear();
    const auto* main = CSSettingsV3::Store()->Item(1);
    if (main) {
        _allStoreList = Stores(main->AllStore);
        _activityStoreList = Stores(main->ActivityStore);
    }
    const auto& regions = *CSSettingsV3::Store()->Region();
    // Region ids start at 0: with Count() 3 the rows read are 0, 1 and 2.
    for (int32_t id = 0; id < regions.Count(); ++id) {
        const auto* row = regions.Item(id);
        if (!row) throw std::out_of_range("#store#region has no row " + std::to_string(id));
        _regionList.push_back({id, row->Region});
    }
    // After sorting, position no longer equals Id; equal names keep id order.
    std::stable_sort(_regionList.begin(), _regionList.end(),
                     [](const StoreRegionData& a, const StoreRegionData& b) { return a.Name < b.Name; });
    // Set last, so that a throw above makes the next read build again.
    _isCreated = true;
}

void StoreData::Clear() {
    _allStoreList.clear();
    _activityStoreList.clear();
    _regionList.clear();
    _isCreated = false;
}

}  // namespace Common::Data
