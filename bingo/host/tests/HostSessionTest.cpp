#include "HostTestSupport.h"
#include "bingo/host/tests/GameSettingsScope.h"

#include "bingo/net/AbstractTcpSocketClientHandler.h"
#include "bingo/net/tests/NetTestSupport.h"
#include "bingo/net/tests/RawConnection.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace hosttest;

namespace {
std::vector<int64_t> Values(const std::vector<Credit>& credits) {
    std::vector<int64_t> values;
    for (const auto& c : credits) values.push_back(c.value);
    return values;
}
}  // namespace

TEST_F(HostFixture, LoginExchangeOverTcpEndsWithTheCompletedInitPacket) {
    OpenGame(100);
    ConnectAndLogin();

    // Login info (op 24) gave the fixed player id and game type; login (op 0) got kind 31; its
    // command 0 got the title's init packet, completed with the fixed machine values.
    EXPECT_EQ(model->PlayerID(), 5);
    EXPECT_EQ(model->GameTypeId(), 5);
    EXPECT_EQ(model->Kinds(), (std::vector<int32_t>{31, 18}));
    const MessageDictionary* init = model->Last(18);
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(PacketReader::BoolArray(*init, 22), (std::vector<bool>{false, false, false, true, false, false, false}));
    EXPECT_EQ(PacketReader::Integer(*init, 23), 100);
    EXPECT_EQ(PacketReader::Integer(*init, 11), 100);  // the opening credit reached the game server
    EXPECT_TRUE(host->ForwardingActive());
}

TEST_F(HostFixture, MoneyHandshakeDebitsStakesAndAnswersShortCreditWithKind13) {
    OpenGame(100);
    ConnectAndLogin();

    // 10 x 3 = 30 staked, round win 7 reported; then a stake of exactly the rest; then one too many.
    model->Command(2, {{8, int32_t{10}}, {9, int32_t{3}}, {11, int32_t{7}}});
    ASSERT_TRUE(FramesUntil([&] { return model->Kinds().size() == 3; }));
    EXPECT_EQ(host->TotalCredit(), 70);
    EXPECT_EQ(host->GetAllWinMoney(), 7);

    model->Command(2, {{8, int32_t{70}}, {9, int32_t{1}}});
    ASSERT_TRUE(FramesUntil([&] { return model->Kinds().size() == 4; }));
    EXPECT_EQ(host->TotalCredit(), 0);

    model->Command(2, {{8, int32_t{1}}, {9, int32_t{1}}});
    ASSERT_TRUE(FramesUntil([&] { return model->Kinds().size() == 5; }));
    EXPECT_EQ(model->Kinds(), (std::vector<int32_t>{31, 18, 2, 2, 13}));
    EXPECT_EQ(host->TotalCredit(), 0);

    // The lobby hears every credit, the unchanged one after the short stake too; experience only
    // for stakes that went through.
    ASSERT_TRUE(FramesUntil([&] { return credits.size() == 3; }));
    EXPECT_EQ(Values(credits), (std::vector<int64_t>{70, 0, 0}));
    EXPECT_EQ(exp, (std::vector<int64_t>{30, 70}));
    // The play record runs from the credit before the first stake; the refused one moved nothing.
    const BingoGameTempManager& record = *BingoGameTempManager::Instance();
    EXPECT_EQ(record.BingoGameTotalBetTemp(), 100);
    EXPECT_EQ(record.BingoGameBetTemp(), 70);
    EXPECT_EQ(record.BingoGameBeforeCreditTemp(), 100);
    EXPECT_EQ(record.BingoGameAfterCreditTemp(), 0);
}

TEST_F(HostFixture, TakeWinCreditsTheRoundOnceAndNotAfterABonusGameEnded) {
    OpenGame(100);
    ConnectAndLogin();
    model->Command(2, {{8, int32_t{10}}, {9, int32_t{1}}, {11, int32_t{25}}});
    ASSERT_TRUE(FramesUntil([&] { return model->Last(2) != nullptr; }));

    model->Command(11);
    ASSERT_TRUE(FramesUntil([&] { return model->Last(22) != nullptr; }));
    EXPECT_EQ(host->TotalCredit(), 115);
    EXPECT_EQ(host->GetAllWinMoney(), 0);  // taken

    // After an ended bonus game (command 24) the same round's take-win is dropped; the echo
    // (command 99) proves the request after it was handled.
    model->Command(2, {{8, int32_t{10}}, {9, int32_t{1}}, {11, int32_t{40}}});
    model->Command(24);
    model->Command(11);
    model->Command(99);
    ASSERT_TRUE(FramesUntil([&] { return model->Last(16) != nullptr; }));
    EXPECT_EQ(host->TotalCredit(), 105);
    EXPECT_EQ(host->GetAllWinMoney(), 40);
    // Both rounds in one record, drained in the frames between: each stake and the one credited
    // win counted once, ending at the host's credit.
    ASSERT_TRUE(FramesUntil([&] { return BingoGameTempManager::Instance()->BingoGameTotalBetTemp() == 20; }));
    const BingoGameTempManager& record = *BingoGameTempManager::Instance();
    EXPECT_EQ(record.BingoGameBeforeCreditTemp(), 100);
    EXPECT_EQ(record.BingoGameWinCreditTemp(), 25);
    EXPECT_EQ(record.BingoGameAfterCreditTemp(), 105);
}

TEST_F(HostFixture, SetGameForATitleWithoutServerFailsAndLeavesNoStaleServer) {
    OpenGame(100);
    ASSERT_TRUE(host->HasGame());
    try {
        host->SetGame(GameType::Tovenar, 1, 100, 0, 1000, nullptr, nullptr, nullptr);
        FAIL() << "expected NotSupportedException";
    } catch (const NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "unknown game type: Tovenar");
    }
    EXPECT_FALSE(host->HasGame());

    // A client's request now reaches no server: the old title does not answer it.
    engine::LogCapture log;
    model = std::make_unique<TitleModel>(port);
    ASSERT_TRUE(FramesUntil([&] { return model->Last(31) != nullptr; }));
    model->Command(99);
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("game request with no game open ignored"); }));
    EXPECT_EQ(model->Kinds(), (std::vector<int32_t>{31}));

    EXPECT_THROW(host->SetGame(GameType::Quenmoor, 1, -1, 0, 1000, nullptr, nullptr, nullptr), std::invalid_argument);
}

TEST_F(HostFixture, CreditQueueDrainsOneUpdatePerFrameWhileSocketThreadsWrite) {
    OpenGame(100);
    ConnectAndLogin();
    // Five plays go out at once; the socket thread settles them while the main thread runs frames.
    for (int i = 0; i < 5; ++i) model->Command(2, {{8, int32_t{10}}, {9, int32_t{1}}});
    ASSERT_TRUE(FramesUntil([&] { return credits.size() == 5; }));

    EXPECT_EQ(Values(credits), (std::vector<int64_t>{90, 80, 70, 60, 50}));
    for (size_t i = 1; i < credits.size(); ++i) EXPECT_LT(credits[i - 1].frame, credits[i].frame);
    EXPECT_EQ(host->PendingCreditUpdates(), 0u);
}

TEST_F(HostFixture, CountUpStopsOnceANewerCreditExists) {
    OpenGame(100);
    ConnectAndLogin();
    host->SetMoney(500);
    Frame();
    Frame();  // the count-up is under way (0.25 s frames, 0.8 s count-up)

    // A stake settles during the count-up: 490 is the newer credit.
    model->Command(2, {{8, int32_t{10}}, {9, int32_t{1}}});
    ASSERT_TRUE(FramesUntil([&] { return host->TotalCredit() == 490; }));
    for (int i = 0; i < 6; ++i) Frame();  // well past the count-up's end

    EXPECT_EQ(host->TotalCredit(), 490);
    EXPECT_EQ(host->withGame([](Tormelis::TormelisGameBase* game) { return game->Money(); }), 490u);

    // A lower amount updates at once.
    host->SetMoney(200);
    EXPECT_EQ(host->withGame([](Tormelis::TormelisGameBase* game) { return game->Money(); }), 200u);
}

// The lobby sets the credit it knows; a stake or a win the game server settled that has not
// reached the lobby's play record yet is not in it, and stays taken or paid.
TEST_F(HostFixture, ACreditTheLobbySetsKeepsWhatTheGameServerSettledSince) {
    OpenGame(100);
    ConnectAndLogin();
    auto gameMoney = [this] { return host->withGame([](Tormelis::TormelisGameBase* game) { return game->Money(); }); };
    // A stake settles on the socket thread; no frame has run to tell the lobby.
    model->Command(2, {{8, int32_t{10}}, {9, int32_t{1}}});
    ASSERT_TRUE(enginetest::PumpUntilReply([&] { return host->TotalCredit() == 90; }, [] {}));
    host->SetMoneyAbsolute(100);  // the lobby's credit from before the stake
    EXPECT_EQ(host->TotalCredit(), 90);
    EXPECT_EQ(gameMoney(), 90u);

    // Once the record has it, the lobby's credit holds it and is taken as it is.
    ASSERT_TRUE(FramesUntil([&] { return BingoGameTempManager::Instance()->BingoGameTotalBetTemp() == 10; }));
    host->SetMoneyAbsolute(90);
    EXPECT_EQ(host->TotalCredit(), 90);

    // A win taken in likewise, through the lowering path of SetMoney.
    model->Command(2, {{8, int32_t{10}}, {9, int32_t{1}}, {11, int32_t{25}}});
    ASSERT_TRUE(enginetest::PumpUntilReply([&] { return host->TotalCredit() == 80; }, [] {}));
    model->Command(11);
    ASSERT_TRUE(enginetest::PumpUntilReply([&] { return host->TotalCredit() == 105; }, [] {}));
    host->SetMoney(90);
    EXPECT_EQ(host->TotalCredit(), 105);
    EXPECT_EQ(gameMoney(), 105u);
    ASSERT_TRUE(FramesUntil([&] { return BingoGameTempManager::Instance()->BingoGameWinCreditTemp() == 25; }));
    host->SetMoney(105);
    EXPECT_EQ(gameMoney(), 105u);
}

TEST_F(HostFixture, ALateCloseOfAnOlderConnectionKeepsTheNewerOnesForwarding) {
    OpenGame(100);
    auto probe = std::make_unique<KorvaneClient>(KeepAliveTicks::Manual);
    probe->Connect(IPEndPoint{"127.0.0.1", port});
    ASSERT_TRUE(FramesUntil([&] { return host->SendToPlayerSocket() != nullptr; }));
    HandlerPtr probeHandler = host->SendToPlayerSocket();

    ConnectAndLogin();
    ASSERT_NE(host->SendToPlayerSocket(), probeHandler);
    probe->Close();
    probe->Dispose();
    host->CloseConnectionEventWithGame(probeHandler);  // also when the notice arrives late
    host->DisconnectedEventWithGame(probeHandler);

    EXPECT_TRUE(host->ForwardingActive());
    model->Command(99);
    EXPECT_TRUE(FramesUntil([&] { return model->Last(16) != nullptr; }));
}

// A second local connection that only reads its greeting and closes leaves the playing one's
// replies with it.
TEST_F(HostFixture, EachConnectionGetsItsOwnRepliesWhenAnotherOneComesAndGoes) {
    OpenGame(100);
    ConnectAndLogin();
    model->Command(2, {{8, int32_t{10}}, {9, int32_t{1}}});
    ASSERT_TRUE(FramesUntil([&] { return model->Last(2) != nullptr; }));

    nettest::Recorder<uint8_t> greeting;
    auto visitor = std::make_unique<KorvaneClient>(KeepAliveTicks::Manual);
    visitor->ReceiveMessageEvent.Add([&](const HandlerPtr&, const MessagePtr& m) {
        greeting.Add(dynamic_cast<const KorvaneMessage&>(*m).OP_Code());
    });
    visitor->Connect(IPEndPoint{"127.0.0.1", port});
    ASSERT_TRUE(greeting.WaitFor(1));
    EXPECT_EQ(greeting.Items().front(), KorvaneMessage::OpLoginInfo);
    // Subscribed after the host, so it hears of the close once the host has.
    auto closed = std::make_shared<nettest::Recorder<HandlerPtr>>();
    const SocketConnectionDelegate afterHost = [closed](const HandlerPtr& h) { closed->Add(h); };
    BingoDummyServer::withServer([&](KorvaneServer* server) { server->CloseConnectionEvent.Add(afterHost); });
    visitor->Close();
    visitor->Dispose();
    ASSERT_TRUE(closed->WaitFor(1));
    BingoDummyServer::withServer([&](KorvaneServer* server) { server->CloseConnectionEvent.Remove(afterHost); });

    model->Command(2, {{8, int32_t{10}}, {9, int32_t{1}}});
    model->Command(99);
    ASSERT_TRUE(FramesUntil([&] { return model->Last(16) != nullptr; }));
    EXPECT_EQ(model->Kinds(), (std::vector<int32_t>{31, 18, 2, 2, 16}));
    EXPECT_EQ(host->TotalCredit(), 80);
    EXPECT_TRUE(host->ForwardingActive());
}

// While another connection stays open, the player's requests, and the lobby's credit pushes, still
// reach the player; the other connection hears only its greeting.
TEST_F(HostFixture, AnOpenSecondConnectionTakesNoneOfThePlayersReplies) {
    OpenGame(100);
    ConnectAndLogin();
    nettest::Recorder<uint8_t> visitorOps;
    auto visitor = std::make_unique<KorvaneClient>(KeepAliveTicks::Manual);
    visitor->ReceiveMessageEvent.Add([&](const HandlerPtr&, const MessagePtr& m) {
        visitorOps.Add(dynamic_cast<const KorvaneMessage&>(*m).OP_Code());
    });
    visitor->Connect(IPEndPoint{"127.0.0.1", port});
    ASSERT_TRUE(visitorOps.WaitFor(1));

    model->Command(2, {{8, int32_t{10}}, {9, int32_t{1}}});
    ASSERT_TRUE(FramesUntil([&] { return model->Last(2) != nullptr; }));
    host->SetMoneyAbsolute(50);
    model->Command(99);
    ASSERT_TRUE(FramesUntil([&] { return model->Last(16) != nullptr; }));
    EXPECT_EQ(model->Kinds(), (std::vector<int32_t>{31, 18, 2, 23, 16}));
    EXPECT_EQ(visitorOps.Items(), (std::vector<uint8_t>{KorvaneMessage::OpLoginInfo}));
    visitor->Close();
    visitor->Dispose();
}

namespace {
// A server that raises whatever money request the client's command 50 carries in key 12.
class RawMoneyServer : public Tormelis::TormelisGameBase {
public:
    void ReceiveData(const MessageDictionary& request) override {
        if (PacketReader::Int32(request, 7) != 50) return;
        MessageDictionary money;
        money.Set(7, engine::Any(PacketReader::Int32(request, 13).value_or(1)));
        if (const engine::Any* amount = request.Find(12)) money.Set(12, *amount);
        Raise(std::move(money));
    }
    void CheckMoneyOver(int64_t money, int32_t, const MessageDictionary&) override {
        MessageDictionary reply;
        reply.Set(10, engine::Any(money < 0 ? int32_t{13} : int32_t{2}));
        Raise(std::move(reply));
    }
};
}  // namespace

TEST_F(HostFixture, NegativeOrMissingAmountsAreRefusedNeverCredited) {
    BingoGameServers::Register(GameType::Birrolet,
                               [](const GameServerParams&) { return std::make_unique<RawMoneyServer>(); });
    host->SetGame(GameType::Birrolet, 1, 100, 0, 1000, nullptr, nullptr, nullptr);
    model = std::make_unique<TitleModel>(port);
    ASSERT_TRUE(FramesUntil([&] { return model->Last(31) != nullptr; }));

    model->Command(50, {{12, int32_t{-40}}, {13, int32_t{1}}});       // negative stake: refused, kind 13
    model->Command(50, {{12, std::string("30")}, {13, int32_t{3}}});  // unreadable stake: refused
    model->Command(50, {{12, int32_t{-40}}, {13, int32_t{4}}});       // negative win: not credited
    model->Command(50, {{12, int64_t{25}}, {13, int32_t{4}}});        // a good win
    ASSERT_TRUE(FramesUntil([&] { return host->TotalCredit() == 125; }));
    ASSERT_TRUE(FramesUntil([&] { return model->Kinds().size() == 3; }));
    EXPECT_EQ(model->Kinds(), (std::vector<int32_t>{31, 13, 13}));
    BingoGameServers::Unregister(GameType::Birrolet);
}

TEST_F(HostFixture, ASecondHostComponentStaysInertSoStakesSettleOnce) {
    engine::GameObject::Create("Copy")->AddComponent<BingoDummyServer>();
    OpenGame(100);
    ConnectAndLogin();
    model->Command(2, {{8, int32_t{10}}, {9, int32_t{1}}});
    model->Command(99);
    ASSERT_TRUE(FramesUntil([&] { return model->Last(16) != nullptr; }));
    EXPECT_EQ(host->TotalCredit(), 90);
    EXPECT_EQ(model->Kinds(), (std::vector<int32_t>{31, 18, 2, 16}));
}

namespace {
// Records what the host passes to a title server.
class RecordingServer : public Tormelis::TormelisGameBase {
public:
    explicit RecordingServer(std::vector<std::string>* log) : log_(log) {}
    void InitCreditFromDB(int64_t money) override { log_->push_back("init " + std::to_string(money)); }
    void SetPlayerLevel(int32_t level) override { log_->push_back("level " + std::to_string(level)); }
    void SetWildRange(int32_t low, int32_t high) override {
        log_->push_back("wild " + std::to_string(low) + "-" + std::to_string(high));
    }
    void SetExtraRtp(double rtp) override { log_->push_back("rtp " + std::to_string(rtp)); }

private:
    std::vector<std::string>* log_;
};
}  // namespace

TEST_F(HostFixture, SetGameAndLevelUpsPickRatesBonusAndWildRangeByTheNewbieLevel) {
    GameSettingsScope settings;
    using Config = GameSettingsScope::Config;
    Config::NewBieLuckyLevel = 10;
    Config::NewBieLuckyBouns = 3;
    Config::LuclyWildStart = 1, Config::LuclyWildEnd = 2, Config::NormalWildStart = 7, Config::NormalWildEnd = 9;
    Config::GameRtp[static_cast<int32_t>(GameType::Halvane)] = "96&1.5&0.25";
    std::vector<GameServerParams> params;
    std::vector<std::string> calls;
    BingoGameServers::Register(GameType::Halvane, [&](const GameServerParams& given) {
        params.push_back(given);
        return std::make_unique<RecordingServer>(&calls);
    });

    struct Case {
        int32_t level;
        double extra;
        int32_t bonus, low, high;
    } cases[] = {{10, 1.5, 3, 1, 2}, {11, 0.25, -1, 7, 9}};
    for (const Case& c : cases) host->SetGame(GameType::Halvane, c.level, 100, 0, 1000, nullptr, nullptr, nullptr);
    ASSERT_EQ(params.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(params[i].machineId, 1);
        EXPECT_EQ(params[i].denomIndex, 3);
        EXPECT_EQ(params[i].baseRate, 96);
        EXPECT_DOUBLE_EQ(params[i].extraRate, cases[i].extra);
        EXPECT_EQ(params[i].bonusRound, cases[i].bonus);
        EXPECT_EQ(params[i].wildLow, cases[i].low);
        EXPECT_EQ(params[i].wildHigh, cases[i].high);
    }

    host->SetGame(GameType::Halvane, 10, 100, 0, 1000, nullptr, nullptr, nullptr);
    calls.clear();
    LobbyGameUpdate::LevelUpUpdate().Invoke(engine::ObjectArray{engine::Any(int32_t{12})});
    LobbyGameUpdate::LevelUpUpdate().Invoke(engine::ObjectArray{});
    EXPECT_EQ(calls, (std::vector<std::string>{"level 12", "rtp 0.250000", "wild 7-9"}));

    BingoGameServers::Unregister(GameType::Halvane);
}

namespace {
// A client that asks for echoes of half a megabyte and never reads them (its receive buffer shrunk).
class StuckClient {
public:
    // Counts the echoes relayed from before it connects.
    StuckClient(BingoDummyServer& host, uint16_t port) : relayed_(CountEchoes(host)), connection_(port, 4096) {}
    // Asks for one more echo.
    bool Ask() { return connection_.Write(echo_.GetEnvelope()); }
    int Relayed() const { return relayed_->load(); }

private:
    static std::shared_ptr<std::atomic<int>> CountEchoes(BingoDummyServer& host) {
        auto relayed = std::make_shared<std::atomic<int>>(0);
        host.relayTrace = [relayed](const std::string& line) {
            if (line == "relay op 20 kind 16") ++*relayed;
        };
        return relayed;
    }

    std::shared_ptr<std::atomic<int>> relayed_;
    nettest::RawConnection connection_;
    const KorvaneMessage echo_{KorvaneMessage::TypeClientToHost,
                               KorvaneMessage::OpGameRequest,
                               {{104, engine::Any(int32_t{5})},
                                {7, engine::Any(int32_t{99})},
                                {20, engine::Any(std::string(size_t{1} << 19, 'x'))}}};
};
}  // namespace

// While the host's sends to a stuck client pile up, a player who connects is served at once, and
// the lobby's calls go on.
TEST_F(HostFixture, AClientThatStopsReadingHoldsUpNeitherAnotherPlayerNorTheLobby) {
    OpenGame(100);
    StuckClient stuck(*host, port);
    ASSERT_TRUE(FramesUntil([&] { return host->SendToPlayerSocket() != nullptr; }));
    const HandlerPtr stuckHandler = host->SendToPlayerSocket();
    // Until more than the sockets take waits for the sender, still far below its bound.
    for (int asked = 1; stuckHandler->SendBacklog() == 0; ++asked) {
        ASSERT_LT(asked, 64);
        ASSERT_TRUE(stuck.Ask());
        ASSERT_TRUE(FramesUntil([&] { return stuck.Relayed() == asked; }));
    }
    host->SetPlayLevel(3);

    ConnectAndLogin();
    model->Command(2, {{8, int32_t{10}}, {9, int32_t{1}}});
    ASSERT_TRUE(FramesUntil([&] { return model->Last(2) != nullptr; }));
    EXPECT_EQ(host->TotalCredit(), 90);
    EXPECT_TRUE(stuckHandler->Connected());  // the fixture's DisConnect ends it without waiting for it
}

TEST_F(HostFixture, AClientThatStopsReadingIsDroppedOnceItsQueueIsFull) {
    nettest::QuietConsole quiet;
    engine::LogCapture log;
    OpenGame(100);
    StuckClient stuck(*host, port);
    ASSERT_TRUE(FramesUntil([&] { return host->SendToPlayerSocket() != nullptr; }));
    const HandlerPtr stuckHandler = host->SendToPlayerSocket();
    for (int asked = 1; stuckHandler->Connected(); ++asked) {
        ASSERT_LT(asked, 64);
        if (!stuck.Ask()) break;  // the host shut the connection meanwhile
        ASSERT_TRUE(FramesUntil([&] { return stuck.Relayed() == asked || !stuckHandler->Connected(); }));
    }
    EXPECT_TRUE(log.Contains("the peer is not reading", engine::LogLevel::Warning));
    ASSERT_TRUE(FramesUntil([&] { return !host->ForwardingActive(); }));

    ConnectAndLogin();
    EXPECT_TRUE(host->ForwardingActive());
}
