/*
 * Drives the Halvane game server in-process with client commands and compares its replies, money
 * events and records with the battles it holds. Table plays client and host at once: commands go
 * in, and whatever the server raises comes back through OnEvent, which answers money requests on
 * the spot and files the rest as replies or records. The tests play seeded rounds until one has
 * the state they need, then check what is shown, recorded and paid. Two of them replace a part of
 * that setup: one wraps the math to force two triggers on an extra ball, and one carries a record
 * into a second server.
 */
#include "bingo/base/BingoCommand.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/base/RecoveryRecord.h"
#include "bingo/common/tests/InProcessHost.h"
#include "bingo/halvane/math/BzRng.h"
#include "bingo/halvane/server/Halvane.h"
#include "bingo/host/RecoverRecordStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

using engine::Any;
using MathDLL_QLV005::Core::HalvaneBonusGameObject;
using MathDLL_QLV005::Data::DrawLotsResult;
using MathDLL_QLV005::Data::LevelUpResult;
using RIZori::RecoverType;
using Tormelis::THalvaneBonusGame;
using Tormelis::Halvane::Halvane;

namespace {

// The reply kind of a refused request, compared with LastKind; the reply's Reason field then tells
// refusals apart.
constexpr int32_t kRefused = Halvane::kRequestRefused;

// The loop runs one step past the text, so the end closes the last part just as a separator does.
// "1*2" gives "1" and "2", adjacent separators give an empty part, and an empty text gives one
// empty part rather than none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// The server with the host's money handshake played in-process: stakes are debited (or answered
// -1 when short) inside the raising, wins credited and handed back; records are kept apart.
struct Table {
    // The handler added to the server captures this Table's address, so a Table has to stay where
    // it was constructed.
    std::unique_ptr<Halvane> server;
    int64_t credit;
    std::vector<MessageDictionary> replies, records;
    std::vector<std::pair<int32_t, int64_t>> money;  // kind, amount
    // One label per event in the order raised, such as "kind 54" or "round record", so a test can
    // check sequence across replies, records and money, which are otherwise kept in separate
    // lists.
    std::vector<std::string> order;
    Tormelis::SendDataEventHandler handler;

    // A fixed seed makes the rounds repeat from run to run. The other arguments are the machine id
    // 1, denomination index 3 and return rate 90.
    explicit Table(int64_t startCredit, uint64_t seed = 1)
        : Table(startCredit,
                std::make_unique<Halvane>(1, 3, 90, std::make_unique<MathDLL_QLV005::Rng::SeededRng>(seed))) {}
    Table(int64_t startCredit, std::unique_ptr<Halvane> s) : server(std::move(s)), credit(startCredit) {
        // Attached before the opening credit is set, so anything the server raises from then on is
        // captured.
        handler = [this](Tormelis::TormelisGameBase*, Tormelis::SendDataEventArgs& e) { OnEvent(e.dic_Paramater()); };
        server->SendDataToClient.Add(handler);
        server->InitCreditFromDB(credit);
    }

    void OnEvent(const MessageDictionary& d) {
        // Money events are recognised first, since what falls through without a Kind is taken for
        // a record. The event is noted before it is answered, so whatever the server raises in
        // response to the answer lands after it in the order list.
        if (d.ContainsKey(MoneyEventKey::Code)) {
            const int32_t kind = *PacketReader::Int32(d, MoneyEventKey::Code);
            const int64_t amount = *PacketReader::Integer(d, MoneyEventKey::Amount);
            money.emplace_back(kind, amount);
            order.push_back("money " + std::to_string(kind));
            bingotest::AnswerMoney(*server, credit, kind, amount, d);
            return;
        }
        // Packets for the client carry a Kind and records for the host do not. Among records, the
        // marker separates a round's record from a battle's progress.
        if (!d.ContainsKey(PacketKey::Kind)) {
            order.push_back(d.ContainsKey(RecoveryRecord::Marker) ? "round record" : "bonus record");
            records.push_back(d);
            return;
        }
        order.push_back("kind " + std::to_string(*PacketReader::Int32(d, PacketKey::Kind)));
        replies.push_back(d);
    }
    void Command(int32_t command, std::initializer_list<std::pair<uint8_t, Any>> args = {}) {
        bingotest::SendCommand(*server, command, args);
    }
    // The card count is taken from the picks, before they are moved into the command, so keys 9
    // and 10 agree. By default all four cards play at bet 1.
    void Play(int32_t bet = 1, std::vector<bool> picks = {true, true, true, true}) {
        const auto cards = static_cast<int32_t>(std::count(picks.begin(), picks.end(), true));
        Command(BingoCommand::Play, {{8, Any(bet)}, {9, Any(cards)}, {10, Any(std::move(picks))}});
    }
    // Buys the next extra ball at the next position; a wild ball gets the lowest ball left.
    void BuyExtraBall() {
        // The command lists the positions of all extra balls so far, not just the new one. With
        // two already bought, idx is 2 and the slots start 30, 31, 32; the remaining entries of
        // the fifteen stay 0.
        std::vector<int32_t> slots(15, 0);
        const int32_t idx = server->CurrentExtraBallIdx();
        for (int32_t i = 0; i <= idx; ++i) slots[static_cast<size_t>(i)] = 30 + i;
        Command(BingoCommand::BuyExtraBall, {{8, Any(slots)}});
        // Kind 16 means the ball is wild and the purchase waits for a number. Choosing the lowest
        // remaining ball keeps seeded runs repeatable; the pool must not be empty here.
        if (LastKind() == 16) {
            const auto pool = server->WithMath([](auto& math) { return math.GetRemainBall(); });
            Command(BingoCommand::SetWildBall, {{8, Any(*std::min_element(pool.begin(), pool.end()))}});
        }
    }
    bool Offered() {
        return server->WithMath([](auto& math) { return math.SpinResult().HasExtraBall; });
    }
    // The condition is tested after the play and before the game end, so on success the round is
    // still open and the caller has to finish it. On failure the last round has been ended as
    // well. The condition may read Last(2), because the play has been answered by then.
    bool PlayUntil(const std::function<bool()>& until, int32_t limit = 5000) {
        for (int32_t round = 0; round < limit; ++round) {
            Play();
            if (until()) return true;
            Command(BingoCommand::GameEnd);
        }
        return false;
    }
    // Gives -1 before the first reply. Kinds these tests meet include 2 for a play, 3 for an extra
    // ball, 16 for a wild ball awaiting its number, 9 for that number set, 54 for the bonus total
    // and 22 for a finished take-win.
    int32_t LastKind() const { return replies.empty() ? -1 : *PacketReader::Int32(replies.back(), PacketKey::Kind); }
    // Searches from the newest reply back and gives null when none matches. The pointer leads into
    // the replies list, which may move when another reply arrives, so copy the dictionary before
    // sending a further command.
    const MessageDictionary* Last(int32_t kind) const {
        for (auto it = replies.rbegin(); it != replies.rend(); ++it)
            if (PacketReader::Int32(*it, PacketKey::Kind) == kind) return &*it;
        return nullptr;
    }
    // Adds up the wins handed out since the Table was made and leaves stakes out. Tests that
    // played earlier rounds therefore compare the difference from a value taken beforehand.
    int64_t Paid() const {
        int64_t sum = 0;
        for (const auto& [kind, amount] : money)
            if (kind == MoneyEvent::TakeWin) sum += amount;
        return sum;
    }
};

int32_t Sum(const std::vector<int32_t>& values) { return std::accumulate(values.begin(), values.end(), 0); }

// Every battle text: one part per level, three "*" fields each; only the last level may end the
// battle, and the opened scores are among the setting's.
void ExpectBattleText(const std::string& text, size_t levels) {
    // A failed ASSERT here leaves this helper but not the test that called it. For two levels the
    // text has the shape "30_40*30*True|120*120*False".
    const auto parts = Split(text, '|');
    ASSERT_EQ(parts.size(), levels) << text;
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto fields = Split(parts[i], '*');
        ASSERT_EQ(fields.size(), 3u) << parts[i];
        // For the last level the flag is compared with itself, which passes whatever it is; the
        // next check then limits it to True or False. Earlier levels must say True, since a battle
        // goes on only after a level-up.
        EXPECT_EQ(fields[2], i + 1 < parts.size() ? "True" : fields[2]) << text;
        EXPECT_TRUE(fields[2] == "True" || fields[2] == "False") << text;
        const auto setting = Split(fields[0], '_');
        // Checks membership, not how often a score occurs: a score opened twice passes if the
        // setting lists it once.
        for (const auto& score : Split(fields[1], '_'))
            EXPECT_NE(std::find(setting.begin(), setting.end(), score), setting.end()) << text;
    }
}

}  // namespace

// A play that triggers battles: the bonus total goes out before the play's answer, each card's
// result is its level totals, and the end of the battles pays the base win and exactly the
// results the host recorded, once.
TEST(HalvaneServer, TheBattleWinTheHostRecordsIsTheWinCredited) {
    Table t(1'000'000);
    ASSERT_TRUE(t.PlayUntil([&] { return PacketReader::Bool(*t.Last(2), PlayReply::HasBonusGame).value_or(false); }));
    // A copy, because the commands sent later add replies and could invalidate a pointer from
    // Last.
    const MessageDictionary play = *t.Last(2);
    const auto ids = *PacketReader::Int32Array(play, PlayReply::BonusCardIds);
    const auto wins = *PacketReader::Int32Array(play, PlayReply::BonusWins);
    const auto results = *PacketReader::Int32Array(play, PlayReply::BonusResults);
    const auto* texts = play.Find(PlayReply::BonusBalls)->TryAs<std::vector<std::string>>();
    ASSERT_NE(texts, nullptr);
    ASSERT_EQ(texts->size(), ids.size());
    ASSERT_EQ(results.size(), ids.size());
    // The play's own answer is the last entry, so the bonus total must be the one before it.
    EXPECT_EQ(t.order[t.order.size() - 2], "kind 54");
    // The wins of all battles lie in one flat list, card after card, and this is where the current
    // card's levels begin. If the first card played two levels and the second one, they own
    // entries 0 to 1 and entry 2, and the offset ends at 3, which must be the list's size.
    size_t at = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const THalvaneBonusGame g = t.server->BonusGameOf(ids[i]);
        // Sequence numbers start at 1 in trigger order; 0 marks a card without a battle.
        EXPECT_EQ(g.CardSeqNo, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(g.strEachLevelResult, (*texts)[i]);
        ExpectBattleText(g.strEachLevelResult, g.ary_EachLevelTotalWon.size());
        EXPECT_EQ(results[i], Sum(g.ary_EachLevelTotalWon));
        EXPECT_EQ(std::vector<int32_t>(wins.begin() + static_cast<std::ptrdiff_t>(at),
                                       wins.begin() + static_cast<std::ptrdiff_t>(at + g.ary_EachLevelTotalWon.size())),
                  g.ary_EachLevelTotalWon);
        at += g.ary_EachLevelTotalWon.size();
    }
    EXPECT_EQ(at, wins.size());
    EXPECT_EQ(PacketReader::Integer(*t.Last(54), BonusWonReply::TotalWon), Sum(results));

    // Game end while the battles are owed pays nothing; their end pays everything once.
    const int64_t base = *PacketReader::Integer(play, PlayReply::WinTotals.allWon);
    // Taken after the stake was debited, so the later rise in credit is the win alone.
    const int64_t before = t.credit, paid = t.Paid();
    t.Command(BingoCommand::GameEnd);
    EXPECT_EQ(t.Paid(), paid);
    t.Command(BingoCommand::TakeWin);
    EXPECT_EQ(t.Paid(), paid);
    t.Command(BingoCommand::EndBonusGame);
    EXPECT_EQ(t.Paid() - paid, base + Sum(results));
    EXPECT_EQ(t.credit, before + base + Sum(results));
    EXPECT_EQ(PacketReader::Integer(*t.Last(22), TakeWinOverReply::Credit), t.credit);
    // Both ways of asking for the win are repeated after it was paid, and the sum must not grow.
    t.Command(BingoCommand::EndBonusGame);
    t.Command(BingoCommand::TakeWin);
    EXPECT_EQ(t.Paid() - paid, base + Sum(results));
}

// The title's math, with one extra ball that also completes triggers on two more cards.
class TwoMoreTriggers : public MathDLL_QLV005::Core::IMathBase {
public:
    explicit TwoMoreTriggers(std::unique_ptr<MathDLL_QLV005::Core::IMathBase> math) : math_(std::move(math)) {}
    // One-shot switch: a test sets it just before buying a ball, and the next extra-ball
    // calculation clears it.
    bool armed = false;

    const std::vector<BingoMath::PatternBingoCard>& vec_cCards() const override { return math_->vec_cCards(); }
    MathDLL_QLV005::Data::SpinResultData& SpinResult() override { return math_->SpinResult(); }
    int32_t NextExtraBallNumber() const override { return math_->NextExtraBallNumber(); }
    const std::vector<uint32_t>& GetChangeCardInfo() override { return math_->GetChangeCardInfo(); }
    void GetSpinResult() override { math_->GetSpinResult(); }
    bool PickExtraBall() override { return math_->PickExtraBall(); }
    std::vector<int32_t> GetRemainBall() override { return math_->GetRemainBall(); }
    void CalculateExtraBallResult() override {
        // The real result comes first, so the triggers the ball itself completed are already
        // listed and are not added a second time.
        math_->CalculateExtraBallResult();
        if (!armed) return;
        armed = false;
        auto& r = math_->SpinResult();
        // A copy of the list as it stood before the additions below change it.
        const auto listed = r.ary_TriggerBonusCardIDs();
        int32_t added = 0;
        // Goes down from card 3 so that trigger order differs from card order. With nothing listed
        // it adds 3, then 2; with 3 listed it adds 2, then 1. If three cards are listed already,
        // just one can be added.
        for (int32_t id = 3; id >= 0 && added < 2; --id)
            if (std::find(listed.begin(), listed.end(), id) == listed.end()) {
                r.AddBonusCardID(id);
                ++added;
            }
    }
    void ResetSeed() override { math_->ResetSeed(); }
    bool RecoverData(const BingoMath::udcGameInfo& info) override { return math_->RecoverData(info); }
    const std::vector<uint32_t>& uiSelectBall() const override { return math_->uiSelectBall(); }
    const std::vector<uint32_t>& uiNonSelectBall() const override { return math_->uiNonSelectBall(); }
    void GameEnd() override { math_->GameEnd(); }
    void SetPlayerLevel(int32_t level) override { math_->SetPlayerLevel(level); }
    void SetWildRange(int32_t lower, int32_t higher) override { math_->SetWildRange(lower, higher); }
    void SetExtraRTP(double rtp) override { math_->SetExtraRTP(rtp); }

private:
    std::unique_ptr<MathDLL_QLV005::Core::IMathBase> math_;
};

// An extra ball that completes triggers on two cards gives both a battle: the reply names both
// and describes the last, its result covers both (the host records it), and the end of the
// battles pays exactly that with the base win.
TEST(HalvaneServer, AnExtraBallThatTriggersTwoCardsDrawsBothBattles) {
    auto parts = Halvane::MakeParts(1, 90, std::make_unique<MathDLL_QLV005::Rng::SeededRng>(3));
    auto wrapped = std::make_unique<TwoMoreTriggers>(std::move(parts.math));
    // The plain pointer is taken before ownership moves into the parts. It stays usable while the
    // server, which then owns the wrapper, lives.
    TwoMoreTriggers* math = wrapped.get();
    parts.math = std::move(wrapped);
    Table t(100'000'000, std::make_unique<Halvane>(1, 3, std::move(parts)));
    // The round must offer an extra ball and have no battle from the play itself, so that both
    // battles found later come from the bought ball.
    ASSERT_TRUE(t.PlayUntil(
        [&] { return t.Offered() && !PacketReader::Bool(*t.Last(2), PlayReply::HasBonusGame).value_or(false); }));
    const int64_t paid = t.Paid();
    math->armed = true;
    size_t replies = t.replies.size();
    std::vector<int32_t> slots(15, 0);
    slots[0] = 30;
    t.Command(BingoCommand::BuyExtraBall, {{8, Any(slots)}});
    // A wild ball's result comes with the number, not with the purchase. The reply count is
    // therefore taken again before the number is sent, so the check below proves that this second
    // command was answered.
    if (t.LastKind() == 16) {
        const auto pool = t.server->WithMath([](auto& m) { return m.GetRemainBall(); });
        replies = t.replies.size();
        t.Command(BingoCommand::SetWildBall, {{8, Any(pool.front())}});
    }
    ASSERT_GT(t.replies.size(), replies);
    const MessageDictionary reply = t.replies.back();
    // The same facts arrive under different keys depending on whether the ball was wild, so the
    // fields below are picked by this flag.
    const bool wild = t.LastKind() == 9;
    ASSERT_TRUE(wild || t.LastKind() == 3);
    const auto ids =
        *PacketReader::Int32Array(reply, wild ? SetWildBallReply::BonusCardIds : BuyExtraBallReply::BonusCardIds);
    ASSERT_EQ(ids.size(), 2u);
    int32_t both = 0;
    for (int32_t id : ids) {
        const THalvaneBonusGame g = t.server->BonusGameOf(id);
        EXPECT_GT(g.CardSeqNo, 0) << "card " << id << " lost its battle";
        both += Sum(g.ary_EachLevelTotalWon);
    }
    // The two battles were drawn one directly after the other, in the order the reply names the
    // cards.
    EXPECT_EQ(t.server->BonusGameOf(ids[0]).CardSeqNo + 1, t.server->BonusGameOf(ids[1]).CardSeqNo);
    EXPECT_EQ(PacketReader::Text(reply, wild ? SetWildBallReply::BonusBalls : BuyExtraBallReply::BonusBalls),
              t.server->BonusGameOf(ids[1]).strEachLevelResult);
    EXPECT_EQ(PacketReader::Integer(reply, wild ? SetWildBallReply::BonusResult : BuyExtraBallReply::BonusResult),
              both);
    EXPECT_EQ(PacketReader::Integer(*t.Last(54), BonusWonReply::TotalWon), both);
    const int64_t base =
        *PacketReader::Integer(reply, wild ? SetWildBallReply::WinTotals.allWon : BuyExtraBallReply::WinTotals.allWon);
    t.Command(BingoCommand::GameEnd);
    EXPECT_EQ(t.Paid(), paid);
    t.Command(BingoCommand::EndBonusGame);
    EXPECT_EQ(t.Paid() - paid, base + both);
}

// The level-result text: per level the setting's scores and the opened scores times the bet and
// the level-up flag; a worked example at bet 2.
TEST(HalvaneServer, LevelResultTextListsEachLevelsSettingScoresAndFlag) {
    MathDLL_QLV005::Rng::SeededRng rng(1);
    HalvaneBonusGameObject bonus(rng);
    // Builds the expected setting field from the math's own ticket table, so the test does not
    // repeat its scores. The level counts from 0 here.
    auto times = [&](int32_t level, int32_t id, int32_t bet) {
        std::string text;
        const auto& tickets = bonus.QueryDrawLotsScoresSetting(level, id);
        for (size_t i = 0; i < tickets.size(); ++i) text += (i ? "_" : "") + std::to_string(tickets[i] * bet);
        return text;
    };
    // At bet 2 the opened scores 15 and 20 become 30_40 and 60 becomes 120. The settings are those
    // of level 0 with id 1 and level 1 with id 2, matching the two draws below.
    const std::vector<int32_t> first{15, 20}, second{60};
    const std::vector<DrawLotsResult> draw{DrawLotsResult(1, LevelUpResult{0, true, 0}, first, 2),
                                           DrawLotsResult(2, LevelUpResult{1, false, 0}, second, 2)};
    EXPECT_EQ(Halvane::ConvertDrawLotsResultToString(bonus, draw, 2),
              times(0, 1, 2) + "*30_40*True|" + times(1, 2, 2) + "*120*False");
    EXPECT_EQ(Halvane::ConvertDrawLotsResultToString(bonus, {}, 2), "");
}

// The unopened balls of a level the battle reached come back by card and level; a card without a
// battle, a level outside 0 to 2 or a missing card is refused.
TEST(HalvaneServer, FinalBallTextsComeFromTheCardsBattle) {
    Table t(1'000'000);
    ASSERT_TRUE(t.PlayUntil([&] { return PacketReader::Bool(*t.Last(2), PlayReply::HasBonusGame).value_or(false); }));
    const int32_t card = PacketReader::Int32Array(*t.Last(2), PlayReply::BonusCardIds)->front();
    const THalvaneBonusGame g = t.server->BonusGameOf(card);
    // The card is sent as a 64-bit integer and the level as a 32-bit one; the server has to accept
    // both widths.
    t.Command(BingoCommand::SendFinalBallNotOpenBall, {{8, Any(int64_t{card})}, {9, Any(int32_t{0})}});
    ASSERT_EQ(t.LastKind(), 59);
    EXPECT_EQ(PacketReader::Text(t.replies.back(), FinalBallReply::NotOpenBalls), g.ary_RandomEachRoundNotOpenBall[0]);
    // Split gives one part even for an empty text, so twelve parts mean the level's text really
    // lists twelve entries.
    EXPECT_EQ(Split(g.ary_RandomEachRoundNotOpenBall[0], '_').size(), 12u);
    // Looks for the lowest card that won no battle, for the last refusal case. The round found
    // above must leave one of the four cards without a battle.
    int32_t other = 0;
    while (other == card || t.server->BonusGameOf(other).CardSeqNo > 0) ++other;
    struct Case {
        std::initializer_list<std::pair<uint8_t, Any>> args;
        int32_t reason;
    };
    // Reason 1 covers requests that are wrong in themselves: level 3, card 4 and an absent card.
    // Reason 2 is a well-formed request for a card that has no battle.
    const std::vector<std::pair<std::vector<std::pair<uint8_t, Any>>, int32_t>> cases{
        {{{8, Any(card)}, {9, Any(int32_t{3})}}, 1},
        {{{8, Any(int32_t{4})}, {9, Any(int32_t{0})}}, 1},
        {{{9, Any(int32_t{0})}}, 1},
        {{{8, Any(other)}, {9, Any(int32_t{0})}}, 2},
    };
    for (const auto& [args, reason] : cases) {
        // Built by hand because Command takes an initializer list, which cannot be made from the
        // stored vector of arguments.
        MessageDictionary d;
        d.Set(PacketKey::Command, Any(BingoCommand::SendFinalBallNotOpenBall));
        for (const auto& [key, value] : args) d.Set(key, value);
        t.server->ReceiveData(d);
        ASSERT_EQ(t.LastKind(), kRefused);
        EXPECT_EQ(PacketReader::Int32(t.replies.back(), RefusedReply::Reason), reason);
    }
}

// The battle progress the client reports goes to the host's record; a report without a battle
// owed, or with a bad index, is refused. Progress is never resumed.
TEST(HalvaneServer, BattleProgressIsRecordedWhileABattleIsOwed) {
    Table t(1'000'000);
    // Sent before any round is played, so no battle can be owed and the same report that is
    // accepted later must be refused.
    t.Command(BingoCommand::BonusRoundData, {{8, Any(std::vector<int32_t>{1, 2})},
                                             {9, Any(std::string("1*2"))},
                                             {10, Any(int32_t{0})},
                                             {11, Any(int32_t{5})}});
    ASSERT_EQ(t.LastKind(), kRefused);
    ASSERT_TRUE(t.PlayUntil([&] { return PacketReader::Bool(*t.Last(2), PlayReply::HasBonusGame).value_or(false); }));
    // Drops the records of the rounds played so far, so those examined below stem from the battle.
    t.records.clear();
    t.Command(BingoCommand::EnterBonusGame);
    EXPECT_EQ(t.server->Stage(), RecoverType::BonusGame);
    t.Command(BingoCommand::BonusRoundData, {{8, Any(std::vector<int32_t>{1, 2})},
                                             {9, Any(std::string("1*2"))},
                                             {10, Any(int32_t{0})},
                                             {11, Any(int32_t{5})}});
    ASSERT_FALSE(t.records.empty());
    const MessageDictionary& progress = t.records.back();
    EXPECT_EQ(PacketReader::Text(progress, BonusRecord::Round), "1*2");
    EXPECT_EQ(PacketReader::Int32Array(progress, BonusRecord::BallPositions), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(PacketReader::Int32(progress, BonusRecord::Won), 5);
    // Lacks the ball positions under key 8 and has a number under key 9, where the accepted report
    // had a text.
    t.Command(BingoCommand::BonusRoundData, {{9, Any(int32_t{7})}, {10, Any(int32_t{0})}, {11, Any(int32_t{5})}});
    EXPECT_EQ(t.LastKind(), kRefused);
    // Ending a battle round empties the round text and moves the recorded card index to the number
    // sent.
    t.Command(BingoCommand::BonusRoundEnd, {{8, Any(int32_t{1})}});
    EXPECT_EQ(PacketReader::Text(t.records.back(), BonusRecord::Round), "");
    EXPECT_EQ(PacketReader::Int32(t.records.back(), BonusRecord::CardIndex), 1);
    t.Command(BingoCommand::BonusRecoverInit);
    ASSERT_EQ(t.LastKind(), 55);
    EXPECT_EQ(PacketReader::Bool(t.replies.back(), BonusRecoverReply::CanResume), false);
}

// A round with battles owed, restarted from its record (through the host's file format), comes
// back with its battles: trigger order, level-result texts and level totals, and pays them.
TEST(HalvaneServer, ARoundRecordKeepsItsBattlesThroughTheHostsStore) {
    RecoverRecordStore::RegisterEnum<BingoMath::BingoType>("MathDLL_QLV003.MathDefine.BingoType");
    RecoverRecordStore::RegisterEnum<BingoMath::NextExtralType>("MathDLL_QLV003.MathDefine.NextExtralType");
    Table t(1'000'000);
    ASSERT_TRUE(t.PlayUntil([&] { return PacketReader::Bool(*t.Last(2), PlayReply::HasBonusGame).value_or(false); }));
    const auto ids = *PacketReader::Int32Array(*t.Last(2), PlayReply::BonusCardIds);
    const auto results = *PacketReader::Int32Array(*t.Last(2), PlayReply::BonusResults);
    const int64_t base = *PacketReader::Integer(*t.Last(2), PlayReply::WinTotals.allWon);
    t.Command(BingoCommand::EnterBonusGame);
    MessageDictionary record;
    // Searches from the newest record back for one with the round marker, as records of battle
    // progress may stand among them.
    for (auto it = t.records.rbegin(); it != t.records.rend(); ++it)
        if (it->ContainsKey(RecoveryRecord::Marker)) {
            record = *it;
            break;
        }
    // Repeats what the host does in keepRecoverRecordLocked: key 0 says that a record exists, and
    // an entry written under k + 10 is read back under k. Entries outside First to Last are left
    // out.
    MessageDictionary readBack;
    readBack.Set(RecoveryRecord::ReadBackExists, Any(true));
    for (const auto& [key, value] : record)
        if (key >= RecoveryRecord::First && key <= RecoveryRecord::Last)
            readBack.Set(RecoveryRecord::ReadBack(key), value);
    // Passing through text and back shows that the battles survive the stored form, not just a
    // copy in memory. The empty last part means that no battle progress is kept.
    const RecoverRecordStore::Record kept =
        RecoverRecordStore::Parse(RecoverRecordStore::Serialise({BingoProtocol::GameType::Halvane, readBack, {}}));

    // Starts from the credit left after the stake, and with another seed, so matching battles must
    // come from the record and not from the same draws made again.
    Table again(t.credit, 2);
    // The server is told to expect a recovery and given the record before Init, whose answer then
    // describes the restored round.
    again.server->NeedRecover();
    again.server->RecoverReadFile(kept.entries);
    again.Command(BingoCommand::Init);
    ASSERT_EQ(again.LastKind(), 0);
    const MessageDictionary& answer = again.replies.back();
    EXPECT_EQ(PacketReader::Bool(answer, RecoverReply::HasBonusGame), true);
    const auto order = *PacketReader::Int32Array(answer, RecoverReply::BonusOrder);
    const auto* texts = answer.Find(RecoverReply::BonusBalls)->TryAs<std::vector<std::string>>();
    ASSERT_NE(texts, nullptr);
    // The play lists battles in trigger order, but the recovery answer is indexed by card. If
    // cards 2 and 0 triggered in that order, order[2] is 1 and order[0] is 2.
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto card = static_cast<size_t>(ids[i]);
        EXPECT_EQ(order[card], static_cast<int32_t>(i) + 1);
        EXPECT_EQ((*texts)[card], t.server->BonusGameOf(ids[i]).strEachLevelResult);
    }
    EXPECT_EQ(PacketReader::Integer(answer, RecoverReply::BonusTotalWon), Sum(results));
    again.Command(BingoCommand::EndBonusGame);
    // The second table has paid nothing before, so its whole payout is the base win plus the
    // battles.
    EXPECT_EQ(again.Paid(), base + Sum(results));
    EXPECT_EQ(again.credit, t.credit + base + Sum(results));
}

// Ten extra balls at most: the eleventh is refused and charges nothing.
TEST(HalvaneServer, ARoundSellsTenExtraBalls) {
    Table t(100'000'000);
    ASSERT_TRUE(t.PlayUntil([&] { return t.Offered(); }));
    // Stops early once the server's count no longer follows the loop, which happens when a
    // purchase did not go through.
    for (int32_t i = 0; i < 10 && t.server->CurrentExtraBallIdx() == i; ++i) t.BuyExtraBall();
    if (t.server->CurrentExtraBallIdx() < 10) GTEST_SKIP() << "the cards filled before the tenth ball";
    // Counts money events rather than comparing credit, so even a stake request that was raised
    // and then turned down would be noticed.
    const size_t charges = t.money.size();
    std::vector<int32_t> slots(15, 0);
    // Eleven positions, 30 to 40, make a properly formed request for one ball more than the limit
    // of ten.
    for (int32_t i = 0; i < 11; ++i) slots[static_cast<size_t>(i)] = 30 + i;
    t.Command(BingoCommand::BuyExtraBall, {{8, Any(slots)}});
    EXPECT_EQ(t.LastKind(), kRefused);
    EXPECT_EQ(t.money.size(), charges);
    t.Command(BingoCommand::GameEnd);
    // With all ten sold, the game end has no unsold extra balls left to reveal.
    EXPECT_TRUE(PacketReader::Int32Array(*t.Last(14), GameEndReply::RemainBalls)->empty());
}
