/*
 * Feeds hand-built packets to the jackpot manager and checks the notifications, ball count and
 * rejections that follow, then steps its simulator by hand and reads the packets it queues. Key 10
 * holds a packet's kind. A script (40) brings the card, balls, ranks and amount; each dealing (42)
 * then takes the next rank from that script, so the script has to come first.
 */
#include "BingoBaseSupport.h"
#include "bingo/base/JackpotGameManager.h"
#include "bingo/base/PacketReader.h"

#include <gtest/gtest.h>

#include <numeric>

using basetest::Observer;

namespace {
// Balls count up from 1 and ranks from 101, so the n-th dealing after a script is expected to
// carry rank 100 + n.
MessageDictionary Script(std::vector<int32_t> card, int32_t balls, int32_t amount) {
    std::vector<int32_t> drawn(static_cast<size_t>(balls)), ranks(static_cast<size_t>(balls));
    std::iota(drawn.begin(), drawn.end(), 1);
    std::iota(ranks.begin(), ranks.end(), 101);
    MessageDictionary d;
    d.Set(10, engine::Any(int32_t{40}));
    d.Set(11, engine::Any(std::move(card)));
    d.Set(12, engine::Any(std::move(drawn)));
    d.Set(13, engine::Any(std::move(ranks)));
    d.Set(14, engine::Any(amount));
    return d;
}
MessageDictionary Packet(int32_t kind, std::initializer_list<std::pair<uint8_t, engine::Any>> items = {}) {
    MessageDictionary d;
    d.Set(10, engine::Any(kind));
    for (const auto& [key, value] : items) d.Set(key, value);
    return d;
}
}  // namespace

TEST(JackpotGameManagerTest, PacketsBecomeNotificationsWithRanksFromTheScript) {
    auto queue = std::make_shared<LockedQueue<MessageDictionary>>();
    JackpotGameManager manager(queue);
    Observer seen{21002, 21003, 21004, 21018};

    // Twenty numbers, 50 to 69, are sent, but the manager keeps only the first fifteen, 50 to 64.
    std::vector<int32_t> card(20);
    std::iota(card.begin(), card.end(), 50);
    manager.ReceivePacket(Script(card, 30, 9000));
    EXPECT_EQ(manager.Data().CardNumbers(), std::vector<int32_t>(card.begin(), card.begin() + 15));
    EXPECT_EQ(manager.Data().JackpotAmount(), 9000);

    struct Step {
        MessageDictionary packet;
        int32_t code;
    };
    std::vector<Step> steps = {
        {Packet(42, {{11, int32_t{7}}, {12, false}}), 21003},
        {Packet(42, {{11, int32_t{8}}, {12, true}}), 21003},
        {Packet(42, {{11, int32_t{9}}, {12, false}, {13, int32_t{999}}}), 21003},  // rank 999 is ignored
        {Packet(43, {{11, int32_t{500}}}), 21004},
        {Packet(44), 21018},
        {Packet(41), 0},  // another kind: nothing
    };
    for (const Step& s : steps) manager.ReceivePacket(s.packet);
    EXPECT_EQ(seen.Codes(), (std::vector<int32_t>{21002, 21003, 21003, 21003, 21004, 21018}));
    EXPECT_EQ(manager.CurrentBallCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // Entry 0 is the script's own notification, so the three balls sit at 1 to 3.
        auto ball = seen.received[static_cast<size_t>(1 + i)].m_data.As<std::shared_ptr<IJackpotBalData>>();
        EXPECT_EQ(ball->BallNumber(), 7 + i);
        // The third ball gets 103 from the script, although its packet named 999.
        EXPECT_EQ(ball->Ranking(), 101 + i);
        EXPECT_EQ(ball->IsCrucial(), i == 1);
    }
    EXPECT_EQ(seen.received[4].m_data.As<int32_t>(), 500);

    // A new script starts over: the count falls from 3 to 0, and a short card is filled up to
    // fifteen with zeros.
    manager.ReceivePacket(Script({1, 2, 3}, 2, 10));
    EXPECT_EQ(manager.CurrentBallCount(), 0);
    EXPECT_EQ(manager.Data().CardNumbers(), (std::vector<int32_t>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(JackpotGameManagerTest, MalformedPacketsAndDealingsWithoutARankAreRejected) {
    JackpotGameManager manager(std::make_shared<LockedQueue<MessageDictionary>>());
    Observer seen{21003, 21004};
    EXPECT_THROW(manager.ReceivePacket(Packet(42, {{11, int32_t{7}}, {12, false}})),
                 std::invalid_argument);  // no script
    // One ball means one rank, so the first dealing succeeds and the second has none left. An
    // empty card is accepted.
    manager.ReceivePacket(Script({}, 1, 10));
    manager.ReceivePacket(Packet(42, {{11, int32_t{7}}, {12, false}}));
    EXPECT_THROW(manager.ReceivePacket(Packet(42, {{11, int32_t{8}}, {12, false}})),
                 std::invalid_argument);  // past the ranks
    // Text is not converted to a number, even when it reads as one.
    EXPECT_THROW(manager.ReceivePacket(Packet(43, {{11, std::string("500")}})), std::invalid_argument);
    EXPECT_THROW(manager.ReceivePacket(MessageDictionary()), std::invalid_argument);
    // Only the one valid dealing was announced; the rejected packets raised neither code.
    EXPECT_EQ(seen.Codes(), (std::vector<int32_t>{21003}));
}

TEST(JackpotGameManagerTest, SimulatorDealsQueuedBallsThenQueuesTheWinnerAndStops) {
    auto queue = std::make_shared<LockedQueue<MessageDictionary>>();
    JackpotGameManager manager(queue);
    manager.EnqueueSimBall(std::make_shared<JackpotBallData>(11, 1, false));
    manager.EnqueueSimBall(std::make_shared<JackpotBallData>(12, 2, true));

    // The third tick finds no ball left, so it queues the winner packet (43) and stops the
    // simulator; the interval stays at the crucial value.
    struct Tick {
        int32_t kind, number, interval;
        bool running;
    } ticks[] = {
        {42, 11, JackpotGameManager::kNormalIntervalMs, true},
        {42, 12, JackpotGameManager::kCrucialIntervalMs, true},  // a crucial ball slows the timer
        {43, 3334, JackpotGameManager::kCrucialIntervalMs, false},
    };
    manager.StartSimulator();
    for (const Tick& t : ticks) {
        // The test calls the tick itself, so the steps don't depend on waiting out an interval.
        manager.SimulatorTimerElapsed();
        auto packet = queue->TryDequeue();
        // An assertion that ends the test is needed here, as the lines below dereference the
        // packet.
        ASSERT_TRUE(packet);
        EXPECT_EQ(PacketReader::Int32(*packet, 10), t.kind);
        EXPECT_EQ(PacketReader::Int32(*packet, 11), t.number);
        EXPECT_EQ(manager.SimulatorIntervalMs(), t.interval);
        EXPECT_EQ(manager.SimulatorRunning(), t.running);
    }
    // Each tick queued exactly one packet, so nothing is left over.
    EXPECT_EQ(queue->Count(), 0u);
}
