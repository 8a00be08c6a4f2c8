#pragma once

#include "core/timer/TimerEx.h"
#include "data/models/IGameModule.h"
#include "engine/loop/Coroutine.h"
#include "net/DataStruct/RewardService.h"

#include <cstdint>
#include <memory>
#include <string>

namespace RewardRecords = Pellarine::Lobby::DataStruct;

// The piggy bank's two pigs as the lobby server last reported them: each pig's state, a
// countdown per full pig, the three piggy-bank requests and the store purchase of a pig, kept in
// the preferences until the server has taken its receipt. Tells the panel and the lobby icon on
// the piggy-bank channel.
class PiggyBankModule : public IGameModule {
public:
    static constexpr const char* PiggyBankReceipt = "PiggyBankReceipt";
    static constexpr const char* PiggyBankSignature = "PiggyBankSignature";
    static constexpr const char* PiggyBankProductIndex = "PiggyBankProductIndex";
    static constexpr const char* PiggyBankProductType = "PiggyBankProductType";
    static constexpr const char* PiggyBankBreak = "PiggyBankBreak";

    // 0 empty, 1 filling, 2 full.
    int32_t curSilverPigState = 0;
    int32_t curGoldPigState = 0;
    bool isSilverPigLessADay = false;
    bool isGoldPigLessADay = false;
    float silverPigFeedback = 0;
    float goldPigFeedback = 0;
    int32_t silverPigEndTime = 0;
    int32_t goldPigEndTime = 0;
    // The pig being bought: 0 none, 1 gold, 2 silver.
    int32_t salePig = 0;
    int32_t _resetRewards = 0;
    bool isSilverPigOverdue = false;
    bool isGoldPigOverdue = false;

    // The last successful reply; none until the first.
    std::shared_ptr<const RewardRecords::RewardService_UpdatePiggyBankState_Response> ResultData;

    engine::Coroutine GetPiggyBankState();
    engine::Coroutine UpdatePiggyBankState(RewardRecords::RewardService_UpdatePiggyBankState_Request req);
    engine::Coroutine ResetPiggyBankRewards(RewardRecords::RewardService_UpdatePiggyBankState_Request req);

    void SetUpPiggyState();
    void SetPiggyBankFeedback();
    void ResetRewards();

    void OnCountDownSilverPig(int32_t time);
    void OnCountDownGoldPig(int32_t time);
    void StopSilverPigTimer();
    void StopGoldPigTimer();
    void SilverPigCountDownEnd(float t);
    void GoldPigCountDownEnd(float t);
    void SetSilverPigCountText(float t);
    void SetGoldPigCountText(float t);
    std::string SetSilverPigTimerText(int32_t time);
    std::string SetGoldPigTimerText(int32_t time);

    // A store purchase of a pig whose receipt the server has not taken yet.
    bool CheckUnfinishedPurchase() const;
    void SavePurchaseTemp(const std::string& Receipt, const std::string& Signature, int32_t ProductIndex,
                          int32_t ProductType);
    void ClearPiggyBankPurchaseTemp();
    static std::string PiggyBankReceiptTemp();
    static std::string PiggyBankSignatureTemp();
    static int32_t PiggyBankProductIndexTemp();
    static int32_t PiggyBankProductTypeTemp();
    static int32_t PiggyBankBreakTemp();
    static void SetPiggyBankBreakTemp(int32_t pig);

    PiggyBankModule() = default;
    PiggyBankModule(const PiggyBankModule&) = delete;
    PiggyBankModule& operator=(const PiggyBankModule&) = delete;
    // The countdowns call back into the module: they go with it.
    ~PiggyBankModule() override;

    void Initialize() override {}
    void Clear() override {}

private:
    enum class Path { GetStatus, Command, ResetStatus };
    engine::Coroutine Request(Path path, RewardRecords::RewardService_UpdatePiggyBankState_Request req);
    void CountDown(int32_t time, bool silver);
    void StopTimer(bool silver);
    static std::string TimerText(int32_t time, bool& lessADay);

    std::shared_ptr<TimerEx::ITimer> _silverPigTimer;
    std::shared_ptr<TimerEx::ITimer> _goldPigTimer;
};
