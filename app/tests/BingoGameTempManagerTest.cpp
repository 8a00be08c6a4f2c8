/*
 * Drives a bingo play record that is kept in the player preferences and sent by a coroutine to an
 * HTTP server running inside the test process. Tests fill the record through its setters or
 * through recordStake and recordWin, run the upload, then compare the JSON the server received,
 * the values left in the preferences and the credit in the user data. The server handlers run on
 * another thread, so what they collect is shared under a mutex, while the game side moves only
 * when the engine runs frames. The status code chosen by a test decides whether the record is
 * emptied, kept for another try or dropped.
 */
#include "app/BingoGameTempManager.h"
#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/LobbyGameUpdate.h"
#include "app/MainControl.h"
#include "app/SystemStringSource.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/CoroutineHandle.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ThreadAnnotations.h"
#include "engine/tests/TestFolders.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/tests/support/FixtureServer.h"
#include "net/WebService.h"
#include "ui/core/MessageManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Pellarine::Lobby::WebService;

// Googletest builds a new fixture object for each test, so the collected bodies, the counter and
// the reply settings start from their initial values. The singletons and static settings do not,
// which is why SetUp fills them and TearDown puts them back.
class BingoGameTempManagerTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Log::SetConsoleEnabled(false);
        folder_ = engine::testing::FreshFolder("playrecord");
        ASSERT_TRUE(engine::PlayerPrefs::Open(folder_ / "prefs.sqlite"));
        // Lets each frame wait on the HTTP pump, so a limit counted in frames also leaves some
        // real time for a loopback reply.
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
        SystemStringSource::Lookup() = [](int32_t id) { return "S" + std::to_string(id); };
        user_ = std::make_shared<Common::Data::UserData>();
        GameDatasManager::Register(user_);
        root_ = engine::GameObject::Create("MainCanvas")->AddComponent<MainControl>();
        CSMessage::ExInitialize(Place("SystemMsgLayer", this->root(), {0, 0}, {800, 600})->gameObject());

        // Runs on a server thread. The body is stored before the status plays any part, so a
        // refused upload also counts as a request and can be read back from Bodies().
        server_.Post("/BingoService/UpdateBingoBetAmount", [this](const httplib::Request& req, httplib::Response& res) {
            engine::MutexLock lock(mutex_);
            bodies_.push_back(nlohmann::json::parse(req.body));
            // Echoing the record's after-credit stands for a server that applied it.
            const int64_t after = echo_ ? bodies_.back()["afterCredit"].get<int64_t>() : 5000000000;
            // The credit is written as a bare JSON integer. The default of 5000000000 does not fit
            // in 32 bits, so a reply read into a narrower type would show up in the credit checks.
            res.set_content(R"({"retstatus":{"statuscode":)" + std::to_string(status_) +
                                R"(,"statusMsg":"m"},"gameName":"quenmoor","beforeCredit":1,"afterCredit":)" +
                                std::to_string(after) + "}",
                            "application/json");
        });
        // Answers that no reward is due; the tests only need to know how often the check was asked
        // for.
        server_.Post("/RewardService/CheckLvReward", [this](const httplib::Request&, httplib::Response& res) {
            engine::MutexLock lock(mutex_);
            ++levelUpChecks_;
            res.set_content(R"({"retstatus":{"statuscode":1000,"statusMsg":""},"status":false})", "application/json");
        });
        // The address depends on the started server, so the setting can be filled in only now. The
        // routes are registered before the start, so no request can find them absent.
        ServiceSetting setting;
        setting.serverpath.pro = testsupport::LoopbackUrl(testsupport::StartServer(server_, thread_));
        Config::LobbyInitSetting = setting;
    }
    // The handlers capture this fixture, so the server has to be stopped before the object is
    // destroyed, and a std::thread destroyed while still joinable would end the program. The UI
    // side goes down first, while the server is still there to answer.
    void TearDown() override {
        MessageManager::ClearAllMessage();
        UiFixture::TearDown();
        testsupport::StopServer(server_, thread_);
        WebService::hooks() = {};
        GameDatasManager::Reset();
        SystemStringSource::Lookup() = {};
        Config::LobbyInitSetting.reset();
        engine::PlayerPrefs::Close();
    }

    // Whether the upload completed: the routine is run until it has ended, which a loaded machine
    // may take more frames than the reply's arrival suggests.
    bool Upload() {
        // Shared with the completion action, so the flag outlives this call if the routine does.
        auto completed = std::make_shared<bool>(false);
        const engine::CoroutineHandle upload =
            CoroutineV2::StartCoroutine(Temp().UpdateBingoBetAmount([completed] { *completed = true; }));
        const size_t before = Bodies().size();
        // Two waits: first until the server has seen a new request, then until the routine has
        // dealt with the reply. EXPECT is used because the ASSERT macros need a function that
        // returns void.
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return Bodies().size() > before; }, engine::RunLimit::Frames(400)));
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return !upload.IsRunning(); }, engine::RunLimit::Frames(400)));
        // Stays false when the routine ended without calling its completion, which is how the
        // refusal tests recognise a rejected upload.
        return *completed;
    }
    int LevelUpChecks() {
        engine::MutexLock lock(mutex_);
        return levelUpChecks_;
    }
    // Hands out a copy made under the lock, so callers can look through it while the server thread
    // goes on adding bodies.
    std::vector<nlohmann::json> Bodies() {
        engine::MutexLock lock(mutex_);
        return bodies_;
    }
    static BingoGameTempManager& Temp() { return *BingoGameTempManager::Instance(); }

    std::filesystem::path folder_;
    std::shared_ptr<Common::Data::UserData> user_;
    // Not owned here: the component belongs to its game object. The refusal tests read the logout
    // flag from it.
    MainControl* root_ = nullptr;
    httplib::Server server_;
    std::thread thread_;
    engine::Mutex mutex_;
    std::vector<nlohmann::json> bodies_;
    int levelUpChecks_ GUARDED_BY(mutex_) = 0;
    // 1000 is the code the upload takes as success. The tests also use 1704, after which the
    // record is kept, and 1002, after which it is dropped.
    int32_t status_ = 1000;
    // When false the server answers with a fixed credit of 5000000000, when true with the
    // afterCredit it was sent.
    bool echo_ GUARDED_BY(mutex_) = false;
};

TEST_F(BingoGameTempManagerTest, EveryValueLivesInThePreferencesAcrossRuns) {
    // With nothing stored yet, numbers read as zero, texts as empty and the list as having no
    // entries.
    EXPECT_EQ(Temp().BingoGameTotalBetTemp(), 0);
    EXPECT_EQ(Temp().BingoGameSNTemp(), "");
    EXPECT_TRUE(Temp().BingoGameExtraBetsTemp().empty());
    Temp().SetBingoGameTakeWinTemp(40);
    Temp().SetBingoGameBeforeCreditTemp(1000);
    Temp().SetBingoGameTotalBetTemp(300);
    Temp().SetBingoGameExtraBetsTemp({5, 7});
    Temp().SetBingoGameGameNameTemp("quenmoor");
    Temp().SetBingoGameSNTemp("sn-1");

    // Closing and opening the same file again means the values below have to come from disk, not
    // from memory.
    engine::PlayerPrefs::Close();  // the next run
    ASSERT_TRUE(engine::PlayerPrefs::Open(folder_ / "prefs.sqlite"));
    // The literal keys are part of the stored format: a renamed key would lose a record written
    // before the change. This one has no "Key" ending, unlike the total bet's.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BingoGameTakeWinTemp"), 40);
    EXPECT_EQ(Temp().BingoGameBeforeCreditTemp(), 1000);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BingoGameTotalBetTempKey"), 300);
    EXPECT_EQ(engine::PlayerPrefs::GetString("BingoGameExtraBetsTempKey"), "[5,7]");
    EXPECT_EQ(Temp().BingoGameExtraBetsTemp(), (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(Temp().BingoGameGameNameTemp(), "quenmoor");
    EXPECT_EQ(Temp().BingoGameSNTemp(), "sn-1");

    // A credit beyond 32 bits is kept to the unit; one an earlier version stored as an int reads
    // as it stands, and a broken text as nothing.
    Temp().SetBingoGameAfterCreditTemp(9223372036854775000);
    // This value is 807 below the largest 64-bit integer. A double cannot hold it exactly, so a
    // detour through floating point would change it.
    EXPECT_EQ(Temp().BingoGameAfterCreditTemp(), 9223372036854775000);
    engine::PlayerPrefs::SetInt("BingoGameWinCreditTempKey", 250);
    EXPECT_EQ(Temp().BingoGameWinCreditTemp(), 250);
    // The leading digits are not salvaged: "12x" reads as 0, not as 12.
    engine::PlayerPrefs::SetString("BingoGameWinCreditTempKey", "12x");
    EXPECT_EQ(Temp().BingoGameWinCreditTemp(), 0);

    // One bad element discards the whole list, so the valid 1 in the third text is lost too. The
    // others are no JSON, an object instead of an array, a fraction, and a number above the 32-bit
    // limit of 2147483647.
    for (const char* broken : {"not json", "{\"a\":1}", "[1,\"x\"]", "[1.5]", "[9999999999]"}) {
        engine::PlayerPrefs::SetString("BingoGameExtraBetsTempKey", broken);
        EXPECT_TRUE(Temp().BingoGameExtraBetsTemp().empty()) << broken;
    }
}

TEST_F(BingoGameTempManagerTest, TheUploadCompletesTheTotalsOfAPlayThatSpent) {
    struct Case {
        int32_t before, totalBet, takeWin, after, win;
        int64_t sentAfter, sentWin;
    };
    // A missing after-credit is before minus total bet plus take-win, floored at zero as a whole:
    // in the second row 100 - 300 + 50 is -150, so 0 is sent, while the win of 50 still counts. In
    // the third row the after-credit is already there, so the take-win of 80 is added to both
    // figures: 490 + 80 = 570 and 90 + 80 = 170.
    const Case cases[] = {
        {1000, 300, 0, 0, 0, 700, 0},        // after and win filled in
        {100, 300, 50, 0, 0, 0, 50},         // no credit below zero
        {1000, 300, 80, 490, 90, 570, 170},  // a win left untaken counts in beside the credited ones
        {1000, 300, 0, 790, 90, 790, 90},    // the host's own figures go out unchanged
        {1000, 0, 80, 0, 0, 0, 0},           // nothing spent: the values as they stand
        {1000, 300, -5, 0, 0, 700, 0},       // a negative take-win wins nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + c.totalBet + c.takeWin);
        // All five inputs are set in each pass, because the successful upload of the previous row
        // has emptied the record.
        Temp().SetBingoGameBeforeCreditTemp(c.before);
        Temp().SetBingoGameTotalBetTemp(c.totalBet);
        Temp().SetBingoGameTakeWinTemp(c.takeWin);
        Temp().SetBingoGameAfterCreditTemp(c.after);
        Temp().SetBingoGameWinCreditTemp(c.win);
        // Must be fatal: with no body received, the back() below would read from an empty vector.
        ASSERT_TRUE(Upload());
        const nlohmann::json body = Bodies().back();
        EXPECT_EQ(body["afterCredit"], c.sentAfter);
        EXPECT_EQ(body["winCredit"], c.sentWin);
        // The before-credit and the total bet go out as entered; only the after-credit and the win
        // are completed.
        EXPECT_EQ(body["beforeCredit"], c.before);
        EXPECT_EQ(body["totalBet"], c.totalBet);
    }
}

TEST_F(BingoGameTempManagerTest, TheHostsStakesAndWinsOverSeveralRoundsMakeOneRecordThatAddsUp) {
    // A round with an extra ball and no win, then one whose cards win 60.
    Temp().recordStake(1000, 40, false);
    // Only the first stake fixes the before-credit at 1000. The 960 and 954 passed later are
    // running credits: 1000 - 40 - 6 - 40 + 60 = 974.
    Temp().recordStake(960, 6, true);
    Temp().recordStake(954, 40, false);
    Temp().recordWin(60, 974);
    EXPECT_EQ(Temp().BingoGameBeforeCreditTemp(), 1000);
    EXPECT_EQ(Temp().BingoGameTotalBetTemp(), 86);
    // The bet is the stake of one round, not a sum: the second 40 does not add to the first, and
    // the extra ball's 6 goes into the list and the total only.
    EXPECT_EQ(Temp().BingoGameBetTemp(), 40);
    EXPECT_EQ(Temp().BingoGameExtraBetsTemp(), (std::vector<int32_t>{6}));
    EXPECT_EQ(Temp().BingoGameWinCreditTemp(), 60);
    EXPECT_EQ(Temp().BingoGameAfterCreditTemp(), 974);

    {
        engine::MutexLock lock(mutex_);
        echo_ = true;
    }
    ASSERT_TRUE(Upload());
    const nlohmann::json body = Bodies().back();
    EXPECT_EQ(body["beforeCredit"], 1000);
    EXPECT_EQ(body["totalBet"], 86);
    EXPECT_EQ(body["winCredit"], 60);
    EXPECT_EQ(body["afterCredit"], 974);
    EXPECT_EQ(user_->Credit, 974);
    // A record emptied by its upload starts again from the credit before its next event.
    Temp().recordWin(15, 989);
    // recordWin is given the credit after the win, so the start is worked back from it: 989 - 15 =
    // 974.
    EXPECT_EQ(Temp().BingoGameBeforeCreditTemp(), 974);
}

TEST_F(BingoGameTempManagerTest, ARichPlayersRecordStartsFromTheServersCreditToTheUnit) {
    // The server takes a record only from the credit it holds: one cut to 32 bits would be refused,
    // and the round's win lost, for every player above two billion.
    {
        engine::MutexLock lock(mutex_);
        echo_ = true;
    }
    struct Case {
        int64_t before;
        int32_t stake;
        int64_t win;
    };
    // The first credit lies above the 32-bit limit and ends at 3000000090. The second ends at
    // 9223372036854775760, only 47 below the 64-bit limit, so rounding or a wider sum on the way
    // would show.
    for (const Case& c : {Case{3000000000, 40, 130}, Case{9223372036854775000, 40, 800}}) {
        SCOPED_TRACE(c.before);
        Temp().recordStake(c.before, c.stake, false);
        Temp().recordWin(c.win, c.before - c.stake + c.win);
        ASSERT_TRUE(Upload());
        const nlohmann::json body = Bodies().back();
        EXPECT_EQ(body["beforeCredit"], c.before);
        EXPECT_EQ(body["totalBet"], c.stake);
        EXPECT_EQ(body["winCredit"], c.win);
        EXPECT_EQ(body["afterCredit"], c.before - c.stake + c.win);
        EXPECT_EQ(user_->Credit, c.before - c.stake + c.win);
    }
}

TEST_F(BingoGameTempManagerTest, WhatComesInWhileARecordIsOutGoesUpNextFromTheCreditTheFirstLeft) {
    {
        engine::MutexLock lock(mutex_);
        echo_ = true;
    }
    Temp().SetBingoGameSNTemp("sn-1");
    Temp().recordStake(1000, 40, false);
    // No frame runs between this start and the setters below, yet the first body must hold only
    // sn-1 and its 40. The record therefore has to be taken at the start, not when the request
    // goes out.
    CoroutineV2::StartCoroutine(Temp().UpdateBingoBetAmount({}));
    // The next round is played while the first record is out; going home sends again at once.
    Temp().SetBingoGameSNTemp("sn-2");
    Temp().recordStake(960, 40, false);
    Temp().recordWin(30, 950);
    auto completed = std::make_shared<bool>(false);
    CoroutineV2::StartCoroutine(Temp().UpdateBingoBetAmount([completed] { *completed = true; }));
    // Only the second upload has a completion, so waiting for it covers both requests.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return *completed; }, engine::RunLimit::Frames(400)));

    const std::vector<nlohmann::json> bodies = Bodies();
    // Exactly two: the rounds are neither merged nor sent twice. The second starts where the first
    // ended, 1000 - 40 = 960, and closes at 960 - 40 + 30 = 950.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["seq"], "sn-1");
    EXPECT_EQ(bodies[0]["beforeCredit"], 1000);
    EXPECT_EQ(bodies[0]["totalBet"], 40);
    EXPECT_EQ(bodies[0]["winCredit"], 0);
    EXPECT_EQ(bodies[0]["afterCredit"], 960);
    EXPECT_EQ(bodies[1]["seq"], "sn-2");
    EXPECT_EQ(bodies[1]["beforeCredit"], 960);
    EXPECT_EQ(bodies[1]["totalBet"], 40);
    EXPECT_EQ(bodies[1]["winCredit"], 30);
    EXPECT_EQ(bodies[1]["afterCredit"], 950);
    EXPECT_EQ(user_->Credit, 950);
    // The first reply must not wipe what was recorded while it was out; the record is empty only
    // after the second has gone up.
    EXPECT_EQ(Temp().BingoGameTotalBetTemp(), 0);
    EXPECT_EQ(Temp().BingoGameWinCreditTemp(), 0);
}

TEST_F(BingoGameTempManagerTest, ASuccessfulUploadEmptiesTheRecordAndSetsTheServersCredit) {
    Temp().SetBingoGameGameNameTemp("quenmoor");
    Temp().SetBingoGameSNTemp("sn-9");
    Temp().SetBingoGameBetTemp(100);
    Temp().SetBingoGameTotalBetTemp(300);
    Temp().SetBingoGameBeforeCreditTemp(1000);
    Temp().SetBingoGameExtraBetsTemp({20, 30});
    engine::PlayerPrefs::SetString("BingoGameExtraBetsTempKey", "[20,30");  // cut short: sent as empty
    user_->Credit = 1;

    ASSERT_TRUE(Upload());
    const nlohmann::json body = Bodies().back();
    EXPECT_EQ(body["seq"], "sn-9");
    EXPECT_EQ(body["gameName"], "quenmoor");
    EXPECT_EQ(body["bet"], 100);
    EXPECT_EQ(body["extraBalls"], nlohmann::json::array());
    // The reply's credit is taken over as it stands; the record's own arithmetic would have given
    // 1000 - 300 = 700.
    EXPECT_EQ(user_->Credit, 5000000000);
    EXPECT_EQ(Temp().BingoGameBetTemp(), 0);
    EXPECT_EQ(Temp().BingoGameTotalBetTemp(), 0);
    EXPECT_EQ(Temp().BingoGameBeforeCreditTemp(), 0);
    EXPECT_EQ(Temp().BingoGameAfterCreditTemp(), 0);
    EXPECT_EQ(Temp().BingoGameWinCreditTemp(), 0);
    EXPECT_EQ(Temp().BingoGameTakeWinTemp(), 0);
    EXPECT_EQ(Temp().BingoGameSNTemp(), "");
    EXPECT_TRUE(Temp().BingoGameExtraBetsTemp().empty());
    // The game name is the one value here that outlives the emptying.
    EXPECT_EQ(Temp().BingoGameGameNameTemp(), "quenmoor");
}

TEST_F(BingoGameTempManagerTest, WhatAPreviousRunLeftGoesOutWithTheStartUpUpload) {
    Temp().SetBingoGameGameNameTemp("quenmoor");
    Temp().SetBingoGameTotalBetTemp(120);
    Temp().SetBingoGameBeforeCreditTemp(500);
    Temp().SetBingoGameTakeWinTemp(60);
    engine::PlayerPrefs::Close();  // the app was closed mid-play
    ASSERT_TRUE(engine::PlayerPrefs::Open(folder_ / "prefs.sqlite"));

    // The start-up list runs the upload with no completion action.
    CoroutineV2::StartCoroutine(Temp().UpdateBingoBetAmount({}));
    // With no completion to watch, the credit from the server's fixed reply is the sign that the
    // upload is through.
    ASSERT_TRUE(
        engine::Engine::RunUntil([this] { return user_->Credit == 5000000000; }, engine::RunLimit::Frames(400)));
    const nlohmann::json body = Bodies().back();
    EXPECT_EQ(body["gameName"], "quenmoor");
    EXPECT_EQ(body["totalBet"], 120);
    // 500 - 120 + 60 = 440: the untaken win of 60 is counted in although the play was never
    // finished.
    EXPECT_EQ(body["afterCredit"], 440);
    EXPECT_EQ(body["winCredit"], 60);
    EXPECT_EQ(Temp().BingoGameTotalBetTemp(), 0);
}

TEST_F(BingoGameTempManagerTest, AtIdleTheTitlesFollowUpWaitsForTheUpload) {
    int idles = 0;
    // Kept in a named variable because the same handler has to be passed to Remove at the end.
    LobbyGameUpdate::LevelUpHandler onIdle([&idles](const engine::ObjectArray&) { ++idles; });
    LobbyGameUpdate::GameIdleUpdate().Add(onIdle);
    Temp().SetBingoGameTotalBetTemp(50);
    // What a title does on entering Idle.
    LobbyGameUpdate::OnGameStateChange(LobbyGameUpdate::GameState::Idle);
    CoroutineV2::StartCoroutine(Temp().UpdateBingoBetAmount(
        [] { LobbyGameUpdate::Procress(LobbyGameUpdateData(LobbyGameUpdateType::GameIdle)); }));
    // No frame has run yet, so a completion called straight from the start would already show
    // here.
    EXPECT_EQ(idles, 0);
    ASSERT_TRUE(engine::Engine::RunUntil([&idles] { return idles == 1; }, engine::RunLimit::Frames(400)));
    EXPECT_EQ(Bodies().back()["totalBet"], 50);
    // The handler refers to a local variable, so it must leave the event before this function
    // returns.
    LobbyGameUpdate::GameIdleUpdate().Remove(onIdle);
}

TEST_F(BingoGameTempManagerTest, ALevelUpDuringBingoPlayIsCheckedForItsRewardBeforeTheCompletion) {
    // The first upload runs without the flag, to show that the count of 1 further down comes from
    // the level-up.
    Temp().SetBingoGameTotalBetTemp(50);
    ASSERT_TRUE(Upload());
    EXPECT_EQ(LevelUpChecks(), 0) << "no level-up, no check";

    user_->IsLevelUpCheck = true;
    Temp().SetBingoGameTotalBetTemp(50);
    ASSERT_TRUE(Upload());
    EXPECT_EQ(LevelUpChecks(), 1);
    EXPECT_FALSE(user_->IsLevelUpCheck) << "the check is done once";
    EXPECT_FALSE(user_->LevelUpPopFlag);
}

TEST_F(BingoGameTempManagerTest, ARejectedUploadKeepsTheRecordAndSkipsItsCompletion) {
    status_ = 1704;
    Temp().SetBingoGameTotalBetTemp(300);
    Temp().SetBingoGameBeforeCreditTemp(1000);
    // A credit that appears in no reply, so an overwrite would be noticed.
    user_->Credit = 77;
    EXPECT_FALSE(Upload());
    EXPECT_EQ(Temp().BingoGameTotalBetTemp(), 300);
    EXPECT_EQ(Temp().BingoGameAfterCreditTemp(), 700);  // completed before it was sent, kept for the next try
    EXPECT_EQ(user_->Credit, 77);
    // The logout is forced for both kinds of refusal; what differs is whether the record survives.
    EXPECT_TRUE(root_->IsDoForceLogout);

    status_ = 1000;
    EXPECT_TRUE(Upload());  // the next moment sends it again
    EXPECT_EQ(Bodies().back()["totalBet"], 300);
    EXPECT_EQ(Temp().BingoGameTotalBetTemp(), 0);
}

TEST_F(BingoGameTempManagerTest, ARecordTheServerRefusesForItsContentsIsNotSentAgain) {
    status_ = 1002;  // the record does not match what the server holds
    Temp().SetBingoGameTotalBetTemp(300);
    Temp().SetBingoGameBeforeCreditTemp(1000);
    user_->Credit = 77;
    EXPECT_FALSE(Upload());
    EXPECT_EQ(Temp().BingoGameTotalBetTemp(), 0);
    EXPECT_EQ(Temp().BingoGameBeforeCreditTemp(), 0);
    EXPECT_EQ(user_->Credit, 77) << "the server's credit stands until the account is read again";
    EXPECT_TRUE(root_->IsDoForceLogout);

    status_ = 1000;
    // An emptied record is still sent and accepted, so the body shows zero totals instead of no
    // request at all.
    EXPECT_TRUE(Upload());
    EXPECT_EQ(Bodies().back()["totalBet"], 0) << "the refused totals are not sent a second time";
}

}  // namespace
