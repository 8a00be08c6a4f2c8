#pragma once

#include "data/models/IGameModule.h"
#include "engine/loop/Coroutine.h"
#include "lobby/rewards/TimeBonusHandlers.h"
#include "net/DataStruct/RewardService.h"

#include <cstdint>
#include <memory>
#include <string>

namespace RewardRecords = Pellarine::Lobby::DataStruct;

// The time rewards as the lobby server last reported them: the treasury and vault countdowns, the
// lucky bonus's state, every time-rewards request, and the purchase record of a paid lucky round
// the server has not accepted yet. Views hear of changes on the time-rewards channel.
class TimeRewardsModule : public IGameModule {
public:
    enum TimeRewardsState : int32_t {
        Idle = 0,
        CanPlayLuckyGame = 1,
        LuckyGamePlaying = 2,
        GetLuckyGameRewards = 3,
        LuckyGameWithPurchserPlaying = 4,
        LuckyGameWithPurchserRewards = 5,
    };

    static constexpr const char* LuckyBonusGameReceipt = "LuckyBonusGameReceipt";
    static constexpr const char* LuckyBonusGameSignature = "LuckyBonusGameSignature";
    static constexpr const char* LuckyBonusGameProductIndex = "LuckyBonusGameProductIndex";
    static constexpr const char* LuckyBonusGameProductType = "LuckyBonusGameProductType";

    TimeRewardsModule();

    // The state of the last successful reply; none until the first.
    std::shared_ptr<const RewardRecords::BingoTimelyState> BingoTimelyState;
    Pellarine::Lobby::TimeRewards::VaultBonusHandler VaultBonusHandler;
    Pellarine::Lobby::TimeRewards::TreasuryBonusHandler TreasuryBonusHandler;
    Pellarine::Lobby::TimeRewards::LuckyBonusHandler LuckyBonusHandler;

    engine::Coroutine CheckTimeRewards(bool isNeedStateChange);
    engine::Coroutine GetTreasureBonus(bool isWatchAds);
    engine::Coroutine GetVaultBonus(bool isWatchAds);
    engine::Coroutine OnPlayLuckuBonus();
    engine::Coroutine OnGetLuckyBonusRewards();
    engine::Coroutine OnPlayLuckuBonusWithPurchase(RewardRecords::RewardService_LuckyBonusPlayWithAddValue_Request req);
    engine::Coroutine OnGetLuckyBonusWithAddValueRewards();
    engine::Coroutine OnEndLuckuBonus();

    int32_t GetCurState() const { return BingoTimelyState ? BingoTimelyState->status : Idle; }

    void SavePurchaseTemp(const std::string& Receipt, const std::string& Signature, int32_t ProductIndex,
                          int32_t ProductType);
    void ClearPurchaseTemp();
    static std::string LuckyBonusGameReceiptTemp();
    static std::string LuckyBonusGameSignatureTemp();
    static int32_t LuckyBonusGameProductIndexTemp();
    static int32_t LuckyBonusGameProductTypeTemp();
    bool CheckUnfinishedPurchase() const { return !LuckyBonusGameReceiptTemp().empty(); }

    // Whether a state's values can be shown and played: a known status, both bonus records, and
    // for a round under way a pattern of known kinds in which one kind reaches three.
    static bool IsUsable(const RewardRecords::BingoTimelyState& state);

    // Starts a request routine bound to the web service, as every caller of the module does.
    static void Start(engine::Coroutine routine);

    void Initialize() override {}
    void Clear() override {}

private:
    enum class After { Check, CheckWithState, Treasury, Vault, Lucky, LuckyPurchase, End };
    template <class Reply, class Request>
    engine::Coroutine Send(const char* endpoint, Request request, After after);
    void Apply(const RewardRecords::BingoTimelyState& state, After after);
};
