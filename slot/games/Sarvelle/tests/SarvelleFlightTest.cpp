/*
 * Runs the wild flight of Sarvelle's free game through the real command, mediators and views on a
 * hand-driven clock. Each test builds the views, sets a round and a feature in the shared models,
 * then resets and executes the one command and steps frames until it completes. The models, the
 * bus and the sound service are shared between the fixture and the code under test, so a test can
 * feed a round in at one end and read positions, pool sizes and sounds at the other. Views must be
 * active before a round runs, since they take part through messages.
 */
#include "engine/loop/Engine.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/tests/SoundTestSupport.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/games/Sarvelle/BallsFlyAndExtendCmd.h"
#include "slot/games/Sarvelle/BallsFlyAndExtendMediator.h"
#include "slot/games/Sarvelle/BallsFlyAndExtendView.h"
#include "slot/games/Sarvelle/FeatureProxy.h"
#include "slot/games/Sarvelle/FreeGameCountingMediator.h"
#include "slot/games/Sarvelle/FreeGameCountingView.h"
#include "slot/games/Sarvelle/SoundString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot::Sarvelle;
using Korvane::Slot::SymbolViewInfo;

// Cell (reel, row) of the reels stands at (2 * reel, -row).
std::vector<std::vector<SymbolViewInfo>> Cells(float shift = 0) {
    // Five reels of four rows, of which the flights use reels one to four. With a shift of 100,
    // cell (3, 2) stands at (106, -2) instead of (6, -2), so a second set-up can be told from the
    // first.
    std::vector<std::vector<SymbolViewInfo>> cells(5, std::vector<SymbolViewInfo>(4));
    for (int32_t r = 0; r < 5; ++r)
        for (int32_t row = 0; row < 4; ++row)
            cells[static_cast<size_t>(r)][static_cast<size_t>(row)].position =
                engine::Vector2(2.0f * static_cast<float>(r) + shift, -static_cast<float>(row));
    return cells;
}

// Owns the scene objects and holds the shared models for one test. The command is a plain member
// used again for every round of a test, which is why each run begins with DoReset.
class SarvelleFlightTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Time moves by exactly a sixtieth of a second per frame, so the durations measured below
        // don't depend on the speed of the machine.
        engine::Engine::UseManualClock(1.0f / 60);
        // Both layers the wilds are checked against have to be known here: Game9 while flying,
        // Game4 once landed.
        engine::SortingLayer::SetLayers({"Default", "Game4", "Game9"});
        std::vector<std::shared_ptr<engine::AudioClip>> clips{slottest::Clip(SoundString::FLY_WILD_SOUND, 1),
                                                              slottest::Clip(SoundString::MAX_ADD_WILD_SOUND, 1)};
        // The clips have to be in the mixer before a show asks for them by name; the sound service
        // is then taken from that same mixer, so IsPlayFX answers for what the command played.
        hosts.push_back(slottest::MixerWith(std::move(clips)));
        sound = hosts.back()->GetComponent<Korvane::MixerController>()->soundService;
        features = Shared<FeatureProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        // Comes last, when the models, the bus and the sound are already in place.
        command.Setup();
    }
    void TearDown() override {
        // The command is put to sleep before the views go, so that it isn't left listening while
        // they are torn down. The hosts are destroyed next, while the models they use are still
        // held, and the base fixture goes last.
        command.Sleep();
        for (engine::GameObject* host : hosts) engine::Object::DestroyImmediate(host);
        features.reset();
        reels.reset();
        bus.reset();
        sound.reset();
        SpinModelFixture::TearDown();
    }

    // The flight: a 0.5-scaled fly object, super card plus taking 0.4 s of fixed time, the reels
    // at 20 symbols a second, two symbols' time more; flights as long as the time unit.
    BallsFlyAndExtendView* BuildFlight() {
        engine::GameObject* host = engine::GameObject::Create("BallsFly");
        hosts.push_back(host);
        // The host stays inactive until every field is set, so whatever the view does on
        // activation finds its prefab, fly object and timings already there.
        host->SetActive(false);
        engine::GameObject* wild = engine::GameObject::Create("Wild");
        wild->transform()->SetParent(host->transform());
        auto* symbol = wild->AddComponent<Korvane::Slot::SymbolView>();
        symbol->foreground = wild->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* fly = engine::GameObject::Create("FlyObject");
        fly->transform()->SetParent(host->transform());
        fly->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
        auto* view = host->AddComponent<BallsFlyAndExtendView>();
        view->symbolViewPrefab = symbol;
        view->flyObject = fly;
        view->flyCurveKeys = {{0, 0}, {1, 1}};
        // The flight, scale-up, landing and interval times are shares of the time unit, not
        // seconds: with a unit of 0.4 s, a disappearTime of 0.5 makes a landing pause of 0.2 s.
        view->flyTime = 1;
        view->biggerTime = 0.2f;
        view->disappearTime = 0.5f;
        view->flyIntervalTime = 1;
        // Fixed delays count in hundredths of a second. Feature 1 with its two rows gives 20 / 100
        // + (2 + 2) / 20 = 0.4 s, where the second 2 is delayShowWildCount and 20 the reel speed.
        view->fixDelayTime = 10;
        view->fixDelayTimeForSuperCard = 20;
        view->fixDelayTimeForSuperCardPlus = 40;
        view->delayShowWildCount = 2;
        view->reelSetting = std::make_shared<Korvane::Slot::ReelSetting>();
        view->reelSetting->normalSpeed = 20;
        host->SetActive(true);
        reels->allSymbols = Cells();
        // Sent after activation, because the view learns the cell positions from this message and
        // would miss it while inactive.
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
        return view;
    }
    // The counter at (3, 5), its label at 30 points.
    FreeGameCountingView* BuildCounter() {
        engine::GameObject* host = engine::GameObject::Create("Counter");
        hosts.push_back(host);
        // Activation is what makes the counter register and publish its position, so featureUI
        // must be placed and assigned before it.
        host->SetActive(false);
        engine::GameObject* ui = engine::GameObject::Create("FeatureUI");
        ui->transform()->SetParent(host->transform());
        ui->transform()->SetPosition(engine::Vector3(3, 5, 0));
        auto* label = ui->AddComponent<engine::Text>();
        label->SetFontSize(30);
        auto* view = host->AddComponent<FreeGameCountingView>();
        view->featureUI = ui;
        view->text = label;
        view->bigFontSize = 45;
        view->biggerTime = 0.2f;
        view->returnTime = 0.2f;
        host->SetActive(true);
        return view;
    }
    void Round(int32_t round, int32_t feature) {
        // A fresh roundInfo replaces the one of the round before, so nothing carries over between
        // cases except what the views and models keep themselves.
        spin->roundInfo.emplace().roundNumber = round;
        FeatureExtendInfoForFreeGameResult record;
        record.specialFeatureIndex = feature;
        record.reelLengthChangeNum = 10;
        features->SetRoundInfo(record);
    }
    // The show from the command's start; the seconds until it completed.
    float Show() {
        command.DoReset();
        const float start = engine::Time::time();
        command.Execute(nullptr);
        // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return command.isJobComplete(); }, engine::RunLimit::Seconds(5)));
        return engine::Time::time() - start;
    }

    // Raw pointers to every root object a test makes. TearDown destroys them, and their children
    // go with them.
    std::vector<engine::GameObject*> hosts;
    std::shared_ptr<Korvane::SoundService> sound;
    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    BallsFlyAndExtendCmd command;
};

// All cases run on the same views and command, so each one also proves that the case before it
// left the pool and the command ready for use.
TEST_F(SarvelleFlightTest, EachFeatureFliesItsRowsOfWildsIntoReelsOneToFourAndTheCounterShowsTheWildsAdded) {
    // One round to play and what it must show. The count is round * rows * 4 reels, so round 3
    // with four rows reads 48, and seconds leaves out the frame rounding that the comparison
    // allows for.
    struct Case {
        const char* name;
        int32_t round, feature;
        int32_t rows;
        const char* counted;
        float seconds;  // rows' pauses of one time unit in all, then half a unit and a symbol time per row
    };
    // Unit: fixed hundredths / 100 + (rows + 2) / 20.
    const std::vector<Case> cases{
        {"no feature, round 1", 1, 0, 1, "4", 0.25f + 0.125f + 0.05f},
        {"super card, round 2", 2, 1, 2, "16", 0.4f + 0.2f + 0.1f},
        {"super card plus, round 3", 3, 2, 4, "48", 0.7f + 0.35f + 0.2f},
        {"an unknown feature as none", 5, 7, 1, "20", 0.25f + 0.125f + 0.05f},
    };
    BallsFlyAndExtendView* flight = BuildFlight();
    FreeGameCountingView* counter = BuildCounter();
    EXPECT_EQ(counter->text->text(), "0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Round(c.round, c.feature);
        command.DoReset();
        const float start = engine::Time::time();
        command.Execute(nullptr);
        // The counter already shows the full total when Execute returns, before a frame has run
        // and while only the first row is in the air.
        EXPECT_EQ(counter->text->text(), c.counted);
        // The first row has left the counter at once, each wild at the fly object's scale.
        ASSERT_EQ(flight->SymbolViewWaitingForRecover.size(), 4u);
        for (const auto& wild : flight->SymbolViewWaitingForRecover) {
            EXPECT_EQ(wild->transform()->position(), engine::Vector3(3, 5, 0));
            EXPECT_EQ(wild->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
            EXPECT_EQ(wild->foreground->sortingLayerName(), "Game9");
        }
        EXPECT_TRUE(sound->IsPlayFX(SoundString::FLY_WILD_SOUND));
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return flight->onFlyingEnd; }, engine::RunLimit::Seconds(5)));
        // Landed wilds stay in the waiting list until the whole show ends, so the list grows to
        // four per row: 4 for one row, 16 for four.
        ASSERT_TRUE(engine::Engine::RunUntil(
            [&] { return static_cast<int32_t>(flight->SymbolViewWaitingForRecover.size()) == 4 * c.rows; },
            engine::RunLimit::Seconds(5)));
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return command.isJobComplete(); }, engine::RunLimit::Seconds(5)));
        // Each wait ends on a frame: a frame at most per row, per flight and per pause.
        EXPECT_NEAR(engine::Time::time() - start, c.seconds, static_cast<float>(c.rows + 2) / 60);
        // The pool holds 16, four reels by four rows, whatever the case needed; a one-row round
        // takes 4 of them and gives them back.
        EXPECT_EQ(flight->SymbolViewPool.size(), 16u) << "every wild back in the pool";
        EXPECT_TRUE(flight->SymbolViewWaitingForRecover.empty());
    }
}

TEST_F(SarvelleFlightTest, TheWildsLandOnTheTopRowsOfReelsOneToFourAndOnlyTheFirstCellPositionsAreKept) {
    BallsFlyAndExtendView* flight = BuildFlight();
    // The shifted cells would put reel 1 at x = 102. The view has to go on using 2, and the
    // landing checks further down rest on that too.
    reels->allSymbols = Cells(100);
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    EXPECT_EQ(flight->ReelPosition[1][0], engine::Vector3(2, 0, 0)) << "a second set-up keeps the first cells";
    // Feature 1 flies two rows, hence the eight wilds counted from here on.
    Round(3, 1);
    command.DoReset();
    command.Execute(nullptr);
    // Just before the landing pause ends every wild stands on its cell: reel x, row y in the order taken.
    ASSERT_TRUE(engine::Engine::RunUntil(
        [&] { return flight->SymbolViewWaitingForRecover.size() == 8u && flight->onFlyingEnd; },
        engine::RunLimit::Seconds(5)));
    engine::Engine::RunFor(0.25);
    // Checked again after the quarter second, as recovered wilds leave the list and the loop
    // indexes all eight.
    ASSERT_EQ(flight->SymbolViewWaitingForRecover.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        const auto& wild = flight->SymbolViewWaitingForRecover[k];
        // Wilds are taken row by row, reels one to four in each. Wild 5 belongs to reel 5 % 4 + 1
        // = 2 and row 5 / 4 = 1, so it stands at (4, -1).
        const float x = 2.0f * static_cast<float>(k % 4 + 1), y = -static_cast<float>(k / 4);
        EXPECT_NEAR(wild->transform()->position().x, x, 1e-4f) << "wild " << k;
        EXPECT_NEAR(wild->transform()->position().y, y, 1e-4f) << "wild " << k;
        EXPECT_EQ(wild->transform()->localScale(), engine::Vector3(1, 1, 1));
        EXPECT_EQ(wild->foreground->sortingLayerName(), "Game4");
    }
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return command.isJobComplete(); }, engine::RunLimit::Seconds(5)));
}

TEST_F(SarvelleFlightTest, TheFlightsStartFromWhereTheCounterStandsNow) {
    BallsFlyAndExtendView* flight = BuildFlight();
    FreeGameCountingView* counter = BuildCounter();
    EXPECT_EQ(features->featureUIPosition, engine::Vector2(3, 5)) << "the counter tells where it is as it registers";
    Round(1, 0);
    // A whole round from the old place comes first, so a start position remembered from it would
    // show up in the next round.
    Show();
    counter->featureUI->transform()->SetPosition(engine::Vector3(-4, 7, 0));
    Round(2, 0);
    command.DoReset();
    command.Execute(nullptr);
    // No frame has run since the counter moved, so the new position must be read during Execute
    // itself.
    EXPECT_EQ(features->featureUIPosition, engine::Vector2(-4, 7));
    for (const auto& wild : flight->SymbolViewWaitingForRecover)
        EXPECT_EQ(wild->transform()->position(), engine::Vector3(-4, 7, 0));
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return command.isJobComplete(); }, engine::RunLimit::Seconds(5)));
}

// Round 15 is the last that sends wilds: 15 * 4 rows * 4 reels = 240, the count that round 16 must
// leave standing.
TEST_F(SarvelleFlightTest, FromRoundSixteenOnlyTheClosingSoundPlaysAndTheCommandStillCompletes) {
    BallsFlyAndExtendView* flight = BuildFlight();
    FreeGameCountingView* counter = BuildCounter();
    Round(15, 2);
    Show();
    EXPECT_EQ(counter->text->text(), "240");
    Round(16, 2);
    command.DoReset();
    command.Execute(nullptr);
    EXPECT_TRUE(flight->SymbolViewWaitingForRecover.empty()) << "no wild flies";
    // The closing sound isn't playing yet when Execute returns; it is expected only once the wait
    // has run out.
    EXPECT_FALSE(sound->IsPlayFX(SoundString::MAX_ADD_WILD_SOUND));
    // (the larger of flight and scale-up, plus the landing pause) times two symbols' time: 0.15 s.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return command.isJobComplete(); }, engine::RunLimit::Seconds(5)));
    EXPECT_TRUE(sound->IsPlayFX(SoundString::MAX_ADD_WILD_SOUND));
    EXPECT_EQ(counter->text->text(), "240") << "the counter keeps the last count";
    EXPECT_EQ(flight->SymbolViewPool.size(), 16u);
}

// The command waits on the view, so a view that goes away has to release it, or the game would
// stay in this state.
TEST_F(SarvelleFlightTest, AFlightWhoseViewGoesMidwayStillCompletesTheCommand) {
    BallsFlyAndExtendView* flight = BuildFlight();
    Round(2, 1);
    command.DoReset();
    command.Execute(nullptr);
    EXPECT_FALSE(command.isJobComplete());
    flight->gameObject()->SetActive(false);
    // No frame runs between the two lines: completion and the return of the flying wilds to the
    // pool both happen inside SetActive(false).
    EXPECT_TRUE(command.isJobComplete());
    EXPECT_EQ(flight->SymbolViewPool.size(), 16u);
}

}  // namespace
