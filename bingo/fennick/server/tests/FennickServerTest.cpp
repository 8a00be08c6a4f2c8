// Fennick's game server over the real host on loop-back, driven from a client connection: its
// twelve cards, the play's reply, the end of a round, the commands it ignores, and a round
// restored after a restart (or refused when its record does not hold).

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/common/tests/InProcessHost.h"
#include "bingo/common/tests/ReplayFiles.h"
#include "bingo/common/tests/TitleServerFixture.h"
#include "bingo/fennick/math/BzRng.h"
#include "bingo/fennick/math/DistributioBINGORowWithowsAlgorithm.h"
#include "bingo/fennick/math/MathBaseObject.h"
#include "bingo/fennick/math/MathObjectFactory.h"
#include "bingo/fennick/server/Fennick.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

using engine::Any;
using hosttest::GameType;
using Tormelis::Fennick::Fennick;

namespace {

std::vector<uint8_t> Bytes(const MessageDictionary& d, uint8_t key) {
    const engine::Any* value = d.Find(key);
    const auto* v = value ? value->TryAs<std::vector<uint8_t>>() : nullptr;
    return v ? *v : std::vector<uint8_t>{};
}

class FennickServer : public bingotest::TitleServerFixture<Fennick, GameType::Fennick, 51> {
protected:
    // A new host in place of the old one, as when the app starts again, and the title open.
    void Restart(int64_t credit) {
        ServerOverHost::Restart();
        Open(credit);
    }
    static std::vector<bool> Picks(int32_t cards) {
        std::vector<bool> picks(12, false);
        std::fill_n(picks.begin(), cards, true);
        return picks;
    }
    const MessageDictionary* Play(int32_t bet, int32_t cards) {
        return Ask(BingoCommand::Play, {{8, Any(bet)}, {9, Any(cards)}, {10, Any(Picks(cards))}}, {2});
    }
    // Plays rounds of four cards at `bet` until one offers an extra ball; its reply.
    const MessageDictionary* PlayUntilOffered(int32_t bet = 1) {
        for (int32_t round = 0; round < 200; ++round) {
            const MessageDictionary* play = Play(bet, 4);
            if (KindOf(play) != 2) return nullptr;
            if (WithServer([](Fennick& s) { return s.WithMath([](auto& m) { return m.SpinResult().HasExtraBall; }); }))
                return play;
            if (KindOf(Ask(BingoCommand::GameEnd, {}, {14})) != 14) return nullptr;
        }
        return nullptr;
    }
    // Buys the next extra ball at position 30 + count; a wild ball gets the first ball left.
    const MessageDictionary* Buy(int32_t count) {
        std::vector<int32_t> slots(15, 0);
        for (int32_t i = 0; i <= count; ++i) slots[static_cast<size_t>(i)] = 30 + i;
        const MessageDictionary* reply = Ask(BingoCommand::BuyExtraBall, {{8, Any(slots)}}, {3, 16});
        if (KindOf(reply) != 16) return reply;
        const std::vector<int32_t> pool =
            WithServer([](Fennick& s) { return s.WithMath([](auto& m) { return m.GetRemainBall(); }); });
        return Ask(BingoCommand::SetWildBall, {{8, Any(pool.front())}}, {9});
    }
};

}  // namespace

TEST_F(FennickServer, InitDealsTwelveCardsOfThreeNumbersPerColumnOf1To90) {
    Open(1000);
    const MessageDictionary* init = model->Last(18);
    ASSERT_NE(init, nullptr);
    const std::vector<uint8_t> cards = Bytes(*init, InitFinishReply::Cards);
    ASSERT_EQ(cards.size(), 180u);
    EXPECT_EQ(PacketReader::Int32(*init, InitFinishReply::CardNumbers), 180);
    EXPECT_EQ(PacketReader::Integer(*init, InitFinishReply::Money), 1000);
    for (size_t cell = 0; cell < 180; ++cell) {
        const int32_t column = static_cast<int32_t>(cell % 15) / 3;
        EXPECT_GE(cards[cell], 18 * column + 1) << cell;
        EXPECT_LE(cards[cell], 18 * column + 18) << cell;
    }
}

TEST_F(FennickServer, APlayChargesBetTimesCardsAndTellsWhetherTheCardsChanged) {
    Open(1000);
    const std::vector<uint8_t> dealt = Bytes(*model->Last(18), InitFinishReply::Cards);
    const MessageDictionary* play = Play(3, 4);
    ASSERT_EQ(KindOf(play), 2);
    EXPECT_EQ(host->TotalCredit(), 1000 - 12);
    EXPECT_EQ(PacketReader::Int32Array(*play, PlayReply::Balls)->size(), 30u);
    EXPECT_EQ(PacketReader::Bool(*play, PlayReply::CardsChanged), true);
    EXPECT_EQ(Bytes(*play, PlayReply::PlayedCards), dealt);
    EXPECT_EQ(PacketReader::Int32Array(*play, PlayReply::Multipliers), std::vector<int32_t>(15, 0));
    const int32_t best = *PacketReader::Int32(*play, PlayReply::BestCard);
    EXPECT_TRUE(best >= 0 && best < 4) << best;
    ASSERT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
    const MessageDictionary* next = Play(1, 2);
    ASSERT_EQ(KindOf(next), 2);
    EXPECT_EQ(PacketReader::Bool(*next, PlayReply::CardsChanged), false);
    // The money that does not cover a play: only the short-credit answer, nothing charged.
    ASSERT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
    host->SetMoneyAbsolute(399);
    ASSERT_TRUE(FramesUntil([&] { return model->Last(23) != nullptr; }));
    const int64_t left = host->TotalCredit();
    EXPECT_EQ(left, 399);
    EXPECT_EQ(
        KindOf(Ask(BingoCommand::Play, {{8, Any(int32_t{100})}, {9, Any(int32_t{4})}, {10, Any(Picks(4))}}, {2, 13})),
        13);
    EXPECT_EQ(host->TotalCredit(), left);
}

TEST_F(FennickServer, GameEndShowsTheBallsNotBoughtAtTheirPositions) {
    Open(100'000);
    ASSERT_NE(PlayUntilOffered(), nullptr);
    int32_t bought = 0;
    for (; bought < 4; ++bought) ASSERT_NE(KindOf(Buy(bought)), Fennick::kRequestRefused);
    const MessageDictionary* end = Ask(BingoCommand::GameEnd, {}, {14});
    ASSERT_EQ(KindOf(end), 14);
    const std::vector<int32_t> balls = *PacketReader::Int32Array(*end, GameEndReply::RemainBalls);
    EXPECT_EQ(balls.size(), 6u);
    EXPECT_EQ(PacketReader::Int32Array(*end, GameEndReply::RemainPositions),
              (std::vector<int32_t>{34, 35, 36, 37, 38, 39}));
    for (int32_t b : balls) EXPECT_TRUE((b >= 1 && b <= 90) || b == 100) << b;

    // All ten bought: nothing is left to show.
    ASSERT_NE(PlayUntilOffered(), nullptr);
    for (int32_t i = 0; i < 10; ++i) ASSERT_NE(KindOf(Buy(i)), Fennick::kRequestRefused) << i;
    EXPECT_EQ(KindOf(Buy(10)), Fennick::kRequestRefused) << "an eleventh extra ball was sold";
    end = Ask(BingoCommand::GameEnd, {}, {14});
    ASSERT_EQ(KindOf(end), 14);
    EXPECT_TRUE(PacketReader::Int32Array(*end, GameEndReply::RemainBalls)->empty());
    EXPECT_TRUE(PacketReader::Int32Array(*end, GameEndReply::RemainPositions)->empty());
}

TEST_F(FennickServer, ItIgnoresCommandsItHasNoneForAndAnswersTheDenominationWithTheIndexItPlays) {
    Open(1000);
    const size_t before = model->handled.size();
    // 23 to 27 are the bonus game's, which this title has none of.
    for (int32_t command : {4, 15, 20, 22, 23, 24, 25, 26, 27, 28, -1}) model->Command(command, {{8, Any(int32_t{0})}});
    for (int32_t command : {24, 25, 26}) model->Command(command, {});
    // The denomination's answer comes after them, and nothing came before it.
    const MessageDictionary* denom = Ask(BingoCommand::ChangeDenom, {{8, Any(int32_t{3})}}, {15});
    ASSERT_EQ(KindOf(denom), 15);
    EXPECT_EQ(PacketReader::Int32(*denom, ChangeDenomReply::DenomIndex), 3)
        << "the index asked, not the first of equal value";
    EXPECT_EQ(model->handled.size(), before + 1);
    EXPECT_EQ(host->TotalCredit(), 1000);
}

TEST_F(FennickServer, ARoundLeftWithAnExtraBallComesBackAfterARestartAndAFalseRecordIsDealtAfresh) {
    const std::filesystem::path file = engine::testing::FreshFolder("fennick-restart") / "bingo-recovery.json";
    BingoDummyServer::SetRecoverRecordFile(file);
    Restart(100'000);
    ASSERT_NE(PlayUntilOffered(), nullptr);
    ASSERT_EQ(KindOf(Buy(0)), 3);
    const MessageDictionary sold = *model->Last(3);
    const int64_t won = *PacketReader::Integer(sold, BuyExtraBallReply::WinTotals.allWon);
    const int64_t credit = host->TotalCredit();
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string record = [&] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();

    Restart(credit);
    const MessageDictionary* recover = model->Last(0);
    ASSERT_NE(recover, nullptr) << "the round was not restored";
    EXPECT_EQ(PacketReader::Int32(*recover, RecoverReply::Stage), static_cast<int32_t>(RIZori::RecoverType::ExtraBall));
    EXPECT_EQ(PacketReader::Int32(*recover, RecoverReply::ExtraBallCount), 1);
    EXPECT_EQ(PacketReader::Int32Array(*recover, RecoverReply::DealtBalls)->size(), 31u);
    EXPECT_EQ(PacketReader::Integer(*recover, RecoverReply::WinTotals.allWon), won);
    ASSERT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
    EXPECT_EQ(host->TotalCredit(), credit + won);

    // The same record with card 0's win made larger than its balls score: refused, dealt afresh.
    // The file keeps the record as read back: the card results are under key 21, seven entries
    // per card, the win second.
    nlohmann::json tampered = nlohmann::json::parse(record);
    bool changed = false;
    for (auto& entry : tampered["entries"]) {
        if (entry["key"] != 21) continue;
        auto& won0 = entry["value"][1];
        won0["value"] = won0["value"].get<int64_t>() + 100;
        changed = true;
    }
    ASSERT_TRUE(changed);
    std::ofstream(file) << tampered.dump();
    const int64_t before = host->TotalCredit();
    Restart(before);
    // The table answers with nothing to resume (its stage Normal), the round in the record is
    // not in play and nothing of it is paid; the next play goes through.
    recover = model->Last(0);
    ASSERT_NE(recover, nullptr);
    EXPECT_EQ(PacketReader::Int32(*recover, RecoverReply::Stage), static_cast<int32_t>(RIZori::RecoverType::Normal));
    EXPECT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), Fennick::kRequestRefused);
    EXPECT_EQ(KindOf(Ask(BingoCommand::TakeWin, {}, {22})), 22);
    EXPECT_EQ(host->TotalCredit(), before);
    EXPECT_EQ(KindOf(Play(1, 1)), 2);
    EXPECT_EQ(host->TotalCredit(), before - 1);
}

// A round whose record is refused comes back as nothing to resume, on all twelve cards at bet 1,
// whatever bet it was played at.
TEST_F(FennickServer, ARefusedRoundComesBackAtBetOneOnAllTwelveCards) {
    const std::filesystem::path file = engine::testing::FreshFolder("fennick-refused") / "bingo-recovery.json";
    BingoDummyServer::SetRecoverRecordFile(file);
    Restart(100'000);
    ASSERT_NE(PlayUntilOffered(7), nullptr);
    ASSERT_EQ(KindOf(Buy(0)), 3);
    nlohmann::json tampered = [&] {
        std::ifstream in(file);
        return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }();
    for (auto& entry : tampered["entries"])
        if (entry["key"] == 21) entry["value"][1]["value"] = entry["value"][1]["value"].get<int64_t>() + 100;
    std::ofstream(file) << tampered.dump();
    Restart(host->TotalCredit());
    const MessageDictionary* recover = model->Last(0);
    ASSERT_NE(recover, nullptr);
    EXPECT_EQ(PacketReader::Int32(*recover, RecoverReply::Stage), static_cast<int32_t>(RIZori::RecoverType::Normal));
    EXPECT_EQ(PacketReader::Int32(*recover, RecoverReply::Bet), 1);
    EXPECT_EQ(PacketReader::Int32(*recover, RecoverReply::CardCount), 12);
}

namespace {

// A live card set and the first thirty of its sixty numbers as the dealt balls, the next ten as
// the extra balls.
bingotest::RecordedPlay RecordedGame(int32_t cardSet, uint64_t seed) {
    MathDLL_QLV007::Rng::SeededRng rng(seed);
    MathDLL_QLV007::RandomAlgorithm::DistributioBINGORowWithowsAlgorithm dealer(rng);
    bingotest::RecordedPlay p;
    p.cardSet = cardSet;
    p.cards = dealer.ShuffleCardNumbers();
    const auto& used = dealer.GameUsedBalls();
    p.dealt.assign(used.begin(), used.begin() + 30);
    p.extra.assign(used.begin() + 30, used.begin() + 40);
    p.wild = p.free = std::vector<bool>(10, false);
    return p;
}

}  // namespace

// A replaying math plays its recorded games; the end of a round on other cards than the next
// sends those cards unasked, after the game-end answer, and the next play is dealt on them.
TEST_F(FennickServer, AReplaysNextCardsReachTheClientWhenARoundEnds) {
    constexpr int64_t kMachine = 6;
    const bingotest::RecordedPlay first = RecordedGame(1, 8), second = RecordedGame(2, 9);
    bingotest::ReplayFiles files("fennickreplayhost", kMachine);
    files.Write(bingotest::ReplayData(false, {first, second}));
    BingoGameServers::Register(GameType::Fennick, [&](const GameServerParams& p) {
        auto parts = Fennick::MakeParts(kMachine, p.extraRate, p.playerLevel, p.wildLow, p.wildHigh,
                                        std::make_unique<MathDLL_QLV007::Rng::SeededRng>(5));
        parts.math = MathDLL_QLV007::Core::MathObjectFactory::CreateFor(BingoMath::MathDefine::MathVersion::Emulator,
                                                                        kMachine, *parts.rng, p.extraRate,
                                                                        p.playerLevel, 20, 30, files.root);
        return std::make_unique<Fennick>(kMachine, p.denomIndex, std::move(parts));
    });
    Open(1000);
    const auto bytes = [](const bingotest::RecordedPlay& g) {
        return std::vector<uint8_t>(g.cards.begin(), g.cards.end());
    };
    EXPECT_EQ(Bytes(*model->Last(18), InitFinishReply::Cards), bytes(first));

    const MessageDictionary* play = Play(1, 4);
    ASSERT_EQ(KindOf(play), 2);
    EXPECT_EQ(*PacketReader::Int32Array(*play, PlayReply::Balls), first.dealt);
    const MessageDictionary* change = EndGameForNewCards();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(Bytes(*change, ChangeCardReply::Cards), bytes(second));

    play = Play(1, 4);
    ASSERT_EQ(KindOf(play), 2);
    EXPECT_EQ(*PacketReader::Int32Array(*play, PlayReply::Balls), second.dealt);
    EXPECT_EQ(Bytes(*play, PlayReply::PlayedCards), bytes(second));
}

// Fennick's math keeps its extra-ball prices to the setting's extra return rate (the part that
// follows the player's level), not to its base rate.
TEST(FennickServerRate, TheMathTakesTheExtraReturnRate) {
    Fennick::Register();
    GameServerParams params;
    params.baseRate = 80;
    params.extraRate = 96.5;
    std::unique_ptr<Tormelis::TormelisGameBase> game = BingoGameServers::Create(GameType::Fennick, params);
    auto* fennick = dynamic_cast<Fennick*>(game.get());
    ASSERT_NE(fennick, nullptr);
    const double rate = fennick->WithMath([](auto& m) {
        const auto* math = dynamic_cast<const MathDLL_QLV007::MathBaseObject*>(&m);
        return math ? math->dAPPRTP() : -1.0;
    });
    EXPECT_EQ(rate, 96.5);
}

// A host that answers an extra ball's money with part of it taken as a loan: the answer's loan,
// in credits rounded up, becomes the round's loan, which the next answers carry.
TEST(FennickServerLoan, AnExtraBallAnsweredWithALoanTakesThatLoan) {
    std::vector<MessageDictionary> replies;
    int64_t credit = 100'000;
    auto server =
        std::make_unique<Fennick>(1, 3, 90.0, 1, 20, 30, std::make_unique<MathDLL_QLV007::Rng::SeededRng>(51));
    int32_t loan = 0;
    Tormelis::SendDataEventHandler handler = [&](Tormelis::TormelisGameBase*, Tormelis::SendDataEventArgs& e) {
        const MessageDictionary& d = e.dic_Paramater();
        const auto kind = PacketReader::Int32(d, MoneyEventKey::Code);
        if (!kind) {
            if (!d.ContainsKey(8)) replies.push_back(d);
            return;
        }
        const int64_t amount = *PacketReader::Integer(d, MoneyEventKey::Amount);
        if (*kind == MoneyEvent::ExtraBall)
            server->CheckMoneyOver(credit -= amount, loan, d);
        else
            bingotest::AnswerMoney(*server, credit, *kind, amount, d);
    };
    server->SendDataToClient.Add(handler);
    server->InitCreditFromDB(credit);
    const auto send = [&](int32_t command, std::initializer_list<std::pair<uint8_t, Any>> args = {}) {
        replies.clear();
        bingotest::SendCommand(*server, command, args);
        return replies.empty() ? nullptr : &replies.back();
    };
    send(BingoCommand::Init);
    std::vector<bool> picks(12, false);
    std::fill_n(picks.begin(), 4, true);
    bool offered = false;
    for (int32_t round = 0; round < 200 && !offered; ++round) {
        ASSERT_NE(send(BingoCommand::Play, {{8, Any(int32_t{1})}, {9, Any(int32_t{4})}, {10, Any(picks)}}), nullptr);
        offered = server->WithMath([](auto& m) { return m.SpinResult().HasExtraBall; });
        if (!offered) send(BingoCommand::GameEnd);
    }
    ASSERT_TRUE(offered);
    std::vector<int32_t> slots(15, 0);
    slots[0] = 30;
    loan = 150;
    const MessageDictionary* bought = send(BingoCommand::BuyExtraBall, {{8, Any(slots)}});
    ASSERT_NE(bought, nullptr);
    const int32_t kind = *PacketReader::Int32(*bought, PacketKey::Kind);
    ASSERT_TRUE(kind == 3 || kind == 16) << kind;
    EXPECT_EQ(PacketReader::Integer(*bought, kind == 3 ? BuyExtraBallReply::Loan : ShowWildBallReply::Loan), 150);
}
