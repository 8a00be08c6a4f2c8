/*
 * Plays every title's math file twice with the same seed, once through a running devserver over
 * HTTP and once through the in-process simulator, and requires equal pay on each spin. MathFiles
 * supplies the test parameters, one file name per test. In the spin loop the simulator goes first,
 * because its outcome gives the stake and tells whether a second request must answer a pick. Paid
 * turns a reply into a win, and the feature table then checks that the run exercised what the
 * title holds. The two random streams stay in step only while both sides play the same spins in
 * the same order.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/sim/Simulation.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using slotmath::SpinOutcome;

// Fixed so that a run repeats exactly. Seed and spin count work as a pair: within these 800 spins
// each feature a title holds must turn up at least once, so changing either number, or a title's
// math, can fail the coverage check at the end of the test.
constexpr uint64_t kParitySeed = 20;
constexpr int kParitySpins = 800;

std::filesystem::path SlotsFolder() { return engine::BuildPaths::Content() / "devserver" / "slots"; }

// Every title's math file the devserver loads, found by listing its folder: a new title joins.
std::vector<std::string> MathFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(SlotsFolder()))
        if (entry.path().extension() == ".json") files.push_back(entry.path().filename().string());
    // Directory iteration has no specified order; sorting keeps the order of the tests the same on
    // each machine.
    std::sort(files.begin(), files.end());
    return files;
}

// A feature a title's math may hold, and whether a spin played it.
struct ParityFeature {
    const char* name;
    // Asks the title's math, before any result is known; played below asks the outcome of a single
    // spin.
    bool (*held)(const slotmath::SlotGame& game);
    bool (*played)(const SpinOutcome& spin);
};

// Compares the characters with strcmp, since the names are C strings and equal text may sit at
// different addresses.
bool HoldsPlay(const slotmath::SlotGame& game, const char* name) {
    return std::any_of(game.Plays().begin(), game.Plays().end(),
                       [name](const slotmath::MechanicPlay* play) { return std::strcmp(play->name, name) == 0; });
}

// The test's tally array is indexed in step with this table, so a new row needs only its name and
// two lambdas, plus the array size. The lambdas capture nothing, which lets them convert to plain
// function pointers.
const std::array<ParityFeature, 6> kParityFeatures{{
    {"free game", [](const slotmath::SlotGame& game) { return !game.Math().choices.empty(); },
     [](const SpinOutcome& spin) { return spin.triggered; }},
    {"lucky draw", [](const slotmath::SlotGame& game) { return game.Math().luckyDraw; },
     [](const SpinOutcome& spin) { return spin.waitingForPick; }},
    {"hold and spin", [](const slotmath::SlotGame& game) { return slotmath::Holds(game.Math(), "holdAndSpin"); },
     [](const SpinOutcome& spin) { return spin.link.triggered; }},
    {"locked respins", [](const slotmath::SlotGame& game) { return slotmath::Holds(game.Math(), "lockRespin"); },
     [](const SpinOutcome& spin) { return spin.respin.triggered; }},
    {"pot respin", [](const slotmath::SlotGame& game) { return slotmath::Holds(game.Math(), "potRespin"); },
     [](const SpinOutcome& spin) { return spin.pots.triggered; }},
    {"bonus wheel", [](const slotmath::SlotGame& game) { return HoldsPlay(game, "bonusWheel"); },
     [](const SpinOutcome& spin) { return spin.bonus.triggered; }},
}};

// What one spin request moved: the credit it paid on top of what it took, which is the win its
// reply shows the player.
int64_t Paid(const Json& entity, int64_t stake) {
    // With 1000 before, a stake of 50 and 1150 after, the win is 1150 - 1000 + 50 = 200. A losing
    // spin ends at 950 and gives 0.
    const int64_t paid = entity.at("credit").get<int64_t>() - entity.at("beforeCredit").get<int64_t>() + stake;
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
    // returning int64_t cannot do.
    EXPECT_EQ(entity.at("spinResult").at("playerTotalWin").get<int64_t>(), paid);
    return paid;
}

// The parameter is a math file's name with its extension, relative to the slots folder.
class WireAndSimulatorTest : public testing::TestWithParam<std::string> {};

// A seeded devserver's player and the simulator seeded alike play a title's first spins: the
// credit every spin pays over loop-back HTTP is the simulator's win for it, every feature the
// title holds among them, a lucky draw answered with the choice the simulator picked.
TEST_P(WireAndSimulatorTest, PayEverySpinAlikeFeaturesIncluded) {
    const slotmath::SlotGame game(slotmath::SlotMath::Load(SlotsFolder() / GetParam()));
    const slotmath::SlotMath& math = game.Math();
    devserver::DevServer::Options options{engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, {}, {}};
    // The server's seed is keyed by machine type and must equal the one given to SpinRandom below,
    // or the two sides draw different spins.
    options.gameSlotSeeds = {{math.machineType, kParitySeed}};
    options.developer = true;  // the level hook opens the title to the player
    devserver::DevServer server(options);
    const int port = server.Start();
    ASSERT_GT(port, 0);
    const auto player = devservertest::SlotPlayer::SignIn(port, "parity", devservertest::SlotPlayer::kEveryTitleLevel);
    ASSERT_FALSE(player.token.empty());

    // Bet and denomination are chosen once and copied into the player's request, so both sides
    // play at the same stake.
    slotmath::Stake stake;
    stake.bet = math.betLevels.front().second;
    stake.denom = math.denoms[static_cast<size_t>(math.defaultDenomIdx)];
    devservertest::SlotPlayer::Play play;
    play.lineWays = math.lineWays;
    play.ways = math.hitPattern == slotmath::SlotMath::HitPattern::WaysGame;
    play.bet = stake.bet;
    play.denom = stake.denom;
    slotmath::SpinRandom random(kParitySeed);
    slotmath::Simulator simulator(game, random, stake);
    std::array<int, kParityFeatures.size()> played{};
    int64_t paidInAll = 0, staked = 0;
    for (int spin = 1; spin <= kParitySpins; ++spin) {
        // The report's total is cumulative, so one spin's win is the difference around Spin: 300
        // before and 450 after gives 150.
        const double countedBefore = simulator.Report().totalWin;
        const SpinOutcome& expected = simulator.Spin();
        const auto counted = static_cast<int64_t>(simulator.Report().totalWin - countedBefore);
        play.operation = "baseGame";
        const auto base = player.PlayEntity(math.machineType, std::to_string(spin), play);
        ASSERT_TRUE(base && !base->empty()) << "spin " << spin;
        int64_t paid = Paid(Json::parse(*base), expected.totalBet);
        // A lucky draw takes two requests. The simulator has already settled its own choice within
        // Spin, so that choice's operation is sent to the server, and the win of both replies
        // together is compared with the simulator's count. The stake was taken by the first
        // request, hence the 0 here.
        if (expected.waitingForPick) {
            play.operation = math.choices.at(static_cast<size_t>(expected.free.choice)).operation;
            const auto pick = player.PlayEntity(math.machineType, std::to_string(spin) + "-pick", play);
            ASSERT_TRUE(pick && !pick->empty()) << "spin " << spin << ": " << play.operation;
            paid += Paid(Json::parse(*pick), 0);
        }
        // Fatal on purpose: after one mismatch the two streams may no longer line up, and later
        // differences would say nothing new.
        ASSERT_EQ(paid, counted) << "spin " << spin;
        paidInAll += paid;
        staked += expected.totalBet;
        // A bool adds 0 or 1, so this counts the spins that played the feature.
        for (size_t i = 0; i < kParityFeatures.size(); ++i) played[i] += kParityFeatures[i].played(expected);
    }
    // Compared without a tolerance, over the same spins and stakes.
    EXPECT_EQ(simulator.Report().Rtp(), static_cast<double>(paidInAll) / static_cast<double>(staked));
    for (size_t i = 0; i < kParityFeatures.size(); ++i) {
        if (kParityFeatures[i].held(game)) {
            EXPECT_GT(played[i], 0) << kParityFeatures[i].name << " never played in " << kParitySpins << " spins";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTitle, WireAndSimulatorTest, testing::ValuesIn(MathFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name, so the extension with its dot is cut off; the
                             // rest of a math file's name has to keep to that set.
                             return info.param.substr(0, info.param.size() - std::strlen(".json"));
                         });

}  // namespace
