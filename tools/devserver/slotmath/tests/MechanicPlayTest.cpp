// A mechanic written in one file of its own, as a new title's is: its parser, parameters, state,
// step and record, with no line elsewhere.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

namespace slotmath {
namespace {

using nlohmann::json;

// "freeGame.risingBonus": free round n pays n times `multiple` times the total bet on top.
struct RisingBonus {
    int32_t multiple = 0;
};

struct BonusRounds {
    int32_t paid = 0;
};

void ParseBonus(const MechanicInput& input, SlotMath& math) {
    math.parameters.Add<RisingBonus>().multiple = reader::Int(input.value, "multiple", input.where, 1, 100);
}

void StartBonus(FreePlay&, MechanicState& state) { state.Start<BonusRounds>(); }

// What the round's record shows.
struct RoundBonus {
    int64_t bonus = 0;
};

void PayBonus(FreePlay& play, MechanicState& state) {
    const int32_t rounds = ++state.Of<BonusRounds>().paid;
    const int64_t bonus =
        int64_t{play.math.parameters.Find<RisingBonus>()->multiple} * rounds * play.game.TotalBet(play.stake);
    play.round->round.lineWin += bonus;
    play.round->records.Start<RoundBonus>().bonus = bonus;
}

ReplyJson BonusRecord(const SlotGame&, const FreeGame& free, size_t index) {
    const FreeRound& round = free.rounds[index];
    return {{"bonus", round.records.Of<RoundBonus>().bonus}, {"extendPlayerWin", round.round.Win()}};
}

const MechanicRegistration bonusKey({"risingBonus", MechanicStage::FreeGame, 90, &ParseBonus});
const MechanicPlayRegistration bonusPlay({
    .name = "risingBonus",
    .active = [](const SlotMath& math) { return math.parameters.Find<RisingBonus>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 100, &StartBonus}, {FreePoint::AfterPay, 100, &PayBonus}},
    .freeRecord = {200, &BonusRecord},
});

// Every base screen shows five scatters; the free strips show none, so no round retriggers.
json BonusFile(bool bonus) {
    json file = testing::SmallMath();
    const std::vector<std::string> base{"S", "A", "B"};
    const std::vector<std::string> free{"A", "B", "C", "W"};
    file["base"] = {{"tables", {{base, base, base, base, base}}}, {"weights", {1}}};
    file["free"] = {{"tables", {{free, free, free, free, free}}}, {"weights", {1}}};
    if (bonus) file["freeGame"]["risingBonus"] = {{"multiple", 3}};
    return file;
}

TEST(MechanicPlayTest, AMechanicOfItsOwnFilePlaysItsStepWithItsStateAndWritesTheRoundsRecord) {
    const SlotGame plain(SlotMath::Parse(BonusFile(false)));
    const SlotGame bonus(SlotMath::Parse(BonusFile(true)));
    ASSERT_NE(bonus.Math().parameters.Find<RisingBonus>(), nullptr);
    EXPECT_EQ(plain.Math().parameters.Find<RisingBonus>(), nullptr);
    // The mechanic draws nothing, so both titles deal the same rounds from one seed.
    SpinRandom plainRandom(5), bonusRandom(5);
    SpinOutcome plainSpin, bonusSpin;
    const Stake stake{1, 2};
    plain.Spin(plainRandom, stake, plainSpin);
    bonus.Spin(bonusRandom, stake, bonusSpin);
    ASSERT_TRUE(bonusSpin.triggered);
    ASSERT_EQ(bonusSpin.free.rounds.size(), 5u);
    ASSERT_EQ(plainSpin.free.rounds.size(), 5u);
    const int64_t totalBet = bonus.TotalBet(stake);
    int64_t added = 0;
    const wire::Json plainReply = wire::FreeGameResult(plain, plainSpin.free, plainSpin.base.Win());
    const wire::Json bonusReply = wire::FreeGameResult(bonus, bonusSpin.free, bonusSpin.base.Win());
    for (size_t i = 0; i < 5; ++i) {
        const FreeRound& round = bonusSpin.free.rounds[i];
        EXPECT_EQ(round.round.stops, plainSpin.free.rounds[i].round.stops);
        added += 3 * static_cast<int64_t>(i + 1) * totalBet;
        EXPECT_EQ(round.round.Win(), plainSpin.free.rounds[i].round.Win() + 3 * static_cast<int64_t>(i + 1) * totalBet);
        EXPECT_EQ(round.after, plainSpin.free.rounds[i].after + added) << "the round's win adds to the total";
        const wire::Json& record = bonusReply["freeGameOneRoundResult"][i]["extendInfoForFreeGameResult"];
        EXPECT_EQ(record, (wire::Json{{"bonus", 3 * static_cast<int64_t>(i + 1) * totalBet},
                                      {"extendPlayerWin", round.round.Win()}}));
        EXPECT_TRUE(plainReply["freeGameOneRoundResult"][i]["extendInfoForFreeGameResult"].is_null());
    }
    EXPECT_EQ(bonusSpin.free.total, plainSpin.free.total + added);
    // A second free game starts its state afresh.
    bonus.Spin(bonusRandom, stake, bonusSpin);
    plain.Spin(plainRandom, stake, plainSpin);
    ASSERT_FALSE(bonusSpin.free.rounds.empty());
    EXPECT_EQ(bonusSpin.free.rounds[0].round.Win(), plainSpin.free.rounds[0].round.Win() + 3 * totalBet);
}

// A title's order of play and choice of record rest on the orders and ranks alone, never on
// which file registered first: no two mechanics share one.
TEST(MechanicPlayTest, NoTwoMechanicsShareAStepOrderAtOnePointOrARankOfOneRecord) {
    std::set<std::pair<int, int32_t>> freeOrders, spinOrders;
    std::array<std::set<int32_t>, 4> ranks;  // base and free records, base and free settings
    const auto rankOnce = [&](size_t kind, const auto& writer, const char* name) {
        if (writer.write) {
            EXPECT_TRUE(ranks[kind].insert(writer.rank).second) << name << " writer " << kind;
        }
    };
    for (const MechanicPlay& play : MechanicPlays()) {
        for (const FreeStep& step : play.freeSteps)
            EXPECT_TRUE(freeOrders.insert({static_cast<int>(step.point), step.order}).second)
                << play.name << " at free point " << static_cast<int>(step.point);
        for (const SpinStep& step : play.spinSteps)
            EXPECT_TRUE(spinOrders.insert({static_cast<int>(step.point), step.order}).second)
                << play.name << " at spin point " << static_cast<int>(step.point);
        rankOnce(0, play.baseRecord, play.name);
        rankOnce(1, play.freeRecord, play.name);
        rankOnce(2, play.baseSetting, play.name);
        rankOnce(3, play.freeSetting, play.name);
    }
    EXPECT_GE(MechanicPlays().size(), 17u);
}

// Each turns the free rounds' scatters to a rule of its own: cards turned, doors filled.
TEST(MechanicPlayTest, ATitleWhoseMechanicsBothOwnTheScattersIsRefused) {
    json file = testing::SmallMath();
    file["freeGame"]["cardPick"] = {0, 1};
    file["freeGame"]["ballDoors"] = {{"ball", "B"}, {"perDoor", 3}, {"doorSymbols", {"A"}}, {"goldSymbols", {"W"}}};
    const SlotMath math = SlotMath::Parse(file);
    try {
        const SlotGame game(math);
        ADD_FAILURE() << "played";
    } catch (const MathError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("cardPick"), std::string::npos) << message;
        EXPECT_NE(message.find("ballDoors"), std::string::npos) << message;
    }
    file["freeGame"].erase("ballDoors");
    EXPECT_NO_THROW(SlotGame(SlotMath::Parse(file)));
}

}  // namespace
}  // namespace slotmath
