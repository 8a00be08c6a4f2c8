#pragma once

#include "core/TimeRewardsEvent.h"
#include "core/timer/TimerEx.h"
#include "net/DataStruct/RewardService.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Pellarine::Lobby::TimeRewards {

using TimelyStateHolder = std::shared_ptr<const DataStruct::BingoTimelyState>;

// The countdown of one time bonus to the second it can be collected; when it ends the server is
// asked again. The treasury's and the vault's are twins over their own record and events.
class TimeBonusHandler {
public:
    virtual ~TimeBonusHandler() { StopTimer(); }
    TimeBonusHandler(const TimeBonusHandler&) = delete;
    TimeBonusHandler& operator=(const TimeBonusHandler&) = delete;

    // Server-clock second at which the bonus can be collected, set whenever a countdown starts.
    int32_t NextCollectTime = 0;

    // The bonus's record says it can be collected now.
    bool IsCanCollect() const;
    void OnCountDown(int32_t nextCollectTime);
    void StopTimer();
    void OnCountDownComplete(float);
    void OnRewardAdsCountDown(float remaining);
    bool IsCountingDown() const { return timer_ != nullptr; }

protected:
    using RemainTime = int32_t (*)(const DataStruct::BingoTimelyState&);
    TimeBonusHandler(const TimelyStateHolder& state, std::function<void()> refresh, RemainTime remainTime,
                     Common::Event::EventTable::TimeRewardsUpdate tick,
                     Common::Event::EventTable::TimeRewardsUpdate statusChange);
    // Re-arms the countdown from the bonus's new record, then tells the views.
    void Check(int32_t remainTime);

private:
    const TimelyStateHolder& state_;
    std::function<void()> refresh_;
    RemainTime remainTime_;
    Common::Event::EventTable::TimeRewardsUpdate tick_;
    Common::Event::EventTable::TimeRewardsUpdate statusChange_;
    std::shared_ptr<TimerEx::ITimer> timer_;
};

class TreasuryBonusHandler : public TimeBonusHandler {
public:
    TreasuryBonusHandler(const TimelyStateHolder& state, std::function<void()> refresh);
    void CheckTreasuryBonus(const DataStruct::TreasureBonus& treasureBonus) { Check(treasureBonus.remainTime); }
};

class VaultBonusHandler : public TimeBonusHandler {
public:
    VaultBonusHandler(const TimelyStateHolder& state, std::function<void()> refresh);
    void CheckVaultBonus(const DataStruct::VaultBonus& vaultBonus) { Check(vaultBonus.remainTime); }
};

// Kept for its name: the lucky bonus has nothing to count down.
class LuckyBonusHandler {};

}  // namespace Pellarine::Lobby::TimeRewards
