// The client models' rules that differ between titles, a row per title, each model over the real
// host with its title's own game server on loop-back.
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PBUtil.h"
#include "bingo/birrolet/model/PatternBingoManager.h"
#include "bingo/birrolet/server/Birrolet.h"
#include "bingo/common/tests/HostFrames.h"
#include "bingo/common/tests/PatternPackets.h"
#include "bingo/common/tests/ScriptedGameServer.h"
#include "bingo/common/tests/ServerScript.h"
#include "bingo/fennick/model/PatternBingoManager.h"
#include "bingo/fennick/server/Fennick.h"
#include "bingo/halvane/model/PatternBingoManager.h"
#include "bingo/halvane/server/Halvane.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/mirazel/model/PatternBingoManager.h"
#include "bingo/mirazel/server/Mirazel.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "bingo/tovenar/model/PatternBingoManager.h"
#include "bingo/tovenar/server/Tovenar.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/support/FixtureServer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using Cards = std::array<bool, 4>;

struct CardCountRow {
    const char* name;
    BingoProtocol::GameType type;
    void (*registerServer)();
    RIZori::PatternBingoModel& (*make)(uint16_t port);
    // The cards in play after 10005 at four cards, and after 10007 at two.
    Cards oneMoreAtFour;
    Cards allAtTwo;
    // The card ids PBUtil's CheckCardRange takes: 0 to this less one.
    int32_t cardIds;
};

std::ostream& operator<<(std::ostream& out, const CardCountRow& row) { return out << row.name; }

template <class Manager>
RIZori::PatternBingoModel& Make(uint16_t port) {
    return Manager::CreateInstance(port, KeepAliveTicks::Manual);
}

constexpr Cards kAll{true, true, true, true};
constexpr Cards kCardOne{true, false, false, false};

const CardCountRow kCardCountRows[] = {
    // The card toggle: at four cards it closes the first card after card 0.
    {"Quenmoor",
     BingoProtocol::GameType::Quenmoor,
     &Tormelis::Quenmoor::Quenmoor::Register,
     &Make<RIZori::Quenmoor::PatternBingoManager>,
     {true, false, true, true},
     kAll,
     4},
    {"Birrolet",
     BingoProtocol::GameType::Birrolet,
     &Tormelis::Birrolet::Birrolet::Register,
     &Make<RIZori::Birrolet::PatternBingoManager>,
     {true, false, true, true},
     kAll,
     4},
    {"Halvane",
     BingoProtocol::GameType::Halvane,
     &Tormelis::Halvane::Halvane::Register,
     &Make<RIZori::Halvane::PatternBingoManager>,
     {true, false, true, true},
     kAll,
     4},
    // The wrapping count: four and one more is one.
    {"Tovenar", BingoProtocol::GameType::Tovenar, &Tormelis::Tovenar::Tovenar::Register,
     &Make<RIZori::Tovenar::PatternBingoManager>, kCardOne, kAll, 20},
    // The wrapping count: four and one more is one; all cards is one card for Fennick.
    {"Fennick", BingoProtocol::GameType::Fennick, &Tormelis::Fennick::Fennick::Register,
     &Make<RIZori::Fennick::PatternBingoManager>, kCardOne, kCardOne, 12},
    {"Mirazel", BingoProtocol::GameType::Mirazel, &Tormelis::Mirazel::Mirazel::Register,
     &Make<RIZori::Mirazel::PatternBingoManager>, kCardOne, kAll, 20},
};

class CardCountRules : public enginetest::EngineFixture, public ::testing::WithParamInterface<CardCountRow> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GetParam().registerServer();
        BingoDummyServer::SetListenPort(0);
        host = BingoDummyServer::instance();
        host->SetGame(
            GetParam().type, 1, 100000, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        model = &GetParam().make(BingoDummyServer::BoundPort());
        ASSERT_TRUE(bingotest::FramesUntil([&] { return model->bInitDone(); }, 5000,
                                           [&] {
                                               engine::Engine::Tick();
                                               model->Update();
                                           }));
    }
    void TearDown() override {
        if (RIZori::PatternBingoModel* live = RIZori::PatternBingoModel::Current()) live->Free();
        if (host) {
            host->DisConnect();
            engine::Object::DestroyImmediate(host->gameObject());
        }
        BingoGameServers::Unregister(GetParam().type);
        EngineFixture::TearDown();
    }
    void Post(int32_t code) { PBNotificationCenter::Instance().PostNotification(nullptr, code); }
    Cards InPlay() const { return model->ary_bSelectedCards(); }
    static int32_t Count(const Cards& cards) {
        int32_t n = 0;
        for (bool card : cards) n += card;
        return n;
    }

    BingoDummyServer* host = nullptr;
    RIZori::PatternBingoModel* model = nullptr;
};

}  // namespace

TEST_P(CardCountRules, TheCardButtonsFollowTheTitlesCount) {
    const CardCountRow& row = GetParam();
    ASSERT_EQ(InPlay(), kAll) << "the init's answer plays four cards";
    Post(BingoNotice::ToggleCard);
    EXPECT_EQ(InPlay(), row.oneMoreAtFour);
    EXPECT_EQ(model->iCardCount(), Count(row.oneMoreAtFour));

    // Back to four, then down to two: both counts take the last cards out of play.
    Post(BingoNotice::AllCards);
    for (int32_t i = 0; i < 4 && Count(InPlay()) != 4; ++i) Post(BingoNotice::ToggleCard);
    Post(BingoNotice::CardCountDown);
    Post(BingoNotice::CardCountDown);
    ASSERT_EQ(InPlay(), (Cards{true, true, false, false}));
    Post(BingoNotice::AllCards);
    EXPECT_EQ(InPlay(), row.allAtTwo);
    EXPECT_EQ(model->iCardCount(), Count(row.allAtTwo));
}

// A card id is one of the title's set: four cards, or Fennick's twelve, Tovenar's and Mirazel's
// twenty.
TEST_P(CardCountRules, ACardIdIsOneOfTheTitlesSet) {
    const int32_t ids = GetParam().cardIds;
    for (const auto& [id, valid] : {std::pair{-1, false}, {0, true}, {ids - 1, true}, {ids, false}})
        EXPECT_EQ(RIZori::PBUtil::CheckCardRange(id, model->CardSet()), valid) << id;
}

INSTANTIATE_TEST_SUITE_P(Titles, CardCountRules, ::testing::ValuesIn(kCardCountRows),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct RecoveryRow {
    const char* name;
    BingoProtocol::GameType type;
    RIZori::PatternBingoModel& (*make)(uint16_t port);
    // A round restored in its bonus game is still offered an extra ball its dealt cards allow.
    bool bonusRoundOffersExtraBalls;
};

std::ostream& operator<<(std::ostream& out, const RecoveryRow& row) { return out << row.name; }

const RecoveryRow kRecoveryRows[] = {
    {"Quenmoor", BingoProtocol::GameType::Quenmoor, &Make<RIZori::Quenmoor::PatternBingoManager>, true},
    {"Birrolet", BingoProtocol::GameType::Birrolet, &Make<RIZori::Birrolet::PatternBingoManager>, false},
    {"Halvane", BingoProtocol::GameType::Halvane, &Make<RIZori::Halvane::PatternBingoManager>, false},
};

// The title's model over the real host, whose game server answers the login's init with the
// recovery record the test gives.
class RecoveryRules : public enginetest::EngineFixture, public ::testing::WithParamInterface<RecoveryRow> {
protected:
    void TearDown() override {
        if (RIZori::PatternBingoModel* live = RIZori::PatternBingoModel::Current()) live->Free();
        if (host) {
            host->DisConnect();
            engine::Object::DestroyImmediate(host->gameObject());
        }
        BingoGameServers::Unregister(GetParam().type);
        EngineFixture::TearDown();
    }
    void Restore(const MessageDictionary& record) {
        auto script = std::make_shared<bingotest::Script>();
        script->Answer(BingoCommand::Init,
                       [record](const MessageDictionary&, int32_t) { return std::vector<MessageDictionary>{record}; });
        const BingoProtocol::GameType type = GetParam().type;
        BingoGameServers::Register(type, [script, type](const GameServerParams& p) {
            return std::make_unique<bingotest::ScriptedGameServer>(p, script, type);
        });
        BingoDummyServer::SetListenPort(0);
        host = BingoDummyServer::instance();
        host->SetGame(
            type, 1, 900, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        model = &GetParam().make(BingoDummyServer::BoundPort());
        ASSERT_TRUE(bingotest::FramesUntil([&] { return model->bInitDone(); }, 5000,
                                           [&] {
                                               engine::Engine::Tick();
                                               model->Update();
                                           }));
    }

    BingoDummyServer* host = nullptr;
    RIZori::PatternBingoModel* model = nullptr;
};

}  // namespace

// The dealt balls leave card 0 one ball from its two lines, which allows extra balls after the
// deal; restored in the bonus game with none bought, the round offers one where the title says so.
TEST_P(RecoveryRules, ARoundRestoredInItsBonusGameOffersExtraBallsWhereTheTitleSaysSo) {
    const RecoveryRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(Restore(bingotest::Recover(static_cast<int32_t>(RIZori::RecoverType::BonusGame), {})));
    ASSERT_EQ(model->iRecoverType(), RIZori::RecoverType::BonusGame);
    ASSERT_TRUE(model->CanBePlayExtraBallAfterDealingBall()) << "the dealt cards allow an extra ball";
    EXPECT_EQ(model->bCanPlayExtraBall(), row.bonusRoundOffersExtraBalls);
    EXPECT_EQ(model->iNextExtraBallCredit(), row.bonusRoundOffersExtraBalls ? 3 : -1);
}

INSTANTIATE_TEST_SUITE_P(Titles, RecoveryRules, ::testing::ValuesIn(kRecoveryRows),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct IdleToDemoRow {
    const char* name;
    BingoProtocol::GameType type;
    RIZori::PatternBingoModel& (*make)(uint16_t port);
};

std::ostream& operator<<(std::ostream& out, const IdleToDemoRow& row) { return out << row.name; }

const IdleToDemoRow kIdleToDemoRows[] = {
    {"Quenmoor", BingoProtocol::GameType::Quenmoor, &Make<RIZori::Quenmoor::PatternBingoManager>},
    {"Birrolet", BingoProtocol::GameType::Birrolet, &Make<RIZori::Birrolet::PatternBingoManager>},
    {"Halvane", BingoProtocol::GameType::Halvane, &Make<RIZori::Halvane::PatternBingoManager>},
    {"Tovenar", BingoProtocol::GameType::Tovenar, &Make<RIZori::Tovenar::PatternBingoManager>},
    {"Fennick", BingoProtocol::GameType::Fennick, &Make<RIZori::Fennick::PatternBingoManager>},
    {"Mirazel", BingoProtocol::GameType::Mirazel, &Make<RIZori::Mirazel::PatternBingoManager>},
};

// The model built in a fresh folder "run" beside the demo folder "AD", which holds a demo timing
// for every title; nothing listens on the model's port.
class IdleToDemoRules : public enginetest::EngineFixture, public ::testing::WithParamInterface<IdleToDemoRow> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* base = std::getenv("CASINO_TEST_TMP");
        std::string pattern = (std::filesystem::path(base ? base : "/tmp") / "idle-to-demo-XXXXXX").string();
        std::filesystem::create_directories(std::filesystem::path(pattern).parent_path());
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "run");
        previous = std::filesystem::current_path();
        std::filesystem::current_path(root / "run");
    }
    void TearDown() override {
        if (RIZori::PatternBingoModel* live = RIZori::PatternBingoModel::Current()) live->Free();
        if (!previous.empty()) std::filesystem::current_path(previous);
        if (!root.empty()) std::filesystem::remove_all(root);
        EngineFixture::TearDown();
    }
    // "<IdleToDemo>" of the title's own file: 10 seconds and a tenth more per row.
    void WriteEveryTitlesTiming() {
        int32_t seconds = 10;
        for (const IdleToDemoRow& row : kIdleToDemoRows) {
            const auto folder = root / "AD" / BingoProtocol::GameTypeName(row.type);
            std::filesystem::create_directories(folder);
            std::ofstream(folder / "VideoConfig.xml")
                << "<Config><IdleToDemo>" << seconds++ << ".9</IdleToDemo></Config>";
        }
    }
    static float SecondsOf(BingoProtocol::GameType type) {
        float seconds = 10;
        for (const IdleToDemoRow& row : kIdleToDemoRows) {
            if (row.type == type) return seconds;
            ++seconds;
        }
        return -1;
    }

    std::filesystem::path root;
    std::filesystem::path previous;
};

}  // namespace

// Each model reads, when it is built, the whole seconds of its own title's demo timing: the time
// its idle state waits before the demo.
TEST_P(IdleToDemoRules, TheModelReadsItsOwnTitlesIdleTimeBeforeTheDemo) {
    const IdleToDemoRow& row = GetParam();
    WriteEveryTitlesTiming();
    RIZori::PatternBingoModel& model = row.make(testsupport::ClosedPort());
    EXPECT_EQ(model.cSettings().fIdleToDemo(), SecondsOf(row.type));
}

INSTANTIATE_TEST_SUITE_P(Titles, IdleToDemoRules, ::testing::ValuesIn(kIdleToDemoRows),
                         [](const auto& info) { return std::string(info.param.name); });
