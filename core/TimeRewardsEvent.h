/*
 * Numbers a set of update kinds and pairs them with an event class whose behaviour comes from
 * BaseEvent.
 */
#pragma once

#include "core/BaseEvent.h"

#include <cstdint>

namespace Common::Event::EventTable {

// The values run from 0 to 10 without a gap.
enum class TimeRewardsUpdate : int32_t {
    OnStateChange = 0,
    OnTreasuryRewardsCountDown = 1,
    OnTreasuryRewardCollect = 2,
    OnTreasuryRewardStatusChange = 3,
    OnVaultRewardsCountDown = 4,
    OnVaultRewardCollect = 5,
    OnVaultRewardStatusChange = 6,
    RefreshNotifly = 7,
    OnLuckyGamePurchasesComplete = 8,
    OnPlayerCloseRemindPanel = 9,
    OnLuckyGameEnd = 10,
};

class TimeRewardsEvent : public BaseEvent<TimeRewardsUpdate> {};

}  // namespace Common::Event::EventTable
