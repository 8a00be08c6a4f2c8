/*
 * Counts each player's bets toward a limit and pays credit from the count. The play observer
 * raises the count, one method reads it, and another turns it into a prize and sets it back to
 * zero. The service holds just two settings; the changing values, totalBet and collected, live in
 * the store's feature state, where the three paths meet.
 */
#include "net/DataStruct/AchievementService.h"
#include "tools/devserver/services/RewardFeatureSupport.h"

#include <algorithm>
#include <memory>

namespace devserver::rewards {

namespace {

namespace DS = Pellarine::Lobby::DataStruct;

constexpr const char* kFeature = "gamereward";

// The game-rewards bar: every bet of a slot or bingo round fills it up to the game setting's
// "totalbetmax"; a full bar pays "couponmoney", and a partly filled one, after a rewarded video,
// the filled share of it.
class GameRewardService {
public:
    explicit GameRewardService(const Settings& settings)
        : totalBetMax_(settings.gameSetting.at("totalbetmax").get<int64_t>()),
          money_(settings.gameSetting.at("couponmoney").get<int64_t>()) {
        // The limit divides the partial payout, and a limit of 0 would make an empty bar count as
        // full.
        if (totalBetMax_ <= 0) throw std::runtime_error("the game setting's totalbetmax must be above 0");
    }

    void OnPlay(PlayerStore& store, const LobbyService::Play& play) const {
        if (play.bet <= 0) return;
        Json state = StateOf(store, play.ssid, kFeature);
        const int64_t filled = state.value("totalBet", int64_t{0});
        if (filled >= totalBetMax_) return;
        // At 950 of 1000, a bet of 200 leaves 1000: the surplus is not carried into the next bar.
        state["totalBet"] = std::min(totalBetMax_, filled + play.bet);
        store.SetFeatureState(play.ssid, kFeature, state.dump());
    }

    LobbyReply GetTotalBetAmout(const LobbyService::PlayerCall& call) const {
        DS::AchievementService_GetTotalBetAmout_Response reply;
        reply.totalBetAmount =
            static_cast<int32_t>(StateOf(call.store, call.account.ssid, kFeature).value("totalBet", int64_t{0}));
        return Reply(std::move(reply));
    }

    LobbyReply GetTotalBetAmountReward(const LobbyService::PlayerCall& call) const {
        const auto request = call.body.get<DS::AchievementService_GetTotalBetAmountReward_Request>();
        Json state = StateOf(call.store, call.account.ssid, kFeature);
        const int64_t filled = state.value("totalBet", int64_t{0});
        const bool full = filled >= totalBetMax_;
        if (!full && !(request.watchADS && filled > 0))
            return Refuse(LobbyStatus::RequestRefused,
                          "the bar is not full, and a part of it is paid only after a video");
        // Multiplying first keeps the share: with 500 money and 250 of 1000 filled, 500 * 250 /
        // 1000 pays 125, while 250 / 1000 alone would give 0.
        const int64_t prize = full ? money_ : money_ * filled / totalBetMax_;
        const int64_t collected = state.value("collected", int64_t{0});
        // The emptied bar and the prize go into one claim. Its id uses the count before this
        // payout, gamereward:0 and then gamereward:1, so a repeated request that read the same
        // count brings the same id and is not paid twice.
        const Json next{{"totalBet", 0}, {"collected", collected + 1}};
        const ClaimOutcome outcome = call.store.Claim(
            call.account.ssid,
            FeatureClaim{kFeature, std::string(kFeature) + ":" + std::to_string(collected), next.dump(), prize});
        if (outcome != ClaimOutcome::Applied) return RefuseClaim(outcome);
        DS::AchievementService_GetTotalBetAmountReward_Response reply;
        reply.rewardStatus = true;
        reply.rewards = Credit(prize);
        return Reply(std::move(reply));
    }

private:
    int64_t totalBetMax_;
    int64_t money_;
};

}  // namespace

void AddGameRewardMethods(LobbyService& lobby, const Settings& settings) {
    auto service = std::make_shared<const GameRewardService>(settings);
    lobby.AddMethod("AchievementService/GetTotalBetAmout",
                    [service](const LobbyService::PlayerCall& call) { return service->GetTotalBetAmout(call); });
    lobby.AddMethod("AchievementService/GetTotalBetAmountReward",
                    [service](const LobbyService::PlayerCall& call) { return service->GetTotalBetAmountReward(call); });
    lobby.AddPlayObserver(
        [service](PlayerStore& store, const LobbyService::Play& play) { service->OnPlay(store, play); });
}

}  // namespace devserver::rewards
