#pragma once

#include "data/models/IGameModule.h"
#include "engine/loop/Coroutine.h"
#include "net/DataStruct/RewardService.h"

#include <cstdint>
#include <memory>

namespace RewardRecords = Pellarine::Lobby::DataStruct;

// The client's copy of the big wheel the lobby server runs: the last state, the fill of the bet
// step toward the next multiplier, and the spin and collect commands. Tells the panel and the
// lobby icons on the big wheel channel.
class BigWheelModule : public IGameModule {
public:
    static constexpr const char* SlotGameLastGameIdTempKey = "SlotGameLastGameIdTempKey";
    static constexpr int32_t TopMultipleIndex = 4;

    // True after the player closed the panel at the top multiplier.
    bool manualClosePanel = false;
    // The fill as the lobby icon advances it between replies.
    float TempBetPercentage = 0;

    // The last successful reply; none until the first.
    const std::shared_ptr<const RewardRecords::RewardService_UpdateBigWheelState_Response>& ResultData() const {
        return resultData_;
    }
    float BetPercentage() const { return betPercentage_; }
    int64_t NextTargetBetAmount() const { return nextTargetBetAmount_; }
    int64_t CurrentBetAmount() const { return currentBetAmount_; }
    // Config rows 50 and 51; 0 when the row is missing or not a number.
    static int32_t HotSlotGameID();
    static int32_t BigWheelUnlockGrade();

    // The slot game opened last, kept in the preferences; 0 when none was stored.
    static int32_t SlotGameLastGameIdTemp();
    static void SetSlotGameLastGameIdTemp(int32_t gameId);

    // "Bigwheel/GetStatus"; the reply raises OnBigWheelStateResponse [reply, false].
    engine::Coroutine GetBigWheelState();
    // "Bigwheel/GetStatus"; the reply raises OnBigWheelIconStateResponse.
    engine::Coroutine GetBigWheelIconState();
    // "Bigwheel/Command" (state 3 spins, 5 collects); the reply raises OnBigWheelStateResponse
    // [reply, true].
    engine::Coroutine UpdateBigWheelState(RewardRecords::RewardService_UpdateBigWheelState_Request req);

    void CalculateBetPercentage(int32_t multipleIndex);
    void SetNextTargetBetAmount(int32_t multipleIndex);
    void SetSubBetAmount(int32_t multipleIndex);

    // Whether a reply's wheel can be laid out: five multipliers and bet steps, the reached index
    // and the stop segment within them, a step to fill that is not empty.
    static bool IsUsable(const RewardRecords::RewardService_UpdateBigWheelState_Response& reply);
    // Takes a test's or a reply's state as the last one.
    void SetResultData(std::shared_ptr<const RewardRecords::RewardService_UpdateBigWheelState_Response> reply);

    void Initialize() override {}
    void Clear() override {}

private:
    enum class Raise { State, Icon, Command };
    engine::Coroutine Request(const char* path, RewardRecords::RewardService_UpdateBigWheelState_Request req,
                              Raise raise);

    std::shared_ptr<const RewardRecords::RewardService_UpdateBigWheelState_Response> resultData_;
    float betPercentage_ = 0;
    int64_t nextTargetBetAmount_ = 0;
    int64_t currentBetAmount_ = 0;
    int64_t subBetAmount = 0;
};
