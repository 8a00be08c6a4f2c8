// Fennick's model against a scripted game server through the real host: the play answer's
// recorded cards are checked against the model's four cards in play.

#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/common/tests/ModelOverHostBase.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/common/tests/PatternPackets.h"
#include "bingo/common/tests/ScriptedGameServer.h"
#include "bingo/common/tests/ServerScript.h"
#include "bingo/fennick/model/PatternBingoManager.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoGameServers.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

using namespace bingotest;
using RIZori::Fennick::PatternBingoManager;

namespace {

// Twelve cards of Fennick numbers: card k's cell j holds a number of column j / 3.
std::vector<uint8_t> FennickBlock() {
    std::vector<uint8_t> block;
    for (int32_t card = 0; card < 12; ++card)
        for (int32_t cell = 0; cell < 15; ++cell)
            block.push_back(static_cast<uint8_t>(18 * (cell / 3) + (3 * card + cell % 3) % 18 + 1));
    return block;
}

class FennickScripted : public ModelOverHostBase<PatternBingoManager> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        script = std::make_shared<Script>();
        BingoGameServers::Register(BingoProtocol::GameType::Fennick, [script = script](const GameServerParams& p) {
            return std::make_unique<ScriptedGameServer>(p, script, BingoProtocol::GameType::Fennick);
        });
        script->Answer(BingoCommand::Init, [](const MessageDictionary&, int32_t money) {
            MessageDictionary d = Packet(udeServerPacketHeader::GP_InitFinish);
            d.Set(InitFinishReply::Money, Any(money));
            d.Set(InitFinishReply::Credit, Any(money));
            d.Set(InitFinishReply::Cards, Any(FennickBlock()));
            return std::vector<MessageDictionary>{d};
        });
        StartHost();
        notes.emplace(std::initializer_list<int32_t>{10001, 20002, 20013, 20016});
        Connect(BingoProtocol::GameType::Fennick, 1000);
    }
    void TearDown() override {
        ModelOverHostBase::TearDown();
        BingoGameServers::Unregister(BingoProtocol::GameType::Fennick);
    }
    // The play answer recording the cards with one entry changed.
    void AnswerPlayRecording(size_t changed) {
        script->Answer(BingoCommand::Play, [changed](const MessageDictionary&, int32_t money) {
            MessageDictionary d = GamePlay(money, DealtBalls(), 0, 0);
            std::vector<uint8_t> recorded = FennickBlock();
            recorded[changed] = static_cast<uint8_t>(recorded[changed] == 90 ? 89 : 90);
            d.Set(PlayReply::PlayedCards, Any(recorded));
            return std::vector<MessageDictionary>{d};
        });
    }

    std::shared_ptr<Script> script;
    // The notices of the init, from the connection on.
    std::optional<Recorder> notes;
};

}  // namespace

TEST_F(FennickScripted, TheModelNumbersAllTwelveCardsFromTheInit) {
    const std::vector<uint8_t> block = FennickBlock();
    for (size_t k = 0; k < 12; ++k)
        for (size_t cell = 0; cell < 15; ++cell)
            ASSERT_EQ(model->vec_cCards()[k]->ary_iCardNumber()[cell], block[k * 15 + cell]) << k << " " << cell;
}

// The init answer puts four cards in play and says so with 20002 before the credit, the cards
// and the end of the init.
TEST_F(FennickScripted, TheInitAnswerPutsFourCardsInPlayBeforeItsOtherNotices) {
    EXPECT_EQ(model->iCardCount(), 4);
    EXPECT_EQ(model->ary_bSelectedCards(), (std::array<bool, 4>{true, true, true, true}));
    std::vector<int32_t> codes;
    for (const auto& [code, data] : notes->seen) codes.push_back(code);
    EXPECT_EQ(codes, (std::vector<int32_t>{10001, 20002, 20013, 10001, 20016}));
}

TEST_F(FennickScripted, RecordedCardsMustBeTheModelsFourInPlay) {
    struct Case {
        size_t changed;
        bool locks;
    };
    for (const Case& c : {Case{60, false}, Case{179, false}, Case{59, true}}) {
        Recorder notes({20000, 20028});
        AnswerPlayRecording(c.changed);
        PostRequest(10016);
        PostRequest(10018);
        ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028) || notes.Saw(20000); })) << c.changed;
        EXPECT_EQ(notes.Saw(20000, -10007), c.locks) << c.changed;
        EXPECT_EQ(model->bIsLock(), c.locks) << c.changed;
        if (!c.locks) {
            EXPECT_EQ(model->vec_iNormalBall(), DealtBalls()) << c.changed;
            PostRequest(10017);
        }
    }
}

// A recovery's card count goes through the wrapping count: the whole set of twelve that a round
// at rest comes back with gives one card, none gives four, and the first that many cards are in
// play whatever the record picked.
TEST_F(FennickScripted, ARecoveredCardCountWrapsWithinOneToFour) {
    const struct {
        int32_t recorded;
        std::vector<bool> picks;
        int32_t count;
        std::array<bool, 4> inPlay;
    } cases[] = {{12, std::vector<bool>(12, true), 1, {true, false, false, false}},
                 {7, std::vector<bool>(12, true), 1, {true, false, false, false}},
                 {3, std::vector<bool>(12, true), 3, {true, true, true, false}},
                 {2,
                  {false, true, true, false, false, false, false, false, false, false, false, false},
                  2,
                  {true, true, false, false}},
                 {0, std::vector<bool>(12, false), 4, {true, true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recorded);
        script->Answer(BingoCommand::Init, [&c](const MessageDictionary&, int32_t) {
            MessageDictionary d = Recover(static_cast<int32_t>(RIZori::RecoverType::Normal), {});
            std::vector<int32_t> cards;
            for (uint8_t n : FennickBlock()) cards.push_back(n);
            d.Set(RecoverReply::Cards, Any(cards));
            d.Set(RecoverReply::CardCount, Any(c.recorded));
            d.Set(RecoverReply::Picks, Any(c.picks));
            return std::vector<MessageDictionary>{d};
        });
        model->Free();
        host->DisConnect();
        engine::Object::DestroyImmediate(host->gameObject());
        StartHost();
        Connect(BingoProtocol::GameType::Fennick, 1000);
        EXPECT_EQ(model->iCardCount(), c.count);
        EXPECT_EQ(model->ary_bSelectedCards(), c.inPlay);
    }
}

// Fennick's seven denominations are 10 to 1000: a change to one of them asks the game server for
// its index, and a value outside the set asks nothing.
TEST_F(FennickScripted, ADenominationOfTheTitlesSetIsAskedForByItsIndex) {
    EXPECT_EQ(model->DenomSet(), (std::array<float, 7>{10, 25, 50, 100, 200, 500, 1000}));
    const struct {
        float denom;
        int32_t index;  // -1: not asked
    } cases[] = {{25, 1}, {1000, 6}, {10, 0}, {1, -1}, {75, -1}};
    for (const auto& c : cases) {
        const size_t before = script->Requests(BingoCommand::ChangeDenom).size();
        PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ChangeDenom, c.denom);
        if (c.index < 0) {
            for (int i = 0; i < 5; ++i) engine::Engine::Tick();
            EXPECT_EQ(script->Requests(BingoCommand::ChangeDenom).size(), before) << c.denom;
            continue;
        }
        ASSERT_TRUE(FramesUntil([&] { return script->Requests(BingoCommand::ChangeDenom).size() > before; }))
            << c.denom;
        EXPECT_EQ(
            PacketReader::Int32(script->Requests(BingoCommand::ChangeDenom).back(), ChangeDenomRequest::DenomIndex),
            c.index)
            << c.denom;
    }
}
