#pragma once

#include "data/models/IGameModule.h"
#include "net/DataStruct/RewardService.h"

#include <cstdint>
#include <memory>

namespace RewardRecords = Pellarine::Lobby::DataStruct;

class BigWheelModule : public IGameModule {
public:
    static constexpr const char* SlotGameLastGameIdTempKey = "SlotGameLastGameIdTempKey";

    // The last successful reply; none until the first.
    std::shared_ptr<const RewardRecords::RewardService_UpdateBigWheelState_Response> ResultData;
    bool manualClosePanel = false;

    // The slot game opened last, kept in the preferences; 0 when none was stored.
    static int32_t SlotGameLastGameIdTemp();
    static void SetSlotGameLastGameIdTemp(int32_t gameId);

    void Initialize() override {}
    void Clear() override {}
};
