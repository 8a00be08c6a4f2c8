// The Mirazel model over the real host: seeded rounds against the real Mirazel server agree with
// what it pays; a scripted server shows a play on cards that are not the model's ending the round
// and locking the model, and a play that is never answered timing out.
#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/common/tests/PatternPackets.h"
#include "bingo/common/tests/ScriptedGameServer.h"
#include "bingo/common/tests/SeededModelOverHost.h"
#include "bingo/common/tests/ServerScript.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/mirazel/model/PatternBingoManager.h"
#include "bingo/mirazel/server/Mirazel.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace bingotest;
using RIZori::Mirazel::PatternBingoManager;

namespace {

// Twenty cards of the numbers 1..90: card c's column j holds 18j + (3c mod 18) + 1 .. + 3.
std::vector<uint8_t> TwentyCards(int32_t shift = 0) {
    std::vector<uint8_t> block;
    for (int32_t card = 0; card < 20; ++card)
        for (int32_t cell = 0; cell < 15; ++cell)
            block.push_back(static_cast<uint8_t>(18 * (cell / 3) + (3 * card + shift) % 18 + cell % 3 + 1));
    return block;
}

class MirazelModel
    : public SeededModelOverHost<PatternBingoManager, Tormelis::Mirazel::Mirazel, BingoProtocol::GameType::Mirazel> {
protected:
    // A scripted server until a test opens the real one.
    void SetUp() override {
        SeededModelOverHost::SetUp();
        script = std::make_shared<Script>();
        BingoGameServers::Register(BingoProtocol::GameType::Mirazel, [script = script](const GameServerParams& p) {
            return std::make_unique<ScriptedGameServer>(p, script, BingoProtocol::GameType::Mirazel);
        });
    }
    void OpenScripted(int64_t credit) {
        script->Answer(BingoCommand::Init, [](const MessageDictionary&, int32_t money) {
            MessageDictionary d = Packet(udeServerPacketHeader::GP_InitFinish);
            d.Set(InitFinishReply::Money, Any(money));
            d.Set(InitFinishReply::Credit, Any(money));
            d.Set(InitFinishReply::Cards, Any(TwentyCards()));
            return std::vector<MessageDictionary>{d};
        });
        Connect(BingoProtocol::GameType::Mirazel, credit);
    }
    std::shared_ptr<Script> script;
};

}  // namespace

// Seeded rounds on the real server: the model plays four of the twenty cards, scores the dealt
// balls as the server pays them, buys every extra ball offered (a wild one where it proposes),
// and shows the host's money after every round.
TEST_F(MirazelModel, SeededRoundsOnTheRealServerAgreeWithTheModel) {
    OpenReal(1'000'000, 3);
    // The whole set is loaded, the cards beyond the four in play too.
    ASSERT_EQ(model->ary_uiCardNumber().size(), 300u);
    ASSERT_EQ(model->vec_cCards().size(), 20u);
    for (size_t card = 0; card < 20; ++card)
        for (size_t cell = 0; cell < 15; ++cell)
            ASSERT_EQ(static_cast<uint32_t>(model->vec_cCards()[card]->ary_iCardNumber()[cell]),
                      model->ary_uiCardNumber()[card * 15 + cell])
                << card << " " << cell;
    EXPECT_NE(model->ary_uiCardNumber()[299], 0u);
    Recorder notes({20006, 20009, 20012, 20017, 20026, 20028});
    int32_t extras = 0, wilds = 0, wins = 0;
    for (int32_t round = 0; round < 30; ++round) {
        const std::string at = "round " + std::to_string(round);
        ASSERT_NO_FATAL_FAILURE(Deal(notes)) << at;
        if (model->iAllCardWon() > 0) ++wins;
        ASSERT_NO_FATAL_FAILURE(BuyOfferedExtraBalls(notes, 10, extras, wilds)) << at;
        ASSERT_NO_FATAL_FAILURE(EndAndTakeWin(notes)) << at;
        EXPECT_EQ(static_cast<int64_t>(model->Money()), host->TotalCredit()) << at;
    }
    EXPECT_GT(extras, 0);
    EXPECT_GT(wins, 5) << "the seed's deals win patterns";
    (void)wilds;
}

// A play answered on cards that are not the model's: the round is ended on the server (so what it
// won is paid), the model locks and says so, and nothing is evaluated.
TEST_F(MirazelModel, APlayOnOtherCardsEndsTheRoundAndLocksTheModel) {
    OpenScripted(1000);
    script->Answer(BingoCommand::Play, [](const MessageDictionary&, int32_t money) {
        MessageDictionary d = GamePlay(money, DealtBalls(), 0, 0);
        d.Set(PlayReply::PlayedCards, Any(TwentyCards(1)));
        return std::vector<MessageDictionary>{d};
    });
    Recorder notes({20000, 20028});
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20000, -10007); }));
    EXPECT_FALSE(notes.Saw(20028));
    ASSERT_TRUE(FramesUntil([&] { return !script->Requests(BingoCommand::GameEnd).empty(); }));
    // The play request named twenty cards, the first four picked.
    const auto plays = script->Requests(BingoCommand::Play);
    ASSERT_EQ(plays.size(), 1u);
    const auto picks = PacketReader::BoolArray(plays[0], PlayRequest::Picks);
    ASSERT_TRUE(picks.has_value());
    EXPECT_EQ(picks->size(), 20u);
    EXPECT_EQ(std::count(picks->begin(), picks->end(), true), 4);
}

// A play the server never answers times out with the no-answer warning, and the next play goes
// through.
TEST_F(MirazelModel, APlayWithoutAnAnswerTimesOutWithAWarning) {
    OpenScripted(1000);
    Recorder notes({20000, 20028});
    PostRequest(10018);
    ASSERT_TRUE(model->AwaitsAnswer());
    for (int32_t frame = 0; frame < RIZori::PatternBingoModel::kAnswerFrames; ++frame) Frame();
    EXPECT_FALSE(model->AwaitsAnswer());
    EXPECT_TRUE(notes.Saw(20000, RIZori::PatternBingoModel::kWarningNoAnswer));
    script->Answer(BingoCommand::Play, [](const MessageDictionary&, int32_t money) {
        MessageDictionary d = GamePlay(money, DealtBalls(), 0, 0);
        d.Set(PlayReply::PlayedCards, Any(TwentyCards()));
        return std::vector<MessageDictionary>{d};
    });
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
}

// A denomination change names the denomination's place in the model's set; one the set does not
// have is never sent, so the server never sees an index of -1.
TEST_F(MirazelModel, ADenominationOutsideTheSetIsNeverSent) {
    OpenScripted(1000);
    script->Answer(BingoCommand::ChangeDenom, [](const MessageDictionary&, int32_t) {
        MessageDictionary d = Packet(udeServerPacketHeader::GP_ChangeDenom);
        d.Set(ChangeDenomReply::DenomIndex, Any(int32_t{0}));
        return std::vector<MessageDictionary>{d};
    });
    // The denominations in order; those outside the set send nothing, so the server hears only
    // the places of 25 and 1000.
    for (float denom : {33.0f, 25.0f, 0.0f, -10.0f, 1000.0f})
        PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ChangeDenom, denom);
    // Requests arrive in order: once 1000's has come, every earlier one has been heard.
    ASSERT_TRUE(FramesUntil([&] { return script->Requests(BingoCommand::ChangeDenom).size() >= 2; }));
    std::vector<int32_t> sent;
    for (const auto& d : script->Requests(BingoCommand::ChangeDenom))
        sent.push_back(PacketReader::Int32(d, ChangeDenomRequest::DenomIndex).value_or(-2));
    EXPECT_EQ(sent, (std::vector<int32_t>{1, 6}));
}

// A new model plays card 0 alone; the init's answer puts four cards in play and says so with
// 20002 before its credit, card and init notices.
TEST_F(MirazelModel, TheInitAnswerPutsFourCardsInPlay) {
    script->Answer(BingoCommand::Init, [](const MessageDictionary&, int32_t money) {
        MessageDictionary d = Packet(udeServerPacketHeader::GP_InitFinish);
        d.Set(InitFinishReply::Money, Any(money));
        d.Set(InitFinishReply::Credit, Any(money));
        d.Set(InitFinishReply::Cards, Any(TwentyCards()));
        return std::vector<MessageDictionary>{d};
    });
    Recorder notes({10001, 20002, 20013, 20016});
    host->SetGame(
        BingoProtocol::GameType::Mirazel, 1, 1000, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
    model = &PatternBingoManager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
    EXPECT_EQ(model->iCardCount(), 1);
    EXPECT_EQ(model->ary_bSelectedCards(), (std::array<bool, 4>{true, false, false, false}));
    ASSERT_TRUE(FramesUntil([&] { return model->bInitDone(); }));
    EXPECT_EQ(model->iCardCount(), 4);
    EXPECT_EQ(model->ary_bSelectedCards(), (std::array<bool, 4>{true, true, true, true}));
    std::vector<int32_t> codes;
    for (const auto& [code, data] : notes.seen) codes.push_back(code);
    EXPECT_EQ(codes, (std::vector<int32_t>{10001, 20002, 20013, 10001, 20016}));
}

// The card buttons count up and down through one to four, going round at either end, and the
// cards in play follow the count; each change says so with 20002.
TEST_F(MirazelModel, CardCountRequestsGoRoundThroughOneToFour) {
    OpenScripted(1000);
    struct Case {
        int32_t from;
        int32_t request;
        int32_t count;
    };
    const Case cases[] = {{4, 10005, 1}, {1, 10005, 2}, {3, 10005, 4}, {1, 10006, 4},
                          {4, 10006, 3}, {2, 10006, 1}, {1, 10007, 4}, {3, 10007, 4}};
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.request) + " from " + std::to_string(c.from);
        model->SetiCardCount(c.from);
        model->SetSelectCardArray();
        Recorder notes({20002});
        PostRequest(c.request);
        EXPECT_EQ(model->iCardCount(), c.count) << at;
        for (int32_t card = 0; card < 4; ++card)
            EXPECT_EQ(model->ary_bSelectedCards()[static_cast<size_t>(card)], card < c.count) << at << " card " << card;
        EXPECT_EQ(notes.Count(20002), 1) << at;
        PBNotificationCenter::Instance().DetachAll(&notes);
    }
    // A play asks for the cards the count names.
    model->SetiCardCount(2);
    model->SetSelectCardArray();
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return !script->Requests(BingoCommand::Play).empty(); }));
    const auto plays = script->Requests(BingoCommand::Play);
    const MessageDictionary& play = plays.front();
    EXPECT_EQ(PacketReader::Int32(play, PlayRequest::Cards), 2);
    const auto picks = PacketReader::BoolArray(play, PlayRequest::Picks);
    ASSERT_TRUE(picks.has_value());
    EXPECT_EQ(std::count(picks->begin(), picks->end(), true), 2);
    EXPECT_TRUE((*picks)[0] && (*picks)[1]);
}

// Each count set through the card buttons goes to the error log with the value asked for, the
// ends marked as they go round.
TEST_F(MirazelModel, EachCardCountSetIsLoggedWithTheValueAskedFor) {
    OpenScripted(1000);
    std::vector<std::string> logged;
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    const int sink = engine::Log::AddSink([&logged](const engine::LogRecord& record) {
        if (record.message.find("Card Count set") != std::string::npos) logged.push_back(record.message);
    });
    const struct {
        int32_t from, request;
        const char* log;
    } cases[] = {{4, 10005, "Card Count set3333 5"},
                 {1, 10006, "Card Count set222 0"},
                 {2, 10005, "Card Count set 3"},
                 {2, 10007, "Card Count set 4"}};
    for (const auto& c : cases) {
        model->SetiCardCount(c.from);
        logged.clear();
        PostRequest(c.request);
        ASSERT_EQ(logged.size(), 1u) << c.request << " from " << c.from;
        EXPECT_NE(logged[0].find(c.log), std::string::npos) << logged[0];
    }
    engine::Log::RemoveSink(sink);
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

// A recovery's card count goes through the wrapping count: the whole set of twenty that a round
// at rest comes back with gives one card, none gives four, and the first that many cards are in
// play whatever the record picked.
TEST_F(MirazelModel, ARecoveredCardCountWrapsWithinOneToFour) {
    const struct {
        int32_t recorded;
        std::vector<bool> picks;
        int32_t count;
        std::array<bool, 4> inPlay;
    } cases[] = {{20, std::vector<bool>(20, true), 1, {true, false, false, false}},
                 {3, std::vector<bool>(20, true), 3, {true, true, true, false}},
                 {0, std::vector<bool>(20, false), 4, {true, true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recorded);
        script->Answer(BingoCommand::Init, [&c](const MessageDictionary&, int32_t) {
            MessageDictionary d = Recover(static_cast<int32_t>(RIZori::RecoverType::Normal), {});
            std::vector<int32_t> cards;
            for (uint8_t n : TwentyCards()) cards.push_back(n);
            d.Set(RecoverReply::Cards, Any(cards));
            d.Set(RecoverReply::CardCount, Any(c.recorded));
            d.Set(RecoverReply::Picks, Any(c.picks));
            return std::vector<MessageDictionary>{d};
        });
        if (model) {
            model->Free();
            host->DisConnect();
            engine::Object::DestroyImmediate(host->gameObject());
            StartHost();
        }
        Connect(BingoProtocol::GameType::Mirazel, 1000);
        EXPECT_EQ(model->iCardCount(), c.count);
        EXPECT_EQ(model->ary_bSelectedCards(), c.inPlay);
    }
}
