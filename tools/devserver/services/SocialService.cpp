#include "tools/devserver/services/SocialService.h"

#include "engine/runtime/Crypto.h"
#include "net/DataStruct/FriendService.h"
#include "net/DataStruct/LoginService.h"
#include "net/DataStruct/MailService.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>

namespace devserver {

namespace DS = Pellarine::Lobby::DataStruct;

namespace {

using Json = lobbyrecord::Json;

constexpr const char* kMailFeature = "mail";
constexpr const char* kFriendFeature = "friends";
constexpr int64_t kMoney = 2;  // the resource type of credit in reward rows

Json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    try {
        return Json::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    } catch (const Json::exception& e) {
        throw std::runtime_error(file.string() + " is not valid JSON: " + e.what());
    }
}

using RewardRows = std::vector<std::vector<int64_t>>;

// The reward rows of the activity-reward table by row id; a row that is no [type, id, amount]
// list fails the start, so a collection never pays half a mail.
std::map<int32_t, RewardRows> ReadActivityRewards(const std::filesystem::path& contentDir) {
    const std::filesystem::path file = contentDir / "bundles" / "table_activity_reward" / "activity_reward.json";
    std::map<int32_t, RewardRows> rewards;
    const Json table = ReadJsonFile(file);
    for (const Json& row : table.at("Rows")) {
        RewardRows rows;
        for (const Json& reward : row.value("Rewards", Json::array())) {
            if (!reward.is_array() || reward.size() < 3 || !reward[0].is_number_integer() || !reward[1].is_number_integer() ||
                !reward[2].is_number_integer())
                throw std::runtime_error(file.string() + ": row " + row.at("Id").dump() + " has a reward that is no [type, id, amount]");
            rows.push_back({reward[0].get<int64_t>(), reward[1].get<int64_t>(), reward[2].get<int64_t>()});
        }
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

    static MailBox Read(const std::string& text) {
        MailBox box;
        if (text.empty()) return box;
        const Json j = Json::parse(text);
        box.mails = j.at("mails").get<std::vector<std::vector<int64_t>>>();
        box.nextKey = j.at("nextKey").get<int64_t>();
        box.newFlag = j.at("newFlag").get<bool>();
        return box;
    }
    std::string Text() const { return Json{{"mails", mails}, {"nextKey", nextKey}, {"newFlag", newFlag}}.dump(); }
};

class MailService {
public:
    explicit MailService(const std::filesystem::path& contentDir)
        : book_(ReadJsonFile(contentDir / "devserver" / "mail.json")), rewards_(ReadActivityRewards(contentDir)) {
        for (const Json& id : book_.at("welcomeMail"))
            if (!rewards_.count(id.get<int32_t>()))
                throw std::runtime_error("mail.json: the welcome mail names reward row " + id.dump() + ", which the table lacks");
    }

    LobbyReply GetMailList(const LobbyService::PlayerCall& call) const {
        MailBox box = Box(call);
        DS::MailService_GetMailList_Response reply;
        reply.maillist = std::vector<std::vector<int32_t>>{};
        for (const auto& mail : box.mails)
            reply.maillist->push_back({static_cast<int32_t>(mail[0]), static_cast<int32_t>(mail[1]), static_cast<int32_t>(mail[2])});
        reply.reFreshTimeStamp = book_.value("refreshSeconds", 600);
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
        for (int32_t key : request.keys.value_or(std::vector<int32_t>{})) keys.push_back(key);
        if (keys.empty())
            for (const auto& mail : box.mails) keys.push_back(mail[0]);
        if (keys.empty()) return Refuse(LobbyStatus::RequestRefused, "the mail box is empty");
        std::sort(keys.begin(), keys.end());
        if (std::adjacent_find(keys.begin(), keys.end()) != keys.end())
            return Refuse(LobbyStatus::RequestRefused, "a mail key is named twice");

        RewardRows rewards;
        int64_t credit = 0;
        std::string claimId = "mail";
        for (int64_t key : keys) {
            const auto mail = std::find_if(box.mails.begin(), box.mails.end(), [key](const auto& m) { return m[0] == key; });
            if (mail == box.mails.end()) return Refuse(LobbyStatus::RequestRefused, "no mail " + std::to_string(key));
            for (const auto& reward : rewards_.at(static_cast<int32_t>((*mail)[1]))) {
                rewards.push_back(reward);
                if (reward[0] == kMoney && __builtin_add_overflow(credit, reward[2], &credit))
                    return Refuse(LobbyStatus::RequestRefused, "the mails reward more credit than a 64-bit count holds");
            }
            box.mails.erase(mail);
            claimId += ":" + std::to_string(key);
        }
        if (call.store.Claim(call.account.ssid, FeatureClaim{kMailFeature, claimId, box.Text(), credit}) != ClaimOutcome::Applied)
            return Refuse(LobbyStatus::RequestRefused, "these mails were collected before");
        DS::MailService_CollectMailReward_Response reply;
        reply.rewards = std::move(rewards);
        return Reply(std::move(reply));
    }

private:
    // The player's box; a player who never had one gets the welcome mails, dated now.
    MailBox Box(const LobbyService::PlayerCall& call) const {
        const std::string text = call.store.FeatureState(call.account.ssid, kMailFeature);
        if (!text.empty()) return MailBox::Read(text);
        MailBox box;
        for (const Json& id : book_.at("welcomeMail")) box.mails.push_back({box.nextKey++, id.get<int64_t>(), call.now});
        box.newFlag = !box.mails.empty();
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
    explicit InviteService(const std::filesystem::path& contentDir)
        : reward_(ReadJsonFile(contentDir / "devserver" / "server.json").value("inviteReward", int64_t{0})),
          limit_(ReadJsonFile(contentDir / "devserver" / "replies" / "GameSettingService" / "GetGameSetting.json")
                     .value(Json::json_pointer("/gameSetting/friendsmax"), 0)) {}

    LobbyReply SendInviteList(const LobbyService::PlayerCall& call) const {
        DS::FriendService_SendInviteList_Request request{};
        from_json(call.body, request);
        const std::string text = call.store.FeatureState(call.account.ssid, kFriendFeature);
        std::vector<std::string> invited = text.empty() ? std::vector<std::string>{} : Json::parse(text).at("invited").get<std::vector<std::string>>();
        std::vector<std::string> fresh;
        for (const std::string& id : request.sendlist.value_or(std::vector<std::string>{})) {
            if (id.empty() || std::find(invited.begin(), invited.end(), id) != invited.end() ||
                std::find(fresh.begin(), fresh.end(), id) != fresh.end())
                continue;
            if (static_cast<int64_t>(invited.size() + fresh.size()) >= limit_) break;
            fresh.push_back(id);
        }
        if (fresh.empty()) return Refuse(LobbyStatus::RequestRefused, "no friend here is newly invited");
        std::string claimId = "invite";
        for (const std::string& id : fresh) claimId += ":" + id;
        invited.insert(invited.end(), fresh.begin(), fresh.end());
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
    if (request.loginPlatform != 1 || token.empty())
        return Refuse(LobbyStatus::RequestRefused, "only a social-network account with its token can be bound");
    const std::string identity = "fb:" + token;
    if (const auto owner = call.store.FindByIdentity(identity)) {
        if (owner->ssid != call.account.ssid) return Refuse(LobbyStatus::RequestRefused, "the social-network account has an account of its own");
    } else {
        call.store.BindIdentity(call.account.ssid, identity);
    }
    DS::LoginService_BindAccount_Response reply;
    reply.account = call.account.account;
    engine::crypto::Bytes random(32);
    engine::crypto::SecureRandomBytes(random);
    reply.fbtoken = engine::crypto::ToHex(random);
    return Reply(std::move(reply));
}

}  // namespace

void AddSocialMethods(LobbyService& lobby, const std::filesystem::path& contentDir) {
    auto mail = std::make_shared<const MailService>(contentDir);
    lobby.AddMethod("MailService/GetMailList", [mail](const LobbyService::PlayerCall& call) { return mail->GetMailList(call); });
    lobby.AddMethod("MailService/UpdateMailFlag", [mail](const LobbyService::PlayerCall& call) { return mail->UpdateMailFlag(call); });
    lobby.AddMethod("MailService/CollectMailReward",
                    [mail](const LobbyService::PlayerCall& call) { return mail->CollectMailReward(call); });
    lobby.AddMethod("LoginService/BindAccount", BindAccount);
    auto invites = std::make_shared<const InviteService>(contentDir);
    lobby.AddMethod("FriendService/SendInviteList",
                    [invites](const LobbyService::PlayerCall& call) { return invites->SendInviteList(call); });
}

}  // namespace devserver
