#pragma once

#include "data/models/IGameModule.h"
#include "net/DataStruct/RewardService.h"

#include <memory>

namespace RewardRecords = Pellarine::Lobby::DataStruct;

class DailyBingoModule : public IGameModule {
public:
    // The last successful reply; none until the first.
    std::shared_ptr<const RewardRecords::RewardService_UpdateDailyBingoState_Response> ResultData;

    void Initialize() override {}
    void Clear() override {}
};
