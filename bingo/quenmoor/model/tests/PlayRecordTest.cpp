#include "app/BingoGameTempManager.h"
#include "app/Config.h"
#include "app/lobby/LobbyController.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/LobbyHostBinding.h"
#include "bingo/quenmoor/model/tests/ModelOverHostFixture.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "engine/http/HttpPump.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/TestFolders.h"
#include "net/WebService.h"
#include "tools/devserver/DevServer.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace {

using Pellarine::Lobby::WebService;
using Json = nlohmann::json;

// A round left open: the credit before it, its bet and its win so far.
struct LeftRound {
    int64_t before = 0, bet = 0, won = 0;
};

// Seeded Quenmoor rounds through the real host, and the lobby's play record uploaded to the
// devserver, which takes a record only when it starts from the player's credit and adds up.
class PlayRecord : public qmodeltest::ModelOverHost {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Tormelis::Quenmoor::Quenmoor::UseSeededSource(20261227);
        const std::filesystem::path folder = engine::testing::FreshFolder("playrecord");
        recordFile_ = folder / "bingo-recovery.json";
        BingoDummyServer::SetRecoverRecordFile(recordFile_);
        ModelOverHost::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(folder / "prefs.sqlite"));
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
        devserver::DevServer::Options options;
        options.contentDir = engine::Settings::ContentDir();
        server_ = std::make_unique<devserver::DevServer>(options);
        ASSERT_GT(server_->Start(), 0);
        ServiceSetting setting;
        setting.serverpath.pro = server_->BaseUrl();
        Config::LobbyInitSetting = setting;
        token_ = Guest();
        WebService::hooks().getJWT = [token = token_] { return token; };
        user_ = std::make_shared<Common::Data::UserData>();
        user_->Credit = ServerCredit();
        GameDatasManager::Register(user_);
        Open(user_->Credit);
    }
    void TearDown() override {
        ModelOverHost::TearDown();
        server_->Stop();
        WebService::hooks() = {};
        GameDatasManager::Reset();
        Config::LobbyInitSetting.reset();
        BingoGameTempManager::Instance()->Clear();
        engine::PlayerPrefs::Close();
        BingoDummyServer::SetRecoverRecordFile({});
        Tormelis::Quenmoor::Quenmoor::UseSeededSource(std::nullopt);
        engine::Log::SetConsoleEnabled(true);
    }

    Json Lobby(const std::string& method, const Json& body, const std::string& token = {}) {
        const devserver::LobbyReply reply = server_->Lobby().Handle(method, token, body.dump());
        return Json::parse(reply.body);
    }
    std::string Guest() {
        const Json created =
            Lobby("LoginService/CreateAccount", {{"platform", 1}, {"accountType", 0}, {"imeiCode", "d"}});
        const Json login = Lobby("LoginService/Login", {{"platform", 1},
                                                        {"account", created["account"]},
                                                        {"password", created["password"]},
                                                        {"version", "1.1.10"}});
        const std::string token = login.value("jwt", "");
        // The level that opens the other title (Mirazel), its level-up rewards counted as paid.
        server_->Lobby().WithPlayer(token, [](devserver::PlayerStore& store, const devserver::PlayerAccount& account) {
            store.SetProgress(account.ssid, kOtherTitleLevel, 0);
            store.SetFeatureState(account.ssid, "levelup", Json{{"rewarded", kOtherTitleLevel}}.dump());
        });
        return token;
    }
    static constexpr int32_t kOtherTitleLevel = 7;
    int64_t ServerCredit() { return Lobby("LoginService/GetAccountInfo", Json::object(), token_)["userMoney"][0][1]; }

    // Plays a round and buys the first ball it offers when `buy`; ends the round (its win is
    // credited then) unless the player is to leave it open. Returns whether a ball was bought.
    bool PlayRound(bool buy, bool end = true) {
        qmodeltest::Recorder answers{20000, 20006, 20009, 20010, 20012};
        PostRequest(10002);
        PostRequest(10018);
        EXPECT_TRUE(FramesUntil([&] { return !model->bIsSendPlayRequesetToServer(); }));
        NameDealtRound();
        const bool bought = buy && model->bCanPlayExtraBall();
        if (bought) {
            const size_t seen = answers.seen.size();
            PostRequest(10008, 30);
            EXPECT_TRUE(FramesUntil([&] { return answers.seen.size() > seen; }));
            EXPECT_FALSE(model->bTriggerWildBall()) << "the seeded ball is a plain one";
        }
        if (end) EndRound();
        return bought;
    }
    // The lobby names each round as its balls are dealt (a new one with a serial of its own).
    static std::string NameDealtRound() { return LobbyController::NameDealtRound(&LobbyHostBinding::Instance()); }
    // Buys the extra ball offered; false when none is offered or it came wild.
    bool BuyExtraBall() {
        if (!model->bCanPlayExtraBall()) return false;
        qmodeltest::Recorder answers{20000, 20006, 20009, 20010, 20012};
        PostRequest(10008, 30 + model->iCurrentExtraBallIdx());
        EXPECT_TRUE(FramesUntil([&] { return !answers.seen.empty() || model->bTriggerWildBall(); }));
        return !model->bTriggerWildBall();
    }
    // Places the wild ball offered on the first number the server still holds.
    void PlaceWildBall() {
        qmodeltest::Recorder answers{20010};
        const int32_t free = WithMath([](auto& math) { return math.GetRemainBall().front(); });
        PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::SetWildBall,
                                                          "0_" + std::to_string(free));
        EXPECT_TRUE(FramesUntil([&] { return answers.Saw(20010, free); }));
    }
    // The devserver's last bingo record of the player.
    devserver::BingoPlayRecord LastRecord() {
        std::optional<devserver::BingoPlayRecord> last;
        server_->Lobby().WithPlayer(token_,
                                    [&](devserver::PlayerStore& store, const devserver::PlayerAccount& account) {
                                        last = store.LastBingoRecord(account.ssid);
                                    });
        return last.value_or(devserver::BingoPlayRecord{});
    }
    void EndRound() {
        qmodeltest::Recorder answers{20026};
        PostRequest(10017);
        EXPECT_TRUE(FramesUntil([&] { return answers.Saw(20026); }));
        // The host's money events reach the record on the frames that follow.
        for (int i = 0; i < 3; ++i) Frame();
    }
    // Rounds until one offers a ball, which is bought; `each` runs after every round.
    void PlayUntilABallIsBought(const std::function<void()>& each = {}) {
        bool bought = false;
        for (int round = 0; round < 40 && !bought; ++round) {
            bought = PlayRound(true);
            if (each) each();
        }
        ASSERT_TRUE(bought) << "no seeded round offered a ball";
    }
    // Rounds, each ended and uploaded, until one offers a ball (and wins, when `withAWin`), which
    // is left open; what it staked and won.
    LeftRound LeaveARoundOpen(bool withAWin);
    // The app killed and started again: the host's memory is gone; its record file, the
    // preferences and the devserver stay.
    void Restart() {
        if (model) model->Free();
        model = nullptr;
        host->DisConnect();
        engine::Object::DestroyImmediate(host->gameObject());
        ASSERT_NO_FATAL_FAILURE(StartHost());
    }
    // One upload as the lobby runs it; true when the server took the record.
    bool Upload() {
        auto landed = std::make_shared<bool>(false);
        auto upload =
            CoroutineV2::Single(BingoGameTempManager::Instance()->UpdateBingoBetAmount([landed] { *landed = true; }));
        upload->Start(&WebService::Instance());
        EXPECT_TRUE(FramesUntil([&] { return upload->isDone(); }));
        return *landed;
    }

    // The lobby's part of going home from a bingo game: the round's untaken win into the record,
    // the record's upload started, the host's count of that win cleared, and the upload let end.
    void GoHomeAsTheLobbyDoes() {
        BingoGameTempManager::Instance()->SetBingoGameTakeWinTemp(
            BingoGameTempManager::RecordCredit(host->GetAllWinMoney()));
        auto landed = std::make_shared<bool>(false);
        auto upload =
            CoroutineV2::Single(BingoGameTempManager::Instance()->UpdateBingoBetAmount([landed] { *landed = true; }));
        upload->Start(&WebService::Instance());
        host->ClearGameWinMoney();
        EXPECT_TRUE(FramesUntil([&] { return upload->isDone(); }));
        EXPECT_TRUE(*landed) << "the server took the record";
    }

    std::unique_ptr<devserver::DevServer> server_;
    std::filesystem::path recordFile_;
    std::string token_;
    std::shared_ptr<Common::Data::UserData> user_;
};

TEST_F(PlayRecord, RoundsWithAndWithoutAnExtraBallInOneRecordAddUpAtTheServer) {
    const int64_t start = host->TotalCredit();
    PlayUntilABallIsBought();
    PlayRound(false);
    PlayRound(false);
    const BingoGameTempManager& record = *BingoGameTempManager::Instance();
    ASSERT_EQ(record.BingoGameExtraBetsTemp().size(), 1u);
    EXPECT_EQ(record.BingoGameBeforeCreditTemp(), start);
    EXPECT_EQ(record.BingoGameAfterCreditTemp(), host->TotalCredit());
    EXPECT_EQ(record.BingoGameBeforeCreditTemp() - record.BingoGameTotalBetTemp() + record.BingoGameWinCreditTemp(),
              host->TotalCredit());
    EXPECT_GT(record.BingoGameWinCreditTemp(), 0) << "the seeded rounds win";

    ASSERT_TRUE(Upload());
    EXPECT_EQ(ServerCredit(), host->TotalCredit());
    EXPECT_EQ(user_->Credit, host->TotalCredit());
    EXPECT_EQ(record.BingoGameTotalBetTemp(), 0);
}

TEST_F(PlayRecord, ARecordPerRoundAddsUpAtTheServer) {
    // What Idle sends after every round.
    PlayUntilABallIsBought([&] {
        ASSERT_TRUE(Upload());
        EXPECT_EQ(ServerCredit(), host->TotalCredit());
    });
    ASSERT_TRUE(Upload());  // Idle again with nothing played: the credit only
    EXPECT_EQ(ServerCredit(), host->TotalCredit());
    EXPECT_EQ(user_->Credit, host->TotalCredit());
}

LeftRound PlayRecord::LeaveARoundOpen(bool withAWin) {
    LeftRound left;
    for (int round = 0; round < 40; ++round) {
        left.before = host->TotalCredit();
        PlayRound(false, false);
        for (int i = 0; i < 3; ++i) Frame();
        if (model->bCanPlayExtraBall() && (!withAWin || model->iAllWon() > 0)) {
            left.bet = left.before - host->TotalCredit();
            left.won = model->iAllWon();
            return left;
        }
        EndRound();
        EXPECT_TRUE(Upload());
    }
    ADD_FAILURE() << "no seeded round offered a ball" << (withAWin ? " and won" : "");
    return left;
}

// Another title, served by the same game server under another game type: to the host, which
// keeps the round by its game type, it is another title. Registered for the test's length.
class OtherTitle {
public:
    static constexpr auto kType = BingoProtocol::GameType::Mirazel;
    OtherTitle() {
        BingoGameServers::Register(kType, [](const GameServerParams& params) {
            return BingoGameServers::Create(BingoProtocol::GameType::Quenmoor, params);
        });
    }
    ~OtherTitle() { BingoGameServers::Unregister(kType); }
    OtherTitle(const OtherTitle&) = delete;
    OtherTitle& operator=(const OtherTitle&) = delete;
};

// A round with a win left for home in its extra-ball phase stays the host's to restore: going
// home pays none of it, the game reopened on the lobby's credit resumes it, and End pays it once,
// so the host, the devserver, the lobby and the model end on the start less the bets plus the win.
TEST_F(PlayRecord, ARoundLeftForHomeInItsExtraBallPhaseIsPaidOnceWhenReopened) {
    LeftRound round;
    ASSERT_NO_FATAL_FAILURE(round = LeaveARoundOpen(true));
    const int64_t before = round.before, bet = round.bet, won = round.won;

    GoHomeAsTheLobbyDoes();
    EXPECT_EQ(ServerCredit(), before - bet) << "the win waits for the round to end";
    EXPECT_EQ(user_->Credit, before - bet);

    model->Free();
    Open(user_->Credit);
    // The model never said its balls were dealt, so the host kept the round at its deal.
    EXPECT_EQ(model->iRecoverType(), RIZori::RecoverType::DealingBall);
    EXPECT_EQ(model->iAllWon(), won);
    EndRound();
    ASSERT_TRUE(Upload());
    EXPECT_EQ(host->TotalCredit(), before - bet + won);
    EXPECT_EQ(ServerCredit(), before - bet + won);
    EXPECT_EQ(user_->Credit, before - bet + won);
    EXPECT_EQ(static_cast<int64_t>(model->Money()), before - bet + won);

    // Home again with the round over: nothing is left to pay.
    GoHomeAsTheLobbyDoes();
    EXPECT_EQ(ServerCredit(), before - bet + won);
}

// The host keeps one round in play: when another title opens, the round kept can no longer be
// restored, and the win it was left with is paid then, once, into the host's credit and the
// lobby's record, whether the first title was reopened and left again without playing on, or the
// app was killed after going home (the win is kept with the round's record).
TEST_F(PlayRecord, ARoundLeftForHomeIsPaidOnceWhenAnotherTitleTakesItsPlace) {
    const OtherTitle other;
    constexpr auto kOther = OtherTitle::kType;

    enum class Then { LeftOnce, ReopenedAndLeftAgain, AppKilled };
    for (const Then then : {Then::LeftOnce, Then::ReopenedAndLeftAgain, Then::AppKilled}) {
        SCOPED_TRACE(then == Then::LeftOnce ? "left once" : then == Then::AppKilled ? "app killed" : "reopened");
        LeftRound first;
        ASSERT_NO_FATAL_FAILURE(first = LeaveARoundOpen(true));
        GoHomeAsTheLobbyDoes();
        EXPECT_EQ(ServerCredit(), first.before - first.bet) << "the win waits for the round to end";
        if (then == Then::ReopenedAndLeftAgain) {
            model->Free();
            Open(user_->Credit);
            EXPECT_EQ(model->iAllWon(), first.won) << "the round resumed";
            GoHomeAsTheLobbyDoes();
            EXPECT_EQ(ServerCredit(), first.before - first.bet);
        }
        if (then == Then::AppKilled) {
            ASSERT_NO_FATAL_FAILURE(Restart());
        } else {
            model->Free();
        }

        const int64_t opened = user_->Credit;
        Connect(kOther, opened);
        EXPECT_EQ(host->TotalCredit(), opened + first.won) << "the first round's win, paid as the other title opens";
        EXPECT_EQ(static_cast<int64_t>(model->Money()), opened + first.won);
        EXPECT_EQ(BingoGameTempManager::Instance()->BingoGameWinCreditTemp(), first.won) << "in the lobby's record";
        ASSERT_TRUE(Upload());
        EXPECT_EQ(ServerCredit(), opened + first.won);

        LeftRound second;
        ASSERT_NO_FATAL_FAILURE(second = LeaveARoundOpen(false));
        const int64_t credit = host->TotalCredit();
        GoHomeAsTheLobbyDoes();
        EXPECT_EQ(ServerCredit(), credit) << "paid once, and not the open second round's win";
        EXPECT_EQ(user_->Credit, credit);
        GoHomeAsTheLobbyDoes();
        EXPECT_EQ(ServerCredit(), credit);

        // The second title's round, resumed and ended, pays its own win.
        model->Free();
        Connect(kOther, user_->Credit);
        EXPECT_EQ(host->TotalCredit(), credit) << "nothing more to pay";
        EXPECT_EQ(model->iAllWon(), second.won) << "the second round resumed";
        EndRound();
        ASSERT_TRUE(Upload());
        GoHomeAsTheLobbyDoes();
        EXPECT_EQ(ServerCredit(), credit + second.won);
        EXPECT_EQ(user_->Credit, credit + second.won);

        // The first title starts afresh.
        model->Free();
        Open(user_->Credit);
        EXPECT_EQ(model->iAllWon(), 0) << "the first round is gone";
        EXPECT_EQ(host->TotalCredit(), credit + second.won);
    }
}

// The app killed at each step of paying the win of a round left for home as another title opens,
// or after the devserver applied the record that carries it and before its reply came back, or
// not at all: after the next start, the start-up upload and that title opened again, the win is
// paid once, and the devserver, the lobby and the host end on one credit, the same at every step.
TEST_F(PlayRecord, AKeptWinIsPaidOnceWhereverTheAppIsKilledWhilePayingIt) {
    const OtherTitle other;
    struct Killed {};
    // Read on the host's connection threads too, which trace their own lines.
    auto killAt = std::make_shared<std::atomic<const char*>>(nullptr);
    // Set on a host that no connection has reached yet, so that its threads' traces follow it.
    const auto traceKills = [&] {
        host->relayTrace = [killAt](const std::string& line) {
            if (const char* step = killAt->load(); step && line == step) throw Killed{};
        };
    };
    ASSERT_NO_FATAL_FAILURE(Restart());
    traceKills();
    Open(user_->Credit);
    // The lobby's upload, and the reply's credit handed to the game, as the lobby hands it on.
    const auto uploadAsTheLobbyDoes = [&] {
        EXPECT_TRUE(Upload());
        host->SetMoneyAbsolute(user_->Credit);
    };
    const char* const kDevserverApplied = "the devserver applied the record";
    const char* const steps[] = {nullptr,
                                 "kept win credited",
                                 "kept win recorded",
                                 "kept win sent to the lobby",
                                 "kept round forgotten",
                                 kDevserverApplied};
    for (const char* step : steps) {
        SCOPED_TRACE(step ? step : "not killed");
        LeftRound left;
        ASSERT_NO_FATAL_FAILURE(left = LeaveARoundOpen(true));
        GoHomeAsTheLobbyDoes();
        const int64_t owed = ServerCredit() + left.won;
        model->Free();
        model = nullptr;

        // The other title opens and pays the win; the app is killed at the step.
        killAt->store(step == kDevserverApplied ? nullptr : step);
        bool killed = false;
        try {
            Connect(OtherTitle::kType, user_->Credit);
        } catch (const Killed&) {
            killed = true;
        }
        killAt->store(nullptr);
        EXPECT_EQ(killed, step && step != kDevserverApplied);
        if (!killed) {
            if (step == kDevserverApplied) {
                // The record the upload would send reaches the devserver; its reply never returns.
                const BingoGameTempManager& record = *BingoGameTempManager::Instance();
                const Json applied = Lobby("BingoService/UpdateBingoBetAmount",
                                           {{"seq", record.BingoGameSNTemp()},
                                            {"gameName", record.BingoGameGameNameTemp()},
                                            {"totalBet", record.BingoGameTotalBetTemp()},
                                            {"bet", record.BingoGameBetTemp()},
                                            {"extraBalls", record.BingoGameExtraBetsTemp()},
                                            {"winCredit", record.BingoGameWinCreditTemp()},
                                            {"beforeCredit", record.BingoGameBeforeCreditTemp()},
                                            {"afterCredit", record.BingoGameAfterCreditTemp()}},
                                           token_);
                EXPECT_EQ(applied["retstatus"]["statuscode"], LobbyStatus::Success) << applied.dump();
            } else {
                uploadAsTheLobbyDoes();
            }
        }
        ASSERT_NO_FATAL_FAILURE(Restart());
        traceKills();

        // The next start: the start-up upload, the lobby's credit from the devserver, the other
        // title opened again and its first upload.
        uploadAsTheLobbyDoes();
        user_->Credit = ServerCredit();
        Connect(OtherTitle::kType, user_->Credit);
        uploadAsTheLobbyDoes();
        EXPECT_EQ(ServerCredit(), owed);
        EXPECT_EQ(user_->Credit, owed);
        EXPECT_EQ(host->TotalCredit(), owed);

        model->Free();
        Open(user_->Credit);
    }
}

// A win kept with a round's record is paid as another title opens only up to what the round's
// stake can win in its title: a record that holds more (damaged, or edited) pays none of it.
TEST_F(PlayRecord, AKeptWinBeyondWhatTheRoundsStakeCanWinIsNotPaid) {
    const OtherTitle other;
    const std::optional<int64_t> perBet = BingoGameServers::MostWinPerBet(BingoProtocol::GameType::Quenmoor);
    ASSERT_TRUE(perBet);
    struct Case {
        const char* what;
        int64_t extra;  // added to the most the round's stake can win; none for 2^62
        bool paid;
    };
    for (const Case& c : {Case{"the most the round's stake can win", 0, true}, Case{"a credit more", 1, false},
                          Case{"2^62", -1, false}}) {
        SCOPED_TRACE(c.what);
        LeftRound left;
        ASSERT_NO_FATAL_FAILURE(left = LeaveARoundOpen(true));
        GoHomeAsTheLobbyDoes();
        const int64_t win = c.extra < 0 ? int64_t{1} << 62 : *perBet * left.bet + c.extra;
        Json kept;
        {
            std::ifstream in(recordFile_);
            kept = Json::parse(in);
        }
        ASSERT_GT(kept.value("leftWin", int64_t{0}), 0) << "the round was kept with its win";
        kept["leftWin"] = win;
        std::ofstream(recordFile_) << kept.dump(1);
        ASSERT_NO_FATAL_FAILURE(Restart());

        const int64_t opened = ServerCredit();
        user_->Credit = opened;
        Connect(OtherTitle::kType, opened);
        EXPECT_EQ(host->TotalCredit(), opened + (c.paid ? win : 0));
        ASSERT_TRUE(Upload());
        EXPECT_EQ(ServerCredit(), opened + (c.paid ? win : 0));
        EXPECT_FALSE(std::filesystem::exists(recordFile_) && c.paid) << "the paid round's record is gone";

        model->Free();
        Open(user_->Credit);
    }
}

// A round kept across a restart of the app pays its win under the serial the lobby dealt it with,
// wherever it is resumed: in its deal (the lobby deals it again and keeps its serial), in its
// extra balls or at its wild ball. The start-up upload sends the round's stakes under that serial;
// the win comes in a record of its own that stakes nothing and carries it, so that the devserver
// pays it once: a second such record of the round is answered as paid before.
TEST_F(PlayRecord, ARoundKeptAcrossARestartPaysItsWinUnderItsSerial) {
    using RIZori::RecoverType;
    struct Case {
        const char* what;
        RecoverType at;
    };
    for (const Case& c :
         {Case{"in its deal", RecoverType::DealingBall}, Case{"in its extra balls", RecoverType::ExtraBall},
          Case{"at its wild ball", RecoverType::WildBall}}) {
        SCOPED_TRACE(c.what);
        // A round left with a win so far, at the point asked for.
        bool left = false;
        for (int round = 0; round < 300 && !left; ++round) {
            PlayRound(false, false);
            for (int i = 0; i < 3; ++i) Frame();
            if (c.at == RecoverType::DealingBall) {
                left = model->bCanPlayExtraBall() && model->iAllWon() > 0;
            } else if (c.at == RecoverType::ExtraBall) {
                left = model->iAllWon() > 0 && BuyExtraBall() && model->bCanPlayExtraBall();
            } else {
                while (BuyExtraBall()) {
                }
                left = model->bTriggerWildBall() && model->iAllWon() > 0;
            }
            if (left) break;
            if (model->bTriggerWildBall()) PlaceWildBall();
            EndRound();
            ASSERT_TRUE(Upload());
        }
        ASSERT_TRUE(left) << "no seeded round was left " << c.what;
        const std::string serial = BingoGameTempManager::Instance()->BingoGameSNTemp();
        ASSERT_FALSE(serial.empty());
        const int32_t staked = BingoGameTempManager::Instance()->BingoGameTotalBetTemp();

        // The app is killed; its next start uploads the round's stakes.
        ASSERT_NO_FATAL_FAILURE(Restart());
        ASSERT_TRUE(Upload());
        EXPECT_EQ(LastRecord().seq, serial);
        EXPECT_EQ(LastRecord().totalBet, staked);
        user_->Credit = ServerCredit();
        Open(user_->Credit);
        ASSERT_EQ(model->iRecoverType(), c.at);
        if (c.at == RecoverType::DealingBall) {
            EXPECT_EQ(NameDealtRound(), serial) << "the deal resumed keeps its serial";
        }
        if (c.at == RecoverType::WildBall) PlaceWildBall();
        const int64_t won = model->iAllWon();
        ASSERT_GT(won, 0);
        EndRound();
        ASSERT_TRUE(Upload());
        const devserver::BingoPlayRecord paid = LastRecord();
        EXPECT_EQ(paid.seq, serial);
        EXPECT_EQ(paid.totalBet, 0);
        EXPECT_EQ(paid.winCredit, won);
        EXPECT_EQ(ServerCredit(), host->TotalCredit());

        // The win sent again in a record of its own, as a kill after paying it would: paid before.
        const int64_t credit = ServerCredit();
        const Json again = Lobby("BingoService/UpdateBingoBetAmount",
                                 {{"seq", serial},
                                  {"gameName", paid.gameName},
                                  {"totalBet", 0},
                                  {"bet", 0},
                                  {"extraBalls", Json::array()},
                                  {"winCredit", won},
                                  {"beforeCredit", credit},
                                  {"afterCredit", credit + won}},
                                 token_);
        EXPECT_EQ(again["retstatus"]["statusMsg"], "the round's win was paid before") << again.dump();
        EXPECT_EQ(ServerCredit(), credit);
    }
}

}  // namespace
