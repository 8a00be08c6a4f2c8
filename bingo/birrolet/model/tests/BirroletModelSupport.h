/*
 * Runs the Birrolet model against the real host while a test scripts the game server's answers. A
 * test fills Script with replies, calls Open, posts request codes and pumps frames until a
 * condition holds. A command travels from the model through the host to ScriptedBirrolet, which
 * records it, has a play or an extra ball staked first, and then raises the scripted packets.
 * Script is shared between threads, so its fields are touched only under its mutex. The packet
 * builders give whole answers from one fixed set of cards and balls, which a test may then change
 * key by key.
 */
#pragma once

#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoProtocol.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/birrolet/model/PatternBingoManager.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/TormelisGameBase.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/ThreadAnnotations.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bmodeltest {

using BingoProtocol::PacketKind;
using BingoProtocol::udeServerPacketHeader;
using engine::Any;
using RIZori::Birrolet::PatternBingoManager;

// The test cards: card c holds 12j + 3c + 1 to 12j + 3c + 3 in column j, rows 0 to 2, so the
// four cards hold every number once.
inline int32_t NumberOf(int32_t card, int32_t cell) { return 12 * (cell / 3) + 3 * card + cell % 3 + 1; }

// Builds the 60 bytes of the four cards, card after card, with each card's 15 cells in column
// order. Cell c of card k is byte 15k + c: cell 4 of card 1 is byte 19 and holds 12 + 3 + 1 + 1 =
// 17.
inline std::vector<uint8_t> CardBlock() {
    std::vector<uint8_t> block;
    for (int32_t card = 0; card < 4; ++card)
        for (int32_t cell = 0; cell < 15; ++cell) block.push_back(static_cast<uint8_t>(NumberOf(card, cell)));
    return block;
}

// Sets just the kind; the builders below add the keys that go with it. The money events of
// ScriptedBirrolet carry a code in place of a kind and are built without this helper.
inline MessageDictionary Packet(udeServerPacketHeader kind) {
    MessageDictionary d;
    d.Set(PacketKey::Kind, Any(PacketKind(kind)));
    return d;
}

// Thirty dealt balls: card 0's top row and four cells of its middle row (cell 13 left), and seven
// scattered cells of each other card, which complete nothing and bring nothing one away.
inline std::vector<int32_t> DealtBalls() {
    std::vector<int32_t> balls;
    // After these nine balls card 0 lacks only 50, the number of cell 13, to fill its middle row.
    for (int32_t cell : {1, 4, 7, 10, 0, 3, 6, 9, 12}) balls.push_back(NumberOf(0, cell));
    // Seven balls for each of three cards add 21 to the nine above, which makes 30. No number
    // repeats, since no two cards share one.
    for (int32_t card = 1; card < 4; ++card)
        for (int32_t cell : {0, 4, 8, 9, 13, 2, 7}) balls.push_back(NumberOf(card, cell));
    return balls;
}

// A play answer and an extra-ball answer as the game server sends them, with the round's win in
// every total.
inline MessageDictionary WinTotals(MessageDictionary d, const WinTotalKeys& keys, int32_t won) {
    // The dictionary comes in by value and goes back filled, so a caller can pass a fresh Packet.
    // The keys are a parameter because the play and the extra-ball answer each have their own set.
    d.Set(keys.cardWon, Any(won));
    d.Set(keys.extraWon, Any(int32_t{0}));
    d.Set(keys.allWon, Any(won));
    d.Set(keys.possible, Any(int32_t{100}));
    d.Set(keys.jackpotWon, Any(int32_t{0}));
    d.Set(keys.cardAndBonusWon, Any(won));
    return d;
}

// Credit and money get the same amount here. What the caller can't choose is neutral: twelve zero
// multipliers, best card 0, no free extra ball and no bonus game.
inline MessageDictionary GamePlay(int32_t money, const std::vector<int32_t>& balls, int32_t won, int32_t price) {
    MessageDictionary d = WinTotals(Packet(udeServerPacketHeader::GP_GamePlay), PlayReply::WinTotals, won);
    d.Set(PlayReply::Credit, Any(money));
    d.Set(PlayReply::Money, Any(money));
    d.Set(PlayReply::Balls, Any(balls));
    d.Set(PlayReply::ExtraBallPrice, Any(price));
    d.Set(PlayReply::Multipliers, Any(std::vector<int32_t>(12, 0)));
    d.Set(PlayReply::BestCard, Any(int32_t{0}));
    d.Set(PlayReply::NextExtraIsFree, Any(false));
    d.Set(PlayReply::HasBonusGame, Any(false));
    d.Set(PlayReply::GameSeqNo, Any(int32_t{7}));
    return d;
}

// Describes an ordinary ball, not a wild one, with the next ball priced at 400 and no bonus game.
// A test that needs anything else overwrites the key afterwards.
inline MessageDictionary BuyExtraBall(int32_t money, int32_t number, int32_t won) {
    MessageDictionary d = WinTotals(Packet(udeServerPacketHeader::GP_BuyExtraBall), BuyExtraBallReply::WinTotals, won);
    d.Set(BuyExtraBallReply::Credit, Any(money));
    d.Set(BuyExtraBallReply::Money, Any(money));
    d.Set(BuyExtraBallReply::ExtraBallPrice, Any(int32_t{400}));
    d.Set(BuyExtraBallReply::NextExtraIsFree, Any(false));
    d.Set(BuyExtraBallReply::IsWildBall, Any(false));
    d.Set(BuyExtraBallReply::BallNumber, Any(number));
    d.Set(BuyExtraBallReply::PossibleCandidate, Any(int32_t{0}));
    d.Set(BuyExtraBallReply::PossibleCardId, Any(int32_t{0}));
    d.Set(BuyExtraBallReply::MultiPay, Any(int32_t{0}));
    d.Set(BuyExtraBallReply::Loan, Any(int32_t{0}));
    d.Set(BuyExtraBallReply::HasBonusGame, Any(false));
    return d;
}

// A recovery record as the game server answers the init command with it (the host adds the
// machine settings).
inline MessageDictionary Recover(int32_t kind, const std::vector<int32_t>& extraBalls) {
    MessageDictionary d = Packet(udeServerPacketHeader::GP_Recover);
    // The recovery carries its cards as int32_t values, while the init answer carries CardBlock's
    // bytes, so the numbers are widened here.
    std::vector<int32_t> cards;
    for (uint8_t n : CardBlock()) cards.push_back(n);
    std::vector<int32_t> balls = DealtBalls();
    // Extra balls share one list with the dealt ones, so the first extra ball is at index 30.
    balls.insert(balls.end(), extraBalls.begin(), extraBalls.end());
    std::vector<int32_t> positions(15, 0);
    // Extra balls get the positions 30, 32, 34 and so on, and entries past the count stay 0. The
    // list has 15 entries, so extraBalls may hold 15 numbers at most.
    for (size_t i = 0; i < extraBalls.size(); ++i) positions[i] = 30 + static_cast<int32_t>(i) * 2;
    d.Set(RecoverReply::Stage, Any(kind));
    d.Set(RecoverReply::Credit, Any(int32_t{900}));
    d.Set(RecoverReply::Money, Any(int32_t{900}));
    d.Set(RecoverReply::Loan, Any(int32_t{0}));
    d.Set(RecoverReply::DenomIndex, Any(int32_t{3}));
    d.Set(RecoverReply::Cards, Any(cards));
    d.Set(RecoverReply::ExtraBallPositions, Any(positions));
    d.Set(RecoverReply::ExtraBallCount, Any(static_cast<int32_t>(extraBalls.size())));
    d.Set(RecoverReply::WildPosition, Any(int32_t{0}));
    d.Set(RecoverReply::NextExtraIsFree, Any(false));
    d.Set(RecoverReply::Multipliers, Any(std::vector<int32_t>(15, 0)));
    d.Set(RecoverReply::DealtBalls, Any(balls));
    d.Set(RecoverReply::ExtraBallPrice, Any(int32_t{300}));
    d.Set(RecoverReply::CanBuyExtraBall, Any(true));
    d.Set(RecoverReply::CardCount, Any(int32_t{4}));
    d.Set(RecoverReply::Picks, Any(std::vector<bool>{true, true, true, true}));
    d.Set(RecoverReply::Bet, Any(int32_t{10}));
    d.Set(RecoverReply::WildPending, Any(false));
    d.Set(RecoverReply::GameEndNumbers, Any(std::vector<int32_t>(15, 0)));
    d.Set(RecoverReply::GameEndPositions, Any(std::vector<int32_t>(15, 0)));
    d.Set(RecoverReply::GameEndOpen, Any(std::vector<bool>(15, false)));
    d.Set(RecoverReply::GameEndWild, Any(std::vector<bool>(15, false)));
    d.Set(RecoverReply::BestCard, Any(int32_t{0}));
    const WinTotalKeys& t = RecoverReply::WinTotals;
    // Three totals get 102 and the other three 0. This differs from WinTotals, which puts 100 into
    // possible.
    for (uint8_t key : {t.cardWon, t.allWon, t.cardAndBonusWon}) d.Set(key, Any(int32_t{102}));
    for (uint8_t key : {t.extraWon, t.possible, t.jackpotWon}) d.Set(key, Any(int32_t{0}));
    d.Set(RecoverReply::HasBonusGame, Any(false));
    d.Set(RecoverReply::BonusTotalWon, Any(int32_t{0}));
    d.Set(RecoverReply::GameSeqNo, Any(int32_t{41}));
    return d;
}

// What the game server is told to answer, and what it was asked. Shared by the test (main thread)
// and the server (the host's connection thread).
class Script {
public:
    // A reply to one command, given the request and the money after its stake.
    using Reply = std::function<std::vector<MessageDictionary>(const MessageDictionary& request, int32_t money)>;

    // Replaces an earlier reply to the same command, so a test can change the answer between two
    // requests. A command that has no reply is met with silence.
    void Answer(int32_t command, Reply reply) EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        replies_[command] = std::move(reply);
    }
    // The stake the server asks the host for on play (money kind 1) and extra-ball (kind 3)
    // commands, and the win it credits on commands 11 and 13 (kind 4).
    void SetExtraBallStake(uint32_t stake) EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        extraBallStake_ = stake;
    }
    void SetWin(uint32_t win) EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        win_ = win;
    }
    // Hands out a copy, so the caller runs the reply after the lock is released. A reply may
    // therefore use the Script itself without running into this lock.
    std::optional<Reply> ReplyTo(int32_t command) const EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        auto it = replies_.find(command);
        if (it == replies_.end()) return std::nullopt;
        return it->second;
    }
    uint32_t ExtraBallStake() const EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        return extraBallStake_;
    }
    // Reads and clears the win under one lock, so it is credited once: after SetWin(50) the first
    // call gives 50 and the next gives 0.
    uint32_t TakeWin() EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        return std::exchange(win_, 0);
    }
    void Record(const MessageDictionary& request) EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        requests_.push_back(request);
    }
    // Every request received with that command, in order.
    std::vector<MessageDictionary> Requests(int32_t command) const EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        std::vector<MessageDictionary> found;
        // A request without a readable command yields an empty optional, which equals no number,
        // so it is left out. The matches are copied, and the caller can read them without the
        // lock.
        for (const auto& r : requests_)
            if (PacketReader::Int32(r, PacketKey::Command) == command) found.push_back(r);
        return found;
    }

private:
    // Mutable because the const readers have to lock it too.
    mutable engine::Mutex mutex_;
    std::map<int32_t, Reply> replies_ GUARDED_BY(mutex_);
    std::vector<MessageDictionary> requests_ GUARDED_BY(mutex_);
    uint32_t extraBallStake_ GUARDED_BY(mutex_) = 0;
    uint32_t win_ GUARDED_BY(mutex_) = 0;
};

// The Birrolet game server's side of the wire as a script: it keeps the money handshake with the
// host as the title's server does (plays and extra balls are staked, wins credited) and answers
// each command with the packets the test gives.
class ScriptedBirrolet : public Tormelis::TormelisGameBase {
public:
    ScriptedBirrolet(const GameServerParams& params, std::shared_ptr<Script> script) : script_(std::move(script)) {
        m_lEGMID = params.machineId;
        m_iGameType = static_cast<int32_t>(BingoProtocol::GameType::Birrolet);
        // All seven entries are 1.0, so that is the only denomination this game offers.
        m_ary_fDenomSet.assign(7, 1.0f);
    }

    void InitCreditFromDB(int64_t r_iMoney) override { UpdateCredit(r_iMoney); }

    // Records the request before anything is raised, so a test that has seen the answer will also
    // find the request. A play or an extra ball stops here after its stake event, and
    // CheckMoneyOver sends the answer; other commands are answered at once.
    void ReceiveData(const MessageDictionary& request) override EXCLUDES(mutex_) {
        script_->Record(request);
        const int32_t command = PacketReader::Int32(request, PacketKey::Command).value_or(-1);
        if (command == BingoCommand::Play || command == BingoCommand::BuyExtraBall) {
            {
                engine::MutexLock lock(mutex_);
                // Stored before the stake event goes out, because CheckMoneyOver reads it to learn
                // which command to answer. The inner block ends the lock before Raise, since
                // CheckMoneyOver takes the same mutex.
                pending_ = request;
            }
            const bool play = command == BingoCommand::Play;
            // A play costs bet times cards, so 10 on 4 cards is 40, and a missing field counts as
            // 0. An extra ball costs what the test has set, whatever the request says.
            const auto stake =
                play ? static_cast<uint32_t>(PacketReader::Integer(request, PlayRequest::Bet).value_or(0) *
                                             PacketReader::Integer(request, PlayRequest::Cards).value_or(0))
                     : script_->ExtraBallStake();
            MessageDictionary money;
            money.Set(MoneyEventKey::Code, Any(play ? MoneyEvent::Bet : MoneyEvent::ExtraBall));
            money.Set(MoneyEventKey::Amount, Any(stake));
            money.Set(PacketKey::GameType, Any(m_iGameType));
            Raise(std::move(money));
            return;
        }
        // The event is raised even when no win is set, then with amount 0. The answer follows
        // without waiting for CheckMoneyOver.
        if (command == BingoCommand::TakeWin || command == BingoCommand::GameEnd) {
            MessageDictionary money;
            money.Set(MoneyEventKey::Code, Any(MoneyEvent::TakeWin));
            money.Set(MoneyEventKey::Amount, Any(script_->TakeWin()));
            Raise(std::move(money));
        }
        Answer(command, request);
    }

    // Second half of a staked command. A negative amount means the stake can't be paid: the credit
    // stays as it was and the scripted reply is not run.
    void CheckMoneyOver(int64_t r_iMoney, int32_t, const MessageDictionary& event) override EXCLUDES(mutex_) {
        if (r_iMoney < 0) {
            Raise(Packet(udeServerPacketHeader::GP_Insufficient_credit));
            return;
        }
        // Has to come before Answer, which passes Money() to the reply; otherwise the packet would
        // show the money before the stake.
        UpdateCredit(r_iMoney);
        MessageDictionary request;
        {
            engine::MutexLock lock(mutex_);
            // Copied out so that the lock is not held while the reply runs and its packets are
            // raised.
            request = pending_;
        }
        (void)event;
        Answer(PacketReader::Int32(request, PacketKey::Command).value_or(-1), request);
    }

private:
    // Raises the packets in the order the reply lists them, so one command can bring several
    // packets, or none if the list is empty.
    void Answer(int32_t command, const MessageDictionary& request) {
        const auto reply = script_->ReplyTo(command);
        if (!reply) return;
        for (MessageDictionary& packet : (*reply)(request, static_cast<int32_t>(Money()))) Raise(std::move(packet));
    }

    std::shared_ptr<Script> script_;
    MessageDictionary pending_ GUARDED_BY(mutex_);
};

// Records every notification of the codes it watches, with its int or bool data.
class Recorder : public INotification {
public:
    explicit Recorder(std::initializer_list<int32_t> codes) {
        for (int32_t code : codes) PBNotificationCenter::Instance().Attach(this, code);
    }
    void OnNotify(const Notification& n) override {
        const int32_t* value = n.m_data.TryAs<int32_t>();
        const bool* flag = n.m_data.TryAs<bool>();
        // True is kept as 1, and data that is neither int nor bool as 0. Looking for data 0
        // therefore also matches false, text or a float.
        seen.emplace_back(n.m_iMsgCode, value ? *value : (flag ? static_cast<int32_t>(*flag) : 0));
    }
    bool Saw(int32_t code, std::optional<int32_t> data = std::nullopt) const {
        return std::any_of(seen.begin(), seen.end(),
                           [&](const auto& s) { return s.first == code && (!data || s.second == *data); });
    }
    int32_t Count(int32_t code) const {
        return static_cast<int32_t>(
            std::count_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == code; }));
    }
    std::vector<std::pair<int32_t, int32_t>> seen;
};

// The real host on a free port serving the scripted Birrolet server, and the model connected to it.
class ModelOverHost : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        script = std::make_shared<Script>();
        // The factory holds its own reference to the script, so a server it makes can still use
        // the script if the fixture has let go of it.
        BingoGameServers::Register(BingoProtocol::GameType::Birrolet, [script = script](const GameServerParams& p) {
            return std::make_unique<ScriptedBirrolet>(p, script);
        });
        // Port 0 lets the system choose, which keeps parallel runs from colliding; Open asks
        // BoundPort for the result.
        BingoDummyServer::SetListenPort(0);
        host = BingoDummyServer::instance();
        ASSERT_TRUE(BingoDummyServer::withServer([](const KorvaneServer* server) { return server != nullptr; }));
    }
    void TearDown() override {
        // The model goes first, while the host it is connected to still exists. A test that never
        // reached Open may have no instance, hence the check.
        if (PatternBingoManager::HasInstance()) PatternBingoManager::Instance().Free();
        host->DisConnect();
        engine::Object::DestroyImmediate(host->gameObject());
        BingoGameServers::Unregister(BingoProtocol::GameType::Birrolet);
        EngineFixture::TearDown();
    }
    // Opens the title with the given credit; the server answers the init command with `init`.
    void Open(int64_t credit, std::function<std::vector<MessageDictionary>(int32_t money)> init = nullptr) {
        // Scripted before the game is set and the model is created, because an init command that
        // finds no reply would be dropped and the wait below would fail.
        script->Answer(BingoCommand::Init, [init](const MessageDictionary&, int32_t money) {
            if (init) return init(money);
            MessageDictionary d = Packet(udeServerPacketHeader::GP_InitFinish);
            d.Set(InitFinishReply::Money, Any(money));
            d.Set(InitFinishReply::Credit, Any(money));
            d.Set(InitFinishReply::Cards, Any(CardBlock()));
            d.Set(InitFinishReply::CardNumbers, Any(int32_t{60}));
            return std::vector<MessageDictionary>{d};
        });
        host->SetGame(
            BingoProtocol::GameType::Birrolet, 1, credit, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        model = &PatternBingoManager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        // A failed ASSERT leaves only Open, not the test that called it.
        ASSERT_TRUE(FramesUntil([&] { return model->bInitDone(); }));
    }
    void Frame() {
        engine::Engine::Tick();
        model->Update();
    }
    // Needs Open to have run, because Frame uses the model. The result tells whether the condition
    // came true, so callers assert it.
    bool FramesUntil(const std::function<bool()>& condition) {
        return enginetest::PumpUntilReply(condition, [this] { Frame(); });
    }
    void PostRequest(int32_t code) { PBNotificationCenter::Instance().PostNotification(nullptr, code); }
    // A float argument would convert to this overload, 2.5 becoming 2, so a float has to be posted
    // through PBNotificationCenter directly.
    void PostRequest(int32_t code, int32_t data) {
        PBNotificationCenter::Instance().PostNotification(nullptr, code, data);
    }
    void PostRequest(int32_t code, const std::string& data) {
        PBNotificationCenter::Instance().PostNotification(nullptr, code, data);
    }
    std::shared_ptr<Script> script;
    BingoDummyServer* host = nullptr;
    // Null until Open. The pointer does not own the instance, which TearDown releases through
    // Free.
    PatternBingoManager* model = nullptr;
};

}  // namespace bmodeltest
