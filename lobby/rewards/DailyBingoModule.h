#pragma once

#include "core/timer/TimerEx.h"
#include "data/models/IGameModule.h"
#include "engine/loop/Coroutine.h"
#include "net/DataStruct/RewardService.h"

#include <cstdint>
#include <memory>

namespace RewardRecords = Pellarine::Lobby::DataStruct;

// The daily bingo ball draw as the lobby server last reported it, the moves the panel sends, the
// countdown to the next day, and the purchase record of a red ball the server has not settled.
class DailyBingoModule : public IGameModule {
public:
    using Response = RewardRecords::RewardService_UpdateDailyBingoState_Response;
    using Request = RewardRecords::RewardService_UpdateDailyBingoState_Request;

    // "Over for today, ask again" replies without a wait are answered after 1, 2, 4, 8 and 16
    // seconds; after that the module waits until a view asks again.
    static constexpr int32_t MostQuickAsks = 5;

    ~DailyBingoModule() override { StopTimer(); }

    // The last successful reply; none until the first.
    std::shared_ptr<const Response> ResultData;

    // Asks "RewardService/GetDailyBingoState"; raises OnDailyBingoStateResponse [reply, false].
    engine::Coroutine GetDailyBingoState();
    // Sends a move; raises OnDailyBingoStateResponse [reply, true], or with `isCloseRemind` asks
    // for a fresh state instead.
    engine::Coroutine UpdateDailyBingoState(Request req, bool isCloseRemind);
    bool CheckUnfinishedPurchase() const;
    void OnCountDown(int32_t time);
    void StopTimer();
    void SetupState();
    void CountDownEnd(float);
    void SetCountText(float remaining);

    int32_t quickAsks() const { return quickAsks_; }
    bool IsCountingDown() const { return timer_ != nullptr; }

    // Whether a reply's values can be shown: a known state, and a drawn ball that names one of the
    // ball values.
    static bool IsUsable(const Response& reply);

    void Initialize() override {}
    void Clear() override {}

private:
    bool Store(const Response& reply);
    // The next quick ask after an "ask again" reply, or none once they are used up.
    void AskAgainSoon();

    std::shared_ptr<TimerEx::ITimer> timer_;
    int32_t quickAsks_ = 0;
};
