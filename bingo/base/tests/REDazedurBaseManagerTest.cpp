/*
 * Tests REDazedurBaseManager without a server: the fixture gives the model a port where nothing
 * listens, and the tests then put packets in its queues, hand them over directly or raise the
 * client events themselves. Model opens the queues to the tests and notes the frame in which each
 * game packet was handled. What the model does is read from its getters, from the codes an
 * Observer collects, from the log, and from a probe on the "LobbyController" object.
 */
#include "BingoBaseSupport.h"
#include "bingo/base/REDazedurBaseManager.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/support/FixtureServer.h"

#include <gtest/gtest.h>

using basetest::Observer;

namespace {

// The lobby controller's stand-in: counts "GameDisconnect" calls.
class LobbyControllerProbe : public engine::Behaviour {
public:
    // Static, so that a test can read it without finding the component; it outlasts the fixture,
    // so SetUp sets it back to zero.
    static inline int disconnects = 0;
    void GameDisconnect() { ++disconnects; }
};

// A model whose queues tests fill directly, recording the game packets it handles per frame.
class Model : public REDazedurBaseManager {
public:
    explicit Model(uint16_t port) : REDazedurBaseManager(port, KeepAliveTicks::Manual) {}
    void Update() override {
        // Counts before any work, so packets handled in the first Update are noted as frame 1.
        ++frame;
        REDazedurBaseManager::Update();
        ProcessOneGamePacket();
    }
    void ServerPacketIn(const MessageDictionary& packet) override {
        // The base comes first: a packet on which it throws is not noted, so handledFrames lists
        // only those it accepted.
        REDazedurBaseManager::ServerPacketIn(packet);
        handledFrames.push_back(frame);
    }
    void QueueGame(MessageDictionary d) { m_queue_dicPacket->Enqueue(std::move(d)); }
    void QueueHall(MessageDictionary d) { m_queue_dicClientGameHallPacket.Enqueue(std::move(d)); }
    void SetDenom(float denom) { m_fCurrentDenom = denom; }
    int frame = 0;
    std::vector<int> handledFrames;
};

// The kind goes under key 10 as an int32_t and the other fields under their own keys. A bare
// MessageDictionary() thus has no kind, and serves below as a malformed packet.
MessageDictionary Packet(int32_t kind, std::initializer_list<std::pair<uint8_t, engine::Any>> items = {}) {
    MessageDictionary d;
    d.Set(10, engine::Any(kind));
    for (const auto& [key, value] : items) d.Set(key, value);
    return d;
}

class ModelBaseTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LobbyControllerProbe::disconnects = 0;
        // Has to exist before the model is built: the failed connection calls GameDisconnect
        // during construction, and the first test finds the count at 1 without a single Update.
        engine::GameObject::Create("LobbyController")->AddComponent<LobbyControllerProbe>();
        model = std::make_unique<Model>(testsupport::ClosedPort());
    }
    void TearDown() override {
        // The model was made after the engine was set up, so it goes before the engine is torn
        // down.
        model.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<Model> model;
};

}  // namespace

ENGINE_TYPE(LobbyControllerProbe, "LobbyControllerProbe") {
    // Registers the method under its name. The model knows nothing of this probe's type, so the
    // name is what it can be reached by.
    type.Base<engine::Behaviour>().Method("GameDisconnect", &LobbyControllerProbe::GameDisconnect);
}

TEST_F(ModelBaseTest, AHostNotListeningSendsGameDisconnectOnceAndRefusesRequests) {
    EXPECT_EQ(LobbyControllerProbe::disconnects, 1);
    EXPECT_FALSE(model->bIsServerInital());
    EXPECT_TRUE(model->IsRequestRefused());
    EXPECT_NO_THROW(model->CashOutRequestSendServer());  // nothing to send on: logged, not thrown
}

TEST_F(ModelBaseTest, OneGamePacketPerFrameAndHallPacketsOtherThanLoginInfoAreIgnored) {
    for (int i = 0; i < 3; ++i) model->QueueGame(Packet(51));
    model->QueueHall(Packet(5, {{11, int32_t{7}}, {12, int32_t{8}}}));
    // Three packets and four frames: each of the first three takes one, and frame 4 finds the
    // queue empty and notes nothing.
    for (int i = 0; i < 4; ++i) model->Update();
    EXPECT_EQ(model->handledFrames, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(model->PlayerID(), 0);  // no login from a hall packet of kind 5

    // Malformed packets are dropped and the next frame goes on.
    model->QueueGame(MessageDictionary());
    // Kind 52 carries a bool under key 11, as in CommonPacketKinds; the int32_t here makes the
    // packet malformed.
    model->QueueGame(Packet(52, {{11, int32_t{1}}}));
    model->QueueGame(Packet(51));
    for (int i = 0; i < 3; ++i) model->Update();
    // Three packets were noted before and only the last of the new ones is accepted, which makes
    // 4. The other two use up a frame each, and nothing they cause leaves Update.
    EXPECT_EQ(model->handledFrames.size(), 4u);
}

TEST_F(ModelBaseTest, TheSocketLossIsNoticedOnceHoweverOftenItIsReported) {
    Observer seen{20000};
    model->Client_DisconnectedEvent(nullptr);
    model->Client_CloseConnectEvent(nullptr);
    model->Update();
    model->Client_CloseConnectEvent(nullptr);
    model->Update();
    // Two reports before the first Update and one after it still give a single notice.
    ASSERT_EQ(seen.Codes(), (std::vector<int32_t>{20000}));
    EXPECT_EQ(seen.received[0].m_data.As<int32_t>(), -30000);
}

TEST_F(ModelBaseTest, CommonPacketKinds) {
    // Only these seven codes are collected, so an empty expectation below means none of these, not
    // that nothing at all was posted.
    Observer seen{15003, 20000, 20020, 20041, 21010, 21012, 21017};
    struct Case {
        MessageDictionary packet;
        std::vector<int32_t> codes;
    } cases[] = {
        {Packet(19, {{0, int32_t{1}}}), {20000}},
        {Packet(19, {{0, int32_t{0}}}), {15003}},
        {Packet(28, {{11, int32_t{2}}}), {20020}},
        {Packet(38, {{11, int32_t{77}}}), {20041}},
        {Packet(49, {{11, uint32_t{1000}}, {12, int32_t{600}}}), {21010, 21017}},
        {Packet(52, {{11, true}}), {21012}},
        {Packet(2, {{16, int32_t{5}}}), {}},  // a title's own kind: nothing in the base
    };
    model->SetDenom(100);
    for (const Case& c : cases) {
        // Only the collected codes are cleared between cases. The model keeps its state, which the
        // checks after the loop read.
        seen.received.clear();
        model->ServerPacketIn(c.packet);
        EXPECT_EQ(seen.Codes(), c.codes);
    }
    EXPECT_TRUE(model->bIsChageShift());
    EXPECT_TRUE(model->IsRequestRefused());
    EXPECT_EQ(model->Money(), 1000u);
    EXPECT_EQ(model->TotalCredit(), 10u);
    EXPECT_TRUE(model->bIsPromotion());
    model->SetDenom(3);
    model->ServerPacketIn(Packet(49, {{11, uint32_t{1000}}, {12, int32_t{0}}}));
    // Credit is money divided by the denomination, rounded down: 1000 / 100 gave 10 above, and
    // 1000 / 3 gives 333.
    EXPECT_EQ(model->TotalCredit(), 333u);

    // A field of the wrong type throws. The call is direct, with no queue and no Update between,
    // so the exception reaches the test.
    EXPECT_THROW(model->ServerPacketIn(Packet(49, {{11, true}})), std::invalid_argument);
    EXPECT_THROW(model->ServerPacketIn(Packet(33, {{11, int32_t{1}}})), std::invalid_argument);
}

TEST_F(ModelBaseTest, DenominationSettingFollowsTheCountOfEnabledDenominations) {
    using SD = REDazedurBaseManager::SettingDenom;
    // The order of the cases counts, since they share one model. Counts 1, 3 and 5 get their own
    // setting, and the others expect the one before to stand: 2 follows 1 with Setting_1, 0
    // follows 5 with Setting_5.
    struct Case {
        int enabled;
        SD after;
    } cases[] = {{1, SD::Setting_1}, {2, SD::Setting_1}, {5, SD::Setting_5}, {0, SD::Setting_5},
                 {3, SD::Setting_3}, {4, SD::Setting_3}, {6, SD::Setting_3}, {7, SD::Setting_3}};
    for (const Case& c : cases) {
        std::vector<bool> flags(7, false);
        for (int i = 0; i < c.enabled; ++i) flags[static_cast<size_t>(i)] = true;
        model->SettingDenomIndex(flags);
        EXPECT_EQ(model->eumSettingDenom(), c.after) << c.enabled;
    }
}

TEST_F(ModelBaseTest, LockPriorityMessagesWaitForTheConnection) {
    // Not connected: a lock raises no message yet.
    Observer seen{19999, 20000};
    model->MachineLock(eMachineLockPriority::BV_StakcerFull);
    // The lock itself takes hold at once; only its message waits.
    EXPECT_TRUE(model->bIsLock());
    EXPECT_TRUE(seen.received.empty());
}

TEST_F(ModelBaseTest, GameEndInfoIsCopiedAndCleared) {
    RIZori::TGameEndInfo info;
    // Comes before the writes, which go through the struct's pointers to its arrays.
    info.Init();
    for (int i = 0; i < 15; ++i) (*info.ary_iNumbers)[static_cast<size_t>(i)] = i + 1;
    (*info.ary_bIsOpen)[14] = true;
    model->SetGameEndInfo(info);
    EXPECT_EQ((*model->tGameEndInfo().ary_iNumbers)[14], 15);
    EXPECT_TRUE((*model->tGameEndInfo().ary_bIsOpen)[14]);
    EXPECT_NE(model->tGameEndInfo().ary_iNumbers, info.ary_iNumbers);  // copied, not shared
    model->Init();
    // Clearing leaves fifteen zeros, not an empty vector, so indexing by number still works
    // afterwards.
    EXPECT_EQ(*model->tGameEndInfo().ary_iNumbers, std::vector<int32_t>(15, 0));
}

// A lock and a jackpot's booking are warnings of the model's log (cabinet events; the opening's
// connection and login lines stay traces, off the player's terminal).
TEST_F(ModelBaseTest, ALockAndAJackpotBookingAreWarnings) {
    engine::LogCapture log;
    // Reports a connection by hand, because a lock raises no message before there is one.
    model->Client_ConnectEvent(nullptr);
    model->MachineLock(eMachineLockPriority::TP_PaperOut);
    // The texts searched for repeat the model's log letter for letter, so a change of wording
    // there has to be made here too.
    EXPECT_TRUE(log.Contains("SelectPirority:4", engine::LogLevel::Warning));
    model->MachineUnLock();
    EXPECT_TRUE(log.Contains("ChangeShift:0 Inital:1", engine::LogLevel::Warning));
    model->QueueGame(Packet(21, {{11, uint32_t{5000}}, {12, int32_t{300}}}));
    // The booking happens when the queued packet is taken, so the credit lines appear only after
    // this frame.
    model->Update();
    EXPECT_TRUE(log.Contains("Before credit:", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("After credit:", engine::LogLevel::Warning));
}
