#pragma once

#include "data/models/IGameDatas.h"

#include <cstdint>
#include <map>
#include <memory>

enum class SID : int32_t { NONE = -1, LoginController = 0, LobbyController = 1, BingoController = 2 };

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
