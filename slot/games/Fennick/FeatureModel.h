#pragma once

#include "net/DataStruct/RecordJsonFwd.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/SpinProxy.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Korvane::Slot::Fennick {

// The symbol ids the game names: the wild and the scatter whose cells drive the trigger sound,
// the anticipation and the retrigger balls.
struct SymbolID {
    static constexpr int32_t WW = 0;
    static constexpr int32_t C1 = 1;
};

struct FeatureEvent_Fennick {
    static constexpr const char* FEATURE_DATA_SETUP = "FeatureEvent_Fennick.FEATURE_DATA_SETUP";
    static constexpr const char* FEATURE_UPDATA_MULTIPLIER = "FeatureEvent_Fennick.FEATURE_UPDATA_MULTIPLIER";
    static constexpr const char* FEATURE_UPDATA_MULTIPLIER_COMPLETE =
        "FeatureEvent_Fennick.FEATURE_UPDATA_MULTIPLIER_COMPLETE";
    static constexpr const char* FEATURE_RETRIGGER_START = "FeatureEvent_Fennick.FEATURE_RETRIGGER_START";
    static constexpr const char* FEATURE_RETRIGGER_COMPLETE = "FeatureEvent_Fennick.FEATURE_RETRIGGER_COMPLETE";
};

// A round's extend info: the free game's multiplier of this round.
struct FeatureExtendInfo_Fennick {
    int64_t extendPlayerWin = 0;      // not read
    int32_t multiper = 0;             // the multiplier the panel shows
    int32_t specialFeatureIndex = 0;  // not read
};
LOBBY_RECORD_DECL(FeatureExtendInfo_Fennick)

class FeatureProxy_Fennick : public IProxy {
public:
    std::shared_ptr<SpinProxy> spinProxy;  // injected
    std::optional<FeatureExtendInfo_Fennick> currentInfo;
    int32_t addRound = 0;  // the spins a retrigger adds while they are held back (0 once released)

    const std::optional<FeatureExtendInfo_Fennick>& CurrentInfo() const { return currentInfo; }
    void SetRoundInfo(const FeatureExtendInfo_Fennick& info) { currentInfo = info; }
    // The record of the reply's first free round; none, with the reason in `error`, when the reply
    // has no free round or its record does not read.
    std::optional<FeatureExtendInfo_Fennick> GetFirstRoundInfo(std::string& error) const {
        return GetRoundInfo(0, error);
    }
    // The record of the reply's free round `index`; none, with the reason, as above.
    std::optional<FeatureExtendInfo_Fennick> GetRoundInfo(int32_t index, std::string& error) const;
    int32_t GetScreenSymbolCountByID(int32_t symbolID) const;
};

}  // namespace Korvane::Slot::Fennick
