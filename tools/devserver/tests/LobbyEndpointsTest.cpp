/*
 * Plays the lobby's requests end to end: a devserver is started over a player store in a fresh
 * file, JSON is posted to it, and both the reply and what was stored are checked. What was stored
 * is mostly read back through a further request, so a refusal is judged by the credit and level it
 * left and not by its status alone. The requests go through Send, and the helpers that sign in,
 * buy or play build on it. StartServer may run again within a test to restart on the same file.
 * The paths under /_devserver set credits, levels, clocks and failures that play alone would be
 * slow to reach.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/DevServer.h"

#include "engine/runtime/Crypto.h"
#include "engine/runtime/ThreadAnnotations.h"
#include "engine/tests/TestFolders.h"
#include "net/DataStruct/LobbyRecords.h"
#include "tools/devserver/tests/RawConnection.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

namespace DS = Pellarine::Lobby::DataStruct;
using Json = nlohmann::ordered_json;
using devserver::DevServer;

// Two layers of outcome: http is the transport's status, 0 when no reply came at all, and the
// lobby's own status sits inside the body. A lobby refusal usually arrives with HTTP 200, so tests
// look at both.
struct Answer {
    int http = 0;
    Json body;  // null when the body is no JSON
    std::string text;

    // A body that is no object, such as the null kept for unreadable text, reads as 0, which
    // differs from Success and from the refusal codes. An object body is expected to carry
    // retstatus, as the lobby methods' replies do.
    int32_t Status() const { return body.is_object() ? body["retstatus"].value("statuscode", 0) : 0; }
};

// What a client knows of its account. The password is the one handed out when the account was
// created, and goes stale when the same device creates again; jwt stays empty until LogIn fills
// it.
struct Player {
    std::string account, password, jwt;
    int64_t ssid = 0;
};

// The lobby methods over real HTTP, against a player store in a fresh temporary file.
class LobbyEndpointsTest : public ::testing::Test {
protected:
    // The file is chosen once per test and before the server starts, because StartServer reads
    // dbFile_. A later StartServer keeps the name, which is what makes it a restart and not a new
    // world.
    void SetUp() override {
        dbFile_ = engine::testing::FreshFolder("devserver-lobby") / "players.sqlite";
        StartServer();
    }

    // With the developer hooks on unless told: most tests here order statuses, clocks and credits.
    void StartServer(bool developer = true) {
        // The old server has to be gone before the new one opens the same file. Assigning the new
        // one alone would not do: make_unique builds it first, and the old one would be destroyed
        // only afterwards, with both on the store for a while.
        server_.reset();
        DevServer::Options options{engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, dbFile_,
                                   [this](const std::string& line) {
                                       // The server calls this from its own threads while the test
                                       // may be reading, hence the lock. The lines of a server
                                       // before a restart stay in the list.
                                       engine::MutexLock lock(logMutex_);
                                       log_.push_back(line);
                                   }};
        options.developer = developer;
        server_ = std::make_unique<DevServer>(options);
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
    }

    // A client per call, built from the current port_, so that calls after a restart reach the new
    // server. The path is taken as it stands, with its leading slash, which lets tests send odd
    // spellings of it.
    Answer Send(const std::string& path, const std::string& body, const std::string& token = {}) {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        // Without a token no Authorization header is sent at all, which is how a request from a
        // client that never signed in looks.
        if (!token.empty()) headers.emplace("Authorization", token);
        auto reply = client.Post(path, headers, body, "application/json");
        Answer answer;
        if (!reply) return answer;
        answer.http = reply->status;
        answer.text = reply->body;
        // Parsing without exceptions marks unreadable text as discarded; the next line turns that
        // into null, so a test can ask is_null() and Status() reads 0. The raw text is kept beside
        // it for failure messages.
        answer.body = Json::parse(reply->body, nullptr, false);
        if (answer.body.is_discarded()) answer.body = nullptr;
        return answer;
    }
    // Takes a method as the client names it, "LoginService/Login", and adds the slash that Send
    // expects.
    Answer Post(const std::string& method, const Json& body, const std::string& token = {}) {
        return Send("/" + method, body.dump(), token);
    }

    // The device code is the guest's identity: the same one finds the same account again and gives
    // it a new password. A test that needs two players must therefore name two devices. The
    // members are read with defaults, so a reply lacking them fails the status check here and
    // yields empty credentials.
    Player CreateGuest(const std::string& device) {
        const Answer created =
            Post("LoginService/CreateAccount", {{"platform", 1}, {"accountType", 0}, {"imeiCode", device}});
        EXPECT_EQ(created.Status(), LobbyStatus::Success) << created.text;
        return {created.body.value("account", ""), created.body.value("password", ""), "",
                created.body.value("ssid", int64_t{0})};
    }
    // Each successful login ends the account's session before it, so a token taken earlier is dead
    // after this call. The version matters as well: 1.1.10 is let in, while 1.1.9 is turned away
    // as too old.
    std::string LogIn(const Player& player) {
        const Answer login =
            Post("LoginService/Login",
                 {{"platform", 1}, {"account", player.account}, {"password", player.password}, {"version", "1.1.10"}});
        EXPECT_EQ(login.Status(), LobbyStatus::Success) << login.text;
        return login.body.value("jwt", "");
    }
    // Called twice with the default device it does not make two players: the second call finds the
    // first one's account, changes its password and ends its session.
    Player NewPlayer(const std::string& device = "device-1") {
        Player player = CreateGuest(device);
        player.jwt = LogIn(player);
        return player;
    }
    // Reads the credit the way the app does, so the token must be a live one. userMoney is a list
    // of pairs of kind and amount, [[2, 1000000]] for a new player, and the amount of the first
    // pair is the credit.
    int64_t Credit(const std::string& token) {
        const Answer info = Post("LoginService/GetAccountInfo", Json::object(), token);
        EXPECT_EQ(info.Status(), LobbyStatus::Success) << info.text;
        return info.body["userMoney"][0][1].get<int64_t>();
    }
    Answer Buy(const std::string& token, const std::string& order, const std::string& product, int32_t index,
               int32_t type, bool signedRight = true) {
        // The receipt travels as text inside the request, and the signature covers exactly these
        // bytes. It is therefore dumped once and used for both; dumping it again with another
        // order of members or other spacing would break the match.
        const std::string receipt = Json{{"orderId", order}, {"productId", product}, {"purchaseState", 0}}.dump();
        // The signature the server takes here is the Base64 of the receipt's SHA-1. With
        // signedRight off a fixed text stands in its place, which fits none of the receipts.
        const std::string signature =
            signedRight ? engine::crypto::Base64Encode(engine::crypto::Sha1(engine::crypto::AsBytes(receipt))) : "c2ln";
        return Post("ShopService/Purchase",
                    {{"Receipt", receipt}, {"Signature", signature}, {"ProductIndex", index}, {"ProductType", type}},
                    token);
    }
    // A record of a game without extra balls, so the whole stake is the cards' and bet equals
    // totalBet. The caller gives both credits, which lets a test send sums that do not add up. A
    // record that does: 1,000,000 before, a stake of 300 and no win give 999,700 after.
    Answer Play(const std::string& token, const std::string& seq, int32_t totalBet, int64_t winCredit,
                int64_t beforeCredit, int64_t afterCredit, const std::string& game = "Quenmoor") {
        return Post("BingoService/UpdateBingoBetAmount",
                    {{"seq", seq},
                     {"gameName", game},
                     {"totalBet", totalBet},
                     {"bet", totalBet},
                     {"extraBalls", Json::array()},
                     {"winCredit", winCredit},
                     {"beforeCredit", beforeCredit},
                     {"afterCredit", afterCredit}},
                    token);
    }
    // The player's level through the developer hook, with no experience toward the next.
    void SetLevel(const std::string& token, int32_t level) {
        // The hook finds the player by the token. Leaving out exp sets it to 0. The assertion ends
        // just this helper when it fails; the calling test goes on.
        ASSERT_EQ(Send("/_devserver/Level", Json{{"level", level}}.dump(), token).http, 200);
    }
    // Level and experience as a pair, to be compared in one check. The defaults 0 and -1 are
    // values that no expectation here holds, so a reply without these members fails the
    // comparison.
    std::pair<int32_t, int64_t> Progress(const std::string& token) {
        const Answer info = Post("LoginService/GetAccountInfo", Json::object(), token);
        return {info.body.value("lv", 0), info.body.value("exp", int64_t{-1})};
    }
    // A refused reply holds no list and gives null, which equals no expected list, so the
    // comparison fails without a status check of its own.
    Json Avatars(const std::string& token) {
        return Post("LoginService/GetAvatorList", Json::object(), token).body["avatorList"];
    }
    // Runs SQL on the player store beside the server, as an operator (or a failing disk) would.
    void Sql(const std::string& statement) {
        // A second connection to the file the server has open. SQLite lets one of them write at a
        // time, so the busy timeout has this one wait up to five seconds for the server's lock
        // where it would otherwise fail at once.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbFile_.c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 5000);
        char* error = nullptr;
        // The message is printed before it is freed below. sqlite3_free takes the null left by a
        // successful statement, so both outcomes share the same path.
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    // Hands out a copy made under the lock, so the caller can walk it while the server's threads
    // go on adding lines.
    std::vector<std::string> Log() {
        engine::MutexLock lock(logMutex_);
        return log_;
    }

    std::filesystem::path dbFile_;
    engine::Mutex logMutex_;
    // Grows over the whole test, across restarts, and is written by the server's threads; the
    // annotation lets the compiler check that the lock is held.
    std::vector<std::string> log_ GUARDED_BY(logMutex_);
    // Last, so that its threads stop before the log they write to goes.
    std::unique_ptr<DevServer> server_;
    // Set anew by each StartServer. An httplib client built before a restart still points at the
    // old server's port.
    int port_ = 0;
};

TEST_F(LobbyEndpointsTest, AGuestAccountIsCreatedOnceAndFoundAgainAfterARestart) {
    // The device code is repeated after the restart, where it has to lead back to this account.
    const Player first = NewPlayer("device-7");
    EXPECT_EQ(Credit(first.jwt), 1000000);  // the game settings' start money
    const Answer detail = Post("LoginService/GetAccountDetailInfo", Json::object(), first.jwt);
    EXPECT_EQ(detail.body["account"], first.account);
    EXPECT_EQ(detail.body["avatarID"], 1);
    EXPECT_EQ(Post("LoginService/GetAvatorList", Json::object(), first.jwt).body["avatorList"], Json({1, 2, 3, 4}));
    // Moves the credit off its start value before the restart. A store that lost the account and
    // made it anew would show 1,000,000 again; 999,700 at the end can come from the file alone.
    const Answer bet = Post("BingoService/UpdateBingoBetAmount",
                            {{"seq", "R1"},
                             {"gameName", "Quenmoor"},
                             {"totalBet", 300},
                             {"bet", 300},
                             {"extraBalls", Json::array()},
                             {"winCredit", 0},
                             {"beforeCredit", 1000000},
                             {"afterCredit", 999700}},
                            first.jwt);
    ASSERT_EQ(bet.Status(), LobbyStatus::Success) << bet.text;

    StartServer();
    // The account, its credit and its session live in the file: the token of the old run still
    // serves, as a lobby server's sessions outlive its restart.
    EXPECT_EQ(Post("LoginService/GetAccountInfo", Json::object(), first.jwt).Status(), LobbyStatus::Success);
    // The same device asks for an account again, as an app that lost its credentials does. It gets
    // its old account with hasaccount set and a new password, and from here on both the old
    // password and the session opened with it are refused.
    const Answer again =
        Post("LoginService/CreateAccount", {{"platform", 1}, {"accountType", 0}, {"imeiCode", "device-7"}});
    ASSERT_EQ(again.Status(), LobbyStatus::Success);
    EXPECT_EQ(again.body["account"], first.account);
    EXPECT_TRUE(again.body["hasaccount"].get<bool>());
    EXPECT_NE(again.body["password"], first.password);
    // The session signed in with the password before ends, as if signed in elsewhere.
    EXPECT_EQ(Post("LoginService/GetAccountInfo", Json::object(), first.jwt).Status(), LobbyStatus::SignedInElsewhere);
    // The password handed out before is replaced by the new one.
    EXPECT_EQ(
        Post("LoginService/Login", {{"account", first.account}, {"password", first.password}, {"version", "1.1.10"}})
            .Status(),
        LobbyStatus::LoginRefused);
    // A player put together by hand from the old account and the new password. LogIn reads those
    // two members, so the token and the ssid can stay blank.
    const std::string token = LogIn({first.account, again.body["password"], "", 0});
    EXPECT_EQ(Credit(token), 999700);

    const Player other = CreateGuest("device-8");
    EXPECT_NE(other.account, first.account);
}

TEST_F(LobbyEndpointsTest, ASocialLoginLinksOnlyToTheAccountWhoseTokenAsks) {
    const Player guest = NewPlayer("device-3");
    // Every call names the guest's ssid, and what varies is the social token and the request's own
    // token. The difference in outcome can thus come from the request's token and not from the
    // ssid in the body.
    auto createFb = [&](const std::string& fbToken, const std::string& token) {
        return Post("LoginService/CreateAccount",
                    {{"platform", 1}, {"accountType", 1}, {"fbToken", fbToken}, {"ssid", guest.ssid}}, token);
    };
    // Naming another player's ssid without its token makes a new account, never a takeover.
    const Answer stranger = createFb("fb-stranger", "");
    ASSERT_EQ(stranger.Status(), LobbyStatus::Success);
    EXPECT_NE(stranger.body["account"], guest.account);

    // Checked before the link as well as after it, so that the later success is known to come from
    // the link and not from a reward open to any guest.
    EXPECT_EQ(Post("RewardService/GetFBFirstReward", Json::object(), guest.jwt).Status(), LobbyStatus::RequestRefused);
    const Answer linked = createFb("fb-guest", guest.jwt);
    ASSERT_EQ(linked.Status(), LobbyStatus::Success);
    EXPECT_EQ(linked.body["account"], guest.account);
    EXPECT_FALSE(linked.body["hasaccount"].get<bool>());
    // Signed in through the social login now, the account earns its first social-login reward.
    EXPECT_EQ(Post("RewardService/GetFBFirstReward", Json::object(), guest.jwt).Status(), LobbyStatus::Success);
    // The social token was linked by the call before, so it now identifies the account by itself,
    // with no session token. hasaccount turns from false at the link to true at this second call.
    const Answer again = createFb("fb-guest", "");
    EXPECT_EQ(again.body["account"], guest.account);
    EXPECT_TRUE(again.body["hasaccount"].get<bool>());
    EXPECT_EQ(Post("LoginService/CreateAccount", {{"accountType", 1}, {"fbToken", ""}}).Status(),
              LobbyStatus::RequestRefused);
}

TEST_F(LobbyEndpointsTest, ARefreshReplacesTheTokenAndRetiredTokensAreRefused) {
    const Player player = NewPlayer();
    // The tokens have a fixed length of 64 characters, which the short token tried further down
    // lacks.
    EXPECT_EQ(player.jwt.size(), 64u);
    const Answer refreshed = Post("jwtService/Refresh", {{"account", player.account}}, player.jwt);
    ASSERT_EQ(refreshed.Status(), LobbyStatus::Success);
    const std::string fresh = refreshed.body["jwt"];
    EXPECT_NE(fresh, player.jwt);
    EXPECT_EQ(refreshed.body["account"], player.account);

    // A token can end in two ways that the client tells apart. One replaced by a refresh is
    // answered TokenRefused, also when it is used for another refresh; one ended by a newer login
    // is answered SignedInElsewhere.
    EXPECT_EQ(Post("LoginService/GetAccountInfo", Json::object(), player.jwt).Status(), LobbyStatus::TokenRefused);
    EXPECT_EQ(Post("jwtService/Refresh", {{"account", player.account}}, player.jwt).Status(),
              LobbyStatus::TokenRefused);
    EXPECT_EQ(Post("LoginService/GetAccountInfo", Json::object(), fresh).Status(), LobbyStatus::Success);
    EXPECT_EQ(Post("LoginService/GetAccountInfo", Json::object()).Status(), LobbyStatus::TokenRefused);
    EXPECT_EQ(Post("LoginService/GetAccountInfo", Json::object(), "0123abcd").Status(), LobbyStatus::TokenRefused);
    // A live token with another account's name is refused, and the refusal does not retire the
    // token: below, the second login finds the session still open and ends it as signed in
    // elsewhere, where a retired token would be answered TokenRefused.
    EXPECT_EQ(Post("jwtService/Refresh", {{"account", "P99999999"}}, fresh).Status(), LobbyStatus::TokenRefused);

    // A second login of the account ends the first one's session with "signed in elsewhere".
    const std::string second = LogIn(player);
    // Any method that needs a session gives this answer, not just those of the login service; the
    // mail list stands for them here.
    EXPECT_EQ(Post("MailService/GetMailList", Json::object(), fresh).Status(), LobbyStatus::SignedInElsewhere);
    EXPECT_EQ(Post("MailService/GetMailList", Json::object(), second).Status(), LobbyStatus::Success);
}

// A lobby server's sessions outlive its restart: the live token goes on serving, a token a
// refresh or a newer login replaced is answered as before, and the store keeps no token in clear.
TEST_F(LobbyEndpointsTest, SessionsOutliveARestartOfTheServer) {
    // Sets up both kinds of ended token beside both kinds of live one: player.jwt was replaced by
    // a refresh, other.jwt was ended by a second login, and refreshed and elsewhere are in force.
    // After the restart each must be answered as it would have been before.
    const Player player = NewPlayer();
    const std::string refreshed = Post("jwtService/Refresh", {{"account", player.account}}, player.jwt).body["jwt"];
    const Player other = NewPlayer("device-8");
    const std::string elsewhere = LogIn(other);

    // The new server has nothing but the file to go by, so it has to find there why a token ended
    // as well as which tokens are live.
    StartServer();
    EXPECT_EQ(Post("LoginService/GetAccountInfo", Json::object(), refreshed).Status(), LobbyStatus::Success);
    EXPECT_EQ(Post("LoginService/GetAccountInfo", Json::object(), player.jwt).Status(), LobbyStatus::TokenRefused);
    EXPECT_EQ(Post("LoginService/GetAccountInfo", Json::object(), other.jwt).Status(), LobbyStatus::SignedInElsewhere);
    EXPECT_EQ(Post("MailService/GetMailList", Json::object(), elsewhere).Status(), LobbyStatus::Success);
    // A login after the restart ends the session that outlived it.
    const std::string again = LogIn(other);
    EXPECT_EQ(Post("MailService/GetMailList", Json::object(), elsewhere).Status(), LobbyStatus::SignedInElsewhere);
    EXPECT_EQ(Post("MailService/GetMailList", Json::object(), again).Status(), LobbyStatus::Success);

    // The search covers the write-ahead log as well as the database, since SQLite may keep recent
    // pages in the "-wal" file until a checkpoint moves them over. A file that does not exist
    // simply adds nothing.
    std::string bytes;
    for (const std::string suffix : {"", "-wal"}) {
        std::ifstream file(dbFile_.string() + suffix, std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // A search through no bytes would find no token and prove nothing, so it is first made sure
    // that something was read.
    EXPECT_FALSE(bytes.empty());
    // Live and ended tokens alike must not appear as the clients hold them; the server can still
    // recognise them, as the requests above showed.
    for (const std::string& token : {player.jwt, refreshed, other.jwt, elsewhere, again})
        EXPECT_EQ(bytes.find(token), std::string::npos);
}

TEST_F(LobbyEndpointsTest, TheServiceSettingNamesOnlyThisServer) {
    httplib::Client client("127.0.0.1", port_);
    // The base address ends in a slash, so paths are appended to it without one, as in the bingo
    // address checked below.
    const std::string base = server_->BaseUrl();
    // The app's two spellings of the request: one with a query after the name and one with a
    // doubled slash in front. Both must give the same setting.
    for (const char* path :
         {"/ServiceSetting/service_setting_1-1-10.json?v=638000000", "//ServiceSetting/service_setting_1-1-10.json"}) {
        SCOPED_TRACE(path);
        auto reply = client.Get(path);
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200);
        const Json setting = Json::parse(reply->body).at("serviceSetting");
        // Walks each environment of the three groups, so an address added to the setting's file
        // later is covered without a change here. One left pointing at another host would send the
        // app away from this server.
        for (const char* group : {"serverpath", "storagepath", "slotgamepath"})
            for (const auto& [environment, address] : setting.at(group).items())
                EXPECT_EQ(address, base) << group << "." << environment;
        EXPECT_EQ(setting["bingogamebundlepath"], base + "bingogames/");
        EXPECT_FALSE(setting["isoldversion"].get<bool>());
    }
    // An unknown version and a name that climbs out of the folder get the same 404. The slash is
    // sent as %2f, so the name reaches the server as a single path segment and is decoded there.
    for (const char* path :
         {"/ServiceSetting/service_setting_9-9-9.json", "/ServiceSetting/service_setting_..%2fserver.json"}) {
        auto reply = client.Get(path);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 404) << path;
    }
    // A test may change members; the addresses still name this server.
    ASSERT_EQ(Send("/_devserver/ServiceSetting",
                   R"({"isoldversion": true, "serverpath": {"pro": "https://elsewhere.example/"}})")
                  .http,
              200);
    // The order above changed two members. The flag shows it was merged; the address shows that
    // rewriting comes after the merge, so an order cannot point the app at another host.
    auto changed = client.Get("/ServiceSetting/service_setting_1-1-10.json");
    ASSERT_TRUE(changed);
    const Json setting = Json::parse(changed->body).at("serviceSetting");
    EXPECT_TRUE(setting["isoldversion"].get<bool>());
    EXPECT_EQ(setting["serverpath"]["pro"], base);
    EXPECT_EQ(setting["serverpath"]["dev"], base);
    // A patch must be an object: a list is refused with 400. An empty object then takes the change
    // back, and the flag reads false again as the file has it.
    EXPECT_EQ(Send("/_devserver/ServiceSetting", "[1]").http, 400);
    ASSERT_EQ(Send("/_devserver/ServiceSetting", "{}").http, 200);
    auto restored = client.Get("/ServiceSetting/service_setting_1-1-10.json");
    ASSERT_TRUE(restored);
    EXPECT_FALSE(Json::parse(restored->body).at("serviceSetting")["isoldversion"].get<bool>());

    // The storage behind the rewritten address serves the bingo configuration.
    auto config = client.Get("/bingogames/Android/bingogameconfig.txt");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->status, 200);
}

// A test gives a canned reply a setting its file lacks: the patch merges into the file's reply
// from the next request on, leaves its other members, and an empty patch answers the file again.
TEST_F(LobbyEndpointsTest, ACannedReplyIsAnsweredMergePatchedUntilThePatchIsTakenBack) {
    // A lambda and not a stored reply, because the same request is made three times: before the
    // patch, under it and after it is taken back.
    const std::string jwt = NewPlayer().jwt;
    const auto setting = [&] { return Post("GameSettingService/GetGameSetting", Json::object(), jwt).body; };
    const Json shipped = setting();
    ASSERT_TRUE(shipped.contains("gameSetting")) << shipped.dump();
    ASSERT_EQ(Send("/_devserver/ReplyPatch", R"({"method": "GameSettingService/GetGameSetting",
                   "patch": {"gameSetting": {"gamertp": {"Mirazel": "92&90&90"}}}})")
                  .http,
              200);
    const Json patched = setting();
    // One member three levels down is changed. Its neighbour in gamertp, its parent's other
    // members and the status are compared with the shipped reply, since a patch that replaced
    // whole objects would lose them.
    EXPECT_EQ(patched["gameSetting"]["gamertp"]["Mirazel"], "92&90&90");
    EXPECT_EQ(patched["gameSetting"]["gamertp"]["Quenmoor"], shipped["gameSetting"]["gamertp"]["Quenmoor"]);
    EXPECT_EQ(patched["gameSetting"]["startgamemoney"], shipped["gameSetting"]["startgamemoney"]);
    EXPECT_EQ(patched.value("retstatus", Json())["statuscode"], LobbyStatus::Success);

    // The two errors differ: an order without a patch is malformed and gets 400, while a method
    // with no canned reply gets 404. LoginService/Login exists but is computed, so it counts among
    // the latter, as does a name that climbs out of the replies' folder.
    EXPECT_EQ(Send("/_devserver/ReplyPatch", R"({"method": "GameSettingService/GetGameSetting"})").http, 400);
    EXPECT_EQ(Send("/_devserver/ReplyPatch", R"({"method": "LoginService/Login", "patch": {}})").http, 404)
        << "a method that is no canned reply";
    EXPECT_EQ(Send("/_devserver/ReplyPatch", R"({"method": "../server", "patch": {}})").http, 404);
    ASSERT_EQ(Send("/_devserver/ReplyPatch", R"({"method": "GameSettingService/GetGameSetting", "patch": {}})").http,
              200);
    // Compares the whole reply, so a leftover of the patch anywhere in it would show.
    EXPECT_EQ(setting(), shipped);
}

TEST_F(LobbyEndpointsTest, ABingoRecordMovesTheCreditOnlyWhenItMatchesTheStoredCredit) {
    const Player player = NewPlayer();
    // One step of a running account: the record sent, the status expected, and the credit the
    // player must have afterwards, whether or not the record was taken.
    struct Case {
        const char* what;
        int32_t totalBet;
        int64_t winCredit, beforeCredit, afterCredit;
        int32_t status;
        int64_t creditAfter;
    };
    // The order of the rows matters, as each starts from the credit the one before it left. All
    // carry the serial R1, yet rows with other amounts are judged as new records, so a repeat is
    // known by its content too. The rule for the sums is after = before - bets + wins: 999,700 -
    // 1,000 + 5,000 is 1,003,700 and passes, while 999,700 - 300 + 500 is 999,900 and not the
    // 1,000,900 sent.
    const Case cases[] = {
        {"nothing played: only the credit comes back", 0, 0, 0, 0, LobbyStatus::Success, 1000000},
        {"a round that lost 300", 300, 0, 1000000, 999700, LobbyStatus::Success, 999700},
        {"the same record again (its reply was lost)", 300, 0, 1000000, 999700, LobbyStatus::Success, 999700},
        {"a record that starts from another credit", 300, 0, 1000000, 999400, LobbyStatus::RequestRefused, 999700},
        {"an after-credit that is not before less bets plus wins", 300, 500, 999700, 1000900,
         LobbyStatus::RequestRefused, 999700},
        {"a negative bet", -300, 0, 999700, 1000000, LobbyStatus::RequestRefused, 999700},
        {"a round that won", 1000, 5000, 999700, 1003700, LobbyStatus::Success, 1003700},
        {"bets beyond the credit are refused, never floored at zero", 2000000, 0, 1003700, 0,
         LobbyStatus::RequestRefused, 1003700},
        {"bets beyond the credit before the record, though its own wins would cover them", 1003800, 200, 1003700, 100,
         LobbyStatus::RequestRefused, 1003700},
        {"the whole credit staked", 1003700, 0, 1003700, 0, LobbyStatus::Success, 0},
    };
    // In the row whose wins would cover its bets, 1,003,700 - 1,003,800 + 200 gives the 100 that
    // is sent. The sum is right and the refusal rests on the stake alone, which is 100 more than
    // the credit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Answer reply = Post("BingoService/UpdateBingoBetAmount",
                                  {{"seq", "R1"},
                                   {"gameName", "Quenmoor"},
                                   {"totalBet", c.totalBet},
                                   {"bet", c.totalBet},
                                   {"extraBalls", Json::array()},
                                   {"winCredit", c.winCredit},
                                   {"beforeCredit", c.beforeCredit},
                                   {"afterCredit", c.afterCredit}},
                                  player.jwt);
        EXPECT_EQ(reply.Status(), c.status) << reply.text;
        // A refusal need not carry the credits, so these members are read from accepted replies
        // alone. The stored credit is compared below for both outcomes.
        if (c.status == LobbyStatus::Success) {
            EXPECT_EQ(reply.body["afterCredit"], c.creditAfter);
            EXPECT_EQ(reply.body["gameName"], "Quenmoor");
        }
        EXPECT_EQ(Credit(player.jwt), c.creditAfter);
    }
}

// A stake is taken from the credit there is: a record staking more is refused with the account
// as it was, and counts no experience; experience counts the stakes taken.
TEST_F(LobbyEndpointsTest, ABingoStakeBeyondTheCreditIsRefusedAndCountsNoExperience) {
    // Level and experience are read together after each record, because a stake that was refused
    // must not have moved either of them.
    const Player player = NewPlayer();
    const auto progress = [&] {
        const Answer info = Post("LoginService/GetAccountInfo", Json::object(), player.jwt);
        return std::make_pair(info.body.value("lv", 0), info.body.value("exp", int64_t{-1}));
    };
    // The largest stake the field can hold, against a credit of 1,000,000. An after-credit of 0 is
    // what a floor at zero would have made of it, so a server that floors would take this record.
    constexpr int32_t kMaxStake = std::numeric_limits<int32_t>::max();
    const Answer refused = Play(player.jwt, "R1", kMaxStake, 0, 1000000, 0);
    EXPECT_EQ(refused.Status(), LobbyStatus::RequestRefused) << refused.text;
    EXPECT_EQ(Credit(player.jwt), 1000000);
    EXPECT_EQ(progress(), std::make_pair(1, int64_t{0}));
    // The default is true, so a reply without the member fails the check. That no level reward is
    // open confirms the level from another side: a level gained by the refused stake would have
    // offered one.
    EXPECT_EQ(Post("RewardService/CheckLvReward", Json::object(), player.jwt).body.value("status", true), false);
    EXPECT_EQ(Post("RewardService/GetLvReward", {{"watchADS", false}}, player.jwt).Status(),
              LobbyStatus::RequestRefused);
    EXPECT_EQ(Credit(player.jwt), 1000000);

    // The whole credit staked is taken, and counts: 20,000 to level 2, 120,000 and 360,000 more to
    // level 4, the rest toward level 5.
    ASSERT_EQ(Play(player.jwt, "R2", 1000000, 0, 1000000, 0).Status(), LobbyStatus::Success);
    // The credit is compared with 0 and the experience with the full stake: of 1,000,000 points,
    // 20,000 + 120,000 + 360,000 = 500,000 were used up on the way to level 4, and 500,000 remain.
    EXPECT_EQ(Credit(player.jwt), 0);
    EXPECT_EQ(progress(), std::make_pair(4, int64_t{1000000 - 500000}));
}

// A stake comes out of the credit before the record, whatever the record wins: a player at credit 0
// staking 200,000 and winning it back is refused with the stake's reason, four times over, and
// gains no level, no level-up reward and no experience.
TEST_F(LobbyEndpointsTest, ABingoStakeAboveTheCreditIsRefusedWhateverTheRecordWins) {
    // The hook brings the credit to 0 without playing, so the player is still at level 1 with no
    // experience and any gain below must come from a refused record.
    const Player player = NewPlayer();
    ASSERT_EQ(Send("/_devserver/Credit", R"({"credit": 0})", player.jwt).http, 200);
    struct Case {
        const char* what;
        int32_t stake;
        int64_t win, before, after;
    };
    // In all five rows the sum is right, for example 0 - 200,000 + 300,000 = 100,000, and before
    // is the stored credit. That leaves the stake as the one thing to refuse.
    const Case cases[] = {
        {"its win covers the stake", 200000, 200000, 0, 0},
        {"its win covers more than the stake", 200000, 300000, 0, 100000},
        {"its win covers part of the stake", 200000, 100000, 0, -100000},
        {"a stake without a win", 200000, 0, 0, -200000},
        {"a credit more than there is", 1, 1, 0, 0},
    };
    // The serial joins the round's number and the row's text, so all twenty records have serials
    // of their own and none can be answered as a repeat of another.
    for (int round = 0; round < 4; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const Answer reply =
                Play(player.jwt, "R" + std::to_string(round) + c.what, c.stake, c.win, c.before, c.after);
            EXPECT_EQ(reply.Status(), LobbyStatus::RequestRefused) << reply.text;
            // RequestRefused also stands for wrong sums and unknown titles, so the reason's text
            // is compared to be sure it was the stake that was refused.
            EXPECT_NE(reply.text.find("stakes more than the player's credit"), std::string::npos) << reply.text;
        }
    }
    EXPECT_EQ(Credit(player.jwt), 0);
    EXPECT_EQ(Progress(player.jwt), std::make_pair(1, int64_t{0}));
    EXPECT_EQ(Post("RewardService/CheckLvReward", Json::object(), player.jwt).body.value("status", true), false);
    EXPECT_EQ(Post("RewardService/GetLvReward", {{"watchADS", false}}, player.jwt).Status(),
              LobbyStatus::RequestRefused);
    EXPECT_EQ(Credit(player.jwt), 0);
}

// A record names a bingo title of the game book that the player's level opens: any other name, or
// a title above the level, is refused and takes no stake and counts no experience. Each title
// opens at its book's level and not one below.
TEST_F(LobbyEndpointsTest, ABingoRecordNamesABingoTitleThePlayersLevelOpens) {
    struct Case {
        const char* game;
        int32_t level;
        int32_t status;
    };
    // The rows come in pairs around each title's level: Birrolet is refused at 2 and taken at 3,
    // Halvane at 3 and 4, Tovenar at 4 and 5, Fennick at 5 and 6, Mirazel at 6 and 7. The unknown
    // names are tried at level 300 as well, where level can no longer be the reason. "quenmoor"
    // shows that a name must match in case.
    const Case cases[] = {
        {"Quenmoor", 1, LobbyStatus::Success},
        {"Birrolet", 2, LobbyStatus::RequestRefused},
        {"Birrolet", 3, LobbyStatus::Success},
        {"Halvane", 3, LobbyStatus::RequestRefused},
        {"Halvane", 4, LobbyStatus::Success},
        {"Tovenar", 4, LobbyStatus::RequestRefused},
        {"Tovenar", 5, LobbyStatus::Success},
        {"Fennick", 5, LobbyStatus::RequestRefused},
        {"Fennick", 6, LobbyStatus::Success},
        {"Mirazel", 1, LobbyStatus::RequestRefused},
        {"Mirazel", 6, LobbyStatus::RequestRefused},
        {"Mirazel", 7, LobbyStatus::Success},
        {"Nowhere", 1, LobbyStatus::RequestRefused},
        {"Nowhere", 300, LobbyStatus::RequestRefused},
        {"Wexalon", 300, LobbyStatus::RequestRefused},  // a slot title of the book
        {"200003", 300, LobbyStatus::RequestRefused},
        {"5", 300, LobbyStatus::RequestRefused},
        {"../../etc/passwd", 1, LobbyStatus::RequestRefused},
        {"quenmoor", 1, LobbyStatus::RequestRefused},
        {"", 1, LobbyStatus::RequestRefused},
    };
    int device = 0;
    // A new player for each row, so that each starts with 1,000,000 credit and no serial used, and
    // a level set for one row does not open titles in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " at level " + std::to_string(c.level));
        const Player player = NewPlayer("device-" + std::to_string(++device));
        SetLevel(player.jwt, c.level);
        const Answer reply = Play(player.jwt, "R1", 1000, 0, 1000000, 999000, c.game);
        EXPECT_EQ(reply.Status(), c.status) << reply.text;
        // Credit and experience must move together: a taken stake of 1,000 leaves 999,000 and
        // counts 1,000, and a refused one leaves both alone. The 1,000 stays visible as experience
        // because even the first level-up asks for 20,000.
        const bool taken = c.status == LobbyStatus::Success;
        EXPECT_EQ(Credit(player.jwt), taken ? 999000 : 1000000);
        EXPECT_EQ(Progress(player.jwt).second, taken ? 1000 : 0);
    }
}

// The most each bingo title's round pays for a credit staked, as the title's math publishes it.
std::vector<std::pair<std::string, int64_t>> PublishedMostWins() {
    // Reads the figures from the content folder when the test runs, so new figures for a title are
    // followed without a change here. A file that lacks either member, or is not JSON, throws and
    // fails the test.
    std::vector<std::pair<std::string, int64_t>> titles;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::BuildPaths::Content() / "devserver" / "bingo")) {
        std::ifstream in(entry.path());
        const Json title = Json::parse(in);
        titles.emplace_back(title["gameName"].get<std::string>(), title["mostWinPerBet"].get<int64_t>());
    }
    // A directory is listed in no promised order, and the caller compares the names with a list in
    // alphabetical order.
    std::sort(titles.begin(), titles.end());
    return titles;
}

// A record's win is no more than its stake can win in its title: the most a round of the title
// pays passes, a credit more is refused with the account as it was. Every title has its figure.
TEST_F(LobbyEndpointsTest, ABingoRecordWinsNoMoreThanItsTitlesRoundsPayForItsStake) {
    // The names are compared first. Without that, a title whose file is absent would just drop out
    // of the loop below and its limit would go unchecked.
    const std::vector<std::pair<std::string, int64_t>> titles = PublishedMostWins();
    std::vector<std::string> names;
    for (const auto& [name, most] : titles) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Birrolet", "Fennick", "Halvane", "Mirazel", "Quenmoor", "Tovenar"}));
    int device = 0;
    for (const auto& [name, most] : titles) {
        SCOPED_TRACE(name);
        ASSERT_GT(most, 0);
        struct Case {
            const char* what;
            int32_t stake;
            int64_t win;
            int32_t status;
        };
        // The limit is the title's figure times the stake. For a title that pays at most 6445 a
        // credit, a stake of 40 may win 6445 * 40 = 257,800, and 257,801 is refused.
        const Case cases[] = {
            {"the most a round pays", 40, most * 40, LobbyStatus::Success},
            {"a credit more", 40, most * 40 + 1, LobbyStatus::RequestRefused},
            {"a trillion on a bet of 1", 1, 1'000'000'000'000, LobbyStatus::RequestRefused},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const Player player = NewPlayer("device-" + std::to_string(++device));
            SetLevel(player.jwt, 7);  // every bingo title open
            // The after-credit is worked out from the win sent, so the sum is right in each row
            // and the size of the win is what decides.
            const Answer reply = Play(player.jwt, "R1", c.stake, c.win, 1000000, 1000000 - c.stake + c.win, name);
            EXPECT_EQ(reply.Status(), c.status) << reply.text;
            EXPECT_EQ(Credit(player.jwt), c.status == LobbyStatus::Success ? 1000000 - c.stake + c.win : 1000000);
        }
    }
}

// A record's extra balls are part of its stake: their prices together cost no more than it, and
// there are no more of them than its rounds offer (twelve a round; each round after the first
// stakes its cards in the record). Any other record is refused and stores nothing.
TEST_F(LobbyEndpointsTest, ABingoRecordsExtraBallsCostNoMoreThanItsStakeAndNoMoreThanItsRoundsOffer) {
    // A new player at level 1 suffices, since Quenmoor is open from the first level.
    const Player player = NewPlayer();
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    // totalBet is everything staked in the record, bet the price of one round's cards, and prices
    // what each extra ball cost.
    struct Case {
        const char* what;
        int32_t totalBet;
        int32_t bet;
        std::vector<int32_t> prices;
        bool accepted;
    };
    // Two rules are tried on either side. Prices: four of the largest come to 8,589,934,588, which
    // a 32-bit sum would wrap to -4 and take for less than the stake of 10. Number: 13 - 13 leaves
    // nothing for a second round's cards, so thirteen balls are one too many for one round, while
    // 44 - 24 = 20 pays two rounds' cards at 10 and twenty-four balls are taken.
    const Case cases[] = {
        {"four of the largest prices on a stake of 10", 10, 10, std::vector<int32_t>(4, kLargest), false},
        {"prices costing more than the stake", 40, 10, {20, 20, 20}, false},
        {"200,000 free balls on a stake of 10", 10, 10, std::vector<int32_t>(200000, 0), false},
        {"thirteen balls and no stake left for a second round", 13, 10, std::vector<int32_t>(13, 1), false},
        {"a round's twelve balls, its cards staked in the record before", 12, 10, std::vector<int32_t>(12, 1), true},
        {"a round's cards and three balls", 310, 10, {100, 100, 100}, true},
        {"two rounds' cards and twenty-four balls", 44, 10, std::vector<int32_t>(24, 1), true},
    };
    // Follows the credit the server should hold. It goes down by accepted stakes alone, so each
    // record starts from the true credit and cannot be refused for its before-credit.
    int64_t credit = 1000000;
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sent without Play, which always gives an empty list of extra balls and a bet equal to
        // the whole stake.
        const Answer reply = Post("BingoService/UpdateBingoBetAmount",
                                  {{"seq", "R" + std::to_string(++round)},
                                   {"gameName", "Quenmoor"},
                                   {"totalBet", c.totalBet},
                                   {"bet", c.bet},
                                   {"extraBalls", c.prices},
                                   {"winCredit", 0},
                                   {"beforeCredit", credit},
                                   {"afterCredit", credit - c.totalBet}},
                                  player.jwt);
        EXPECT_EQ(reply.Status(), c.accepted ? LobbyStatus::Success : LobbyStatus::RequestRefused) << reply.text;
        if (c.accepted) credit -= c.totalBet;
        EXPECT_EQ(Credit(player.jwt), credit);
    }
}

// A round left for home pays its win in a later record that stakes nothing, under the round's
// serial: no more than the round's stake can win, and once. A second such record of the round
// (the app stopped after paying the win and before forgetting it) is answered as paid before.
TEST_F(LobbyEndpointsTest, AWinKeptForARoundIsPaidOnceAndNoMoreThanItsStakeCanWin) {
    // The round is staked in Halvane, and the later records that pay its win name Quenmoor. The
    // serial ties them together, so the title named by the paying record does not decide how much
    // may be paid.
    const Player player = NewPlayer();
    SetLevel(player.jwt, 4);         // Halvane's
    const int64_t most = 6445 * 40;  // Halvane's rounds at a stake of 40
    ASSERT_EQ(Play(player.jwt, "SN:1-1", 40, 0, 1000000, 999960, "Halvane").Status(), LobbyStatus::Success);
    // One credit more than the round can win: 257,801 against 257,800. Quenmoor is named with a
    // stake of 0 here, so the bound has to come from the stake stored under the serial. The
    // refusal leaves the round open, since the right win is paid next.
    const Answer beyond = Play(player.jwt, "SN:1-1", 0, most + 1, 999960, 999960 + most + 1, "Quenmoor");
    EXPECT_EQ(beyond.Status(), LobbyStatus::RequestRefused) << beyond.text;
    const Answer paid = Play(player.jwt, "SN:1-1", 0, most, 999960, 999960 + most, "Quenmoor");
    ASSERT_EQ(paid.Status(), LobbyStatus::Success) << paid.text;
    // 1,000,000 - 40 + 257,800 = 1,257,760, the credit that the rest of the test must not move.
    const int64_t credit = 999960 + most;
    EXPECT_EQ(Credit(player.jwt), credit);

    struct Case {
        const char* what;
        std::string seq;
        int64_t win, before;
        int32_t status;
    };
    // The round is closed by the payment above. Its win sent again is answered with success, even
    // from a before-credit of 5, because a refusal would leave an app that forgot it was paid
    // sending it for ever. A serial under which nothing was staked has no win to pay, not even 1.
    const Case cases[] = {
        {"the round's win again, from the credit it left", "SN:1-1", most, credit, LobbyStatus::Success},
        {"the round's win again, from a credit that is not the player's", "SN:1-1", most, 5, LobbyStatus::Success},
        {"another round's win that no stake left open", "SN:1-2", 1, credit, LobbyStatus::RequestRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Answer reply = Play(player.jwt, c.seq, 0, c.win, c.before, c.before + c.win, "Quenmoor");
        EXPECT_EQ(reply.Status(), c.status) << reply.text;
        if (c.status == LobbyStatus::Success) {
            // Both members give the player's present credit and not the numbers the record sent.
            // With before equal to after, the app learns that nothing was added this time.
            EXPECT_EQ(reply.body["beforeCredit"], credit);
            EXPECT_EQ(reply.body["afterCredit"], credit);
        }
        EXPECT_EQ(Credit(player.jwt), credit);
    }
}

TEST_F(LobbyEndpointsTest, AvatarsUnlockOnlyWithinTheRulesOfTheAvatarBook) {
    const Player player = NewPlayer();
    // Wearing an avatar asks that the player owns it: 3 is among the four a new account has, 5 is
    // not and is refused.
    EXPECT_EQ(Post("LoginService/UpdateAvatorId", {{"Id", 3}}, player.jwt).Status(), LobbyStatus::Success);
    EXPECT_EQ(Post("LoginService/GetAccountDetailInfo", Json::object(), player.jwt).body["avatarID"], 3);
    EXPECT_EQ(Post("LoginService/UpdateAvatorId", {{"Id", 5}}, player.jwt).Status(), LobbyStatus::RequestRefused);
    // Refused on different grounds: 2 is owned from the start, and 5 asks for a level the new
    // player does not have. The credit check after the loop shows that none of the attempts was
    // charged.
    for (int32_t id : {2, 5, 99})
        EXPECT_EQ(Post("LoginService/UnLockAvatorId", {{"Id", id}}, player.jwt).Status(), LobbyStatus::RequestRefused)
            << id;
    EXPECT_EQ(Credit(player.jwt), 1000000);
}

TEST_F(LobbyEndpointsTest, AShopPurchaseCreditsItsRewardsOncePerOrderAndAOneTimePackageOncePerPlayer) {
    const Player player = NewPlayer();
    // Signs in as the first player for each purchase; the one made for another player below calls
    // Buy directly.
    auto buy = [&](const std::string& order, const std::string& product, int32_t index, int32_t type,
                   bool signedRight = true) { return Buy(player.jwt, order, product, index, type, signedRight); };
    const Answer starter = buy("GPA.1", "com.pellarine.casino.starter", 1, 2);
    ASSERT_EQ(starter.Status(), LobbyStatus::Success) << starter.text;
    // The rewards come as lists whose last number is the amount. The first adds 50,000 to the
    // credit, from 1,000,000 to 1,050,000, and the other is no credit, as the total shows.
    EXPECT_EQ(starter.body["rewards"], Json({{2, 0, 50000}, {1, 0, 5}}));
    EXPECT_EQ(Credit(player.jwt), 1050000);
    // The very same purchase again (its answer lost) is accepted and credits nothing.
    const Answer again = buy("GPA.1", "com.pellarine.casino.starter", 1, 2);
    ASSERT_EQ(again.Status(), LobbyStatus::Success) << again.text;
    // Success with an empty list tells the app that the order is settled and can be dropped,
    // without showing the player a reward that was not added.
    EXPECT_EQ(again.body["rewards"], Json::array());
    const Player other = NewPlayer("device-2");

    // Each row departs from a valid purchase in one respect. The first uses a settled order for
    // another product, so it is no repeat; the second is a valid receipt already used by someone
    // else; the third is a new order for a package owned already. The calls run in the order
    // written, as a braced list guarantees.
    const std::vector<std::pair<const char*, Answer>> refused{
        {"the same order again", buy("GPA.1", "com.pellarine.casino.coins1", 1, 1)},
        {"another player's receipt", Buy(other.jwt, "GPA.1", "com.pellarine.casino.starter", 1, 2)},
        {"a one-time package twice", buy("GPA.2", "com.pellarine.casino.starter", 1, 2)},
        {"a wrong signature", buy("GPA.3", "com.pellarine.casino.coins1", 1, 1, false)},
        {"another item's index", buy("GPA.4", "com.pellarine.casino.coins1", 2, 1)},
        {"an unknown product", buy("GPA.5", "com.example.free", 1, 1)},
    };
    for (const auto& [what, answer] : refused)
        EXPECT_EQ(answer.Status(), LobbyStatus::RequestRefused) << what << answer.text;
    // Checked for both players after all the refusals, so a reward that one of them let through
    // would show here.
    EXPECT_EQ(Credit(player.jwt), 1050000);
    EXPECT_EQ(Credit(other.jwt), 1000000);

    EXPECT_EQ(buy("GPA.6", "com.pellarine.casino.coins1", 1, 1).Status(),
              LobbyStatus::Success);  // a coin product, again and again
    // A new order number is enough for the same product to pay again: two purchases of 10,000 each
    // bring 1,050,000 to 1,070,000.
    EXPECT_EQ(buy("GPA.7", "com.pellarine.casino.coins1", 1, 1).Status(), LobbyStatus::Success);
    EXPECT_EQ(Credit(player.jwt), 1070000);
}

// Each start-up request and the lobby's other requests answer with a reply their record reads.
TEST_F(LobbyEndpointsTest, EveryLobbyRequestOfTheAppGetsItsRecord) {
    const Player player = NewPlayer();
    using Check = std::function<void(const Json&)>;
    // Makes a check out of a record type. The record passed in serves for its type alone; the
    // check reads the reply into a new one through from_json, and a member of the wrong kind
    // throws and fails the test.
    auto as = [](auto record) {
        return Check([](const Json& j) {
            decltype(record) r;
            from_json(j, r);
        });
    };
    // The method, the body the app sends, and a check of the reply. Where a reply that merely
    // parses could still be useless, the check also looks at a value, such as the clock's, the
    // daily bingo state or the length of the token.
    const std::vector<std::tuple<const char*, Json, Check>> methods{
        {"GameSettingService/GetGameSetting", Json::object(),
         [](const Json& j) {
             DS::GameSettingService_GetGameSetting_Response r;
             from_json(j, r);
             ASSERT_TRUE(r.gameSetting);
             EXPECT_GT(r.gameSetting->timeupdate, 0);
         }},
        {"GameSettingService/GetServerTimeStamp", Json::object(),
         [](const Json& j) { EXPECT_GT(j["timestamp"].get<int64_t>(), 1700000000); }},
        {"BingoService/UpdateBingoBetAmount",
         {{"extraBalls", Json::array()}},
         as(DS::BingoService_UpdateBingoBetAmount_Response{})},
        {"LoginService/UpdateAvatorId", {{"Id", 1}}, as(DS::LoginService_UpdateAvatorId_Response{})},
        {"LoginService/GetAccountDetailInfo", Json::object(), as(DS::LoginService_GetAccountDetailInfo_Response{})},
        {"LoginService/GetAccountInfo", Json::object(), as(DS::LoginService_GetAccountInfo_Response{})},
        {"RewardService/CheckDailyReward",
         {{"account", player.account}},
         as(DS::RewardService_CheckDailyReward_Response{})},
        {"RewardService/GetDailyBingoState", Json::object(),
         [](const Json& j) {
             DS::RewardService_UpdateDailyBingoState_Response r;
             from_json(j, r);
             EXPECT_TRUE(r.dailyBingoState);
         }},
        {"RewardService/CheckBingoTimelyReward", Json::object(),
         as(DS::RewardService_CheckBingoTimelyReward_Response{})},
        {"MailService/GetMailList", Json::object(), as(DS::MailService_GetMailList_Response{})},
        {"LoginService/GetAvatorList", Json::object(), as(DS::LoginService_GetAvatorList_Response{})},
        {"RewardService/CheckLvReward", Json::object(), as(DS::RewardService_CheckLvReward_Response{})},
        {"AchievementService/GetTotalBetAmout", Json::object(), as(DS::AchievementService_GetTotalBetAmout_Response{})},
        {"LoginService/UpdateFBToken",
         {{"fbtoken", "short"}},
         [](const Json& j) { EXPECT_EQ(j["fbtoken"].get<std::string>().size(), 64u); }},
        {"LoginService/CreditNotEnough",
         {{"Level", 1}, {"Credit", 20}},
         as(DS::LoginService_CreditNotEnough_Response{})},
        {"FriendService/GetFriendUserInfo",
         {{"fbAccount", "fb-friend-1"}},
         [](const Json& j) { EXPECT_EQ(j["lv"], 12); }},
    };
    // All methods run for one signed-in player in the order listed, so a body added here must be
    // valid after those before it.
    for (const auto& [method, body, check] : methods) {
        SCOPED_TRACE(method);
        const Answer reply = Post(method, body, player.jwt);
        ASSERT_EQ(reply.http, 200);
        ASSERT_EQ(reply.Status(), LobbyStatus::Success) << reply.text;
        // The status has to be the first member. The ordered JSON type keeps the members as they
        // came over the wire; the library's default type would sort them and hide the difference.
        EXPECT_EQ(reply.body.begin().key(), "retstatus");
        check(reply.body);
    }
    // Two ways not to be answered: a known method that finds no such friend refuses inside a
    // normal reply, while an unknown method is a plain HTTP 404.
    EXPECT_EQ(Post("FriendService/GetFriendUserInfo", {{"fbAccount", "nobody"}}, player.jwt).Status(),
              LobbyStatus::RequestRefused);
    EXPECT_EQ(Post("NoSuchService/Nothing", Json::object(), player.jwt).http, 404);
}

TEST_F(LobbyEndpointsTest, AProvokedStatusAnswersTheNextRequestsOfItsMethod) {
    const Player player = NewPlayer();
    // Gives the HTTP status of the order itself; the provoked failure shows in later requests of
    // the named method.
    auto provoke = [&](const std::string& order) { return Send("/_devserver/ProvokeStatus", order).http; };
    ASSERT_EQ(provoke(R"({"method": "LoginService/Login", "statuscode": 1203})"), 200);
    const Answer old =
        Post("LoginService/Login", {{"account", player.account}, {"password", player.password}, {"version", "1.1.10"}});
    EXPECT_EQ(old.Status(), LobbyStatus::ClientTooOld);
    EXPECT_EQ(old.body["newVersion"], "http://127.0.0.1/store/apps/details?id=com.pellarine.casino");
    const std::string token = LogIn(player);  // once only

    // The order counts requests, not time: two are answered 1204, and the third, made inside
    // Credit, goes through to the real method.
    ASSERT_EQ(provoke(R"({"method": "LoginService/GetAccountInfo", "statuscode": 1204, "times": 2})"), 200);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Post("LoginService/GetAccountInfo", Json::object(), token).Status(), 1204);
    EXPECT_EQ(Credit(token), 1000000);

    // Two orders for one method wait in a queue and are answered in the order given. -3 gives HTTP
    // 200 with a body that is no JSON, and -1 gives HTTP 503, the two failures a client has to
    // tell apart.
    ASSERT_EQ(provoke(R"({"method": "MailService/GetMailList", "statuscode": -3})"), 200);
    ASSERT_EQ(provoke(R"({"method": "MailService/GetMailList", "statuscode": -1})"), 200);
    const Answer unreadable = Post("MailService/GetMailList", Json::object(), token);
    EXPECT_EQ(unreadable.http, 200);
    EXPECT_TRUE(unreadable.body.is_null());
    EXPECT_EQ(Post("MailService/GetMailList", Json::object(), token).http, 503);

    // The real check of an old version, without provoking.
    EXPECT_EQ(
        Post("LoginService/Login", {{"account", player.account}, {"password", player.password}, {"version", "1.1.9"}})
            .Status(),
        LobbyStatus::ClientTooOld);
    // Orders that must be refused whole: cut-off JSON, no status, no times at all, and numbers
    // sent as text. A count of 0 is an error and not an order that does nothing.
    for (const char* order :
         {"{", R"({"method": "x/y"})", R"({"method": "x/y", "statuscode": 1700, "times": 0})",
          R"({"method": "x/y", "statuscode": "1700"})", R"({"method": "x/y", "statuscode": 1700, "times": "2"})"})
        EXPECT_EQ(provoke(order), 400) << order;
}

TEST_F(LobbyEndpointsTest, AMalformedBodyGetsAClearErrorAndChangesNothing) {
    const Player player = NewPlayer();
    // One kind of damage for each row: a text cut off, a list or null in place of an object, text
    // where a number belongs, a value outside its set, a fraction for a whole number, and
    // 99999999999999999999, which is beyond the 64-bit limit of 9223372036854775807.
    const std::vector<std::pair<const char*, std::string>> bodies{
        {"LoginService/Login", "{\"account\": \"P1\", \"password\": \"sec"},
        {"LoginService/Login", "[]"},
        {"LoginService/Login", R"({"platform": "one"})"},
        {"LoginService/CreateAccount", R"({"accountType": 7})"},
        {"LoginService/UnLockAvatorId", R"({"Id": "5"})"},
        {"BingoService/UpdateBingoBetAmount", R"({"totalBet": 1.5, "beforeCredit": 1000000})"},
        {"BingoService/UpdateBingoBetAmount", R"({"afterCredit": 99999999999999999999})"},
        {"MailService/GetMailList", "null"},
    };
    for (const auto& [method, body] : bodies) {
        SCOPED_TRACE(std::string(method) + " " + body);
        const Answer reply = Send(std::string("/") + method, body, player.jwt);
        // Unlike a refusal, a malformed body is an error of HTTP as well, and it still carries a
        // retstatus the client can read.
        EXPECT_EQ(reply.http, 400);
        EXPECT_EQ(reply.Status(), LobbyStatus::BadRequest);
        const std::string message = reply.body["retstatus"].value("statusMsg", "");
        // The message begins with the method, so a log tells which request was wrong. It must not
        // quote the body: the first row breaks off inside a password, and its "sec" may not come
        // back.
        EXPECT_TRUE(message.starts_with(method)) << message;
        EXPECT_EQ(message.find("sec"), std::string::npos);
    }
    EXPECT_EQ(Credit(player.jwt), 1000000);
}

TEST_F(LobbyEndpointsTest, TheRequestLogNamesPathAndStatusButNoSecret) {
    const Player player = NewPlayer();
    // A request that is refused for its token, so that the log is tested with a token that failed
    // as well as with one that worked.
    Post("LoginService/GetAccountInfo", Json::object(), "stale-token");
    const std::vector<std::string> log = Log();
    // A line holds the HTTP verb, the path, the HTTP status and the lobby's status, here 1000 for
    // success and 1700 for the refused token, which both came with HTTP 200.
    EXPECT_NE(std::find(log.begin(), log.end(), "POST /LoginService/Login 200 1000"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "POST /LoginService/GetAccountInfo 200 1700"), log.end());
    // Goes through all the lines, including those of the account's creation and login, where the
    // password and the token passed through the server.
    for (const std::string& line : log) {
        EXPECT_EQ(line.find(player.password), std::string::npos) << line;
        EXPECT_EQ(line.find(player.jwt), std::string::npos) << line;
        EXPECT_EQ(line.find("stale-token"), std::string::npos) << line;
    }
}

// A failure between the charge and the unlock (a full disk, a killed process) leaves neither, so
// the client's retry is charged once.
TEST_F(LobbyEndpointsTest, AnAvatarUnlockChargesAndUnlocksTogetherOrNotAtAll) {
    const Player player = NewPlayer();
    Sql("UPDATE accounts SET lv = 5");  // avatar 5 asks level 5 and 10000
    // One trigger fails the write of the avatar, the other the write of the credit. Whichever of
    // the two the server does first, one of the rounds fails at the second write, with the first
    // already made and to be undone.
    for (const char* failing : {"BEFORE INSERT ON avatars", "AFTER UPDATE OF credit ON accounts"}) {
        SCOPED_TRACE(failing);
        Sql(std::string("CREATE TRIGGER failing ") + failing + " BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
        EXPECT_NE(Post("LoginService/UnLockAvatorId", {{"Id", 5}}, player.jwt).Status(), LobbyStatus::Success);
        // Dropped before the checks, so that the next round can create a trigger of the same name
        // and the retry after the loop meets no failure.
        Sql("DROP TRIGGER failing");
        EXPECT_EQ(Credit(player.jwt), 1000000);
        EXPECT_EQ(Avatars(player.jwt), Json({1, 2, 3, 4}));
    }
    // The retry after two failed attempts. It is charged 10,000 once, from 1,000,000 to 990,000,
    // and a further request for an avatar now owned is refused without a charge.
    const Answer unlocked = Post("LoginService/UnLockAvatorId", {{"Id", 5}}, player.jwt);
    ASSERT_EQ(unlocked.Status(), LobbyStatus::Success) << unlocked.text;
    EXPECT_EQ(unlocked.body["avatarList"], Json({1, 2, 3, 4, 5}));
    EXPECT_EQ(Post("LoginService/UnLockAvatorId", {{"Id", 5}}, player.jwt).Status(), LobbyStatus::RequestRefused);
    EXPECT_EQ(Credit(player.jwt), 990000);
}

TEST_F(LobbyEndpointsTest, CreditBeyondTheSixtyFourBitRangeIsRefusedAndChangesNothing) {
    // Three ways to add credit are tried at the top of the range: a play record, a purchase and a
    // reward.
    const Player player = NewPlayer();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // before + win wraps below zero, which the floor at zero would have turned into an after-credit of 0.
    const Answer wrapped = Play(player.jwt, "R1", 0, kMax, 1000000, 0);
    EXPECT_EQ(wrapped.http, 200);
    EXPECT_EQ(wrapped.Status(), LobbyStatus::RequestRefused) << wrapped.text;
    EXPECT_EQ(Credit(player.jwt), 1000000);

    // Set in the file directly, as no play would reach it: 10 credits below the largest 64-bit
    // value, so that a pack of 10,000 has no room.
    Sql("UPDATE accounts SET credit = " + std::to_string(kMax - 10) + " WHERE ssid = " + std::to_string(player.ssid));
    ASSERT_EQ(Credit(player.jwt), kMax - 10);
    // A purchase and a reward claim alike get the refusal, not a server failure.
    const auto buy = [&] { return Buy(player.jwt, "GPA.1", "com.pellarine.casino.coins1", 1, 1); };
    const auto reward = [&] { return Post("RewardService/GetDailyReward", {{"watchADS", false}}, player.jwt); };
    for (const auto& [name, pay] :
         {std::pair<const char*, std::function<Answer()>>{"purchase", buy}, {"daily reward", reward}}) {
        SCOPED_TRACE(name);
        const Answer refused = pay();
        // HTTP 200 with a lobby refusal means that the method noticed the limit itself. An error
        // raised further down would show as a failure of the server.
        EXPECT_EQ(refused.http, 200);
        EXPECT_EQ(refused.Status(), LobbyStatus::RequestRefused) << refused.text;
        EXPECT_EQ(Credit(player.jwt), kMax - 10);
    }
    // Neither the refused order nor the claim was recorded: once the credit has room, both pay.
    ASSERT_EQ(Play(player.jwt, "R3", 1000000, 0, kMax - 10, kMax - 1000010).Status(), LobbyStatus::Success);
    // The record above took 1,000,000, which leaves room for 1,000,010, so the same order and the
    // same claim fit now.
    EXPECT_EQ(buy().Status(), LobbyStatus::Success);
    EXPECT_EQ(reward().Status(), LobbyStatus::Success);
}

TEST_F(LobbyEndpointsTest, APlayRecordResentAfterLaterOnesIsAppliedOnce) {
    const Player player = NewPlayer();
    // The two records together bring the credit back to where it began: 1,000,000 - 300 = 999,700,
    // then - 100 + 400 = 1,000,000. R1 sent again therefore matches the stored credit, and its
    // serial is what keeps it from being applied twice.
    ASSERT_EQ(Play(player.jwt, "R1", 300, 0, 1000000, 999700).Status(), LobbyStatus::Success);
    ASSERT_EQ(Play(player.jwt, "R2", 100, 400, 999700, 1000000).Status(), LobbyStatus::Success);
    // R1's reply was lost; its resend starts from the credit the player has again.
    for (const char* seq : {"R1", "R2"}) {
        SCOPED_TRACE(seq);
        // Both records are sent exactly as before. R2 starts from 999,700, which is no longer the
        // credit, and is still answered as done.
        const Answer again = seq == std::string("R1") ? Play(player.jwt, "R1", 300, 0, 1000000, 999700)
                                                      : Play(player.jwt, "R2", 100, 400, 999700, 1000000);
        EXPECT_EQ(again.Status(), LobbyStatus::Success) << again.text;
        // The answer repeats the after-credit of that record, 999,700 for R1, even though the
        // credit is 1,000,000 by now. The app is told how its own record ended.
        EXPECT_EQ(again.body["afterCredit"], seq == std::string("R1") ? 999700 : 1000000);
        EXPECT_EQ(Credit(player.jwt), 1000000);
    }
    StartServer();  // the serials live in the store
    // A new login on the restarted server; the resend below then comes with another token than the
    // first time, and is still known by its serial.
    const Player back = {player.account, player.password, LogIn(player), player.ssid};
    EXPECT_EQ(Play(back.jwt, "R1", 300, 0, 1000000, 999700).Status(), LobbyStatus::Success);
    EXPECT_EQ(Credit(back.jwt), 1000000);
}

// A login's key derivation is slow by design; other clients go on being answered meanwhile.
TEST_F(LobbyEndpointsTest, ALoginDerivingItsKeyHoldsUpNoOtherClient) {
    // The first player is created but not signed in, so that the login made in the thread below is
    // its first. The other signs in now, before the observer is set, because its own key
    // derivation would otherwise take the turn meant for the slow one.
    const Player slow = CreateGuest("device-1");
    const Player other = NewPlayer("device-2");
    // The two signals of the handshake: entered tells the test that a derivation has begun, and
    // release lets it finish. The requests in between are thus known to run during it, without
    // guessing at times.
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    // The observer runs for every derivation, and device-3 signs in while the first one waits. The
    // exchange lets one caller through to the wait and sends the others past; a second set_value
    // on the promise would throw.
    std::atomic<bool> first{true};
    server_->Lobby().SetKeyDerivationObserver([&] {
        if (!first.exchange(false)) return;
        entered.set_value();
        released.wait_for(std::chrono::seconds(30));
    });
    std::string token;
    std::thread login([&] { token = LogIn(slow); });
    // Both waits end after 30 seconds, so a server that never gets to the derivation, or holds
    // everyone up, fails the test and does not hang it.
    const bool deriving = entered.get_future().wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    EXPECT_TRUE(deriving);
    if (deriving) {
        EXPECT_EQ(Post("LoginService/GetAccountInfo", Json::object(), other.jwt).Status(), LobbyStatus::Success);
        EXPECT_FALSE(NewPlayer("device-3").jwt.empty());  // another login, deriving beside the first
    }
    // Released whether or not the derivation was seen, and before the join, as the login cannot
    // end while its observer waits.
    release.set_value();
    login.join();
    EXPECT_FALSE(token.empty());
    // The observer refers to this test's local variables, so it is taken out before they go.
    server_->Lobby().SetKeyDerivationObserver(nullptr);
}

// The file system and the header's C string would end these at the NUL.
TEST_F(LobbyEndpointsTest, ANulInAPathOrAHeaderIsRefused) {
    const Player player = NewPlayer();
    httplib::Client client("127.0.0.1", port_);
    // The same file without the NUL is served, so the 400 that follows is owed to the %00 and not
    // to the path. A name cut at the NUL would have served this very file.
    ASSERT_EQ(client.Get("/gamesettings.txt")->status, 200);
    const auto cut = client.Get("/gamesettings.txt%00.x");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->status, 400);

    const std::string body = "{}";
    // The NUL is appended as a string of length one, since a literal would end at it. With the NUL
    // behind the token, a reader of C strings would see the valid token and accept it; with the
    // NUL in front it would see no token.
    for (const std::string& authorization :
         {player.jwt + std::string(1, '\0') + "junk", std::string(1, '\0') + player.jwt}) {
        // Written to the socket by hand, so that the bytes of the header arrive just as they are
        // put together here.
        devserver::testing::RawConnection connection(port_);
        ASSERT_TRUE(connection.Send("POST /LoginService/GetAccountInfo HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " +
                                    authorization + "\r\nContent-Type: application/json\r\nContent-Length: " +
                                    std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body));
        const auto answer = connection.ReadUntilClosed();
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->starts_with("HTTP/1.1 400")) << *answer;
    }
    // The player's token still serves on its own, so it was the header that was refused and not
    // the session that ended.
    EXPECT_EQ(Credit(player.jwt), 1000000);
}

TEST_F(LobbyEndpointsTest, AnOversizedOrDeeplyNestedBodyIsRefusedAndTheServerGoesOn) {
    const Player player = NewPlayer();
    httplib::Client client("127.0.0.1", port_);
    // 2 << 20 is 2,097,152 characters before the wrapping. The token is valid, so the size is the
    // reason for the refusal.
    const std::string big = Json{{"padding", std::string(2 << 20, 'x')}}.dump();
    const auto sized =
        client.Post("/LoginService/GetAccountInfo", {{"Authorization", player.jwt}}, big, "application/json");
    ASSERT_TRUE(sized);
    // With a declared length the server can refuse by the size, with 413. The chunked request
    // below names none, so its size shows only as the bytes come in, and it ends with 400.
    EXPECT_EQ(sized->status, 413);
    // Without a length, in chunks: cut off at the same size.
    const auto chunked = client.Post(
        "/LoginService/GetAccountInfo", {{"Authorization", player.jwt}},
        [&](size_t offset, httplib::DataSink& sink) {
            // Hands out the body in pieces of at most 65,536 bytes, the last one shorter; once the
            // offset reaches the end, done() closes the chunked body.
            if (offset < big.size())
                return sink.write(big.data() + offset, std::min<size_t>(65536, big.size() - offset));
            sink.done();
            return true;
        },
        "application/json");
    ASSERT_TRUE(chunked);
    EXPECT_EQ(chunked->status, 400);

    // nested(2) is "[[]]": balanced and valid JSON, so depth is all that can be wrong with it.
    auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const Answer deep = Send("/_devserver/ServiceSetting", "{\"isoldversion\": " + nested(50000) + "}");
    EXPECT_EQ(deep.http, 400);
    // The server still answers, and the refused order left the setting as it was: the flag is no
    // list.
    const auto setting = client.Get("/ServiceSetting/service_setting_1-1-10.json");
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->status, 200);
    EXPECT_FALSE(Json::parse(setting->body)["serviceSetting"]["isoldversion"].is_array());
    // A lobby body is refused at a depth of 100 already, while the hook takes 60 below. The
    // refusal is a normal BadRequest reply in the lobby's form.
    const Answer deepLobby = Send("/LoginService/GetAccountInfo", "{\"x\": " + nested(100) + "}", player.jwt);
    EXPECT_EQ(deepLobby.http, 400);
    EXPECT_EQ(deepLobby.Status(), LobbyStatus::BadRequest);
    // Nesting inside the receipt is hidden from the first parse, where the receipt is just a text.
    // It is signed correctly, so that the bad signature of a careless test cannot be the reason
    // for the refusal. A receipt the server cannot take is a refused purchase and not a malformed
    // request.
    const std::string receipt = "{\"orderId\": \"GPA.9\", \"x\": " + nested(50000) + "}";
    const Answer deepReceipt =
        Post("ShopService/Purchase",
             {{"Receipt", receipt},
              {"Signature", engine::crypto::Base64Encode(engine::crypto::Sha1(engine::crypto::AsBytes(receipt)))},
              {"ProductIndex", 1},
              {"ProductType", 1}},
             player.jwt);
    EXPECT_EQ(deepReceipt.Status(), LobbyStatus::RequestRefused);
    // Nesting within the limit still passes.
    EXPECT_EQ(Send("/_devserver/ServiceSetting", "{\"isoldversion\": " + nested(60) + "}").http, 200);
    // Takes the nested value back out of the setting that the line before put in.
    EXPECT_EQ(Send("/_devserver/ServiceSetting", "{}").http, 200);
    EXPECT_EQ(Credit(player.jwt), 1000000);
}

}  // namespace

namespace {

// A service method of the kind the reward and shop services add: pays the body's "claim" once.
devserver::LobbyReply PayOnce(const devserver::LobbyService::PlayerCall& call) {
    // at() and get() throw when a member is absent or of another kind. The method does not catch
    // that: the service answers such a body with 400, as the test below checks with a number for
    // the claim.
    const devserver::FeatureClaim claim{"test", call.body.at("claim").get<std::string>(),
                                        call.body.at("state").get<std::string>(),
                                        call.body.at("credit").get<int64_t>()};
    // The account in the call is the one found from the request's token, so the body has no say in
    // who is paid. The store decides and writes in one step; this switch merely words the outcome.
    switch (call.store.Claim(call.account.ssid, claim)) {
        case devserver::ClaimOutcome::Applied: return devserver::Reply(ServerCommonData{});
        case devserver::ClaimOutcome::Repeated: return devserver::Refuse(LobbyStatus::RequestRefused, "claimed before");
        case devserver::ClaimOutcome::CreditShort:
            return devserver::Refuse(LobbyStatus::RequestRefused, "credit short");
        case devserver::ClaimOutcome::OrderUsed: return devserver::Refuse(LobbyStatus::RequestRefused, "order used");
    }
    return devserver::Refuse(LobbyStatus::BadRequest, "unreachable");
}

}  // namespace

TEST_F(LobbyEndpointsTest, AnAddedServiceMethodPaysAClaimOnceAndOnlyToASignedInPlayer) {
    // Methods are added under a name not yet taken. A built-in name and one added a moment ago
    // both throw, so two services cannot silently replace each other.
    server_->Lobby().AddMethod("TestService/PayOnce", PayOnce);
    EXPECT_THROW(server_->Lobby().AddMethod("ShopService/Purchase", PayOnce), std::logic_error);
    EXPECT_THROW(server_->Lobby().AddMethod("TestService/PayOnce", PayOnce), std::logic_error);
    const Player player = NewPlayer();
    // Later amounts are given relative to this credit, so the test does not depend on the start
    // money.
    const int64_t start = Credit(player.jwt);
    const Json claim{{"claim", "day-1"}, {"state", R"({"day":1})"}, {"credit", 500}};

    // Refused before the method runs, and the claim stays open: the same body with a token is paid
    // next.
    EXPECT_EQ(Post("TestService/PayOnce", claim).Status(), LobbyStatus::TokenRefused);
    EXPECT_EQ(Post("TestService/PayOnce", claim, player.jwt).Status(), LobbyStatus::Success);
    EXPECT_EQ(Post("TestService/PayOnce", claim, player.jwt).Status(), LobbyStatus::RequestRefused);
    // 500 once, although the claim was sent three times.
    EXPECT_EQ(Credit(player.jwt), start + 500);

    // A price beyond the credit changes nothing, and leaves the claim open for a later try.
    const Json dear{{"claim", "wheel-1"}, {"state", R"({"spun":true})"}, {"credit", -(start + 501)}};
    // A negative credit is a price. The player has start + 500 and the price is start + 501, so it
    // is short by one.
    EXPECT_EQ(Post("TestService/PayOnce", dear, player.jwt).Status(), LobbyStatus::RequestRefused);
    EXPECT_EQ(Credit(player.jwt), start + 500);
    const Json affordable{{"claim", "wheel-1"}, {"state", R"({"spun":true})"}, {"credit", -100}};
    // The same claim name goes through at a price of 100, which shows that the failed try did not
    // record it: start + 500 - 100 = start + 400.
    EXPECT_EQ(Post("TestService/PayOnce", affordable, player.jwt).Status(), LobbyStatus::Success);
    EXPECT_EQ(Credit(player.jwt), start + 400);

    // A body the method cannot read is refused as malformed, not a crash.
    EXPECT_EQ(Post("TestService/PayOnce", {{"claim", 7}}, player.jwt).http, 400);
    // The server is taken down first, so the store opened here is the file's one user and reads
    // what was really written.
    server_.reset();
    devserver::PlayerStore store(dbFile_);
    // A feature keeps one state, that of the last claim applied: the wheel's has replaced
    // {"day":1}. The claims themselves are kept one by one, so day-1 is still known.
    EXPECT_EQ(store.FeatureState(player.ssid, "test"), R"({"spun":true})");
    EXPECT_TRUE(store.HasClaim(player.ssid, "day-1"));
    EXPECT_FALSE(store.HasClaim(player.ssid, "day-2"));
}

TEST_F(LobbyEndpointsTest, TheClockHookMovesTheServerTimeOnlyForThePlayerWhoseTokenItCarries) {
    constexpr int64_t kPinned = 1'800'000'000;
    // A pinned clock stands still, which lets the times below be compared exactly, however long
    // the requests take.
    server_->Lobby().PinClock(kPinned);
    const Player first = NewPlayer("device-1");
    const Player second = NewPlayer("device-2");
    // The time is asked for with the player's token, because each player may have a clock shifted
    // differently.
    const auto timestamp = [&](const Player& player) {
        return Post("GameSettingService/GetServerTimeStamp", Json::object(), player.jwt)
            .body["timestamp"]
            .get<int64_t>();
    };
    EXPECT_EQ(timestamp(first), kPinned);

    const Answer moved = Send("/_devserver/Clock", Json{{"advanceSeconds", 86400}}.dump(), first.jwt);
    EXPECT_EQ(moved.http, 200);
    // The hook answers with the player's new time, so a caller need not ask for it: 1,800,000,000
    // + 86,400.
    EXPECT_EQ(moved.body["serverTime"], kPinned + 86400);
    EXPECT_EQ(timestamp(first), kPinned + 86400);
    EXPECT_EQ(timestamp(second), kPinned);
    // Naming the token's own player is the same order.
    EXPECT_EQ(Send("/_devserver/Clock", Json{{"advanceSeconds", 60}, {"ssid", second.ssid}}.dump(), second.jwt).http,
              200);
    EXPECT_EQ(timestamp(second), kPinned + 60);
    // In-process tests may still move everyone's clock; it adds to each player's own.
    server_->Lobby().AdvanceClock(0, 5);
    // The 5 seconds for everyone come on top of each player's own shift: 86,400 + 5 and 60 + 5.
    EXPECT_EQ(timestamp(first), kPinned + 86405);
    EXPECT_EQ(timestamp(second), kPinned + 65);

    // No token, a stale one or another player's ssid moves nobody's clock.
    const struct {
        const char* name;
        std::string body, token;
        int http;
    } refused[] = {
        {"no token, one player named", Json{{"advanceSeconds", 60}, {"ssid", first.ssid}}.dump(), "", 401},
        {"no token, everyone", R"({"advanceSeconds": 60})", "", 401},
        {"a stale token", R"({"advanceSeconds": 60})", "stale-token", 401},
        {"another player's ssid", Json{{"advanceSeconds", 60}, {"ssid", first.ssid}}.dump(), second.jwt, 403},
    };
    // 401 means that no live token came with the order, 403 that the token is good but the order
    // names someone else. An order without a token does not fall back to moving everyone's clock.
    for (const auto& order : refused)
        EXPECT_EQ(Send("/_devserver/Clock", order.body, order.token).http, order.http) << order.name;
    // Bodies refused for their content with a valid token: no object, a negative, a text, numbers
    // far out of range, and an ssid that is no number. Time can be moved forward but not back.
    for (const char* bad :
         {"", "[]", R"({"advanceSeconds": -1})", R"({"advanceSeconds": "60"})", R"({"advanceSeconds": 1e30})",
          R"({"advanceSeconds": 60, "ssid": "x"})", R"({"advanceSeconds": 99999999999})"})
        EXPECT_EQ(Send("/_devserver/Clock", bad, first.jwt).http, 400) << bad;
    // Read again after all the refused orders; both clocks stand where the last accepted orders
    // put them.
    EXPECT_EQ(timestamp(first), kPinned + 86405);
    EXPECT_EQ(timestamp(second), kPinned + 65);
}

TEST_F(LobbyEndpointsTest, AClockStartSetsTheServerTimeAndTheClockHookMovesItOn) {
    // By default the server's time is the wall clock's.
    EXPECT_NEAR(static_cast<double>(server_->Lobby().ServerNow(0)), static_cast<double>(std::time(nullptr)), 60.0);

    // A start given as an option is a running clock, unlike a pinned one, so the checks below
    // allow 60 seconds for the test itself.
    constexpr int64_t kStart = 1'800'000'000;
    // A second server beside the fixture's, with no file for its store named. It is never started:
    // the clock is asked in process, so it needs no port.
    DevServer::Options options{engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, {}, {}};
    options.clockStart = kStart;
    DevServer started(options);
    const int64_t now = started.Lobby().ServerNow(0);
    EXPECT_GE(now, kStart);
    EXPECT_LT(now, kStart + 60);
    // The players' clock hook moves on from the start as from the wall clock.
    started.Lobby().AdvanceClock(0, 86400);
    // 86,400 seconds were added to the start, and the seconds passed since then still count, hence
    // a range again.
    EXPECT_GE(started.Lobby().ServerNow(0), kStart + 86400);
    EXPECT_LT(started.Lobby().ServerNow(0), kStart + 86400 + 60);
}

TEST_F(LobbyEndpointsTest, TheCreditHookSetsOnlyTheCreditOfThePlayerWhoseTokenItCarries) {
    const Player first = NewPlayer("device-1");
    const Player second = NewPlayer("device-2");
    // The body names no player; the token alone says whose credit is set, and the second player's
    // stays at the start money.
    const Answer set = Send("/_devserver/Credit", R"({"credit": 10})", first.jwt);
    EXPECT_EQ(set.http, 200);
    EXPECT_EQ(Credit(first.jwt), 10);
    EXPECT_EQ(Credit(second.jwt), 1000000);
    // The first three rows fail on who is asking, 401 without a live token and 403 for another
    // player's ssid, and the rest on what is asked, with 400. A credit of 0 is allowed elsewhere,
    // so the refused numbers begin below it.
    const struct {
        const char* name;
        std::string body, token;
        int http;
    } refused[] = {
        {"no token", R"({"credit": 5})", "", 401},
        {"a stale token", R"({"credit": 5})", "stale-token", 401},
        {"another player's ssid", Json{{"credit", 5}, {"ssid", first.ssid}}.dump(), second.jwt, 403},
        {"no credit", "{}", first.jwt, 400},
        {"a negative credit", R"({"credit": -1})", first.jwt, 400},
        {"a text credit", R"({"credit": "5"})", first.jwt, 400},
        {"not JSON", "credit", first.jwt, 400},
    };
    for (const auto& order : refused)
        EXPECT_EQ(Send("/_devserver/Credit", order.body, order.token).http, order.http) << order.name;
    // No row may have changed either player, in particular the one whose ssid was named with
    // someone else's token.
    EXPECT_EQ(Credit(first.jwt), 10);
    EXPECT_EQ(Credit(second.jwt), 1000000);
}

// As the credit and the clock: the level hook orders the token's own player, and naming another
// player is refused with both players as they were.
TEST_F(LobbyEndpointsTest, TheLevelHookSetsOnlyTheLevelOfThePlayerWhoseTokenItCarries) {
    const Player first = NewPlayer("device-1");
    const Player second = NewPlayer("device-2");
    const Answer set = Send("/_devserver/Level", R"({"level": 7, "exp": 5})", first.jwt);
    EXPECT_EQ(set.http, 200) << set.text;
    // Level and experience are both set when both are given. The second player's order below
    // leaves out exp, and gets 0.
    EXPECT_EQ(Progress(first.jwt), std::make_pair(7, int64_t{5}));
    EXPECT_EQ(Send("/_devserver/Level", Json{{"level", 3}, {"ssid", second.ssid}}.dump(), second.jwt).http, 200)
        << "naming the token's own player is the same order";
    EXPECT_EQ(Progress(second.jwt), std::make_pair(3, int64_t{0}));
    // The row that names an ssid without a token is answered 401 and not 403: the token is checked
    // before the name. Level 0 is refused, as players start at level 1.
    const struct {
        const char* name;
        std::string body, token;
        int http;
    } refused[] = {
        {"no token", R"({"level": 9})", "", 401},
        {"a stale token", R"({"level": 9})", "stale-token", 401},
        {"another player's ssid", Json{{"level", 9}, {"ssid", first.ssid}}.dump(), second.jwt, 403},
        {"another player's ssid, no token", Json{{"level", 9}, {"ssid", first.ssid}}.dump(), "", 401},
        {"a text ssid", R"({"level": 9, "ssid": "x"})", first.jwt, 400},
        {"no level", "{}", first.jwt, 400},
        {"level 0", R"({"level": 0})", first.jwt, 400},
        {"not JSON", "level", first.jwt, 400},
    };
    for (const auto& order : refused) {
        const Answer reply = Send("/_devserver/Level", order.body, order.token);
        EXPECT_EQ(reply.http, order.http) << order.name << ": " << reply.text;
    }
    EXPECT_EQ(Progress(first.jwt), std::make_pair(7, int64_t{5}));
    EXPECT_EQ(Progress(second.jwt), std::make_pair(3, int64_t{0}));
}

// A devserver started without --developer answers no hook, whoever asks: a plain player's token
// sets no credit, level or clock, and orders no status, reply or service setting.
TEST_F(LobbyEndpointsTest, WithoutTheDeveloperOptionEveryHookIsRefusedAndChangesNothing) {
    // Replaces the server that SetUp started with the hooks on. The store is the same file, still
    // without players.
    StartServer(false);
    constexpr int64_t kPinned = 1'800'000'000;
    // Pinned by a direct call, which is not subject to the option; it is the requests over HTTP
    // that are refused. With the clock still, any shift let through would show exactly.
    server_->Lobby().PinClock(kPinned);
    const Player player = NewPlayer();
    const auto account = [&] { return Post("LoginService/GetAccountInfo", Json::object(), player.jwt); };
    const auto setting = [&] { return Post("GameSettingService/GetGameSetting", Json::object(), player.jwt).body; };
    const auto timestamp = [&] {
        // The default makes this an int, which is wide enough for the values used here:
        // 1,800,086,400 is below 2,147,483,647.
        return Post("GameSettingService/GetServerTimeStamp", Json::object(), player.jwt).body.value("timestamp", 0);
    };
    const auto oldVersion = [&] {
        httplib::Client client("127.0.0.1", port_);
        const auto reply = client.Get("/ServiceSetting/service_setting_1-1-10.json");
        return reply && Json::parse(reply->body).at("serviceSetting").value("isoldversion", false);
    };
    // Taken before the orders, as what the state has to equal after them.
    const Json shipped = setting();
    const Answer before = account();

    // One order for each hook, each with a body that would visibly change something, so the list
    // can be sent twice: refused here, and taken after the restart. The spellings with doubled
    // slashes, dots or other case must be recognised as the same paths, or they would slip past
    // the refusal.
    const struct {
        const char* path;
        std::string body;
    } hooks[] = {
        {"/_devserver/Credit", R"({"credit": 9223372036854775807})"},
        {"/_devserver/Level", R"({"level": 30})"},
        {"/_devserver/Clock", R"({"advanceSeconds": 86400})"},
        {"/_devserver/ProvokeStatus", R"({"method": "LoginService/GetAccountInfo", "statuscode": 1204})"},
        {"/_devserver/ReplyPatch",
         R"({"method": "GameSettingService/GetGameSetting", "patch": {"gameSetting": {"startgamemoney": 1}}})"},
        {"/_devserver/ServiceSetting", R"({"isoldversion": true})"},
        {"/_devserver/NoSuchHook", "{}"},
        // The development token service makes players that no lobby login made.
        {"/ServiceToken/LoginService/CreateAccount", R"({"action": "Quick"})"},
        {"/game/ServiceToken/LoginService/LoginRequest", R"({"account": "a", "password": "b"})"},
        // Each path as the routes read it, whatever its spelling.
        {"/ServiceToken//LoginService/CreateAccount", R"({"action": "Quick"})"},
        {"/servicetoken/LoginService/CreateAccount", R"({"action": "Quick"})"},
        {"/ServiceToken/./LoginService/CreateAccount", R"({"action": "Quick"})"},
        {"/game/../ServiceToken/loginservice/CreateAccount", R"({"action": "Quick"})"},
        {"//_devserver/Credit", R"({"credit": 9223372036854775807})"},
    };
    for (const auto& hook : hooks) {
        const Answer refused = Send(hook.path, hook.body, player.jwt);
        // Even a hook that does not exist gets 403 here and 404 once the option is on, so the
        // option is looked at before the hook. The text names the option, which tells a developer
        // how to get the hook.
        EXPECT_EQ(refused.http, 403) << hook.path;
        EXPECT_NE(refused.text.find("--developer"), std::string::npos) << hook.path << ": " << refused.text;
    }
    // A normal Success here also shows that the order to provoke 1204 for this very method was not
    // kept.
    const Answer after = account();
    EXPECT_EQ(after.Status(), LobbyStatus::Success);
    EXPECT_EQ(after.body["userMoney"], before.body["userMoney"]);
    EXPECT_EQ(after.body["lv"], before.body["lv"]);
    EXPECT_EQ(timestamp(), kPinned);
    EXPECT_EQ(setting(), shipped);
    EXPECT_FALSE(oldVersion());

    // Started with it, the same orders are taken.
    StartServer(true);
    // The pin belonged to the server that is gone, so it is set again. The player's token lives in
    // the file and still serves.
    server_->Lobby().PinClock(kPinned);
    for (const auto& hook : hooks)
        EXPECT_EQ(Send(hook.path, hook.body, player.jwt).http,
                  std::string_view(hook.path) == "/_devserver/NoSuchHook" ? 404 : 200)
            << hook.path;
    // Uses up the one provoked status, so the account read on the next line gets the real reply
    // with the new level.
    EXPECT_EQ(Post("LoginService/GetAccountInfo", Json::object(), player.jwt).Status(), 1204);
    EXPECT_EQ(account().body["lv"], 30);
    EXPECT_EQ(timestamp(), kPinned + 86400);
    EXPECT_TRUE(oldVersion());
}

TEST_F(LobbyEndpointsTest, PlayObserversHearEachAppliedBingoRoundOnce) {
    // Heard on the server's thread: the lock orders it before the reads here.
    std::mutex playsMutex;
    // Filled by the observer and read through Plays. The whole record is copied, so it can be
    // looked at after the request has ended.
    std::vector<devserver::LobbyService::Play> heard;
    server_->Lobby().AddPlayObserver([&](devserver::PlayerStore&, const devserver::LobbyService::Play& play) {
        std::lock_guard lock(playsMutex);
        heard.push_back(play);
    });
    // Returns a copy made under the lock, so the checks below work on a list that no longer
    // changes.
    const auto Plays = [&] {
        std::lock_guard lock(playsMutex);
        return heard;
    };
    const Player player = NewPlayer();
    const int64_t start = Credit(player.jwt);
    // The sum is start - 40 + 100 = start + 60. The resend on the next line is answered with
    // success as well, so the status alone would not tell whether observers heard it twice.
    ASSERT_EQ(Play(player.jwt, "r1", 40, 100, start, start + 60).Status(), LobbyStatus::Success);
    ASSERT_EQ(Play(player.jwt, "r1", 40, 100, start, start + 60).Status(), LobbyStatus::Success);  // a resend
    const auto plays = Plays();
    // An assertion and not an expectation, as the lines after it read the first entry and need it
    // to be there.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].ssid, player.ssid);
    EXPECT_EQ(plays[0].game, "Quenmoor");
    EXPECT_EQ(plays[0].bet, 40);
    EXPECT_EQ(plays[0].win, 100);
}
