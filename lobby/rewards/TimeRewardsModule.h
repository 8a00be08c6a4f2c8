#pragma once

#include "data/models/IGameModule.h"
#include "net/DataStruct/RewardService.h"

#include <memory>

namespace RewardRecords = Pellarine::Lobby::DataStruct;

class TimeRewardsModule : public IGameModule {
public:
    // The state of the last successful reply; none until the first.
    std::shared_ptr<const RewardRecords::BingoTimelyState> BingoTimelyState;

    void Initialize() override {}
    void Clear() override {}
};
