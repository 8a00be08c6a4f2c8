/*
 * Runs two coin pigs per player, silver and gold, that grow with bets and pay out when bought.
 * Bets raise the coins in the stored state; a status, reset or purchase call loads that state
 * through Current, which starts the expiry clock of a full pig. A reset then empties expired pigs,
 * while a purchase verifies a store receipt and pays through a claim. The settings are read once,
 * so the player's stored state is what these paths share, and Status builds the reply for all
 * three methods.
 */
#include "net/DataStruct/RewardService.h"
#include "tools/devserver/services/RewardFeatureSupport.h"

#include <algorithm>
#include <memory>

namespace devserver::rewards {

namespace {

namespace DS = Pellarine::Lobby::DataStruct;

constexpr const char* kFeature = "piggybank";
// Requests carry 2 or 4; replies carry 0, 1 or 3.
constexpr int32_t kUnderLevel = 0, kCanPurchase = 1, kPurchasing = 2, kPurchaseDone = 3, kReset = 4;
// Bits of a request's resetRewards, so 3 asks for both pigs.
constexpr int32_t kResetGold = 1, kResetSilver = 2;

struct Pig {
    const char* name = "";  // its member of the player's state
    // A bet adds rate coins for each unit of it, up to max; min is what an emptied pig holds.
    int64_t min = 0, max = 0, rate = 0, unit = 1;
    std::string product;
    int32_t productIndex = 0;  // the shop book's system row that sells it
};

struct PiggyBank {
    int32_t unlockGrade = 1;
    int64_t expireSeconds = 0;
    int32_t priceUnit = 1;
    Pig silver, gold;
};

Pig ReadPig(const char* name, const Json& row, const Json& shop) {
    Pig pig{name,
            row.at("min").get<int64_t>(),
            row.at("max").get<int64_t>(),
            row.at("feedbackRate").get<int64_t>(),
            row.at("feedbackUnit").get<int64_t>(),
            row.at("product").get<std::string>()};
    // An index left at 0 means that no row sells the product; if several rows do, the last one
    // counts.
    for (const Json& system : shop.at("Sheets").at("system").at("Rows"))
        if (system.value("ProductId", std::string()) == pig.product) pig.productIndex = system.at("Id").get<int32_t>();
    // Checked while the settings are read, so that a play cannot divide by a zero unit and an
    // emptied pig cannot hold more than its maximum.
    if (pig.productIndex == 0 || pig.unit <= 0 || pig.min < 0 || pig.max < pig.min)
        throw std::runtime_error(std::string("rewards.json: the ") + name + " pig's settings do not fit the shop book");
    return pig;
}

// Each pig's coins and, once it is full, the server second at which it expires (0: not yet set).
struct Pigs {
    Json state;

    // A pig missing from the state counts as holding its minimum, so a new player needs no set-up.
    int64_t Coin(const Pig& pig) const {
        return state.contains(pig.name) ? state[pig.name].value("coin", pig.min) : pig.min;
    }
    int64_t EndTime(const Pig& pig) const {
        return state.contains(pig.name) ? state[pig.name].value("endTime", int64_t{0}) : 0;
    }
    // Replaces the pig's whole entry, so a caller that changes one value must pass the other back.
    void Set(const Pig& pig, int64_t coin, int64_t endTime) {
        state[pig.name] = Json{{"coin", coin}, {"endTime", endTime}};
    }
    void Empty(const Pig& pig) { Set(pig, pig.min, 0); }
};

class PiggyBankService {
public:
    explicit PiggyBankService(const Settings& settings) {
        const Json& row = settings.rewards.at("piggybank");
        bank_.unlockGrade = row.at("unlockGrade").get<int32_t>();
        bank_.expireSeconds = row.at("expireSeconds").get<int64_t>();
        bank_.priceUnit = row.at("priceUnit").get<int32_t>();
        bank_.silver = ReadPig("silver", row.at("silver"), settings.shop);
        bank_.gold = ReadPig("gold", row.at("gold"), settings.shop);
    }

    // Every bet of a slot or bingo round feeds both pigs, each at its own rate, up to its maximum.
    void OnPlay(PlayerStore& store, const LobbyService::Play& play) const {
        if (play.bet <= 0) return;
        const auto account = store.FindBySsid(play.ssid);
        if (!account || account->lv < bank_.unlockGrade) return;
        Pigs pigs{StateOf(store, play.ssid, kFeature)};
        for (const Pig* pig : {&bank_.silver, &bank_.gold}) {
            const int64_t coin = pigs.Coin(*pig);
            // Skipping a full pig also keeps its end time, which the Set below would put back to
            // 0.
            if (coin >= pig->max) continue;
            // Equals bet * rate / unit rounded down, split to keep the products small. For a bet
            // of 250, a unit of 100 and a rate of 3, it is 2 * 3 plus 50 * 3 / 100, so 6 + 1 = 7.
            const int64_t added = play.bet / pig->unit * pig->rate + play.bet % pig->unit * pig->rate / pig->unit;
            pigs.Set(*pig, std::min(pig->max, coin + added), 0);
        }
        store.SetFeatureState(play.ssid, kFeature, pigs.state.dump());
    }

    LobbyReply GetStatus(const LobbyService::PlayerCall& call) const {
        // Even a status request may write: a pig found full here gets its end time stored.
        Pigs pigs = Current(call);
        return Reply(Status(call, pigs, call.account.credit));
    }

    LobbyReply ResetStatus(const LobbyService::PlayerCall& call) const {
        const auto request = call.body.get<DS::RewardService_UpdatePiggyBankState_Request>();
        if (!request.piggyBankState || request.piggyBankState->state != kReset)
            return Refuse(LobbyStatus::RequestRefused, "a reset carries the state 4");
        // A full pig without an end time gets one here first, so with an expiry above 0 it is not
        // emptied in the same call.
        Pigs pigs = Current(call);
        // Only a pig whose time is up is emptied; a reset asked early changes nothing.
        for (const auto& [pig, bit] : {std::pair{&bank_.gold, kResetGold}, std::pair{&bank_.silver, kResetSilver}})
            if ((request.resetRewards & bit) && pigs.EndTime(*pig) != 0 && call.now >= pigs.EndTime(*pig))
                pigs.Empty(*pig);
        call.store.SetFeatureState(call.account.ssid, kFeature, pigs.state.dump());
        return Reply(Status(call, pigs, call.account.credit));
    }

    // A store purchase of a pig breaks it: its coins are credited and it starts again empty.
    LobbyReply Command(const LobbyService::PlayerCall& call) const {
        const auto request = call.body.get<DS::RewardService_UpdatePiggyBankState_Request>();
        if (!request.piggyBankState || request.piggyBankState->state != kPurchasing)
            return Refuse(LobbyStatus::RequestRefused, "a purchase carries the state 2");
        if (call.account.lv < bank_.unlockGrade)
            return Refuse(LobbyStatus::RequestRefused, "the piggy bank is locked below its level");
        const auto order = VerifiedOrder(request.receipt.value_or(""), request.signature.value_or(""));
        if (!order) return Refuse(LobbyStatus::RequestRefused, "the receipt's signature does not match");
        const Pig* pig = nullptr;
        // Product and row index must both fit one pig: a receipt for one product sent with the
        // index of another is refused.
        for (const Pig* candidate : {&bank_.silver, &bank_.gold})
            if (candidate->product == order->productId && candidate->productIndex == request.productIndex)
                pig = candidate;
        if (!pig) return Refuse(LobbyStatus::RequestRefused, "the receipt is not for a pig");
        Pigs pigs = Current(call);
        // The coins must be read before the copy is emptied. This method saves the emptied copy
        // through the claim alone, so that the payout and the emptying go together.
        const int64_t coin = pigs.Coin(*pig);
        pigs.Empty(*pig);
        const ClaimOutcome outcome = call.store.Claim(
            call.account.ssid,
            FeatureClaim{kFeature, std::string(kFeature) + ":" + order->orderId, pigs.state.dump(), coin},
            PaidOrder{order->orderId, kFeature, order->productId});
        // The claim id is the order's: a claim paid before is an order delivered before.
        if (outcome == ClaimOutcome::Repeated) return RefuseUsedOrder();
        if (outcome != ClaimOutcome::Applied) return RefuseClaim(outcome);
        // The account's credit is taken as the balance before the claim: with 500 credits and 2000
        // coins the reply shows 500 before and 2500 after.
        DS::RewardService_UpdatePiggyBankState_Response reply = Status(call, pigs, call.account.credit + coin);
        reply.piggyBankState->state = kPurchaseDone;
        reply.piggyBankState->rewards = Credit(coin);
        return Reply(std::move(reply));
    }

private:
    // The player's pigs with the end time of each full one set: it runs from the first reading that
    // finds it full.
    Pigs Current(const LobbyService::PlayerCall& call) const {
        Pigs pigs{StateOf(call.store, call.account.ssid, kFeature)};
        bool stamped = false;
        for (const Pig* pig : {&bank_.silver, &bank_.gold})
            if (pigs.Coin(*pig) >= pig->max && pigs.EndTime(*pig) == 0) {
                // With expireSeconds at 3600, a pig first read as full at second 1000 ends at
                // 4600, and a reset empties it from then on. Later readings find the end time set
                // and do not move it.
                pigs.Set(*pig, pigs.Coin(*pig), call.now + bank_.expireSeconds);
                stamped = true;
            }
        if (stamped) call.store.SetFeatureState(call.account.ssid, kFeature, pigs.state.dump());
        return pigs;
    }

    // Reports the pigs as they are passed in, so callers make their changes first.
    DS::RewardService_UpdatePiggyBankState_Response Status(const LobbyService::PlayerCall& call, const Pigs& pigs,
                                                           int64_t afterCredit) const {
        DS::PiggyBankState state;
        state.state = call.account.lv < bank_.unlockGrade ? kUnderLevel : kCanPurchase;
        // The reply has separate 32-bit fields for each pig, handed in by reference. Their order
        // matters: two swapped arguments would still compile.
        const auto fill = [&](const Pig& pig, int32_t& min, int32_t& max, int32_t& coin, int32_t& rate, int32_t& unit,
                              int32_t& end) {
            min = static_cast<int32_t>(pig.min);
            max = static_cast<int32_t>(pig.max);
            coin = static_cast<int32_t>(pigs.Coin(pig));
            rate = static_cast<int32_t>(pig.rate);
            unit = static_cast<int32_t>(pig.unit);
            end = static_cast<int32_t>(pigs.EndTime(pig));
        };
        fill(bank_.silver, state.silverPigMin, state.silverPigMax, state.silverPigCoin, state.silverPigFeedback_rate,
             state.silverPigFeedback_unit, state.silverPigTimeStamp);
        fill(bank_.gold, state.goldPigMin, state.goldPigMax, state.goldPigCoin, state.goldPigFeedback_rate,
             state.goldPigFeedback_unit, state.goldPigTimeStamp);
        // Stays empty unless Command puts the paid coins in.
        state.rewards = Rows{};
        DS::RewardService_UpdatePiggyBankState_Response reply;
        reply.piggyBankState = std::move(state);
        reply.unlockGrade = bank_.unlockGrade;
        reply.price_unit = bank_.priceUnit;
        reply.beforeCredit = call.account.credit;
        reply.afterCredit = afterCredit;
        return reply;
    }

    PiggyBank bank_;
};

}  // namespace

void AddPiggyBankMethods(LobbyService& lobby, const Settings& settings) {
    auto service = std::make_shared<const PiggyBankService>(settings);
    lobby.AddMethod("Piggybank/GetStatus",
                    [service](const LobbyService::PlayerCall& call) { return service->GetStatus(call); });
    lobby.AddMethod("Piggybank/Command",
                    [service](const LobbyService::PlayerCall& call) { return service->Command(call); });
    lobby.AddMethod("Piggybank/ResetStatus",
                    [service](const LobbyService::PlayerCall& call) { return service->ResetStatus(call); });
    lobby.AddPlayObserver(
        [service](PlayerStore& store, const LobbyService::Play& play) { service->OnPlay(store, play); });
}

}  // namespace devserver::rewards
