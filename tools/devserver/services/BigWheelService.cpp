/*
 * Keeps a per-player prize wheel that is filled by play, spun, and then collected. The lobby's
 * play observer adds bets to the player's stored feature state, and the two lobby methods report
 * that state or advance it. Progress is derived from the accumulated bet on every call; the spin
 * is the one step that stores a state of its own, together with the drawn segment and multiplier.
 * Collecting pays from those stored indices and replaces the state with a fresh one under the next
 * cycle number. The tables and the random engine are shared by all players, while everything about
 * one player lives in the store.
 */
#include "engine/runtime/Crypto.h"
#include "net/DataStruct/RewardService.h"
#include "tools/devserver/services/RewardFeatureSupport.h"

#include <memory>
#include <random>

namespace devserver::rewards {

namespace {

namespace DS = Pellarine::Lobby::DataStruct;

constexpr const char* kFeature = "bigwheel";
// The numbers clients send and receive. kSpin and kCollect are commands; the others are states in
// replies. Only kSpun is ever written to the store: kFilling and kCanSpin are worked out from the
// bets, kUnderLevel from the level, and kCollected appears only in the reply to a collect.
constexpr int32_t kUnderLevel = 0, kFilling = 1, kCanSpin = 2, kSpin = 3, kSpun = 4, kCollect = 5, kCollected = 6;
// Highest index into the multiplier and bet step tables, so both must hold exactly five entries.
constexpr int32_t kTopMultiple = 4;

// One cycle of the wheel: the bets of slot and bingo rounds fill the steps toward the five multipliers; from the first
// one reached the wheel may be spun, and the spin's prize, multiplied, is collected once.
class BigWheelService {
public:
    BigWheelService(const Settings& settings, std::optional<uint64_t> seed) {
        const Json& row = settings.rewards.at("bigwheel");
        unlockGrade_ = row.at("unlockGrade").get<int32_t>();
        wheelScore_ = row.at("wheelScore").get<std::vector<int64_t>>();
        wheelMultiple_ = row.at("wheelMultiple").get<std::vector<int32_t>>();
        targetBetAmount_ = row.at("targetBetAmount").get<std::vector<int64_t>>();
        // The spin draws from 0 to size - 1, which would wrap round on an empty segment table, and
        // one index serves both five-entry tables, so bad settings stop construction here.
        if (wheelScore_.empty() || wheelMultiple_.size() != kTopMultiple + 1 ||
            targetBetAmount_.size() != kTopMultiple + 1)
            throw std::runtime_error(
                "rewards.json: the big wheel needs segments and five multipliers with their bet steps");
        uint64_t start = 0;
        if (seed) {
            start = *seed;
        } else {
            engine::crypto::Bytes bytes(sizeof start);
            engine::crypto::SecureRandomBytes(bytes);
            // Packs the eight random bytes into one number, the first byte ending up highest.
            for (uint8_t byte : bytes) start = start << 8 | byte;
        }
        random_.seed(start);
    }

    // Bets go on counting after the first step is reached, so a player who delays the spin can
    // still earn a higher multiplier. Bets placed below the unlock level are dropped, not saved up
    // for later.
    void OnPlay(PlayerStore& store, const LobbyService::Play& play) const {
        if (play.bet <= 0) return;
        const auto account = store.FindBySsid(play.ssid);
        if (!account || account->lv < unlockGrade_) return;
        Json state = StateOf(store, play.ssid, kFeature);
        // A spun wheel waits for its collect; the next cycle counts the bets after it.
        if (state.value("state", kFilling) == kSpun) return;
        state["betAmount"] = state.value("betAmount", int64_t{0}) + play.bet;
        store.SetFeatureState(play.ssid, kFeature, state.dump());
    }

    LobbyReply GetStatus(const LobbyService::PlayerCall& call) const {
        return Reply(Response(call, StateOf(call.store, call.account.ssid, kFeature), call.account.credit));
    }

    // Handles both commands, each checked against the state derived from the store and not against
    // what the client believes. A request without a wheel state becomes command -1 and falls
    // through to the final refusal.
    LobbyReply Command(const LobbyService::PlayerCall& call) {
        const auto request = call.body.get<DS::RewardService_UpdateBigWheelState_Request>();
        const int32_t command = request.bigWheelState ? request.bigWheelState->state : -1;
        if (call.account.lv < unlockGrade_)
            return Refuse(LobbyStatus::RequestRefused, "the big wheel is locked below its level");
        Json state = StateOf(call.store, call.account.ssid, kFeature);
        const int32_t current = StateNow(state);
        if (command == kSpin) {
            if (current != kCanSpin) return Refuse(LobbyStatus::RequestRefused, "the wheel cannot be spun now");
            // The multiplier is fixed at the spin, from the bets counted so far; kCanSpin
            // guarantees that the index is not -1.
            const int32_t multipleIndex = MultipleIndex(state.value("betAmount", int64_t{0}));
            const auto scoreIndex =
                static_cast<int32_t>(std::uniform_int_distribution<size_t>(0, wheelScore_.size() - 1)(random_));
            state["state"] = kSpun;
            state["scoreIndex"] = scoreIndex;
            state["multipleIndex"] = multipleIndex;
            // Stored before the reply is built, so a repeated spin finds kSpun and is refused
            // instead of drawing again.
            call.store.SetFeatureState(call.account.ssid, kFeature, state.dump());
            return Reply(Response(call, state, call.account.credit));
        }
        if (command == kCollect) {
            if (current != kSpun) return Refuse(LobbyStatus::RequestRefused, "there is no spun wheel to collect");
            // Watching the ads doubles the prize: a segment of 500 at multiplier 3 pays 1500, or
            // 3000 with them.
            const int64_t prize = Prize(state) * (request.watchAds ? 2 : 1);
            const int64_t cycle = state.value("cycle", int64_t{0});
            // The reply shows the wheel just collected, so it works on a copy; this state is not
            // stored.
            Json collected = state;
            collected["state"] = kCollected;
            // The next cycle starts from nothing.
            const Json next{{"cycle", cycle + 1}, {"betAmount", 0}};
            // The claim's key carries the cycle number, such as "bigwheel:0" for the first, so
            // each cycle's collect has its own identity. The next state and the prize go in the
            // same call, and any outcome but Applied is answered as a refusal.
            const ClaimOutcome outcome = call.store.Claim(
                call.account.ssid,
                FeatureClaim{kFeature, std::string(kFeature) + ":" + std::to_string(cycle), next.dump(), prize});
            if (outcome != ClaimOutcome::Applied) return RefuseClaim(outcome);
            DS::RewardService_UpdateBigWheelState_Response reply =
                Response(call, collected, call.account.credit + prize);
            // Response fills in the plain prize, so it is replaced here by the amount claimed,
            // doubling included.
            reply.bigWheelState->rewards = Credit(prize);
            return Reply(std::move(reply));
        }
        return Refuse(LobbyStatus::RequestRefused, "a wheel command is a spin (3) or a collect (5)");
    }

private:
    // Each target is the extra bet beyond the step before, not a running total. With steps 100,
    // 200 and 300, the thresholds are 100, 300 and 600, so a bet amount of 350 gives index 1.
    // Returns -1 below the first threshold and stays at the last index beyond the final one.
    int32_t MultipleIndex(int64_t betAmount) const {
        int32_t index = -1;
        int64_t needed = 0;
        for (size_t k = 0; k < targetBetAmount_.size(); ++k) {
            needed += targetBetAmount_[k];
            if (betAmount >= needed) index = static_cast<int32_t>(k);
        }
        return index;
    }
    int32_t StateNow(const Json& state) const {
        if (state.value("state", kFilling) == kSpun) return kSpun;
        return MultipleIndex(state.value("betAmount", int64_t{0})) >= 0 ? kCanSpin : kFilling;
    }
    // Valid only for a state that holds both indices, that is, one spun or just collected; at()
    // throws on a missing key or an index outside the tables.
    int64_t Prize(const Json& state) const {
        return wheelScore_.at(state.at("scoreIndex").get<size_t>()) *
               wheelMultiple_.at(state.at("multipleIndex").get<size_t>());
    }

    DS::RewardService_UpdateBigWheelState_Response Response(const LobbyService::PlayerCall& call, const Json& state,
                                                            int64_t afterCredit) const {
        DS::BigWheelState wheel;
        const int64_t betAmount = state.value("betAmount", int64_t{0});
        const int32_t stored = state.value("state", kFilling);
        // The level comes first, so a locked player sees kUnderLevel whatever is stored.
        // kCollected has to be picked out here because StateNow knows only filling, ready and
        // spun.
        wheel.state = call.account.lv < unlockGrade_ ? kUnderLevel
                      : stored == kCollected         ? kCollected
                                                     : StateNow(state);
        wheel.wheelScore = wheelScore_;
        wheel.wheelMultiple = wheelMultiple_;
        wheel.targetBetAmount = targetBetAmount_;
        wheel.betAmount = betAmount;
        // After a spin the stored index is shown; before it, the one the bets have reached so far,
        // which is -1 while no step is complete.
        wheel.multipleIndex =
            state.contains("multipleIndex") ? state["multipleIndex"].get<int32_t>() : MultipleIndex(betAmount);
        wheel.scoreIndex = state.value("scoreIndex", 0);
        wheel.rewards = wheel.state == kSpun || wheel.state == kCollected ? Credit(Prize(state)) : Rows{};
        DS::RewardService_UpdateBigWheelState_Response reply;
        reply.bigWheelState = std::move(wheel);
        reply.beforeCredit = call.account.credit;
        reply.afterCredit = afterCredit;
        return reply;
    }

    int32_t unlockGrade_ = 1;
    std::vector<int64_t> wheelScore_;
    std::vector<int32_t> wheelMultiple_;
    std::vector<int64_t> targetBetAmount_;
    std::mt19937_64 random_;  // drawn only in the lobby's lock-held calls
};

}  // namespace

// The three callbacks share ownership of one service, so they use the same random engine and it
// lives as long as any of them is kept.
void AddBigWheelMethods(LobbyService& lobby, const Settings& settings, std::optional<uint64_t> seed) {
    auto service = std::make_shared<BigWheelService>(settings, seed);
    lobby.AddMethod("Bigwheel/GetStatus",
                    [service](const LobbyService::PlayerCall& call) { return service->GetStatus(call); });
    lobby.AddMethod("Bigwheel/Command",
                    [service](const LobbyService::PlayerCall& call) { return service->Command(call); });
    lobby.AddPlayObserver(
        [service](PlayerStore& store, const LobbyService::Play& play) { service->OnPlay(store, play); });
}

}  // namespace devserver::rewards
