/*
 * Answers the lobby's mail, friend invitation, account binding, ranking and quest methods. Each
 * service reads its content at start-up and is constant from then on; what changes belongs to a
 * player and is kept as JSON text in the player store, one feature name a service. A request reads
 * that text, works on a local copy and writes it back, by SetFeatureState when no credit moves and
 * by Claim when a reward is paid, so that the new state and the credit go together. Rounds played
 * reach the quests and the ranking through play observers, not through requests.
 */
#include "tools/devserver/services/SocialService.h"

#include "bingo/base/BingoProtocol.h"
#include "engine/runtime/Crypto.h"
#include "net/DataStruct/FriendService.h"
#include "net/DataStruct/LoginService.h"
#include "net/DataStruct/MailService.h"
#include "net/DataStruct/QuestService.h"
#include "net/DataStruct/RankService.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace devserver {

namespace DS = Pellarine::Lobby::DataStruct;

namespace {

using Json = lobbyrecord::Json;

// These names are the keys of the stored states. Renaming one makes existing players read as
// having no state: for mail, they would be given the welcome mails again.
constexpr const char* kMailFeature = "mail";
constexpr const char* kFriendFeature = "friends";
constexpr const char* kRankFeature = "rank";
constexpr const char* kQuestFeature = "quests";
// Quest days are whole multiples of this many seconds of server time, which puts their border at
// midnight UTC.
constexpr int64_t kDaySeconds = 86400;
Json ReadJsonFile(const std::filesystem::path& file) { return LobbyService::ReadJsonFile(file); }

using RewardRows = std::vector<std::vector<int64_t>>;

// The reward rows of the activity-reward table by row id; a row that is no [type, id, amount]
// list fails the start, so a collection never pays half a mail.
std::map<int32_t, RewardRows> ReadActivityRewards(const std::filesystem::path& contentDir) {
    const std::filesystem::path file = contentDir / "bundles" / "table_activity_reward" / "activity_reward.json";
    std::map<int32_t, RewardRows> rewards;
    const Json table = ReadJsonFile(file);
    for (const Json& row : table.at("Rows")) {
        RewardRows rows;
        // A row without "Rewards" is kept with an empty list, so a mail naming it can still be
        // collected and pays nothing.
        for (const Json& reward : row.value("Rewards", Json::array())) {
            if (!reward.is_array() || reward.size() < 3 || !reward[0].is_number_integer() ||
                !reward[1].is_number_integer() || !reward[2].is_number_integer())
                throw std::runtime_error(file.string() + ": row " + row.at("Id").dump() +
                                         " has a reward that is no [type, id, amount]");
            // Items after the third are accepted and dropped.
            rows.push_back({reward[0].get<int64_t>(), reward[1].get<int64_t>(), reward[2].get<int64_t>()});
        }
        // If an id occurs twice in the table, the later row replaces the earlier one.
        rewards[row.at("Id").get<int32_t>()] = std::move(rows);
    }
    return rewards;
}

// One player's mail box as the store keeps it: the mails [key, reward row, time] in the order
// they came, the next key to give, and whether a mail came since the box was last seen. Keys are
// never given twice, so a collected mail cannot come back under its key.
struct MailBox {
    std::vector<std::vector<int64_t>> mails;
    int64_t nextKey = 1;
    bool newFlag = false;

    // Empty text gives a box without mails whose next key is 1. Text that is present must hold all
    // three fields, or the read throws.
    static MailBox Read(const std::string& text) {
        MailBox box;
        if (text.empty()) return box;
        const Json j = Json::parse(text);
        box.mails = j.at("mails").get<std::vector<std::vector<int64_t>>>();
        box.nextKey = j.at("nextKey").get<int64_t>();
        box.newFlag = j.at("newFlag").get<bool>();
        return box;
    }
    // Must write the same three names that Read asks for, since this text is what the store hands
    // back on the next request.
    std::string Text() const { return Json{{"mails", mails}, {"nextKey", nextKey}, {"newFlag", newFlag}}.dump(); }
};

// Lists a player's mails, clears the new-mail flag and pays collected mails. Its methods start
// from Box, so the first one a player calls creates the box, whichever it is.
class MailService {
public:
    explicit MailService(const std::filesystem::path& contentDir)
        : book_(ReadJsonFile(contentDir / "devserver" / "mail.json")), rewards_(ReadActivityRewards(contentDir)) {
        // Stops the start when a welcome mail names an unknown reward row. CollectMailReward looks
        // rows up with at(), which would otherwise throw when the player tries to collect that
        // mail.
        for (const Json& id : book_.at("welcomeMail"))
            if (!rewards_.count(id.get<int32_t>()))
                throw std::runtime_error("mail.json: the welcome mail names reward row " + id.dump() +
                                         ", which the table lacks");
    }

    LobbyReply GetMailList(const LobbyService::PlayerCall& call) const {
        // For a player without a box this read also writes one to the store.
        MailBox box = Box(call);
        DS::MailService_GetMailList_Response reply;
        reply.maillist = std::vector<std::vector<int32_t>>{};
        // The reply's rows are 32-bit, so key, reward row and time are narrowed here; the stored
        // box keeps them as 64-bit values.
        for (const auto& mail : box.mails)
            reply.maillist->push_back(
                {static_cast<int32_t>(mail[0]), static_cast<int32_t>(mail[1]), static_cast<int32_t>(mail[2])});
        reply.reFreshTimeStamp = book_.value("refreshSeconds", 600);
        // Listing reports the flag and leaves it set; it stays so until UpdateMailFlag clears it.
        reply.newMailFlag = box.newFlag;
        return Reply(std::move(reply));
    }

    LobbyReply UpdateMailFlag(const LobbyService::PlayerCall& call) const {
        MailBox box = Box(call);
        box.newFlag = false;
        call.store.SetFeatureState(call.account.ssid, kMailFeature, box.Text());
        return Reply(DS::MailService_UpdateMailFlag_Response{});
    }

    // Collects the mails of `keys` (every mail for none) in one claim: their rewards are paid
    // together and the mails leave the box by their keys; a key not in the box refuses the whole
    // collection, so a mail collected before is never paid again.
    LobbyReply CollectMailReward(const LobbyService::PlayerCall& call) const {
        DS::MailService_CollectMailReward_Request request{};
        from_json(call.body, request);
        MailBox box = Box(call);
        std::vector<int64_t> keys;
        // Widened to 64 bits to compare with the keys in the box.
        for (int32_t key : request.keys.value_or(std::vector<int32_t>{})) keys.push_back(key);
        if (keys.empty())
            for (const auto& mail : box.mails) keys.push_back(mail[0]);
        if (keys.empty()) return Refuse(LobbyStatus::RequestRefused, "the mail box is empty");
        // Sorting serves two ends: equal keys become neighbours, which the next check relies on,
        // and the claim id no longer depends on the request's order. Keys [3, 1] and [1, 3] both
        // give "mail:1:3".
        std::sort(keys.begin(), keys.end());
        if (std::adjacent_find(keys.begin(), keys.end()) != keys.end())
            return Refuse(LobbyStatus::RequestRefused, "a mail key is named twice");

        RewardRows rewards;
        int64_t credit = 0;
        std::string claimId = "mail";
        for (int64_t key : keys) {
            const auto mail =
                std::find_if(box.mails.begin(), box.mails.end(), [key](const auto& m) { return m[0] == key; });
            // Leaving halfway is harmless to the stored box: the mails erased so far are gone only
            // from the local copy, and no credit has moved yet.
            if (mail == box.mails.end()) return Refuse(LobbyStatus::RequestRefused, "no mail " + std::to_string(key));
            for (const auto& reward : rewards_.at(static_cast<int32_t>((*mail)[1]))) {
                // Every reward row goes into the reply, but only those of type kMoney add to the
                // credit that the claim pays.
                rewards.push_back(reward);
                if (reward[0] == kMoney && __builtin_add_overflow(credit, reward[2], &credit))
                    return Refuse(LobbyStatus::RequestRefused,
                                  "the mails reward more credit than a 64-bit count holds");
            }
            // Erasing invalidates the iterator, so this has to follow the last use of the mail.
            // Later keys are searched afresh in the shortened list.
            box.mails.erase(mail);
            claimId += ":" + std::to_string(key);
        }
        // The shortened box, the credit and the id are handed over in one claim. Writing the box
        // separately would allow mails to vanish unpaid or to stay after they were paid.
        if (call.store.Claim(call.account.ssid, FeatureClaim{kMailFeature, claimId, box.Text(), credit}) !=
            ClaimOutcome::Applied)
            return Refuse(LobbyStatus::RequestRefused, "these mails were collected before");
        DS::MailService_CollectMailReward_Response reply;
        reply.rewards = std::move(rewards);
        return Reply(std::move(reply));
    }

private:
    // The player's box; a player who never had one gets the welcome mails, dated now.
    MailBox Box(const LobbyService::PlayerCall& call) const {
        const std::string text = call.store.FeatureState(call.account.ssid, kMailFeature);
        // A box emptied by collecting is still stored as text with an empty list, so its player
        // comes out here and gets no second set of welcome mails.
        if (!text.empty()) return MailBox::Read(text);
        MailBox box;
        // Keys start at 1: two welcome mails get 1 and 2 and leave nextKey at 3. The key is stored
        // in the mail's first item, which collection searches by.
        for (const Json& id : book_.at("welcomeMail"))
            box.mails.push_back({box.nextKey++, id.get<int64_t>(), call.now});
        box.newFlag = !box.mails.empty();
        // Stored at once, so that the keys and the date listed now are the ones a later collection
        // finds.
        call.store.SetFeatureState(call.account.ssid, kMailFeature, box.Text());
        return box;
    }

    const Json book_;
    const std::map<int32_t, RewardRows> rewards_;
};

// Invitations: each social-network id is paid once a player, up to the game setting's
// invitation limit ("friendsmax"); the ids invited so far are the player's state.
class InviteService {
public:
    // Both settings fall back to 0. Without a reward an invitation is recorded with no credit;
    // without a limit no invitation is accepted, as zero invited already reaches it.
    explicit InviteService(const std::filesystem::path& contentDir)
        : reward_(ReadJsonFile(contentDir / "devserver" / "server.json").value("inviteReward", int64_t{0})),
          limit_(ReadJsonFile(contentDir / "devserver" / "replies" / "GameSettingService" / "GetGameSetting.json")
                     .value(Json::json_pointer("/gameSetting/friendsmax"), 0)) {}

    // Takes the ids that are new to this player, as many as the limit leaves room for, and pays
    // them in one claim together with the longer list of invited ids.
    LobbyReply SendInviteList(const LobbyService::PlayerCall& call) const {
        DS::FriendService_SendInviteList_Request request{};
        from_json(call.body, request);
        const std::string text = call.store.FeatureState(call.account.ssid, kFriendFeature);
        std::vector<std::string> invited =
            text.empty() ? std::vector<std::string>{} : Json::parse(text).at("invited").get<std::vector<std::string>>();
        std::vector<std::string> fresh;
        for (const std::string& id : request.sendlist.value_or(std::vector<std::string>{})) {
            // Empty ids, ids invited earlier and repeats within the request are passed over
            // without failing it. This comes before the limit check, so they use up none of the
            // room.
            if (id.empty() || std::find(invited.begin(), invited.end(), id) != invited.end() ||
                std::find(fresh.begin(), fresh.end(), id) != fresh.end())
                continue;
            // The limit counts all invitations of the player, not those of one request. With a
            // limit of 50 and 48 invited, a request with five new ids gets its first two accepted
            // and paid.
            if (static_cast<int64_t>(invited.size() + fresh.size()) >= limit_) break;
            fresh.push_back(id);
        }
        // Also reached when the limit is used up, since the loop then ends before it takes an id.
        if (fresh.empty()) return Refuse(LobbyStatus::RequestRefused, "no friend here is newly invited");
        std::string claimId = "invite";
        for (const std::string& id : fresh) claimId += ":" + id;
        // The claim id above is built from the new ids alone; the stored state needs old and new
        // together, because it replaces the earlier list.
        invited.insert(invited.end(), fresh.begin(), fresh.end());
        // Paid for each accepted id: three new ids at a reward of 2000 make 6000.
        const int64_t credit = reward_ * static_cast<int64_t>(fresh.size());
        const FeatureClaim claim{kFriendFeature, claimId, Json{{"invited", invited}}.dump(), credit};
        if (call.store.Claim(call.account.ssid, claim) != ClaimOutcome::Applied)
            return Refuse(LobbyStatus::RequestRefused, "these friends were paid for before");
        DS::FriendService_SendInviteList_Response reply;
        reply.rewards = RewardRows{{kMoney, 0, credit}};
        return Reply(std::move(reply));
    }

private:
    const int64_t reward_;
    const int64_t limit_;
};

// Binds the signed-in account to a social-network account, so a social login finds it from now
// on. A social account that already has an account of its own is refused: a binding never takes
// over another player's account. The account and its password stay as they were.
LobbyReply BindAccount(const LobbyService::PlayerCall& call) {
    DS::LoginService_BindAccount_Request request{};
    from_json(call.body, request);
    const std::string token = request.token.value_or("");
    // Platform 1 is the social network; an absent token reads as empty and is refused, so no
    // identity is made from the bare prefix.
    if (request.loginPlatform != 1 || token.empty())
        return Refuse(LobbyStatus::RequestRefused, "only a social-network account with its token can be bound");
    // The prefix is part of the stored identity, so a lookup has to build it in the same way to
    // find the account.
    const std::string identity = "fb:" + token;
    if (const auto owner = call.store.FindByIdentity(identity)) {
        // An identity that is already this player's own falls through to the reply, so binding
        // again succeeds and writes nothing.
        if (owner->ssid != call.account.ssid)
            return Refuse(LobbyStatus::RequestRefused, "the social-network account has an account of its own");
    } else {
        call.store.BindIdentity(call.account.ssid, identity, request.loginPlatform);
    }
    DS::LoginService_BindAccount_Response reply;
    reply.account = call.account.account;
    // 32 random bytes, answered as 64 hex digits. They are drawn anew for each call and are not
    // derived from the token in the request.
    engine::crypto::Bytes random(32);
    engine::crypto::SecureRandomBytes(random);
    reply.fbtoken = engine::crypto::ToHex(random);
    return Reply(std::move(reply));
}

// The ranking board by bet totals: the board's players of content/devserver/ranking.json and the
// asking player, whose total grows with every round played (the play observer). Each player's
// state keeps the bet total and the rank last shown, from which the board tells the move.
class RankService {
public:
    explicit RankService(const std::filesystem::path& contentDir)
        : board_(ReadJsonFile(contentDir / "devserver" / "ranking.json").at("players")) {}

    void NotePlay(PlayerStore& store, const LobbyService::Play& play) const {
        // Rounds without a bet are left out, so the total can only grow.
        if (play.bet <= 0) return;
        Json state = State(store, play.ssid);
        int64_t total = state.value("coinin", int64_t{0});
        // On overflow the total stays at the largest 64-bit value instead of wrapping to a
        // negative one, which would drop the player to the bottom of the board.
        if (__builtin_add_overflow(total, play.bet, &total)) total = std::numeric_limits<int64_t>::max();
        state["coinin"] = total;
        // The whole object is written back, so the "rank" kept beside the total survives a round.
        store.SetFeatureState(play.ssid, kRankFeature, state.dump());
    }

    // Merges the asking player into the fixed board, sorts by total and numbers the result. It
    // also writes: the rank shown now becomes the one the next call compares with.
    LobbyReply GetRankList(const LobbyService::PlayerCall& call) const {
        Json state = State(call.store, call.account.ssid);
        // The flag marks the asking player through the sort; a name would not do, since a player
        // of the board may carry the same one.
        struct Entry {
            DS::RankUser user;
            bool self = false;
        };
        std::vector<Entry> entries;
        for (const Json& player : board_) {
            DS::RankUser user;
            user.name = player.at("name").get<std::string>();
            user.avatarid = player.at("avatarid").get<int32_t>();
            user.coinin = player.at("coinin").get<int64_t>();
            user.fbid = player.value("fbid", std::string());
            entries.push_back({std::move(user), false});
        }
        DS::RankUser self;
        self.name = call.account.nickName;
        self.avatarid = call.account.avatarId;
        // A player who has not bet yet is listed with a total of 0.
        self.coinin = state.value("coinin", int64_t{0});
        self.fbid = std::string();
        entries.push_back({std::move(self), true});
        // Ties keep the board's order, the asking player after the board's players.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.user.coinin > b.user.coinin; });
        // Read before the loop, which overwrites "rank" in the same object. -1 says that no rank
        // was shown before.
        const int32_t previous = state.value("rank", -1);
        std::vector<DS::RankUser> users;
        for (Entry& entry : entries) {
            // The rank is the position in the sorted list from 1, so players with equal totals
            // still get different ranks.
            entry.user.rank = static_cast<int32_t>(users.size() + 1);
            // The board's players stand where they stood; the asking player moves from the rank last shown.
            entry.user.rankdiff = entry.self ? previous : entry.user.rank;
            // If the player was last shown at 7 and now stands at 5, the entry carries rank 5 and
            // rankdiff 7; asked again without a change, both are 5.
            if (entry.self) state["rank"] = entry.user.rank;
            users.push_back(std::move(entry.user));
        }
        call.store.SetFeatureState(call.account.ssid, kRankFeature, state.dump());
        DS::RankService_GetRankList_Response reply;
        reply.rankList = std::move(users);
        return Reply(std::move(reply));
    }

private:
    // A player without stored state gets an empty object, and the callers supply the defaults for
    // "coinin" and "rank".
    static Json State(PlayerStore& store, int64_t ssid) {
        const std::string text = store.FeatureState(ssid, kRankFeature);
        return text.empty() ? Json::object() : Json::parse(text);
    }

    const Json board_;
};

// The quests of the quests book: every daily row each day (reset at midnight UTC of the player's
// server time) and every achievement. Progress is the server's own, counted from the rounds the
// player plays; the client's upload is acknowledged and changes nothing. Each quest pays once.
class QuestService {
public:
    // Quests are read before the sheets, because each daily or achievement row is checked against
    // them. Later code looks quests up with at() and depends on that check.
    explicit QuestService(const std::filesystem::path& contentDir) {
        const Json book = ReadJsonFile(contentDir / "bundles" / "table_quests" / "quests.json");
        for (const Json& row : book.at("Rows"))
            kinds_[row.at("Id").get<int32_t>()] = {row.at("Unlock").get<int32_t>(), row.at("Param")};
        for (const char* sheet : {"daily", "achieve"})
            for (const Json& row : book.at("Sheets").at(sheet).at("Rows")) {
                // Two ids must be kept apart: the row's own, which the client names to collect and
                // which enters the claim id, and the quest's, under which progress and collected
                // marks are stored.
                Slot slot{row.at("Id").get<int32_t>(), row.at("QuestsId").get<int32_t>(), {}};
                for (const Json& reward : row.value("Reward", Json::array()))
                    slot.rewards.push_back(
                        {reward.at(0).get<int64_t>(), reward.at(1).get<int64_t>(), reward.at(2).get<int64_t>()});
                if (!kinds_.count(slot.questsId))
                    throw std::runtime_error("quests.json: " + std::string(sheet) + " row " + std::to_string(slot.row) +
                                             " names no quest");
                (std::string(sheet) == "daily" ? daily_ : achieve_).push_back(std::move(slot));
            }
    }

    // Adds one round to each quest it counts for, daily and achievements alike. It is driven by a
    // play observer, with the round's own time deciding the day.
    void NotePlay(PlayerStore& store, const LobbyService::Play& play, int64_t now) const {
        Json state = State(store, play.ssid, now);
        bool changed = false;
        for (const auto* slots : {&daily_, &achieve_}) {
            // The list's address tells which part of the state to change. This is a reference, so
            // the writes below land in the state that is stored at the end.
            Json& progress = state[slots == &daily_ ? "daily" : "achieve"];
            for (const Slot& slot : *slots) {
                const int64_t add = Advance(kinds_.at(slot.questsId), play);
                if (add == 0) continue;
                const std::string key = std::to_string(slot.questsId);
                const int64_t target = Target(kinds_.at(slot.questsId));
                // Progress stops at the target: at 90 of 100, a round adding 30 leaves 100.
                progress[key] = std::min(target, progress.value(key, int64_t{0}) + add);
                changed = true;
            }
        }
        // A round that advances nothing is not stored, even if State has just begun a new day; the
        // next call finds the old day and starts the daily part afresh again.
        if (changed) store.SetFeatureState(play.ssid, kQuestFeature, state.dump());
    }

    // Answers each quest's id with [collected, progress], so a quest collected at a target of 100
    // reads [1, 100] and one not begun reads [0, 0].
    LobbyReply GetQuestsStatus(const LobbyService::PlayerCall& call) const {
        const Json state = State(call.store, call.account.ssid, call.now);
        Json result = Json::object();
        for (const char* kind : {"daily", "achieve"}) {
            // State supplies both the progress object and the collected list for either kind,
            // which is why at() can be used here.
            const Json& progress = state.at(kind);
            const Json& collected = state.at(std::string(kind) + "Collected");
            // Compared as a string object, since two C string pointers would compare addresses and
            // not text.
            for (const Slot& slot : kind == std::string("daily") ? daily_ : achieve_) {
                const std::string key = std::to_string(slot.questsId);
                const bool taken = std::find(collected.begin(), collected.end(), slot.questsId) != collected.end();
                result[key] = Json::array({taken ? 1 : 0, progress.value(key, int64_t{0})});
            }
        }
        DS::QuestService_GetQuestsStatus_Response reply;
        reply.result = std::move(result);
        return Reply(std::move(reply));
    }

    LobbyReply GetQuestsList(const LobbyService::PlayerCall& call) const {
        Json dailyRows = Json::array(), achieveRows = Json::array();
        // The list names rows, not quests, and is the same for all players; the client sends such
        // a row id back to collect its reward.
        for (const Slot& slot : daily_) dailyRows.push_back(slot.row);
        for (const Slot& slot : achieve_) achieveRows.push_back(slot.row);
        // The next midnight UTC. At 100000 the day is 1, so the reset is at 2 * 86400 = 172800; at
        // exactly 172800 it is already a day later, 259200.
        const int64_t reset = (call.now / kDaySeconds + 1) * kDaySeconds;
        DS::QuestService_GetQuestsList_Response reply;
        // The daily entry is a pair of lists, the row ids and a list holding just the reset time;
        // the achievements are a plain list of row ids.
        reply.result = Json{{"dy", Json::array({dailyRows, Json::array({reset})})}, {"ah", achieveRows}};
        return Reply(std::move(reply));
    }

    static LobbyReply UpdateQuestsStatus(const LobbyService::PlayerCall& call) {
        DS::QuestService_UpdateQuestsStatus_Request request{};
        // The body is still converted to the request type, but its values go nowhere: counting
        // them would let a client finish its own quests.
        from_json(call.body, request);
        return Reply(DS::QuestService_UpdateQuestsStatus_Response{});
    }

    // Pays one finished quest. The collected mark, the claim and the credit are prepared on a
    // local state, and until the claim a refusal leaves the store as it was.
    LobbyReply GetQuestsRewards(const LobbyService::PlayerCall& call) const {
        DS::QuestService_GetQuestsRewards_Request request{};
        from_json(call.body, request);
        const bool isDaily = request.questsType == 1;
        if (!isDaily && request.questsType != 2) return Refuse(LobbyStatus::RequestRefused, "no such kind of quest");
        const auto& slots = isDaily ? daily_ : achieve_;
        // questsIndex is matched with the row's id, not with a position in the list.
        const auto slot =
            std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return s.row == request.questsIndex; });
        if (slot == slots.end()) return Refuse(LobbyStatus::RequestRefused, "no such quest today");
        // Read for the current day, so a daily quest finished yesterday but not collected stands
        // at 0 again and is refused below.
        Json state = State(call.store, call.account.ssid, call.now);
        const char* kind = isDaily ? "daily" : "achieve";
        const std::string key = std::to_string(slot->questsId);
        if (state.at(kind).value(key, int64_t{0}) < Target(kinds_.at(slot->questsId)))
            return Refuse(LobbyStatus::RequestRefused, "the quest is not finished");
        // A reference into the state: the id pushed below becomes part of the text that the claim
        // stores.
        Json& collected = state[std::string(kind) + "Collected"];
        if (std::find(collected.begin(), collected.end(), slot->questsId) != collected.end())
            return Refuse(LobbyStatus::RequestRefused, "the quest was collected before");
        collected.push_back(slot->questsId);
        int64_t credit = 0;
        // The credit sums the kMoney rows only, while the reply returns all rows of the quest.
        for (const auto& reward : slot->rewards)
            if (reward[0] == kMoney) credit += reward[2];
        // The day in the id lets a daily row pay again tomorrow: row 3 on day 20000 gives
        // "quest:day20000:3". An achievement's id has no day, so it pays a player once. Dropping
        // the day would end a daily quest after its first payment.
        const std::string claimId =
            isDaily ? "quest:day" + std::to_string(state.at("day").get<int64_t>()) + ":" + std::to_string(slot->row)
                    : "quest:achieve:" + std::to_string(slot->row);
        if (call.store.Claim(call.account.ssid, FeatureClaim{kQuestFeature, claimId, state.dump(), credit}) !=
            ClaimOutcome::Applied)
            return Refuse(LobbyStatus::RequestRefused, "the quest was collected before");
        DS::QuestService_GetQuestsRewards_Response reply;
        reply.rewards = slot->rewards;
        return Reply(std::move(reply));
    }

private:
    // The rule of a quest: unlock selects what is counted, and the layout of param depends on it.
    // Below 101 the items are [game, target, condition]; from 101 on the target comes first.
    struct Kind {
        int32_t unlock = 0;
        Json param;
    };
    // One row of the daily or the achievement sheet with the quest it refers to and what it pays.
    struct Slot {
        int32_t row = 0;
        int32_t questsId = 0;
        RewardRows rewards;
    };

    static int64_t Target(const Kind& kind) {
        // For example, unlock 2 with param [0, 5000] has the target 5000, and unlock 101 with [10]
        // has the target 10.
        const size_t at = kind.unlock >= 101 ? 0 : 1;
        return kind.param.size() > at && kind.param[at].is_number_integer() ? kind.param[at].get<int64_t>() : 0;
    }
    // The bingo title's number of a round reported under its game type's name, as the bingo host
    // names it; none for a slot machine type.
    static std::optional<int32_t> BingoTitle(const std::string& game) {
        using BingoProtocol::GameType;
        // A name that is no bingo game type gives none, which is how the callers recognize a slot
        // round. The two excluded values are members of the enumeration that stand for no single
        // title.
        const std::optional<GameType> type = BingoProtocol::GameTypeFromName(game);
        if (!type || *type == GameType::ALL_GAME || *type == GameType::TOTAL_GAMES) return std::nullopt;
        return static_cast<int32_t>(*type);
    }
    // What one round adds to a quest of `kind`: the bingo titles count by their number, 0 is any game.
    static int64_t Advance(const Kind& kind, const LobbyService::Play& play) {
        // Returns an amount of credit for unlock 1 and 2, a count of 1 or 0 for the other counted
        // kinds, and 0 when the round does not concern the quest.
        const std::optional<int32_t> title = BingoTitle(play.game);
        const int32_t game =
            kind.param.size() > 0 && kind.param[0].is_number_integer() ? kind.param[0].get<int32_t>() : -1;
        // A round without a title differs from every number, so a quest bound to one bingo title
        // ignores slot rounds. A param without a leading integer reads as -1, not as 0, and so is
        // not taken for "any game".
        if (kind.unlock >= 101 || (game != 0 && title != game)) return 0;
        switch (kind.unlock) {
            case 1: return play.win;       // credit won
            case 2: return play.bet;       // credit spent
            case 3: return title ? 1 : 0;  // bingo rounds
            case 4: {                      // rounds winning at least the condition
                // With param [0, 10, 500] a win of 500 counts as one round and a win of 499 does
                // not. A round that wins nothing is not counted even if the condition is 0.
                const int64_t condition =
                    kind.param.size() > 2 && kind.param[2].is_number_integer() ? kind.param[2].get<int64_t>() : 0;
                return play.win >= condition && play.win > 0 ? 1 : 0;
            }
            case 8: return title ? 0 : 1;  // slot spins
            default: return 0;             // not told by a round
        }
    }
    // The player's quests, the daily part started afresh on a new day.
    static Json State(PlayerStore& store, int64_t ssid, int64_t now) {
        const std::string text = store.FeatureState(ssid, kQuestFeature);
        // A new state has the achievement parts but no "day", so the branch below adds the daily
        // parts to it too.
        Json state =
            text.empty() ? Json{{"achieve", Json::object()}, {"achieveCollected", Json::array()}} : Json::parse(text);
        const int64_t day = now / kDaySeconds;
        // Any other day number starts the daily part again: 172799 is still day 1 and 172800 is
        // day 2. Achievements are left alone. The result is only returned; storing it is up to the
        // caller.
        if (!state.contains("day") || state["day"].get<int64_t>() != day) {
            state["day"] = day;
            state["daily"] = Json::object();
            state["dailyCollected"] = Json::array();
        }
        return state;
    }

    // Keyed by the quest's id, the questsId of the slots, and not by the row's id.
    std::map<int32_t, Kind> kinds_;
    std::vector<Slot> daily_;
    std::vector<Slot> achieve_;
};

}  // namespace

// Builds the services, which throws on bad content, and registers their methods. The handlers and
// observers share ownership, so a service lives as long as one of them does.
void AddSocialMethods(LobbyService& lobby, const std::filesystem::path& contentDir) {
    auto mail = std::make_shared<const MailService>(contentDir);
    lobby.AddMethod("MailService/GetMailList",
                    [mail](const LobbyService::PlayerCall& call) { return mail->GetMailList(call); });
    lobby.AddMethod("MailService/UpdateMailFlag",
                    [mail](const LobbyService::PlayerCall& call) { return mail->UpdateMailFlag(call); });
    lobby.AddMethod("MailService/CollectMailReward",
                    [mail](const LobbyService::PlayerCall& call) { return mail->CollectMailReward(call); });
    lobby.AddMethod("LoginService/BindAccount", BindAccount);
    auto quests = std::make_shared<const QuestService>(contentDir);
    lobby.AddMethod("QuestService/GetQuestsStatus",
                    [quests](const LobbyService::PlayerCall& call) { return quests->GetQuestsStatus(call); });
    lobby.AddMethod("QuestService/GetQuestsList",
                    [quests](const LobbyService::PlayerCall& call) { return quests->GetQuestsList(call); });
    lobby.AddMethod("QuestService/UpdateQuestsStatus", &QuestService::UpdateQuestsStatus);
    lobby.AddMethod("QuestService/GetQuestsRewards",
                    [quests](const LobbyService::PlayerCall& call) { return quests->GetQuestsRewards(call); });
    // The quests' observer passes the round's time on, because daily progress needs a day; the
    // ranking's observer below needs none, as its totals are not reset. They store under different
    // features, so neither overwrites the other's state.
    lobby.AddPlayObserver(
        [quests](PlayerStore& store, const LobbyService::Play& play) { quests->NotePlay(store, play, play.now); });
    auto ranking = std::make_shared<const RankService>(contentDir);
    lobby.AddMethod("RankService/GetRankList",
                    [ranking](const LobbyService::PlayerCall& call) { return ranking->GetRankList(call); });
    lobby.AddPlayObserver(
        [ranking](PlayerStore& store, const LobbyService::Play& play) { ranking->NotePlay(store, play); });
    auto invites = std::make_shared<const InviteService>(contentDir);
    lobby.AddMethod("FriendService/SendInviteList",
                    [invites](const LobbyService::PlayerCall& call) { return invites->SendInviteList(call); });
}

}  // namespace devserver
