/*
 * Checks small parts of the bingo host one by one: money arithmetic, return rates, mission events,
 * packet values, the base server, muting by scene, title names and seeding. Much of what they
 * touch is static and outlives a test, such as the settings, the event subscriptions, the recorded
 * scene and the title registry. A test therefore sets the state it relies on first, and takes its
 * own subscriptions and registrations off again before it ends.
 */
#include "app/BingoTitleNames.h"
#include "bingo/base/PacketReader.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/BingoMoney.h"
#include "bingo/host/BingoReturnRates.h"
#include "bingo/host/KorvaneBingoAudioManger.h"
#include "bingo/host/MissionSystem.h"
#include "bingo/host/ProcessPacket.h"
#include "bingo/host/SceneRecorder.h"
#include "bingo/host/TormelisGameBase.h"
#include "bingo/host/tests/GameSettingsScope.h"
#include "bingo/host/tests/HostTestSupport.h"
#include "data/models/CSGameConfig.h"
#include "engine/audio/AudioListener.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

using BingoProtocol::GameType;
using Stake = BingoMoney::StakeResult;

namespace {
// Held as int64_t so that kInt32Max + 1 below is an ordinary sum and not an overflow.
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
}  // namespace

// A stake that is not accepted must leave the credit untouched: 101 against 100 still leaves 100.
// Zero is a valid stake; only negative ones are refused. The int64_t minimum is there because 0
// minus that value does not fit in int64_t, so the sign has to be tested before subtracting.
TEST(BingoMoneyTest, StakesAreDebitedOnlyWhenCoveredAndNeverNegative) {
    struct Case {
        int64_t credit, stake;
        Stake result;
        int64_t after;
    } cases[] = {
        {100, 30, Stake::Accepted, 70},
        {100, 100, Stake::Accepted, 0},
        {100, 101, Stake::Insufficient, 100},
        {100, 0, Stake::Accepted, 100},
        {100, -1, Stake::Refused, 100},
        {0, std::numeric_limits<int64_t>::min(), Stake::Refused, 0},
        // A stake the servers send as unsigned 32-bit beyond the int32 range is no negative number.
        {kInt32Max, 4294967295LL, Stake::Insufficient, kInt32Max},
        {5000000000LL, 4294967295LL, Stake::Accepted, 705032705LL},
    };
    for (const Case& c : cases) {
        auto debit = BingoMoney::DebitStake(c.credit, c.stake);
        EXPECT_EQ(debit.result, c.result) << c.credit << " - " << c.stake;
        EXPECT_EQ(debit.credit, c.after) << c.credit << " - " << c.stake;
    }
}

// A win that cannot be credited gives no value at all, so the caller cannot mistake it for a new
// credit. The last two cases sit on either side of the limit: kInt64Max - 1 plus 1 still fits,
// kInt64Max plus 1 does not.
TEST(BingoMoneyTest, WinsAreCreditedUnlessNegativeOrOverflowing) {
    struct Case {
        int64_t credit, win;
        std::optional<int64_t> after;
    } cases[] = {
        {70, 25, 95},
        {kInt32Max, 1, kInt32Max + 1},
        {0, -5, std::nullopt},
        {kInt64Max - 1, 1, kInt64Max},
        {kInt64Max, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BingoMoney::CreditWin(c.credit, c.win), c.after) << c.credit << " + " << c.win;
}

// The maximum is compared with the value before the stake: 95 is below 100, so its 10 is added in
// full and gives 105. The results are pinned exactly, 16 for 15 percent of 100 and 4294967296 for
// 100 percent of 4294967295; plain integer arithmetic would give 15 and 4294967295 and fail here.
TEST(BingoMoneyTest, RewardsMeterGrowsByTheStakeShareUntilTheMaximum) {
    struct Case {
        int64_t value, max, stake;
        int32_t percent;
        int64_t after;
    } cases[] = {
        {95, 100, 100, 10, 105},   // not clamped on the way past the maximum
        {105, 100, 100, 10, 100},  // the next stake sets it to the maximum
        {0, 1000, 100, 15, 16},    // rounded up
        {0, 1000, 0, 15, 0},      {0, kInt64Max, 4294967295LL, 100, 4294967296LL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BingoMoney::RewardsAfterBet(c.value, c.max, c.stake, c.percent), c.after)
            << c.value << " " << c.stake;
}

TEST(BingoReturnRatesTest, RatesFollowTheNewbieLevelAndFallBackTo90) {
    // Must come before the first write to Config, or it would save the test's values as the ones
    // to restore.
    hosttest::GameSettingsScope settings;
    using Config = hosttest::GameSettingsScope::Config;
    Config::NewBieLuckyLevel = 10;
    // The first number is the base rate, the second the extra rate up to and including the newbie
    // level, the third the one above it. With the level at 10, a player at 10 gets 1.25 and one at
    // 11 gets 0.5.
    Config::GameRtp[static_cast<int32_t>(GameType::Quenmoor)] = "95&1.25&0.5";
    // Only the first number is malformed, yet the extra rate is expected to fall back to 90 as
    // well, not to be read as 1.
    Config::GameRtp[static_cast<int32_t>(GameType::Birrolet)] = "9x&1&2";

    struct Case {
        GameType type;
        int32_t level;
        int16_t base;
        double extra;
    } cases[] = {
        {GameType::Quenmoor, 10, 95, 1.25},
        {GameType::Quenmoor, 11, 95, 0.5},
        {GameType::Halvane, 1, 90, 90.0},
        {GameType::Birrolet, 1, 90, 90.0},  // malformed entry
    };
    for (const Case& c : cases) {
        const BingoReturnRates rates = BingoReturnRates::For(c.type, c.level);
        EXPECT_EQ(rates.baseRate, c.base);
        EXPECT_DOUBLE_EQ(rates.extraRate, c.extra);
    }
    // Unlike For, this reports a game without rates as no value, so a caller can tell that from a
    // real rate of 90.
    EXPECT_EQ(BingoReturnRates::ExtraRateFor(GameType::Quenmoor, 11), 0.5);
    EXPECT_EQ(BingoReturnRates::ExtraRateFor(GameType::Halvane, 11), std::nullopt);
}

TEST(MissionSystemTest, EachTypeRaisesItsOwnEventAndOthersNothing) {
    using Tormelis::MissionSystem;
    std::vector<std::pair<int, GameType>> raised;
    // The position in this list is the type number expected to raise the event.
    MissionSystem::Event* events[] = {&MissionSystem::_getZazUdiz(), &MissionSystem::_buyExtra(),
                                      &MissionSystem::_spin(),       &MissionSystem::_bingo(),
                                      &MissionSystem::_maxBet(),     &MissionSystem::_rariz200()};
    // Kept because Remove needs the handler that was added. The handlers refer to the local
    // `raised`, so they must be off the events before the test returns.
    std::vector<MissionSystem::Event::Handler> handlers;
    for (int i = 0; i < 6; ++i) {
        handlers.emplace_back([&raised, i](GameType type) { raised.emplace_back(i, type); });
        events[i]->Add(handlers.back());
    }
    // Runs one past each end: -1 and 6 must raise nothing, so eight calls give six entries.
    for (int type = -1; type <= 6; ++type) MissionSystem::MissionEventManager(type, GameType::Mirazel);
    EXPECT_EQ(raised, (std::vector<std::pair<int, GameType>>{{0, GameType::Mirazel},
                                                             {1, GameType::Mirazel},
                                                             {2, GameType::Mirazel},
                                                             {3, GameType::Mirazel},
                                                             {4, GameType::Mirazel},
                                                             {5, GameType::Mirazel}}));

    // Nothing is stored for later subscribers.
    for (int i = 0; i < 6; ++i) events[i]->Remove(handlers[static_cast<size_t>(i)]);
    raised.clear();
    // Raised while nobody subscribes; the handler added next must not receive it late.
    MissionSystem::MissionEventManager(MissionSystem::MissionType::Spin, GameType::Quenmoor);
    events[2]->Add(handlers[2]);
    EXPECT_TRUE(raised.empty());
    events[2]->Remove(handlers[2]);
}

TEST(ProcessPacketTest, FixedMachineValuesGoIntoKinds14_18_22Only) {
    DummyCore::ProcessPacket process;
    // Works on its own copy of the dictionary and returns it as processing left it.
    auto run = [&](MessageDictionary d) {
        Tormelis::SendDataEventArgs e(std::move(d), 2);
        process.ProcessData(e);
        return e.dic_Paramater();
    };
    MessageDictionary init;
    init.Set(10, engine::Any(int32_t{18}));
    // All true on the way in, so a flag left as it came would show; only index 3 may stay true.
    init.Set(22, engine::Any(std::vector<bool>(7, true)));
    auto out = run(init);
    EXPECT_EQ(PacketReader::BoolArray(out, 22), (std::vector<bool>{false, false, false, true, false, false, false}));
    EXPECT_TRUE(out.Find(23)->Is<uint32_t>());
    // The two keys sent plus eight added ones.
    EXPECT_EQ(out.size(), 10u);

    MessageDictionary over;
    over.Set(10, engine::Any(int32_t{22}));
    EXPECT_EQ(PacketReader::Bool(run(over), 13), false);
    MessageDictionary end;
    end.Set(10, engine::Any(int32_t{14}));
    EXPECT_EQ(PacketReader::Bool(run(end), 15), false);
    // A packet of another kind keeps just its key 10, and one without a kind stays empty.
    MessageDictionary other;
    other.Set(10, engine::Any(int32_t{2}));
    EXPECT_EQ(run(other).size(), 1u);
    EXPECT_EQ(run(MessageDictionary()).size(), 0u);
}

TEST(TormelisGameBaseTest, CreditFollowsTheDenominationAndSendingNeedsNoSubscriber) {
    // Derives from the base to reach its protected denomination and Raise.
    struct Server : Tormelis::TormelisGameBase {
        void SetDenom(float d) {
            engine::MutexLock lock(mutex_);
            m_fCurrentDenom = d;
        }
        void Emit() { Raise(MessageDictionary()); }
    } server;
    server.SetDenom(2.0f);
    server.UpdateCredit(100);
    EXPECT_EQ(server.TotalCredit(), 50u);
    EXPECT_EQ(server.Money(), 100u);
    server.SetDenom(1.0f);
    // Needed after SetDenom, which does not recompute the credit; the same 100 now gives 100
    // instead of 50.
    server.UpdateCredit(100);
    EXPECT_EQ(server.TotalCredit(), 100u);
    EXPECT_NO_THROW(server.Emit());

    Tormelis::TBonusGame bonus;
    bonus.Init(8);
    bonus.ary_iBonusGameWon[3] = 9;
    bonus.CardSeqNo = 2;
    // Expects zeroes in lists still eight long, not empty lists.
    bonus.Clear();
    EXPECT_EQ(bonus.ary_iBonusGameWon, std::vector<int32_t>(8, 0));
    EXPECT_EQ(bonus.ary_iBonusGameBall, std::vector<int32_t>(8, 0));
    EXPECT_EQ(bonus.CardSeqNo, 0);
}

TEST(SceneRecorderTest, MuteActsOnlyWhileTheBaseBingoSceneIsRecorded) {
    using Korvane::Bingo::KorvaneBingoAudioManger;
    // Starts from full volume, so the first Mute is seen to change nothing. The recorded scene
    // stays "BingoBase" after the test.
    engine::AudioListener::SetVolume(1);
    SceneRecorder::SceneRecorder::SetCurrentScene("QuenmoorBase");
    KorvaneBingoAudioManger::Mute();
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    SceneRecorder::SceneRecorder::SetCurrentScene("BingoBase");
    KorvaneBingoAudioManger::Mute();
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    KorvaneBingoAudioManger::PlaySound();
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST(HostRegistrationTest, TheLobbyNamesBingoTitlesAndReadsTheirSettingsByTheGameTypesNames) {
    EXPECT_EQ(BingoTitleNames::Of(5), "Quenmoor");
    EXPECT_EQ(BingoTitleNames::Of(99), "99") << "an id no title has keeps its number";
    // Stops the test here if no parser is set, since the next lines call it.
    ASSERT_TRUE(Common::Data::CSGameConfig::ParseGameType);
    EXPECT_EQ(Common::Data::CSGameConfig::ParseGameType("Quenmoor"), 5);
    EXPECT_EQ(Common::Data::CSGameConfig::ParseGameType("Nowhere"), std::nullopt);
}

namespace {
// RecordSeed is a plain function and captures nothing, so it writes to this static list, which a
// test must clear before use.
std::vector<std::optional<uint64_t>>& SeedsSeen() {
    static std::vector<std::optional<uint64_t>> seen;
    return seen;
}
void RecordSeed(std::optional<uint64_t> seed) { SeedsSeen().push_back(seed); }
}  // namespace

// The program seeds every title through the registry; a title taken off it is seeded no more.
TEST(HostRegistrationTest, ASeedReachesEveryRegisteredTitleThatDealsFromOne) {
    SeedsSeen().clear();
    const auto none = [](const GameServerParams&) { return std::unique_ptr<Tormelis::TormelisGameBase>(); };
    BingoGameServers::Register(BingoProtocol::GameType::Tavrenna, none, &RecordSeed);
    // Registered without a seed function, so seeding has to pass over it.
    BingoGameServers::Register(BingoProtocol::GameType::Pruvel, none);
    BingoGameServers::UseSeededSource(42);
    BingoGameServers::UseSeededSource(std::nullopt);
    // Tavrenna's own 9 takes the place of the common 42.
    BingoGameServers::UseSeededSource(42, {{static_cast<int32_t>(BingoProtocol::GameType::Tavrenna), 9}});
    BingoGameServers::Unregister(BingoProtocol::GameType::Tavrenna);
    // Tavrenna is off the registry by now, so 7 must not appear among the seeds seen.
    BingoGameServers::UseSeededSource(7);
    BingoGameServers::Unregister(BingoProtocol::GameType::Pruvel);
    EXPECT_EQ(SeedsSeen(), (std::vector<std::optional<uint64_t>>{42, std::nullopt, 9})) << "a game's own seed first";
}
