/*
 * Serves the daily bonus, the level-up reward, the daily bingo and the timed treasury, vault and
 * lucky bonus, with amounts taken from JSON books loaded once at start. A handler reads the
 * player's state for its feature, checks that the step is allowed now and builds the next state.
 * Where money or an order is involved, it hands state, amount and a claim id to the store's Claim
 * in one call; other steps save the state alone. The claim id names what is settled (a day, a
 * level, a ready time, a round or an order), so a repeated request carries the same id. Bought
 * steps first need a receipt that matches a product found in the shop book.
 */
#include "tools/devserver/services/DailyTimeRewards.h"

#include "engine/runtime/Crypto.h"
#include "net/DataStruct/RewardService.h"
#include "net/DataStruct/ShopService.h"
#include "tools/devserver/slotmath/SpinRandom.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

namespace {

namespace DS = Pellarine::Lobby::DataStruct;
using Json = LobbyService::Json;
using Rows = std::vector<std::vector<int64_t>>;
using Call = LobbyService::PlayerCall;

constexpr int64_t kDaySeconds = 86400;
Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return Json::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// Rounds down where C++ division rounds toward zero: -1 / 86400 is 0, but FloorDiv(-1, 86400) is
// -1, so days keep their full length below zero too.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
int64_t ServerDay(int64_t now) { return FloorDiv(now, kDaySeconds); }
// The result lies between 1 and 86400. At now = 86400 the day is 1 and the answer is 2 * 86400 -
// 86400 = 86400, a full day and never 0.
int32_t UntilNextDay(int64_t now) { return static_cast<int32_t>((ServerDay(now) + 1) * kDaySeconds - now); }

// Adds up the third column of the kMoney rows; shorter rows and other kinds count for nothing.
// Handlers pass this sum to Claim, so a reward's other rows appear in the reply without being part
// of the amount claimed.
int64_t MoneyOf(const Rows& rows) {
    int64_t sum = 0;
    for (const auto& row : rows)
        if (row.size() >= 3 && row[0] == kMoney) sum += row[2];
    return sum;
}

// The rows with every MONEY amount multiplied (an advert watched first).
Rows Multiplied(Rows rows, int64_t multiple) {
    // The rows came in by value, so the caller's are untouched. With a multiple of 2, {kMoney, 0,
    // 500} becomes {kMoney, 0, 1000}, while rows of other kinds stay as they are.
    for (auto& row : rows)
        if (row.size() >= 3 && row[0] == kMoney) row[2] *= multiple;
    return rows;
}

Rows MoneyRows(int64_t amount) { return Rows{{kMoney, 0, amount}}; }

// The rows of a book row's reward column; none for a row the book lacks.
Rows BookRewards(const Json& book, int64_t id, const char* column) {
    // The first row with both the id and the column wins; a row with no Id reads as -1. A column
    // that is not a list of integer lists makes get throw.
    for (const Json& row : book.at("Rows"))
        if (row.value("Id", int64_t{-1}) == id && row.contains(column)) return row.at(column).get<Rows>();
    return {};
}

// Reads missing, unparsable or non-object state as an empty object, so the defaults the callers
// give to value() describe a new player. The false passed to parse turns its exceptions off; bad
// text then yields a discarded value, which fails is_object.
Json StateOf(const Call& call, const std::string& feature) {
    const std::string text = call.store.FeatureState(call.account.ssid, feature);
    if (text.empty()) return Json::object();
    Json state = Json::parse(text, nullptr, false);
    return state.is_object() ? state : Json::object();
}

// Replaces the feature's whole state and records no claim, so it suits only steps that pay
// nothing. A step that pays gives its new state to Claim instead.
void SaveState(const Call& call, const std::string& feature, const Json& state) {
    call.store.SetFeatureState(call.account.ssid, feature, state.dump());
}

LobbyReply NotNow(const std::string& what) { return Refuse(LobbyStatus::RequestRefused, what); }

// The system product a row of the shop book's layout sheet names (its 1-based place among the
// system rows): what a feature sells.
struct FeatureProduct {
    std::string productId;
    int32_t productIndex = 0;  // its system row
};

// Follows a layout row's Data to a place among the system rows: 1 means system[0]. The
// productIndex returned is that system row's own Id, which need not equal the place.
FeatureProduct SystemProductOf(const Json& shop, int32_t layoutRow) {
    const Json& sheets = shop.at("Sheets");
    for (const Json& row : sheets.at("layout").at("Rows")) {
        // A row with the right Id but no integer Data is passed over and the search goes on.
        if (row.value("Id", 0) != layoutRow || !row.contains("Data") || !row["Data"].is_number_integer()) continue;
        const Json& system = sheets.at("system").at("Rows");
        const int64_t place = row["Data"].get<int64_t>();
        // A place outside the system rows ends the search and falls through to the throw, so a bad
        // shop book stops the construction of Rewards and not a later purchase.
        if (place < 1 || place > static_cast<int64_t>(system.size())) break;
        const Json& product = system[static_cast<size_t>(place - 1)];
        return {product.at("ProductId").get<std::string>(), product.at("Id").get<int32_t>()};
    }
    throw std::runtime_error("shop.json: layout row " + std::to_string(layoutRow) + " names no system product");
}

// A store receipt as the shop's purchase check reads it, as the order `feature` delivers: none
// unless the signature is the receipt's own digest and the receipt is for the feature's product.
std::optional<PaidOrder> OrderOf(const Call& call, const char* feature, const FeatureProduct& sold) {
    const std::string receipt = call.body.value("receipt", std::string());
    const std::string signature = call.body.value("signature", std::string());
    // The digest is taken over the receipt text exactly as sent, so it must be compared before
    // parsing; the same JSON with other spacing or key order would not match.
    if (receipt.empty() ||
        signature != engine::crypto::Base64Encode(engine::crypto::Sha1(engine::crypto::AsBytes(receipt))))
        return std::nullopt;
    const Json data = Json::parse(receipt, nullptr, false);
    if (!data.is_object() || !data.contains("orderId") || !data["orderId"].is_string()) return std::nullopt;
    // Both the productId inside the receipt and the productIndex beside it in the body must name
    // the product sold. A missing productIndex reads as 0.
    const auto product = data.find("productId");
    if (product == data.end() || !product->is_string() || product->get<std::string>() != sold.productId ||
        call.body.value("productIndex", 0) != sold.productIndex)
        return std::nullopt;
    return PaidOrder{data["orderId"].get<std::string>(), feature, sold.productId};
}

// Holds the books, the products on sale and the random source that the handlers share. A player's
// progress is not kept here: each call reads it from the store again. After construction only
// random_ changes.
class Rewards {
public:
    Rewards(const std::filesystem::path& contentDir, std::optional<uint64_t> seed)
        : rules_(ReadJson(contentDir / "devserver" / "rewards.json")),
          loginBook_(ReadJson(contentDir / "bundles" / "table_login_reward" / "login_reward.json")),
          levelBook_(ReadJson(contentDir / "bundles" / "table_level" / "level.json")),
          random_(seed) {
        // The shop book is needed just to look up the two products, so it is not kept. An
        // unreadable book or a layout row without a product throws out of the constructor.
        const Json shop = ReadJson(contentDir / "bundles" / "table_shop" / "shop.json");
        redBall_ = SystemProductOf(shop, kRedBallLayoutRow);
        paidLuckyRound_ = SystemProductOf(shop, kPaidLuckyRoundLayoutRow);
    }

    // `self` must own this object. Each registered lambda keeps a copy of it, so the object lives
    // for as long as one of those lambdas does.
    void AddTo(LobbyService& lobby, const std::shared_ptr<Rewards>& self) {
        auto add = [&](const char* method, LobbyReply (Rewards::*handler)(const Call&)) {
            lobby.AddMethod(method, [self, handler](const Call& call) { return ((*self).*handler)(call); });
        };
        add("RewardService/CheckDailyReward", &Rewards::CheckDailyReward);
        add("RewardService/GetDailyReward", &Rewards::GetDailyReward);
        add("RewardService/CheckLvReward", &Rewards::CheckLvReward);
        add("RewardService/GetLvReward", &Rewards::GetLvReward);
        add("RewardService/GetDailyBingoState", &Rewards::GetDailyBingoState);
        add("RewardService/UpdateDailyBingoState", &Rewards::UpdateDailyBingoState);
        add("RewardService/CheckBingoTimelyReward", &Rewards::CheckBingoTimelyReward);
        add("RewardService/GetTreasureBonus", &Rewards::GetTreasureBonus);
        add("RewardService/GetVaultBonus", &Rewards::GetVaultBonus);
        add("RewardService/LuckyBonusPlayRequest", &Rewards::LuckyBonusPlayRequest);
        add("RewardService/GetLuckyBonusRewards", &Rewards::GetLuckyBonusRewards);
        add("RewardService/LuckyBonusPlayWithAddValue", &Rewards::LuckyBonusPlayWithAddValue);
        add("RewardService/GetLuckyBonusWithAddValueRewards", &Rewards::GetLuckyBonusWithAddValueRewards);
        add("RewardService/EndingLuckyBonusRequest", &Rewards::EndingLuckyBonusRequest);
    }

private:
    // A group or name missing from the rules throws; it does not read as 0, so a gap in the rules
    // cannot turn into an empty reward.
    int64_t Rule(const char* group, const char* name) const { return rules_.at(group).at(name).get<int64_t>(); }

    // ---- Daily bonus: "dailybonus" {day: the cycle day last collected, claimedOn: its server day}

    struct DailyDay {
        int32_t day = 1;
        bool collected = false;
    };
    // Works out which day of the seven-day cycle applies and whether it is collected. After day 3
    // was claimed yesterday, 3 % 7 + 1 gives day 4; after day 7, 7 % 7 + 1 gives day 1 again.
    static DailyDay DailyBonusDay(const Json& state, int64_t today) {
        // The default -2 means never claimed: as server days count up from 0, neither today nor
        // today - 1 can equal it.
        const int64_t claimedOn = state.value("claimedOn", int64_t{-2});
        const int32_t last = std::clamp(state.value("day", 0), 0, 7);
        // The max keeps a stored day of 0 from being shown, since the cycle starts at 1.
        if (claimedOn == today) return {std::max(last, 1), true};
        if (claimedOn == today - 1) return {last % 7 + 1, false};
        return {1, false};  // first visit, or a day missed: the cycle starts again
    }

    // Only reads: the day it shows is worked out by the same function GetDailyReward pays from, so
    // the two agree within one server day.
    LobbyReply CheckDailyReward(const Call& call) {
        const DailyDay day = DailyBonusDay(StateOf(call, "dailybonus"), ServerDay(call.now));
        DS::RewardService_CheckDailyReward_Response reply;
        reply.currentDay = day.day;
        reply.rewardStatus = day.collected;
        reply.rewardInterval = UntilNextDay(call.now);
        return Reply(std::move(reply));
    }

    LobbyReply GetDailyReward(const Call& call) {
        const int64_t today = ServerDay(call.now);
        const DailyDay day = DailyBonusDay(StateOf(call, "dailybonus"), today);
        if (day.collected) return NotNow("today's daily bonus is collected already");
        const bool advert = call.body.value("watchADS", false);
        Rows rewards =
            Multiplied(BookRewards(loginBook_, day.day, "Rewards"), advert ? Rule("dailyBonus", "advertMultiple") : 1);
        // Both values are needed tomorrow: claimedOn tells whether the run is unbroken, and day
        // tells where the cycle goes on.
        const Json state = {{"day", day.day}, {"claimedOn", today}};
        // The id uses the server day and not the cycle day, which comes round again every seven
        // days. The check above reads the saved state, but the outcome of Claim has the last word.
        if (call.store.Claim(call.account.ssid, {"dailybonus", "dailybonus:" + std::to_string(today), state.dump(),
                                                 MoneyOf(rewards)}) != ClaimOutcome::Applied)
            return NotNow("today's daily bonus is collected already");
        DS::RewardService_GetDailyReward_Response reply;
        reply.rewards = std::move(rewards);
        reply.rewardInterval = UntilNextDay(call.now);
        return Reply(std::move(reply));
    }

    // ---- Level-up: "levelup" {rewarded: the highest level paid}

    LobbyReply CheckLvReward(const Call& call) {
        DS::RewardService_CheckLvReward_Response reply;
        // The default of 1 means that level 1 earns nothing: a new player at level 1 gets false,
        // and at level 2 gets true.
        reply.status = call.account.lv > StateOf(call, "levelup").value("rewarded", 1);
        return Reply(std::move(reply));
    }

    LobbyReply GetLvReward(const Call& call) {
        // One call pays the book row of the present level alone. With 3 as the last level rewarded
        // and the player now at 6, row 6 is paid and the state moves to 6, so nothing is waiting
        // afterwards.
        const int32_t level = call.account.lv;
        if (level <= StateOf(call, "levelup").value("rewarded", 1)) return NotNow("no level-up reward is waiting");
        const bool advert = call.body.value("watchADS", false);
        Rows rewards =
            Multiplied(BookRewards(levelBook_, level, "Rewards"), advert ? Rule("levelUp", "advertMultiple") : 1);
        const Json state = {{"rewarded", level}};
        if (call.store.Claim(call.account.ssid, {"levelup", "levelup:" + std::to_string(level), state.dump(),
                                                 MoneyOf(rewards)}) != ClaimOutcome::Applied)
            return NotNow("the level-up reward is collected already");
        DS::RewardService_GetLvUpReward_Response reply;
        reply.account = call.account.account;
        reply.lv = level;
        reply.exp = call.account.exp;
        reply.rewards = std::move(rewards);
        return Reply(std::move(reply));
    }

    // ---- Daily bingo: "dailybingo" {day, state, ball, paid (the red ball's rewards)}

    enum BingoState { Over = 0, Free = 1, Draw = 2, Drawn = 3, Collect = 4, Offer = 5, Bought = 6, PaidDrawn = 7 };

    // The values multiply a base reward, and a ball is an index into this list. Saved states hold
    // that index, so changing the list's order or length changes what a ball already drawn is
    // worth.
    std::vector<int32_t> BallValues() const {
        return rules_.at("dailyBingo").at("weightPara").get<std::vector<int32_t>>();
    }

    // State from another day is replaced whatever step it had reached, so a drawn ball left
    // uncollected is dropped at the day change. The fresh state exists only in memory until a move
    // stores it.
    Json BingoStateOf(const Call& call) const {
        Json state = StateOf(call, "dailybingo");
        const int64_t today = ServerDay(call.now);
        if (state.value("day", int64_t{-1}) != today) state = {{"day", today}, {"state", Free}};
        return state;
    }

    // `shown` is the step the client is told, which may differ from the one saved: a bought ball
    // is answered as PaidDrawn while the state already says Over. `paid` selects which base reward
    // is reported.
    LobbyReply BingoReply(const Call& call, int32_t shown, int32_t ball, Rows rewards, bool paid) const {
        DS::DailyBingoState bingo;
        bingo.state = shown;
        bingo.baseReward = Rule("dailyBingo", paid ? "paidBaseReward" : "baseReward");
        bingo.weightPara = BallValues();
        bingo.bingoBall = ball;
        bingo.rewards = std::move(rewards);
        DS::RewardService_UpdateDailyBingoState_Response reply;
        reply.dailyBingoState = std::move(bingo);
        reply.afterCredit = reply.beforeCredit = call.account.credit;
        reply.timeStamp = UntilNextDay(call.now);
        return Reply(std::move(reply));
    }

    // With a base of 1000 and ball values {1, 2, 5}, ball 2 pays 1000 * 5 = 5000. An index outside
    // the list makes at() throw.
    Rows BallRewards(int32_t ball, bool paid) const {
        return MoneyRows(Rule("dailyBingo", paid ? "paidBaseReward" : "baseReward") *
                         BallValues().at(static_cast<size_t>(ball)));
    }

    LobbyReply BingoStateReply(const Call& call, const Json& state) const {
        const int32_t step = state.value("state", int32_t{Free});
        const int32_t ball = state.value("ball", 0);
        // Only Drawn and Offer carry the free ball's reward; other steps have empty rewards. The
        // amount is without the advert multiple even after an advert was watched, because the
        // state does not record that.
        switch (step) {
            case Drawn: return BingoReply(call, Drawn, ball, BallRewards(ball, false), false);
            case Offer: return BingoReply(call, Offer, ball, BallRewards(ball, false), false);
            default: return BingoReply(call, step, ball, {}, false);
        }
    }

    LobbyReply GetDailyBingoState(const Call& call) { return BingoStateReply(call, BingoStateOf(call)); }

    // Returns an index into the ball values, not a value. Only the number of values goes into the
    // draw; the values themselves set the payout, not the odds.
    int32_t DrawBall() { return static_cast<int32_t>(random_.Below(static_cast<uint32_t>(BallValues().size()))); }

    // Runs one move of the day's game: Draw takes Free to Drawn, Collect takes Drawn to Offer, and
    // from Offer either Free or Bought leads to Over. The requested number comes from the same
    // enum as the states but names a move, so each case checks the current step itself.
    LobbyReply UpdateDailyBingoState(const Call& call) {
        Json state = BingoStateOf(call);
        const int32_t current = state.value("state", int32_t{Free});
        const Json& move = call.body.contains("dailyBingoState") ? call.body.at("dailyBingoState") : Json::object();
        // A missing or non-object dailyBingoState, or one without a state, gives -1, which no case
        // matches, so it ends in the default refusal.
        const int32_t asked = move.is_object() ? move.value("state", -1) : -1;
        const std::string claimDay = "dailybingo:" + std::to_string(state.value("day", int64_t{0}));
        switch (asked) {
            case Draw: {
                if (current != Free) return NotNow("the free ball is drawn already");
                // The ball is saved before the reply goes out. If the reply is lost, a second Draw
                // is refused and GetDailyBingoState shows the same ball, so there is no second
                // draw.
                state["state"] = Drawn;
                state["ball"] = DrawBall();
                SaveState(call, "dailybingo", state);
                return BingoStateReply(call, state);
            }
            case Collect: {
                if (current != Drawn) return NotNow("no drawn ball waits to be collected");
                const bool advert = call.body.value("watchAds", false);
                Rows rewards = Multiplied(BallRewards(state.value("ball", 0), false),
                                          advert ? Rule("dailyBingo", "advertMultiple") : 1);
                // Must be set before state.dump() below, since Claim is given the new state
                // together with the money. The ball stays in the state for the Offer replies.
                state["state"] = Offer;
                if (call.store.Claim(call.account.ssid, {"dailybingo", claimDay + ":free", state.dump(),
                                                         MoneyOf(rewards)}) != ClaimOutcome::Applied)
                    return NotNow("today's ball is collected already");
                return BingoReply(call, Offer, state.value("ball", 0), std::move(rewards), false);
            }
            // Asking for Free while the red ball is on offer turns the offer down: the day ends at
            // Over without a claim.
            case Free: {
                if (current != Offer) return NotNow("no red ball is on offer");
                state["state"] = Over;
                SaveState(call, "dailybingo", state);
                return BingoStateReply(call, state);
            }
            case Bought: {
                const std::optional<PaidOrder> order = OrderOf(call, "dailybingo", redBall_);
                if (!order) return Refuse(LobbyStatus::RequestRefused, "the receipt is not for the red ball");
                const std::string claimId = "dailybingo:order:" + order->orderId;
                // A receipt settled before (its reply was lost) is answered as settled, so the client
                // drops its record instead of sending it for ever.
                if (call.store.HasClaim(call.account.ssid, claimId)) return BingoReply(call, Bought, 0, {}, true);
                // This check has to come after the claim lookup. A settled purchase left the state
                // at Over, so a resent receipt would be refused here and not answered as settled.
                if (current != Offer) return NotNow("no red ball is on offer");
                const int32_t ball = DrawBall();
                Rows rewards = BallRewards(ball, true);
                // The red ball is not written to the state, so the PaidDrawn reply is the only one
                // that shows it. Later replies that day show Over with the free ball's index.
                state["state"] = Over;
                const ClaimOutcome outcome =
                    call.store.Claim(call.account.ssid, {"dailybingo", claimId, state.dump(), MoneyOf(rewards)}, order);
                // An order the store reports as used is refused, while other outcomes short of
                // Applied are answered as Bought with no rewards, just like the resend above.
                if (outcome == ClaimOutcome::OrderUsed) return RefuseUsedOrder();
                if (outcome != ClaimOutcome::Applied) return BingoReply(call, Bought, 0, {}, true);
                return BingoReply(call, PaidDrawn, ball, std::move(rewards), true);
            }
            default: return Refuse(LobbyStatus::BadRequest, "UpdateDailyBingoState: no such move", 400);
        }
    }

    // ---- Time rewards: "timerewards" {status, treasuryAt, vaultAt, treasures, round, pattern,
    //      paidPattern, treasuryPaid, vaultPaid}

    enum TimelyStatus { Idle = 0, CanPlay = 1, Playing = 2, FreeClaimed = 3, PaidPlaying = 4, PaidClaimed = 5 };

    // Gives 0 when the level book has no row for the player's level or the row lacks the column.
    int64_t LevelBonus(const Call& call, const char* column) const {
        return MoneyOf(BookRewards(levelBook_, call.account.lv, column));
    }

    Json TimelyStateOf(const Call& call) const {
        Json state = StateOf(call, "timerewards");
        // treasuryAt marks a state that has been set up. The first call starts both countdowns and
        // must save them at once; otherwise each call would push them on. With now = 1000 and an
        // interval of 3600, the treasury stays due at 4600.
        if (!state.contains("treasuryAt")) {
            state = {{"status", Idle},
                     {"treasuryAt", call.now + Rule("timeRewards", "treasuryInterval")},
                     {"vaultAt", call.now + Rule("timeRewards", "vaultInterval")},
                     {"treasures", 0},
                     {"round", 0}};
            SaveState(call, "timerewards", state);
        }
        return state;
    }

    // The kinds a board reveals: each kind three times, in an order drawn here; the first kind to
    // reach three is the win.
    std::vector<int32_t> DrawPattern() {
        // Nine is the least that gives three kinds three places each: i % 3 yields 0, 1, 2 three
        // times over. A larger board goes on in the same cycle, so with 10 places kind 0 appears
        // four times.
        const int64_t size = std::max<int64_t>(Rule("timeRewards", "boardSize"), 9);
        std::vector<int32_t> pattern;
        for (int64_t i = 0; i < size; ++i) pattern.push_back(static_cast<int32_t>(i % 3));
        // Shuffles from the back: each place swaps with one drawn from the first i places, itself
        // included, which is what gives all orders the same chance.
        for (size_t i = pattern.size(); i > 1; --i)
            std::swap(pattern[i - 1], pattern[random_.Below(static_cast<uint32_t>(i))]);
        return pattern;
    }

    int64_t Prize(const char* group, const std::vector<int32_t>& pattern) const {
        static const char* const kinds[] = {"minor", "major", "grand"};
        // The win type is used as an index into kinds, so 0 pays minor, 1 major and 2 grand; a
        // negative one means no win and pays 0.
        const int32_t win = DS::detail::WinTypeOf(pattern);
        return win < 0 ? 0 : rules_.at("timeRewards").at(group).at(kinds[win]).get<int64_t>();
    }

    // `paid` holds the rows just collected, advert multiple included, and is shown as it is; when
    // it is not an array, the level's base amount is shown. A ready time already past gives a
    // remainTime of 0, not a negative number.
    template <class Bonus>
    Bonus BonusOf(const Call& call, int64_t readyAt, int64_t base, const Json& paid) const {
        Bonus bonus;
        bonus.baseRewards = base;
        bonus.rewards = paid.is_array() ? paid.get<Rows>() : MoneyRows(base);
        bonus.timeStamp = static_cast<int32_t>(readyAt);
        bonus.remainTime = static_cast<int32_t>(std::max<int64_t>(0, readyAt - call.now));
        return bonus;
    }

    // A round's prizes from the rules, and its pattern and prize as the state holds them.
    template <class Round>
    Round LuckyRound(const Json& state, const char* prizes, const char* patternKey) const {
        const Json& rule = rules_.at("timeRewards").at(prizes);
        Round round;
        round.grand = rule.at("grand").get<int64_t>();
        round.major = rule.at("major").get<int64_t>();
        round.minor = rule.at("minor").get<int64_t>();
        const std::vector<int32_t> pattern = state.value(patternKey, std::vector<int32_t>{});
        round.winPattern = pattern;
        // Uses the same Prize as LuckyStep, so the amount shown and the amount paid come from one
        // calculation.
        round.rewards = MoneyRows(Prize(prizes, pattern));
        return round;
    }

    LobbyReply TimelyReply(const Call& call, const Json& state) const {
        DS::BingoTimelyState timely;
        timely.status = state.value("status", 0);
        // The contains test is required: operator[] on a const JSON object must not be used with a
        // key that is absent. A null value makes BonusOf fall back to the base amount.
        const Json& treasuryPaid = state.contains("treasuryPaid") ? state["treasuryPaid"] : Json();
        const Json& vaultPaid = state.contains("vaultPaid") ? state["vaultPaid"] : Json();
        timely.treasureBonus = BonusOf<DS::TreasureBonus>(call, state.value("treasuryAt", call.now),
                                                          LevelBonus(call, "TreasureBonus"), treasuryPaid);
        timely.vaultBonus =
            BonusOf<DS::VaultBonus>(call, state.value("vaultAt", call.now), LevelBonus(call, "VaultBonus"), vaultPaid);
        DS::LuckyBonus free = LuckyRound<DS::LuckyBonus>(state, "lucky", "pattern");
        free.tootalTreasures = static_cast<int32_t>(Rule("timeRewards", "totalTreasures"));
        free.currentTreasures = state.value("treasures", 0);
        timely.luckyBonus = std::move(free);
        timely.luckyBonusWithAddValue = LuckyRound<DS::LuckyBonusWithAddValue>(state, "paidLucky", "paidPattern");
        DS::BingoTimelyStateResponse reply;
        reply.bingoTimelyState = std::move(timely);
        return Reply(std::move(reply));
    }

    LobbyReply CheckBingoTimelyReward(const Call& call) {
        Json state = TimelyStateOf(call);
        // A plain check reports no collection, so the paid rows are left out and BonusOf shows the
        // level's base amounts. Only this local copy is changed.
        state.erase("treasuryPaid");
        state.erase("vaultPaid");
        return TimelyReply(call, state);
    }

    // One collection of the treasury or the vault: paid once per countdown.
    LobbyReply CollectBonus(const Call& call, bool treasury) {
        Json state = TimelyStateOf(call);
        const char* at = treasury ? "treasuryAt" : "vaultAt";
        const int64_t readyAt = state.value(at, call.now);
        // The vault can be collected only while the lucky bonus is idle; the treasury has no such
        // condition.
        if (!treasury && state.value("status", 0) != Idle) return NotNow("the vault waits for the lucky bonus to end");
        if (call.now < readyAt)
            return NotNow(std::string(treasury ? "the treasury" : "the vault") + " is not ready yet");
        const bool advert = call.body.value("watchAds", false);
        const int64_t amount = LevelBonus(call, treasury ? "TreasureBonus" : "VaultBonus") *
                               (advert ? Rule("timeRewards", "advertMultiple") : 1);
        // The next countdown runs from now and not from the old ready time, so waiting does not
        // store up collections. Ready at 1000, collected at 5000 with an interval of 3600, it is
        // next due at 8600.
        state[at] = call.now + Rule("timeRewards", treasury ? "treasuryInterval" : "vaultInterval");
        if (treasury) {
            const int64_t total = Rule("timeRewards", "totalTreasures");
            // The count stops at the total. If the total is 5, the fifth collection unlocks the
            // round and draws its board; a collection made while a round is under way leaves
            // status and board alone, because the status is no longer Idle.
            state["treasures"] = std::min<int64_t>(total, state.value("treasures", int64_t{0}) + 1);
            if (state["treasures"].get<int64_t>() >= total && state.value("status", 0) == Idle) {
                state["status"] = CanPlay;
                state["pattern"] = DrawPattern();
            }
        }
        // Built from the ready time read before the countdown was reset, so two requests for the
        // same countdown carry the same id. An id made from call.now could differ between them.
        const std::string claimId = std::string(treasury ? "treasury:" : "vault:") + std::to_string(readyAt);
        if (call.store.Claim(call.account.ssid, {"timerewards", claimId, state.dump(), amount}) !=
            ClaimOutcome::Applied)
            return NotNow("collected already");
        // Added after state.dump() has been handed to Claim, so the paid rows reach this reply but
        // not the store.
        state[treasury ? "treasuryPaid" : "vaultPaid"] = MoneyRows(amount);
        return TimelyReply(call, state);
    }

    LobbyReply GetTreasureBonus(const Call& call) { return CollectBonus(call, true); }
    LobbyReply GetVaultBonus(const Call& call) { return CollectBonus(call, false); }

    // Moves the lucky bonus from `from` to `to`, paying `prize` of the round's pattern once.
    LobbyReply LuckyStep(const Call& call, int32_t from, int32_t to, const char* prize, const char* claim) {
        // A null `prize` leaves the credit at 0, and a null `claim` saves the state without a
        // claim. A caller that names a prize must name a claim too, or the amount would go
        // nowhere.
        Json state = TimelyStateOf(call);
        if (state.value("status", 0) != from) return NotNow("the lucky bonus is not at that step");
        state["status"] = to;
        int64_t credit = 0;
        if (prize)
            credit = Prize(
                prize, state.value(std::string(prize) == "lucky" ? "pattern" : "paidPattern", std::vector<int32_t>{}));
        // The second board is drawn in the step that pays the first and is saved with that claim.
        // Buying the paid round then only has to change the status.
        if (to == FreeClaimed) state["paidPattern"] = DrawPattern();
        // The round number and suffix keep the ids apart: round 2 uses lucky:2:free for the free
        // prize and lucky:2:paid for the bought one.
        if (!claim) {
            SaveState(call, "timerewards", state);
        } else if (call.store.Claim(call.account.ssid,
                                    {"timerewards", "lucky:" + std::to_string(state.value("round", 0)) + claim,
                                     state.dump(), credit}) != ClaimOutcome::Applied) {
            return NotNow("the lucky bonus prize is collected already");
        }
        return TimelyReply(call, state);
    }

    // The round goes from CanPlay to Playing to FreeClaimed and, if the paid round is bought, on
    // to PaidPlaying and PaidClaimed. EndingLuckyBonusRequest brings it back to Idle.
    LobbyReply LuckyBonusPlayRequest(const Call& call) { return LuckyStep(call, CanPlay, Playing, nullptr, nullptr); }
    LobbyReply GetLuckyBonusRewards(const Call& call) {
        return LuckyStep(call, Playing, FreeClaimed, "lucky", ":free");
    }
    LobbyReply GetLuckyBonusWithAddValueRewards(const Call& call) {
        return LuckyStep(call, PaidPlaying, PaidClaimed, "paidLucky", ":paid");
    }

    LobbyReply LuckyBonusPlayWithAddValue(const Call& call) {
        const std::optional<PaidOrder> order = OrderOf(call, "timerewards", paidLuckyRound_);
        if (!order) return Refuse(LobbyStatus::RequestRefused, "the receipt is not for the paid lucky round");
        Json state = TimelyStateOf(call);
        const std::string claimId = "lucky:order:" + order->orderId;
        // A resend of the receipt that started this round (its reply was lost) gets the state again.
        if (call.store.HasClaim(call.account.ssid, claimId) && state.value("status", 0) == PaidPlaying)
            return TimelyReply(call, state);
        // Comes after the resend check, because a round already started is at PaidPlaying and its
        // resent receipt would be refused here.
        if (state.value("status", 0) != FreeClaimed) return NotNow("no paid round is on offer");
        state["status"] = PaidPlaying;
        // The amount is 0 because the order buys the round itself; its prize is paid later by
        // GetLuckyBonusWithAddValueRewards. The order goes to Claim so that the store can settle
        // it along with the new state.
        if (call.store.Claim(call.account.ssid, {"timerewards", claimId, state.dump(), 0}, order) !=
            ClaimOutcome::Applied)
            return RefuseUsedOrder();
        return TimelyReply(call, state);
    }

    LobbyReply EndingLuckyBonusRequest(const Call& call) {
        Json state = TimelyStateOf(call);
        const int32_t status = state.value("status", 0);
        // FreeClaimed is accepted too, so a player can end the bonus without buying the paid
        // round. During Playing or PaidPlaying a prize is still uncollected, and ending is
        // refused.
        if (status != FreeClaimed && status != PaidClaimed) return NotNow("the lucky bonus is not over");
        state["status"] = Idle;
        state["treasures"] = 0;
        // Moving the round on gives the next prizes new claim ids: after lucky:0:free comes
        // lucky:1:free. With the old number the next round's prize would carry an id already
        // claimed.
        state["round"] = state.value("round", 0) + 1;
        // With the boards gone, an idle state shows none until the treasure count fills up again
        // and CollectBonus draws a new one.
        state.erase("pattern");
        state.erase("paidPattern");
        SaveState(call, "timerewards", state);
        return TimelyReply(call, state);
    }

    const Json rules_;
    const Json loginBook_;
    const Json levelBook_;
    // These are matched against the Id of a layout row, not against its position in the sheet.
    static constexpr int32_t kRedBallLayoutRow = 2, kPaidLuckyRoundLayoutRow = 3;
    FeatureProduct redBall_, paidLuckyRound_;
    // Draws run under the lobby's lock, one call at a time.
    slotmath::SpinRandom random_;
};

}  // namespace

// Loads everything before it registers the first method, so a content folder that cannot be used
// throws here and leaves the lobby without any of these methods. The local pointer may go away
// afterwards, as the registered lambdas hold their own copies.
void AddDailyTimeRewardMethods(LobbyService& lobby, const std::filesystem::path& contentDir,
                               std::optional<uint64_t> seed) {
    auto rewards = std::make_shared<Rewards>(contentDir, seed);
    rewards->AddTo(lobby, rewards);
}

}  // namespace devserver
