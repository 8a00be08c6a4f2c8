#pragma once

#include "data/models/IGameDatas.h"
#include "net/json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

struct StoreSingleData {
    std::string Name;
    std::string Address;
    int32_t Region = 0;
    Json GameLists;
    std::string PhoneNumber;
    std::string CallPhoneNumber;
    bool IsTessomar = false;
};

struct StoreRegionData {
    int32_t Id = 0;
    std::string Name;
};

namespace Common::Data {

// The store directory of "#store", built on first read and again after Clear.
class StoreData : public IGameDatas {
public:
    const std::vector<StoreSingleData>& AllStoreList();
    const std::vector<StoreSingleData>& ActivityStoreList();
    const std::vector<StoreRegionData>& RegionList();
    // Builds the lists unless built; a store or region id without a row throws std::out_of_range.
    void CheckInit();
    void Clear() override;

private:
    std::vector<StoreSingleData> _allStoreList;
    std::vector<StoreSingleData> _activityStoreList;
    std::vector<StoreRegionData> _regionList;
    bool _isCreated = false;
};

}  // namespace Common::Data
