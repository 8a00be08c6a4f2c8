#pragma once

#include "data/models/IGameDatas.h"
#include "data/models/SID.h"

#include <cstdint>
#include <map>
#include <memory>

// A per-stage record; nothing in the live app uses it.
class BaseUIData {
public:
    virtual ~BaseUIData();
    virtual void WhenAppPasue();
    virtual void WhenAppRestore();
    virtual void reset() {}
    virtual void clear() {}
    // Subscribes the two handlers to the application pause and restore hooks.
    void AppInit();
};

namespace Common::Data {

class UIDatas : public IGameDatas {
public:
    UIDatas();
    // Throws std::out_of_range for a stage without an entry.
    BaseUIData& UI(SID sid);
    void ClearInUIData(SID sid) { UI(sid).clear(); }
    void ClearAllInUIData();
    void ResetAllInUIData();
    void Clear() override { ClearAllInUIData(); }

private:
    std::map<SID, std::unique_ptr<BaseUIData>> datas_;
};

}  // namespace Common::Data
