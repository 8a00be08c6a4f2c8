#pragma once

#include "data/models/IGameDatas.h"
#include "net/DataStruct/RewardService.h"

#include <cstdint>
#include <memory>
#include <string>

// The six lobby feature modules the module registry makes at start-up. Each holds the state its
// feature last received from the lobby server; the panel gates and the lobby read it. The
// requests that fill it belong to the features themselves.

namespace RewardRecords = Pellarine::Lobby::DataStruct;

class DailyBingoModule : public IGameModule {
public:
    // The last successful reply; none until the first.
    std::shared_ptr<const RewardRecords::RewardService_UpdateDailyBingoState_Response> ResultData;

    void Initialize() override {}
    void Clear() override {}
};

class DailyBonusModule : public IGameModule {
public:
    int32_t Day() const { return day_; }
    bool GetStatus() const { return getStatus_; }

    void Initialize() override {}
    void Clear() override {}

private:
    int32_t day_ = 0;
    bool getStatus_ = false;
};

class TimeRewardsModule : public IGameModule {
public:
    // The state of the last successful reply; none until the first.
    std::shared_ptr<const RewardRecords::BingoTimelyState> BingoTimelyState;

    void Initialize() override {}
    void Clear() override {}
};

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

class PiggyBankModule : public IGameModule {
public:
    static constexpr const char* PiggyBankReceipt = "PiggyBankReceipt";

    // 0 empty, 1 filling, 2 full.
    int32_t curSilverPigState = 0;
    int32_t curGoldPigState = 0;

    // A store purchase of a pig whose receipt the server has not taken yet.
    bool CheckUnfinishedPurchase() const;

    void Initialize() override {}
    void Clear() override {}
};

// The pending deep-link reward, kept in the preferences until the server has answered its claim.
class DeepLinkManager {
public:
    static constexpr const char* DeeplinkRewardIdTempKey = "DeeplinkRewardIdTempKey";
    static constexpr const char* DeeplinkDataTempKey = "DeeplinkDataTempKey";

    static std::string DeeplinkRewardIdTemp();
    static std::string DeeplinkDataTemp();
    static bool HasDeepLinkReward() { return !DeeplinkRewardIdTemp().empty(); }
    static void Reset();
};

class DeepLinkModule : public IGameModule {
public:
    // Opens the deep-link reward panel over the lobby.
    void OnDeepLinkTrigger();

    void Initialize() override {}
    void Clear() override {}
};

namespace RewardModules {
// Gives the module registry the six module types, the panel manager the reward panels' gates, the
// lobby its deep-link and last-slot-game hooks, and the bonus text its coin fly-in.
void BindHooks();
}  // namespace RewardModules
