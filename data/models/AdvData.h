#pragma once

#include "data/models/IGameDatas.h"

#include <cstdint>
#include <vector>

namespace Common::Data {

enum class AdDisplayType : int32_t { Side = 0, Panel = 1, Both = 2 };

// Which adverts of "#adv#advList" are live, built once after the tables load.
class AdvData : public IGameDatas {
public:
    // The server clock now, in whole seconds.
    static int32_t NowTimeStamp();
    // Both ends inclusive.
    static bool CheckAdvActive(int32_t startTimeStamp, int32_t endTimeStamp);

    // Rebuilds the four lists, each in row order; each pass reads the clock again.
    void Init();
    void Clear() override {}

    std::vector<int32_t> AdvIconList;         // side icons: Side or Both
    std::vector<int32_t> AdvPanelList;        // pop-up advert panels: PanelType 0, Panel or Both, IsPop
    std::vector<int32_t> ShopAllPackageList;  // package adverts: PanelType 1, Panel or Both
    std::vector<int32_t> ShopPopPackageList;  // pop-up package adverts: as above and IsPop
};

}  // namespace Common::Data
