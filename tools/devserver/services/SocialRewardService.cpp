/*
 * Pays three rewards that do not depend on play: the first social login, deep links and rewarded
 * videos. Amounts and times are read once into a service that stays constant afterwards, and the
 * registered handlers share it. What a player has taken lives in the player store, where each
 * payment goes through Claim under an id that says what may be paid once. The choice of that id
 * decides how often a reward can be had: one id a player, one a link, or one for each video
 * counted.
 */
#include "net/DataStruct/RewardService.h"
#include "tools/devserver/services/RewardFeatureSupport.h"

#include <algorithm>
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
// game setting), the rewards that marketing links carry (rewards.json "deeplink") and the credit
// of a watched rewarded video.
class SocialRewardService {
public:
    // A link must have a credit, while its expiry may be left out and then reads 0. Other missing
    // settings throw here, at start-up, rather than during a request.
    explicit SocialRewardService(const Settings& settings)
        : firstLoginReward_(settings.gameSetting.at("fbrewards").get<int64_t>()) {
        for (const auto& [id, link] : settings.rewards.at("deeplink").items())
            links_[id] = DeepLink{link.at("credit").get<int64_t>(), link.value("expiresAt", int64_t{0})};
        videoInterval_ = settings.rewards.at("rewardads").at("intervalSeconds").get<int64_t>();
        videoReward_ = settings.rewards.at("rewardads").at("credit").get<int64_t>();
    }

    // The claim id has no variable part, so a player has one such claim for good. No new feature
    // state is passed, since the claim itself records the payment.
    LobbyReply GetFBFirstReward(const LobbyService::PlayerCall& call) const {
        if (call.account.platform != kSocialPlatform)
            return Refuse(LobbyStatus::RequestRefused, "the reward is for a social-network login");
        const ClaimOutcome outcome = call.store.Claim(
            call.account.ssid, FeatureClaim{"fbfirstreward", kFirstSocialLoginClaim, std::nullopt, firstLoginReward_});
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
        // Set to an empty list at once, so that the verdicts that pay nothing still answer with a
        // list of rewards.
        reply.rewards = Rows{};
        const auto link = links_.find(id);
        if (link == links_.end()) {
            reply.rewardStatus = kNoData;
        } else if (link->second.expiresAt != 0 && call.now >= link->second.expiresAt) {
            // The expiry second itself is already too late: with expiresAt 1000 a claim at 999 can
            // pay and one at 1000 cannot. This is tested before the claim, so a player paid
            // earlier also reads "expired" from then on.
            reply.rewardStatus = kExpired;
        } else {
            const ClaimOutcome outcome = call.store.Claim(
                call.account.ssid, FeatureClaim{"deeplink", "deeplink:" + id, std::nullopt, link->second.credit});
            // Short credit is an error of the exchange, not a verdict on the link, so it leaves as
            // a refusal instead of a reward status.
            if (outcome == ClaimOutcome::CreditShort) return RefuseClaim(outcome);
            reply.rewardStatus = outcome == ClaimOutcome::Applied ? kSuccess : kAlready;
            if (outcome == ClaimOutcome::Applied) reply.rewards = Credit(link->second.credit);
        }
        return Reply(std::move(reply));
    }

    // A rewarded video may be claimed once per interval ("rewardads" of rewards.json).
    LobbyReply CheckUnityAdsReward(const LobbyService::PlayerCall& call) const {
        DS::RewardService_CheckUnityAdsReward_Response reply;
        // Seconds left to wait, held at 0 once due. With nextTime 500, a call at 440 answers 60
        // and not ready; a call at 520 gives -20, answered as 0 and ready.
        reply.timestamp = static_cast<int32_t>(std::max<int64_t>(0, NextVideo(call) - call.now));
        reply.rewardStatus = reply.timestamp <= 0;
        return Reply(std::move(reply));
    }

    LobbyReply GetUnityAdsReward(const LobbyService::PlayerCall& call) const {
        // The wait is checked again here, because the client may ask for the reward without having
        // called CheckUnityAdsReward.
        if (call.now < NextVideo(call)) return Refuse(LobbyStatus::RequestRefused, "the next video is not due yet");
        const Json state = StateOf(call.store, call.account.ssid, "rewardads");
        const int64_t claims = state.value("claims", int64_t{0});
        const Json next{{"claims", claims + 1}, {"nextTime", call.now + videoInterval_}};
        // The count of videos paid so far makes the id: with 4 claims it is "rewardads:4" and the
        // new state holds 5. Two requests that both read 4 build the same id, so the once-only
        // claim pays one of them. The new state goes in with the claim, which ties the count and
        // the next time to the payment.
        const ClaimOutcome outcome = call.store.Claim(
            call.account.ssid,
            FeatureClaim{"rewardads", "rewardads:" + std::to_string(claims), next.dump(), videoReward_});
        if (outcome != ClaimOutcome::Applied) return RefuseClaim(outcome);
        DS::RewardService_GetUnityAdsReward_Response reply;
        reply.rewardStatus = true;
        reply.timeStamp = static_cast<int32_t>(videoInterval_);
        reply.rewards = Credit(videoReward_);
        return Reply(std::move(reply));
    }

private:
    int64_t NextVideo(const LobbyService::PlayerCall& call) const {
        // A player who has claimed no video has no "nextTime" and reads 0, so the first one is due
        // at once.
        return StateOf(call.store, call.account.ssid, "rewardads").value("nextTime", int64_t{0});
    }

    int64_t firstLoginReward_;
    std::map<std::string, DeepLink> links_;
    int64_t videoInterval_ = 0;
    int64_t videoReward_ = 0;
};

}  // namespace

void AddSocialRewardMethods(LobbyService& lobby, const Settings& settings) {
    // Each handler holds its own share of the service, which keeps it alive after this function
    // returns.
    auto service = std::make_shared<const SocialRewardService>(settings);
    lobby.AddMethod("RewardService/GetFBFirstReward",
                    [service](const LobbyService::PlayerCall& call) { return service->GetFBFirstReward(call); });
    lobby.AddMethod("RewardService/GetDeepLinkReward",
                    [service](const LobbyService::PlayerCall& call) { return service->GetDeepLinkReward(call); });
    lobby.AddMethod("RewardService/CheckUnityAdsReward",
                    [service](const LobbyService::PlayerCall& call) { return service->CheckUnityAdsReward(call); });
    lobby.AddMethod("RewardService/GetUnityAdsReward",
                    [service](const LobbyService::PlayerCall& call) { return service->GetUnityAdsReward(call); });
}

}  // namespace devserver::rewards
