// Fennick's model against the real Fennick server on a seeded source, through the real host.

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/tests/ModelOverHostBase.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/fennick/model/PatternBingoManager.h"
#include "bingo/fennick/server/Fennick.h"
#include "bingo/host/BingoGameServers.h"
#include "engine/tests/TestFolders.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using bingotest::Recorder;
using RIZori::Fennick::PatternBingoManager;

namespace {

class FennickModel : public bingotest::ModelOverHostBase<PatternBingoManager> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartHost();
    }
    void TearDown() override {
        ModelOverHostBase::TearDown();
        BingoDummyServer::SetRecoverRecordFile({});
        Tormelis::Fennick::Fennick::UseSeededSource(std::nullopt);
        BingoGameServers::Unregister(BingoProtocol::GameType::Fennick);
    }
    void OpenReal(int64_t credit, uint64_t seed) {
        Tormelis::Fennick::Fennick::UseSeededSource(seed);
        Tormelis::Fennick::Fennick::Register();
        Connect(BingoProtocol::GameType::Fennick, credit);
    }
    // The app started again: the model and the host go, a new host reads the round's record.
    void Restart(int64_t credit) {
        model->Free();
        host->DisConnect();
        engine::Object::DestroyImmediate(host->gameObject());
        StartHost();
        Connect(BingoProtocol::GameType::Fennick, credit);
    }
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
        notes.seen.clear();
        model->SetiCardCount(4);
        model->SetSelectCardArray();
        PostRequest(10016);
        PostRequest(10018);
        ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); })) << at;
        ASSERT_EQ(model->vec_iNormalBall().size(), 30u) << at;
        EXPECT_EQ(model->QuerySumEachBallCardWon(29), model->iAllCardWon()) << at;
        PostRequest(10002);
        while (model->bCanPlayExtraBall() && model->iCurrentExtraBallIdx() < 10) {
            const int32_t bought = notes.Count(20006) + notes.Count(20012) + notes.Count(20009);
            PostRequest(10008, 30 + model->iCurrentExtraBallIdx());
            ASSERT_TRUE(FramesUntil([&] {
                return notes.Count(20006) + notes.Count(20012) + notes.Count(20009) > bought;
            })) << at;
            ++extras;
            if (model->bTriggerWildBall()) {
                ++wilds;
                PostRequest(10010, std::to_string(model->iWildBestPossibleCardID()) + "_" +
                                       std::to_string(model->iPossibleCandidate()));
                ASSERT_TRUE(FramesUntil([&] { return !model->bTriggerWildBall(); })) << at;
            }
        }
        EXPECT_LE(model->iCurrentExtraBallIdx(), 10) << at;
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
