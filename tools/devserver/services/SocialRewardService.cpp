#include "net/DataStruct/RewardService.h"
#include "tools/devserver/services/RewardFeatureSupport.h"

#include <map>
#include <memory>

namespace devserver::rewards {

namespace {

namespace DS = Pellarine::Lobby::DataStruct;

constexpr int32_t kSocialPlatform = 1;  // an account made by a social-network login
// The verdicts of a deep-link claim.
constexpr int32_t kAlready = 0, kSuccess = 1, kExpired = 2, kNoData = 3;

struct DeepLink {
    int64_t credit = 0;
    int64_t expiresAt = 0;  // server second from which it pays nothing; 0: never
};

// The one-time reward of a player who signed in through the social network ("fbrewards" of the
// game setting), and the rewards that marketing links carry (rewards.json "deeplink").
class SocialRewardService {
public:
    explicit SocialRewardService(const Settings& settings) : firstLoginReward_(settings.gameSetting.at("fbrewards").get<int64_t>()) {
        for (const auto& [id, link] : settings.rewards.at("deeplink").items())
            links_[id] = DeepLink{link.at("credit").get<int64_t>(), link.value("expiresAt", int64_t{0})};
    }

    LobbyReply GetFBFirstReward(const LobbyService::PlayerCall& call) const {
        if (call.account.platform != kSocialPlatform)
            return Refuse(LobbyStatus::RequestRefused, "the reward is for a social-network login");
        const ClaimOutcome outcome =
            call.store.Claim(call.account.ssid, FeatureClaim{"fbfirstreward", kFirstSocialLoginClaim, std::nullopt, firstLoginReward_});
        if (outcome != ClaimOutcome::Applied) return RefuseClaim(outcome);
        DS::RewardService_GetFBFirstReward_Response reply;
        reply.rewards = Credit(firstLoginReward_);
        return Reply(std::move(reply));
    }

    // Every judged claim is a success of the exchange; the verdict says whether it paid.
    LobbyReply GetDeepLinkReward(const LobbyService::PlayerCall& call) const {
        const auto request = call.body.get<DS::RewardService_DeepLinkReward_Request>();
        const std::string id = request.rewardId.value_or("");
        DS::RewardService_DeepLinkReward_Response reply;
        reply.rewards = Rows{};
        const auto link = links_.find(id);
        if (link == links_.end()) {
            reply.rewardStatus = kNoData;
        } else if (link->second.expiresAt != 0 && call.now >= link->second.expiresAt) {
            reply.rewardStatus = kExpired;
        } else {
            const ClaimOutcome outcome =
                call.store.Claim(call.account.ssid, FeatureClaim{"deeplink", "deeplink:" + id, std::nullopt, link->second.credit});
            if (outcome == ClaimOutcome::CreditShort) return RefuseClaim(outcome);
            reply.rewardStatus = outcome == ClaimOutcome::Applied ? kSuccess : kAlready;
            if (outcome == ClaimOutcome::Applied) reply.rewards = Credit(link->second.credit);
        }
        return Reply(std::move(reply));
    }

private:
    int64_t firstLoginReward_;
    std::map<std::string, DeepLink> links_;
};

}  // namespace

void AddSocialRewardMethods(LobbyService& lobby, const Settings& settings) {
    auto service = std::make_shared<const SocialRewardService>(settings);
    lobby.AddMethod("RewardService/GetFBFirstReward", [service](const LobbyService::PlayerCall& call) { return service->GetFBFirstReward(call); });
    lobby.AddMethod("RewardService/GetDeepLinkReward",
                    [service](const LobbyService::PlayerCall& call) { return service->GetDeepLinkReward(call); });
}

}  // namespace devserver::rewards
