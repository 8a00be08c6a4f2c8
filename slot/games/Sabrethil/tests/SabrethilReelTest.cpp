/*
 * Plays free rounds from the devserver's math through the real reel view and checks that columns
 * flagged as reversed stop on the screen the server sent. Each test searches for a round with a
 * suitable reversal mask, parses the JSON reply, builds the scene, and loads strips, stops and
 * flags before it broadcasts a spin request. Spin data is announced only once the reels are
 * rolling, and the watcher's stop count tells when to compare. One test follows a full spin and a
 * repeat, the other a stop pressed midway.
 */
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/tests/ReelSceneFixture.h"
#include "slot/framework/tests/ReelWatcher.h"
#include "slot/framework/tests/SampleReplies.h"
#include "slot/framework/tests/ScriptedResult.h"
#include "slot/games/Sabrethil/CustomReelView.h"
#include "slot/games/Sabrethil/CustomReelViewMediator.h"
#include "slot/games/Sabrethil/CustomSingleReelView.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"
#include "tools/devserver/slotmath/mechanics/ReelDirections.h"

#include <bit>

using namespace ReelFixture;
using Korvane::Slot::ReelEvent;
using Korvane::Slot::Sabrethil::CustomReelView;
using Korvane::Slot::Sabrethil::CustomSingleReelView;

ENGINE_TYPE(ReelFixture::ScriptedResult, "ReelFixture.ScriptedResult") {
    type.Implements<Korvane::Slot::IReelDataSource>();
}
ENGINE_TYPE(ReelFixture::RecordingSound, "ReelFixture.RecordingSound") { type.Base<Korvane::SoundService>(); }
// Subscribes the watcher to the spin and all-stop messages; the tests read its "spin" entries and
// its allStops count instead of polling the columns.
ENGINE_TYPE(ReelFixture::ReelWatcher, "ReelFixture.ReelWatcher") {
    using L = MessageListenerAttribute;
    type.Field("reelProxy", &ReelWatcher::reelProxy, {{"inject"}})
        .Method("OnSpin", &ReelWatcher::OnSpin, {L(ReelEvent::ON_SINGLE_REEL_SPIN)})
        .Method("OnAllStop", &ReelWatcher::OnAllStop, {L(ReelEvent::ON_ALL_REEL_STOP)});
}

namespace {

// The reels a free round runs reversed, bit per reel.
uint32_t ReversedReels(const slotmath::FreeRound& round) {
    // Bit 0 is reel 0, so a mask of 0b00110 means reels 1 and 2 run reversed.
    return round.records.Of<slotmath::mechanics::ReelDirections>().reversed;
}

constexpr int32_t kReels = 5;
constexpr int32_t kRows = 3;

const slotmath::SlotGame& Sabrethil() { return slottest::sample::TitleGame("200041.json"); }

// Sabrethil's reel set over 5 x 3 cells with its own mediator, on the devserver's free strips.
class SabrethilReelTest : public ReelSceneFixture {
protected:
    // Extends the fixture's own bindings, so only the mediator differs from the common reel scene.
    std::string Bindings() const override {
        return ReelSceneFixture::Bindings() +
               "    <BindMap><bind>Korvane.Slot.ReelViewMediator</bind>"
               "<to>Korvane.Slot.Sabrethil.CustomReelViewMediator</to></BindMap>\n";
    }
    // Must run before Column, Window or any write to a column's flag, since these reach into the
    // reels it creates. With the default interval of 0 no extra delay is asked for between column
    // starts.
    CustomReelView* Build(float interval = 0) {
        settings = SymbolSettings(11);
        auto* view = BuildReels<CustomReelView, CustomSingleReelView>(
            kReels, kRows, [interval](Korvane::Slot::ReelView& r) { r.eachReelActiveInterval = interval; });
        return view;
    }
    CustomSingleReelView* Column(int32_t reel) const {
        return dynamic_cast<CustomSingleReelView*>(reels->singleReelViews[static_cast<size_t>(reel)].Get());
    }
    // The window of a column as a player sees it, top row first: a reversed column is upside down.
    std::vector<int32_t> Window(int32_t reel) const {
        // The visible rows are cells 1 to 3. A normal column gives them as 1, 2, 3; a reversed one
        // as 3, 2, 1, because kRows - row is 3 for the top row.
        const CustomSingleReelView* column = Column(reel);
        std::vector<int32_t> ids;
        for (int32_t row = 0; row < kRows; ++row)
            ids.push_back(column->symbols[static_cast<size_t>(column->isReverse ? kRows - row : row + 1)]->id());
        return ids;
    }
    // Replaces the strips with one free table, a strip per reel. The table must be the one the
    // round was drawn from, or its stops would point at other symbols. The starting strips are set
    // to the same table.
    void UseFreeTable(int32_t table) {
        result->spinStrips.clear();
        for (const auto& strip : Sabrethil().Math().free.tables[static_cast<size_t>(table)])
            result->spinStrips.push_back(Strip(strip));
        result->initStrips = result->spinStrips;
    }
};

TEST_F(SabrethilReelTest, ADevserverFreeRoundStopsItsReversedReelsOnTheServersScreenReadingTheirStripsBackwards) {
    const auto played = slottest::sample::FindFreeRound(Sabrethil(), [](const slotmath::FreeRound& round) {
        // Two or three of five guarantees that both reversed and normal columns take part, and
        // that the mask is not zero.
        return std::popcount(ReversedReels(round)) >= 2 && std::popcount(ReversedReels(round)) <= 3;
    });
    const auto reply = Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(played.spin.text);
    // This refers into reply, which therefore has to stay alive for the whole test.
    const auto& round = (*reply.spinResult->freeGameResult->freeGameOneRoundResult)[played.round];
    // The flags come from the reply through the game's own reader, so the decoding of the record
    // is tested along with the reels.
    const auto record =
        Korvane::Slot::Sabrethil::FeatureProxy_Sabrethil::ReadRecord(round.extendInfoForFreeGameResult, nullptr);
    ASSERT_TRUE(record);
    Build();
    UseFreeTable(round.usedTableIndex);
    result->stops.clear();
    // The first number of each entry is the reel's stop, in reel order.
    for (const auto& stop : *round.displayInfo->rngInfo) result->stops.push_back(stop->front());
    for (int32_t reel = 0; reel < kReels; ++reel)
        Column(reel)->isReverse = record->IsReversed(static_cast<size_t>(reel));

    // The five columns start one a frame, even with no interval between them.
    Broadcast(ReelEvent::REQUEST_SPIN);
    for (size_t started = 1; started <= static_cast<size_t>(kReels); ++started) {
        engine::Engine::RunFrames(1);
        EXPECT_EQ(watcher.Of("spin").size(), started);
    }
    // A reversed column waits for its start move before it rolls; a normal one rolls at once.
    const auto firstReversed = static_cast<int32_t>(std::countr_zero(ReversedReels(played.Round())));
    const int32_t before = Column(firstReversed)->curStripPos;
    engine::Engine::RunFor(0.1);
    EXPECT_EQ(Column(firstReversed)->curStripPos, before);
    EXPECT_FALSE(Column(firstReversed)->hasReverseDamped);
    // By about 0.4 seconds after the last column started, the start move must be over.
    engine::Engine::RunFor(0.3);
    EXPECT_TRUE(Column(firstReversed)->hasReverseDamped);

    Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 1; }, engine::RunLimit::Seconds(20)));
    for (int32_t reel = 0; reel < kReels; ++reel) {
        SCOPED_TRACE(testing::Message() << "reel " << reel << (Column(reel)->isReverse ? " reversed" : " normal"));
        EXPECT_EQ(Window(reel), (*round.screenSymbol)[static_cast<size_t>(reel)].value());
        const CustomSingleReelView* column = Column(reel);
        // With t = 10 a normal column's cells 0 to 4 read strip positions 10 to 14 and a reversed
        // one's read 14 to 10. The top visible row is position 11 in both, from cell 1 or from
        // cell 3, so the same stop gives the same screen.
        const int32_t t = column->targetStripPos;
        for (int32_t cell = 0; cell < 5; ++cell)
            EXPECT_EQ(column->symbols[static_cast<size_t>(cell)]->id(),
                      column->StripAt(column->isReverse ? t + 4 - cell : t + cell))
                << "cell " << cell;
    }
    // The reversed columns turned the strip the other way: a win hides the cell the window shows.
    reels->OnHideSymbol(engine::Vector2(static_cast<float>(firstReversed), 0));
    EXPECT_FALSE(Column(firstReversed)->symbols[3]->gameObject()->activeSelf()) << "row 0 is its cell 3";
    // Cell 1 is the top row of a normal column, so it would be the one hidden if the reversal were
    // ignored.
    EXPECT_TRUE(Column(firstReversed)->symbols[1]->gameObject()->activeSelf());

    // A second spin with the column still reversed rolls it at once.
    const int32_t stopped = Column(firstReversed)->curStripPos;
    Broadcast(ReelEvent::REQUEST_SPIN);
    // Five sixtieths of a second leave room for the staggered starts, then comes the same 0.1
    // seconds in which the first spin had not yet moved this column.
    engine::Engine::RunFor(0.1 + 5.0 / 60);
    EXPECT_NE(Column(firstReversed)->curStripPos, stopped);
    Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    // The count runs on from the first spin, hence 2.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 2; }, engine::RunLimit::Seconds(20)));
    EXPECT_EQ(std::count(sound->played.begin(), sound->played.end(), "Sound_FreeReelSpin01"), 2)
        << "the level's rolling sound with every spin";
}

TEST_F(SabrethilReelTest, AStopPressedWhileTheReelsRollLandsTheReversedReelsOnTheSameScreen) {
    // Four reversed reels leave exactly one normal column to stop beside them.
    const auto played = slottest::sample::FindFreeRound(
        Sabrethil(), [](const slotmath::FreeRound& round) { return std::popcount(ReversedReels(round)) == 4; });
    const auto reply = Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(played.spin.text);
    const auto& round = (*reply.spinResult->freeGameResult->freeGameOneRoundResult)[played.round];
    Build();
    reels->enableEmgStop = true;
    UseFreeTable(round.usedTableIndex);
    result->stops.clear();
    for (const auto& stop : *round.displayInfo->rngInfo) result->stops.push_back(stop->front());
    // Here the flags come straight from the math's mask: with 0b11101, shifting by 1 leaves a low
    // bit of 0, so reel 1 stays normal.
    for (int32_t reel = 0; reel < kReels; ++reel)
        Column(reel)->isReverse = ((ReversedReels(played.Round()) >> reel) & 1u) != 0;
    Broadcast(ReelEvent::REQUEST_SPIN);
    // Longer than the start move the first test sees finished, so the reversed columns are already
    // rolling when the stop comes.
    engine::Engine::RunFor(0.5);
    Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    engine::Engine::RunFrames(2);
    // The press follows the spin data by two frames, so the stops are known but the reels have not
    // all landed; the state check below confirms that it was taken as an early stop.
    Broadcast(Korvane::Slot::UIEvent::ON_SPIN_DOWN);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(reels->reelState, Korvane::Slot::ReelState::EmgStop);
    // The limit is 2 seconds against 20 for an ordinary spin, so a stop that failed to cut the
    // roll short can run out of time here.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 1; }, engine::RunLimit::Seconds(2)));
    for (int32_t reel = 0; reel < kReels; ++reel)
        EXPECT_EQ(Window(reel), (*round.screenSymbol)[static_cast<size_t>(reel)].value()) << "reel " << reel;
}

}  // namespace
