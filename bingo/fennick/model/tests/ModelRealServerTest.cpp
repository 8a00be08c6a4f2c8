// Fennick's model against the real Fennick server on a seeded source, through the real host.

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/common/tests/SeededModelOverHost.h"
#include "bingo/fennick/model/PatternBingoManager.h"
#include "bingo/fennick/server/Fennick.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/net/tests/RawConnection.h"
#include "bingo/net/tests/TestCertificates.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/TestFolders.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

using bingotest::Recorder;
using RIZori::Fennick::PatternBingoManager;

namespace {

class FennickModel : public bingotest::SeededModelOverHost<PatternBingoManager, Tormelis::Fennick::Fennick,
                                                           BingoProtocol::GameType::Fennick> {};

// Both ends of the loop-back protocol on TLS, as a settings file naming the certificates turns on:
// the host's listener and the model's connection verify each other by one authority.
class FennickModelOverTls : public FennickModel {
protected:
    void SetUp() override {
        using nettest::TestCertificates;
        const TestCertificates::Issued authority = TestCertificates::Authority("loop-back authority");
        const TlsFiles host = certificates.Write("host", TestCertificates::Issue(authority, "host", true), authority);
        const TlsFiles client =
            certificates.Write("client", TestCertificates::Issue(authority, "client", false), authority);
        engine::Settings::SetOverride(
            "bingo", "tls",
            nlohmann::json{{"authority", host.authority},
                           {"host", {{"certificate", host.certificate}, {"key", host.key}}},
                           {"client", {{"certificate", client.certificate}, {"key", client.key}}}});
        FennickModel::SetUp();
        // A listener an earlier suite of this process left speaks plain TCP.
        this->host->ResrartServer();
    }
    void TearDown() override {
        engine::Settings::SetOverride("bingo", "tls", std::nullopt);
        // Closes the TLS listener; the next host listens plain again.
        FennickModel::TearDown();
    }

    nettest::TestCertificates certificates;
};

}  // namespace

// The model numbers all twelve cards from the init; a round is played on the first one to four.
TEST_F(FennickModel, TheCardCountRequestsGoRoundOneToFourAndThePlayChargesThem) {
    OpenReal(100000, 3);
    EXPECT_EQ(model->iCardCount(), 4) << "the init puts four cards in play";
    EXPECT_EQ(model->vec_cCards().size(), 12u);
    for (const auto& card : model->vec_cCards())
        for (int32_t cell = 0; cell < 15; ++cell) {
            const int32_t n = card->ary_iCardNumber()[static_cast<size_t>(cell)];
            EXPECT_GE(n, 18 * (cell / 3) + 1);
            EXPECT_LE(n, 18 * (cell / 3) + 18);
        }
    struct Case {
        int32_t request, from, to;
    };
    for (const Case& c :
         {Case{10005, 4, 1}, Case{10005, 1, 2}, Case{10006, 1, 4}, Case{10006, 3, 2}, Case{10007, 3, 1}}) {
        model->SetiCardCount(c.from);
        PostRequest(c.request);
        EXPECT_EQ(model->iCardCount(), c.to) << c.request << " from " << c.from;
        for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(model->ary_bSelectedCards()[static_cast<size_t>(k)], k < c.to);
    }
    // Fennick's count is set without a log line (Tovenar's logs each).
    std::vector<std::string> logged;
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    const int sink = engine::Log::AddSink([&logged](const engine::LogRecord& record) {
        if (record.message.find("Card Count set") != std::string::npos) logged.push_back(record.message);
    });
    for (int32_t v : {0, 2, 9}) model->SetiCardCount(v);
    engine::Log::RemoveSink(sink);
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    EXPECT_TRUE(logged.empty()) << (logged.empty() ? "" : logged.front());
    Recorder notes({20028, 20026});
    model->SetiCardCount(3);
    model->SetSelectCardArray();
    const int64_t before = host->TotalCredit();
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
    EXPECT_EQ(host->TotalCredit(), before - 3 * model->iBet());
    EXPECT_EQ(model->vec_iNormalBall().size(), 30u);
    for (int32_t ball : model->vec_iNormalBall()) EXPECT_TRUE(ball >= 1 && ball <= 90) << ball;
    // Cards out of play are not marked.
    EXPECT_EQ(model->vec_cCards()[3]->iMatchCount(), 0);
}

// Seeded rounds: the model's own scoring of the dealt balls agrees with the win the server pays,
// no round sells more than ten extra balls, a wild ball goes where the model proposes, and the
// money the model shows is the host's after every round.
TEST_F(FennickModel, SeededRoundsOnTheRealServerAgreeWithTheModel) {
    OpenReal(1000000, 5);
    Recorder notes({20006, 20009, 20012, 20017, 20026, 20028});
    int32_t wilds = 0, extras = 0;
    for (int32_t round = 0; round < 60; ++round) {
        const std::string at = "round " + std::to_string(round);
        model->SetiCardCount(4);
        model->SetSelectCardArray();
        ASSERT_NO_FATAL_FAILURE(Deal(notes)) << at;
        ASSERT_NO_FATAL_FAILURE(BuyOfferedExtraBalls(notes, 10, extras, wilds)) << at;
        PostRequest(10017);
        ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20026); })) << at;
        EXPECT_EQ(static_cast<int64_t>(model->Money()), host->TotalCredit()) << at;
    }
    EXPECT_GT(extras, 20) << "the seed's rounds sell extra balls";
    EXPECT_GT(wilds, 0) << "the seed's rounds bring wild balls";
}

// A round left after an extra ball comes back in the model after a restart: the dealt balls and
// the bought ball replayed on its cards, the win as the server had it, and the game end pays it.
TEST_F(FennickModel, ARoundLeftAfterAnExtraBallIsRebuiltFromTheRecoveryPacket) {
    const std::filesystem::path file = engine::testing::FreshFolder("fennick-model") / "bingo-recovery.json";
    BingoDummyServer::SetRecoverRecordFile(file);
    host->DisConnect();
    engine::Object::DestroyImmediate(host->gameObject());
    StartHost();
    OpenReal(1000000, 5);
    Recorder notes({20006, 20009, 20012, 20016, 20026, 20028});
    model->SetiCardCount(4);
    model->SetSelectCardArray();
    for (int32_t round = 0; round < 100 && !model->bCanPlayExtraBall(); ++round) {
        notes.seen.clear();
        PostRequest(10016);
        PostRequest(10018);
        ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
        if (model->bCanPlayExtraBall()) break;
        PostRequest(10017);
        ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20026); }));
    }
    ASSERT_TRUE(model->bCanPlayExtraBall()) << "no seeded round offered an extra ball";
    PostRequest(10002);
    PostRequest(10008, 30);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20006) || notes.Saw(20012) || notes.Saw(20009); }));
    ASSERT_FALSE(model->bTriggerWildBall()) << "the seed's first extra ball is plain";
    const std::vector<int32_t> dealt = model->vec_iNormalBall();
    const int64_t won = model->iAllWon(), credit = host->TotalCredit();

    Restart(credit);
    EXPECT_EQ(model->iRecoverType(), RIZori::RecoverType::ExtraBall);
    EXPECT_EQ(model->vec_iNormalBall(), dealt);
    EXPECT_EQ(model->iCurrentExtraBallIdx(), 1);
    EXPECT_EQ(model->iCurrentTotalBallIdx(), 30);
    EXPECT_EQ(model->iAllWon(), won);
    Recorder after({20026});
    PostRequest(10017);
    ASSERT_TRUE(FramesUntil([&] { return after.Saw(20026); }));
    EXPECT_EQ(host->TotalCredit(), credit + won);
    EXPECT_EQ(static_cast<int64_t>(model->Money()), host->TotalCredit());
}

// Seeded rounds over TLS play as over plain TCP, and a peer speaking plain TCP is turned away.
TEST_F(FennickModelOverTls, SeededRoundsPlayOverTlsAndAPlainPeerIsTurnedAway) {
    OpenReal(1000000, 5);
    Recorder notes({20006, 20009, 20012, 20017, 20026, 20028});
    for (int32_t round = 0; round < 3; ++round) {
        const std::string at = "round " + std::to_string(round);
        model->SetiCardCount(4);
        model->SetSelectCardArray();
        ASSERT_NO_FATAL_FAILURE(Deal(notes)) << at;
        ASSERT_NO_FATAL_FAILURE(EndAndTakeWin(notes)) << at;
        EXPECT_EQ(static_cast<int64_t>(model->Money()), host->TotalCredit()) << at;
    }
    nettest::RawConnection plain(BingoDummyServer::BoundPort());
    ASSERT_TRUE(plain.Write(KorvaneMessage::KeepAliveMessage().GetEnvelope()));
    EXPECT_TRUE(plain.WaitForClose());
}
