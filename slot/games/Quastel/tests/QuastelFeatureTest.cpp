/*
 * Plays free rounds of title 200030 through the client's parse, gold, feature and reel commands,
 * and compares the models and views with the slotmath rounds behind the reply. Most tests search
 * for a spin with the wanted door pattern, let one round arrive and then play its feature, while a
 * listener on the bus logs the requests in order. Time runs on a manual clock, so the limits are
 * in simulated seconds. The last fixture takes its reply from a running devserver and adds the
 * real boards.
 */
#include "engine/anim/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SortingLayer.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/FreeBoardTestSupport.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/ShippedSceneParts.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/win/LuckyWinProxy.h"
#include "slot/framework/win/WinLineParseCmd.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Quastel/BackGroundMediator.h"
#include "slot/games/Quastel/BackGroundView.h"
#include "slot/games/Quastel/ChangeReelDetaCmd.h"
#include "slot/games/Quastel/ChangeWinSymbolToGoldCmd.h"
#include "slot/games/Quastel/FeatureCmd.h"
#include "slot/games/Quastel/FeatureDoorView.h"
#include "slot/games/Quastel/FeatureEvent.h"
#include "slot/games/Quastel/FeatureProxy.h"
#include "slot/games/Quastel/FeatureSymbolShineControlView.h"
#include "slot/games/Quastel/FeatureUIControlView.h"
#include "slot/games/Quastel/FreeBoardMediator_Quastel.h"
#include "slot/games/Quastel/FreeBoardView_Quastel.h"
#include "slot/games/Quastel/SetBackGroundLoopCmd.h"
#include "slot/games/Quastel/WinParse_ExtendInfoCmd.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/slotmath/mechanics/BallDoorsRound.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The ball doors a free round keeps for its record.
const slotmath::mechanics::DoorsRound& DoorsOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::DoorsRound>();
}

using namespace Korvane::Slot::Quastel;
using slottest::sample::FreeRoundPlayed;
using slottest::sample::Spin;
using Grid = std::vector<std::vector<int32_t>>;

const slotmath::SlotGame& Quastel() { return slottest::sample::TitleGame("200030.json"); }

// What the door panel asks of the rest of the game, in order.
struct Heard {
    // StartFeature empties this list, so an expected order covers one spin's feature and not the
    // rounds before it.
    std::vector<std::string> names;
    void OnRetriggerBoard() { names.push_back("retrigger board"); }
    void OnAddRound() { names.push_back("add round"); }
    void OnShine() { names.push_back("shine"); }
    void OnShake() { names.push_back("shake"); }
    void OnRefresh() { names.push_back("refresh"); }
    void OnComplete() { names.push_back("complete"); }
    void OnSecondBackground() { ++secondBackgrounds; }
    // Counted apart from names, because the third door also asks for the second background and the
    // expected order would then differ from door to door. StartFeature does not reset it, so a
    // test that compares it sets it to zero itself.
    int32_t secondBackgrounds = 0;
};

// Quastel's free scene models from its init reply, its parse and feature commands, and a door
// panel of five doors of three slots whose clips have lengths, over 5 x 3 cells.
class QuastelFeatureTest : public slottest::SpinModelFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        SpinModelFixture::SetUp();
        // Engine time moves a sixtieth of a second a step while a test runs the engine, so clip
        // lengths and delays end on the same frame in each run.
        engine::Engine::UseManualClock(kFrame);
        engine::SortingLayer::SetLayers({"Default", "Game2", "Game3", "Game8"});
        init->gameID = "200030";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Quastel()));
        gameState->curScene = GameScene::Free;
        // These are the instances the commands work on too, which lets a test read a command's
        // result straight from the model.
        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        lucky = Shared<Korvane::Slot::LuckyWinProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        bus->AddListener(&heard);
        reels->allSymbols.assign(5, {});
        // Cells stand 2 units apart across and 1 down: reel 4, row 0 is at (8, 3). The first reel
        // is at x 0 and the second at x 2, which the symbol shine test uses to tell them apart.
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 3; ++row)
                reels->allSymbols[static_cast<size_t>(reel)].push_back({{reel * 2.0f, 3.0f - row}, "Game2", 0});
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    void TearDown() override {
        // The commands sleep first, while the bus and the models are still held. The fixture then
        // lets go of its own references before the base fixture takes the rest down.
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        if (panelRoot) engine::Object::DestroyImmediate(panelRoot);
        bus->RemoveListener(&heard);
        features.reset();
        wins.reset();
        lucky.reset();
        reels.reset();
        bus.reset();
        engine::SortingLayer::Reset();
        SpinModelFixture::TearDown();
    }
    // Setup and Sleep both follow this order. The line parse stands first because the gold command
    // changes the cells of the wins it produces.
    std::vector<Korvane::ICommand*> Commands() { return {&lines, &parse, &gold, &feature, &deta}; }

    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
    // Gives the host an animator that knows just the named states, each with its length in
    // seconds, and puts a symbol view on the same object. An empty list, as for the flying ball,
    // gives a view without clips.
    static Korvane::Slot::SymbolView* Clip(engine::GameObject* host,
                                           std::initializer_list<std::pair<const char*, float>> states) {
        host->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(ReelFixture::StatesOf(states));
        return host->AddComponent<Korvane::Slot::SymbolView>();
    }
    // The background, enabled, on a root object of its own with its art's opening, loop and smoke clips.
    static BackGroundView* BuildBackground() {
        engine::GameObject* root = engine::GameObject::Create("Background");
        // The root is inactive while it is put together, so the view is not enabled before its art
        // is attached. The panel and the boards are built the same way.
        root->SetActive(false);
        auto* view = root->AddComponent<BackGroundView>();
        view->backgroundObj =
            Clip(Child(root, "Art"),
                 {{BackGroundView::playing, 1.5f}, {BackGroundView::looping, 0}, {BackGroundView::loopsmoke, 0}});
        root->SetActive(true);
        return view;
    }
    // The panel, enabled, its cells taken from the reel model.
    void BuildPanel() {
        panelRoot = engine::GameObject::Create("Doors");
        panelRoot->SetActive(false);
        panel = panelRoot->AddComponent<FeatureUIControlView>();
        panel->delayBetweenBalls = 0.2f;
        panel->retriggerWaitTime = 0.3f;
        panel->shakeTime = 0.5f;
        panel->featureGroup = Child(panelRoot, "Group");
        for (int32_t d = 0; d < 5; ++d) {
            engine::GameObject* at = Child(panel->featureGroup.Get(), "Door" + std::to_string(d));
            // Door 0 stands at y 4 and door 4 at y -4. BuildBoards puts its markers at the same
            // heights.
            at->transform()->SetPosition({12, 4.0f - 2.0f * d, 0});
            auto* door = at->AddComponent<FeatureDoorView>();
            door->door = Clip(Child(at, "Closed"), {{FeatureDoorView::DOOR_ANIMATION, 0.6f}});
            for (int32_t s = 0; s < 3; ++s) door->ball.push_back(Child(at, "Slot" + std::to_string(s)));
            door->moveTime = 0.5f;
            door->smallerTime = 0.5f;
            panel->featureDoorView.push_back(door);
            // Each door's shine gets the clips of all five M symbols, because the round's marks
            // decide which symbol a door turns gold, not the door's place in the panel.
            panel->doorShine.push_back(Clip(Child(panelRoot, "Shine" + std::to_string(d)), {{"DownFeatureM1", 1.2f},
                                                                                            {"DownFeatureM2", 1.2f},
                                                                                            {"DownFeatureM3", 1.2f},
                                                                                            {"DownFeatureM4", 1.2f},
                                                                                            {"DownFeatureM5", 1.2f}}));
        }
        engine::GameObject* templates = Child(panelRoot, "Templates");
        panel->flyBallTemplate = Clip(Child(templates, "Ball"), {});
        panel->flyBallLightTemplate =
            Clip(Child(templates, "Light"), {{FeatureUIControlView::FLY_BALL_LIGHT_ANIMATION, 0.4f}});
        // The two templates stay hidden under this inactive parent; what the panel shows are
        // copies made from them.
        templates->SetActive(false);
        panelRoot->SetActive(true);
        // Sent after the panel is switched on, since this message is what makes it take the cell
        // positions that SetUp wrote into allSymbols.
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    }
    // Balls shown in each door.
    std::vector<int32_t> Slots() const {
        std::vector<int32_t> shown;
        for (const auto& door : panel->featureDoorView) shown.push_back(door->BallsShown());
        return shown;
    }
    // Free round `k` of `reply` arrives in the Prespin state (the line parse first).
    void Arrive(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, size_t k) {
        // The arriving data move the index on by one, so it is set to the round before: for the
        // first round, k = 0, it starts at -1.
        spin->SetfreeResultIndex(static_cast<int32_t>(k) - 1);
        // After an earlier round these commands still count as done. Without the resets
        // isJobComplete would be true before the new data had been parsed.
        lines.DoReset();
        parse.DoReset();
        gold.DoReset();
        spin->SetData(reply);
    }
    // The RollComplete state: the feature replays the collection; true once both commands are done.
    bool PlayFeature(float seconds = 10) {
        // The two halves are separate so that a test can act while the feature is under way, such
        // as reading the board's place as it appears.
        StartFeature();
        return FinishFeature(seconds);
    }
    void StartFeature() {
        heard.names.clear();
        feature.DoReset();
        deta.DoReset();
        // The reel change is started right after the feature and runs beside it, not after its
        // end. The state is over when both are done, which is what FinishFeature waits for.
        feature.Execute(nullptr);
        deta.Execute(nullptr);
    }
    bool FinishFeature(float seconds) {
        // False means the limit ran out with a command still waiting. Nothing is stopped then, so
        // a test can send the message the feature waits for and run the same feature on to its
        // end.
        return engine::Engine::RunUntil([&] { return feature.isJobComplete() && deta.isJobComplete(); },
                                        engine::RunLimit::Seconds(seconds));
    }
    // The free-round table's strip of `reel`, as the init reply gives it.
    Grid TableStrips(int32_t table) const {
        // Copies the plain ids from the title's math, so the result does not change with the
        // strips that the parse turns gold and can serve as the baseline for them.
        Grid strips;
        for (const auto& reel : Quastel().Math().free.tables[static_cast<size_t>(table)]) strips.push_back(reel);
        return strips;
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<Korvane::Slot::LuckyWinProxy> lucky;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    Korvane::Slot::WinLineParseCmd lines;
    WinParse_ExtendInfoCmd parse;
    ChangeWinSymbolToGoldCmd gold;
    FeatureCmd feature;
    ChangeReelDetaCmd deta;
    Heard heard;
    engine::GameObject* panelRoot = nullptr;
    FeatureUIControlView* panel = nullptr;
};

TEST_F(QuastelFeatureTest, EveryFreeRoundTurnsItsOpenDoorsGoldOnTheStripsTheWinsAndTheNearWinScreen) {
    // A free game whose doors open early enough that later rounds spin on gold strips.
    const Spin played = slottest::sample::FindFreeGame(Quastel(), [](const std::vector<slotmath::FreeRound>& rounds) {
        // Counts the rounds in which a door fills, not the balls; one free game can fill several
        // doors.
        const auto doors =
            std::count_if(rounds.begin(), rounds.end(), [](const auto& r) { return DoorsOf(r).doorFilled; });
        return doors >= 2 && rounds.size() > 12;
    });
    const auto reply = Reply(played);
    int32_t goldWinCells = 0;
    int32_t goldStripCells = 0;
    for (size_t k = 0; k < played.outcome.free.rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        const slotmath::FreeRound& round = played.outcome.free.rounds[k];
        Arrive(reply, k);
        ASSERT_TRUE(parse.isJobComplete());
        ASSERT_TRUE(gold.isJobComplete());
        ASSERT_TRUE(features->currentRoundInfo);
        EXPECT_EQ(features->featureSymbolCount(), DoorsOf(round).balls);
        EXPECT_EQ(features->addFeatureSymbolCount(), DoorsOf(round).ballsNow);
        EXPECT_EQ(features->DoorFills(), DoorsOf(round).doorFilled);

        // Strips: every M symbol gold since an earlier round is gold on reels 2 to 5, never on
        // the first; after the fifteenth ball the C2 of the last reel land gold.
        const Grid table = TableStrips(round.round.table);
        for (size_t reel = 0; reel < table.size(); ++reel)
            for (size_t at = 0; at < table[reel].size(); ++at) {
                const int32_t plain = table[reel][at];
                // M1 to M5 are the ids 3 to 7, so m runs from 0 to 4: id 5 gives m 2 and turns
                // into 16. A mark of 2 is from an earlier round; a mark of 1 belongs to the door
                // opening now and leaves the strip plain.
                const int32_t m = plain - 3;
                int32_t expected = plain;
                if (reel > 0 && m >= 0 && m < 5 && DoorsOf(round).gold[static_cast<size_t>(m)] == 2)
                    expected = plain + 11;
                // The round that brings the fifteenth ball has ballsNow above 0 and is left out
                // here, so its C2 are still expected plain. From the next round on both conditions
                // hold.
                if (reel == 4 && plain == 2 && DoorsOf(round).balls == 15 && DoorsOf(round).ballsNow == 0)
                    expected = 19;
                ASSERT_EQ(spin->strips[reel][at], expected) << "reel " << reel << " at " << at;
                goldStripCells += expected != plain;
            }
        // Wins: a winning cell of an M symbol marked 1 or 2 shows gold, except on the first reel.
        for (const auto& win : wins->winParseData->winInfos)
            for (const auto& cell : win.winSymbolPos) {
                // In a win cell x is the reel and y the row, the same order in which screenSymbol
                // is indexed.
                const auto reel = static_cast<size_t>(cell.positions.x);
                const int32_t shown = spin->screenSymbol[reel][static_cast<size_t>(cell.positions.y)];
                const int32_t m = shown - 3;
                // Any mark but 0 counts here, unlike on the strips: in the round that opens a door
                // its symbol lands plain, yet its winning cells already show gold.
                const bool turns = reel > 0 && m >= 0 && m < 5 && DoorsOf(round).gold[static_cast<size_t>(m)] != 0;
                EXPECT_EQ(cell.id, turns ? shown + 11 : shown);
                goldWinCells += turns;
            }
        // The near-win screen reads C2 and every gold symbol as the wild 0; one turning gold only
        // now still lands plain.
        for (size_t reel = 0; reel < 5; ++reel)
            for (size_t row = 0; row < 3; ++row) {
                const int32_t shown = spin->screenSymbol[reel][row];
                const int32_t m = shown - 3;
                // The screen holds plain ids even for gold symbols, so the mark has to tell them
                // apart. With a mark of 2, id 4 on the second reel reads as 0, while on the first
                // reel it stays 4.
                const bool wild =
                    shown == 2 || (reel > 0 && m >= 0 && m < 5 && DoorsOf(round).gold[static_cast<size_t>(m)] == 2);
                EXPECT_EQ(lucky->luckyWinScreenSymbol[reel][row], wild ? 0 : shown);
            }
        // Rows are gathered from 0 up and compared as a sequence, so the model has to list them in
        // that order as well.
        std::deque<int32_t> c2;
        for (int32_t row = 0; row < 3; ++row)
            if (spin->screenSymbol[4][static_cast<size_t>(row)] == 2) c2.push_back(row);
        EXPECT_EQ(features->lastReelC2, c2);
    }
    // The loops above would also pass on a free game without a single gold symbol. These two
    // counts prove that gold strips and gold wins were really met.
    EXPECT_GT(goldStripCells, 0);
    EXPECT_GT(goldWinCells, 0) << "some win of the free game takes a gold M symbol";
}

TEST_F(QuastelFeatureTest, BallsFlyIntoTheNextSlotsAndAFilledDoorOpensShinesShakesAndTurnsTheReelsGold) {
    const Spin played = slottest::sample::FindFreeGame(Quastel(), [](const std::vector<slotmath::FreeRound>& rounds) {
        return std::count_if(rounds.begin(), rounds.end(), [](const auto& r) { return DoorsOf(r).doorFilled; }) >= 2;
    });
    const auto reply = Reply(played);
    BuildPanel();
    int32_t doors = 0;
    for (size_t k = 0; k < played.outcome.free.rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        const slotmath::FreeRound& round = played.outcome.free.rounds[k];
        Arrive(reply, k);
        // Without a filled door there is no board to wait for, so the feature has to end by itself
        // and send nothing but its completion.
        if (!DoorsOf(round).doorFilled) {
            ASSERT_TRUE(PlayFeature());
            EXPECT_EQ(heard.names, std::vector<std::string>{"complete"});
        } else {
            ++doors;
            // The panel asks for the retrigger board and waits for its end.
            EXPECT_FALSE(PlayFeature(3));
            EXPECT_EQ(heard.names, (std::vector<std::string>{"retrigger board", "add round"}));
            // A filled door adds rounds, so the feature has to leave scatter info whose next scene
            // is the free scene again.
            ASSERT_TRUE(wins->scatterInfo);
            EXPECT_EQ(wins->scatterInfo->nextScene, GameScene::Free);
            // This fixture builds no boards, so the test sends the board's end itself. The feature
            // was left waiting by the call above and goes on from there.
            bus->Broadcast(Korvane::Slot::FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE);
            ASSERT_TRUE(engine::Engine::RunUntil([&] { return feature.isJobComplete() && deta.isJobComplete(); },
                                                 engine::RunLimit::Seconds(5)));
            EXPECT_EQ(heard.names, (std::vector<std::string>{"retrigger board", "add round", "shine", "shake",
                                                             "refresh", "complete"}));
            ASSERT_TRUE(reels->refreshScreenSymbol);
            // The refresh shows every M symbol of an open door gold on reels 2 to 5 only.
            const Grid& refresh = *reels->refreshScreenSymbol;
            for (size_t reel = 0; reel < 5; ++reel)
                for (size_t row = 0; row < 3; ++row) {
                    const int32_t shown = spin->screenSymbol[reel][row];
                    const int32_t m = shown - 3;
                    const bool turns = reel > 0 && m >= 0 && m < 5 && DoorsOf(round).gold[static_cast<size_t>(m)] != 0;
                    EXPECT_EQ(refresh[reel][row], turns ? shown + 11 : shown);
                }
            // The filled door follows from the ball count: 6 balls give 6 / 3 - 1 = 1, the second
            // door. An open door is one whose closed art is inactive.
            EXPECT_FALSE(panel->featureDoorView[static_cast<size_t>(DoorsOf(round).balls / 3 - 1)]
                             ->door->gameObject()
                             ->activeSelf())
                << "the filled door has opened";
            // Dropped here so that the check at the next filled door cannot pass on the screen
            // left by this one.
            reels->refreshScreenSymbol.reset();
        }
        // Ball n of the free game lands in door n / 3, slot n % 3: the slots shown count the balls.
        std::vector<int32_t> expected;
        // With 7 balls the doors show 3, 3, 1, 0 and 0: the first door's 7 is cut to 3, and the
        // fourth door's 7 - 9 = -2 is raised to 0.
        for (int32_t d = 0; d < 5; ++d) expected.push_back(std::clamp(DoorsOf(round).balls - 3 * d, 0, 3));
        EXPECT_EQ(Slots(), expected);
        EXPECT_EQ(panel->saveFeatureSymbolCount, DoorsOf(round).balls);
    }
    // Makes sure that the branch for filled doors ran at least twice, so a later door was checked
    // as well as the first.
    EXPECT_GE(doors, 2);
    std::vector<std::string> console;
    panel->AppendConsoleLines(console);
    ASSERT_EQ(console.size(), 2u);
    EXPECT_NE(console[0].find("doors: 1 open on M"), std::string::npos) << console[0];
}

TEST_F(QuastelFeatureTest, AFreeGameRecoveredAtCountsThatFillNoDoorCompletesWithoutOpeningOne) {
    // A round past the first door whose balls fill none, shown by a panel that starts empty.
    const FreeRoundPlayed played = slottest::sample::FindFreeRound(Quastel(), [](const slotmath::FreeRound& round) {
        return DoorsOf(round).balls >= 4 && DoorsOf(round).ballsNow > 0 && !DoorsOf(round).doorFilled;
    });
    BuildPanel();
    Arrive(Reply(played.spin), played.round);
    ASSERT_TRUE(PlayFeature());
    EXPECT_EQ(heard.names, std::vector<std::string>{"complete"}) << "no board, no door";
    // The panel takes over the count of the whole free game, although it showed only the balls of
    // this one round.
    EXPECT_EQ(panel->saveFeatureSymbolCount, DoorsOf(played.Round()).balls);
    // Only this round's balls show, each in the slot of its number in the whole free game.
    std::vector<int32_t> expected(5, 0);
    // With 8 balls, 1 of them new, n takes the single value 7 and 7 / 3 puts it in the third door.
    // The seven earlier balls are not expected, because no resume message has asked this panel to
    // restore them.
    for (int32_t n = DoorsOf(played.Round()).balls - DoorsOf(played.Round()).ballsNow;
         n < DoorsOf(played.Round()).balls; ++n)
        ++expected[static_cast<size_t>(n / 3)];
    EXPECT_EQ(Slots(), expected);
}

// A free game that comes back part-way (home, or a restart) shows at each round what the game
// played through shows arriving there: the balls in their slots, each filled door open on the M
// symbol that turned gold behind it, and the panel in view, though its opening never played.
TEST_F(QuastelFeatureTest, AFreeGameComingBackPartWayShowsTheDoorsItsEarlierRoundsFilled) {
    const Spin played = slottest::sample::FindFreeGame(Quastel(), [](const std::vector<slotmath::FreeRound>& rounds) {
        return std::count_if(rounds.begin(), rounds.end(), [](const auto& r) { return DoorsOf(r).doorFilled; }) >= 3;
    });
    const auto reply = Reply(played);
    // A snapshot of what a player sees of the doors, plus the panel's console lines. The fields
    // are compared one by one below, so a failure names the part that differs.
    struct Doors {
        std::vector<int32_t> slots;
        std::vector<bool> open;
        std::vector<bool> shining;
        std::vector<std::string> console;
        bool operator==(const Doors&) const = default;
    };
    // Reads the panel through the fixture's member at the time of the call, so the same lambda
    // serves each panel that is rebuilt further down.
    const auto doors = [this] {
        Doors now{Slots(), {}, {}, {}};
        for (const auto& door : panel->featureDoorView) now.open.push_back(!door->door->gameObject()->activeSelf());
        for (const auto& shine : panel->doorShine) now.shining.push_back(shine->gameObject()->activeSelf());
        panel->AppendConsoleLines(now.console);
        return now;
    };
    // Played through, the doors as each round arrives.
    BuildPanel();
    // In a game played through, the end of the background's opening brings the door group into
    // view. The second half of the test does not send this message, so there the resume has to do
    // it.
    bus->Broadcast(FeatureEvent::ON_PLAY_BACKGROUND_COMPLETE_AND_REQUEST_BGM);
    ASSERT_TRUE(
        engine::Engine::RunUntil([&] { return panel->featureGroup->activeSelf(); }, engine::RunLimit::Seconds(5)));
    std::vector<Doors> through;
    std::vector<bool> secondBackground;  // as each round arrives
    for (size_t k = 0; k < played.outcome.free.rounds.size(); ++k) {
        Arrive(reply, k);
        // Taken after the arrival but before the feature plays: the doors as the earlier rounds
        // left them, without the new round's balls.
        through.push_back(doors());
        secondBackground.push_back(heard.secondBackgrounds > 0);
        if (!DoorsOf(played.outcome.free.rounds[k]).doorFilled) {
            ASSERT_TRUE(PlayFeature());
            continue;
        }
        EXPECT_FALSE(PlayFeature(3));
        // Sent after the three seconds in which the feature reached the board and stopped there;
        // the second half of the collection plays after it.
        bus->Broadcast(Korvane::Slot::FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE);
        ASSERT_TRUE(FinishFeature(5));
    }
    // Come back at each round on a panel made afresh.
    for (size_t k = 1; k < through.size(); ++k) {
        SCOPED_TRACE("back at round " + std::to_string(k + 1));
        // The old panel is destroyed so that nothing it has shown can carry over. BuildPanel
        // stores the new root in the same member, which leaves one panel for TearDown.
        engine::Object::DestroyImmediate(panelRoot);
        BuildPanel();
        Arrive(reply, k);
        // Names the round the player comes back to, counted from 0. It is set before the resume
        // message, which is what makes the panel restore the doors.
        recovery->recoveryInfo.freeResultIndex = static_cast<int32_t>(k);
        // Reset for each return, because the count left from playing through, or from an earlier
        // return, would hide a missing request.
        heard.secondBackgrounds = 0;
        bus->Broadcast(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME);
        EXPECT_TRUE(panel->featureGroup->activeSelf());
        EXPECT_EQ(heard.secondBackgrounds > 0, secondBackground[k]) << "the second background past the third door";
        const Doors back = doors();
        EXPECT_EQ(back.slots, through[k].slots);
        EXPECT_EQ(back.open, through[k].open);
        EXPECT_EQ(back.shining, through[k].shining);
        EXPECT_EQ(back.console, through[k].console);
        // Compared with the round before: round k has arrived, but its balls have not flown yet.
        // Coming back at k = 4 expects the ball count of rounds[3].
        EXPECT_EQ(panel->saveFeatureSymbolCount, DoorsOf(played.outcome.free.rounds[k - 1]).balls);
    }
}

// Records the server could send that do not fit five doors of three balls: each is refused at the
// parse, and the spin collects nothing and ends at once.
TEST_F(QuastelFeatureTest, ARecordThatDoesNotFitTheDoorsIsRefusedAndItsSpinEndsAtOnce) {
    // The round has to fill a door, as the case that clears a mark of 1 needs such a mark to
    // clear.
    const FreeRoundPlayed played = slottest::sample::FindFreeRound(Quastel(), [](const slotmath::FreeRound& round) {
        return DoorsOf(round).doorFilled && DoorsOf(round).balls < 15;
    });
    using Change = std::function<void(slotmath::wire::Json&)>;
    const std::vector<std::pair<const char*, Change>> cases{
        {"four marks", [](auto& extend) { extend["mSymbolToWild"].erase(4); }},
        {"a mark of 3", [](auto& extend) { extend["mSymbolToWild"][0] = 3; }},
        {"sixteen balls", [](auto& extend) { extend["featureSymbolCount"] = 16; }},
        {"four added", [](auto& extend) { extend["addFeatureSymbolCount"] = 4; }},
        {"more added than collected",
         [](auto& extend) {
             // Each number is within its own range; only the two together make no sense, so this
             // case tests the relation and not the limits.
             extend["featureSymbolCount"] = 1;
             extend["addFeatureSymbolCount"] = 2;
         }},
        {"a door without a gold symbol",
         [](auto& extend) {
             // The counts still say that a door fills, but no mark tells which symbol turns gold
             // behind it.
             for (auto& mark : extend["mSymbolToWild"])
                 if (mark == 1) mark = 0;
         }},
        {"no marks", [](auto& extend) { extend.erase("mSymbolToWild"); }},
    };
    BuildPanel();
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // Changes the extend info of the one round and keeps the rest of the spin, so a refusal
        // can come from nothing but the edited field.
        const Spin broken = slottest::sample::WithFreeRound(
            played.spin, played.round, [&](auto& round) { change(round["extendInfoForFreeGameResult"]); });
        Arrive(Reply(broken), played.round);
        EXPECT_FALSE(features->currentRoundInfo);
        const Grid table = TableStrips(played.Round().round.table);
        EXPECT_EQ(spin->strips, table) << "no strip turns gold";
        // A tenth of a second is far less than the 0.5 seconds a ball takes to move, so ending
        // within it shows that no ball flew.
        EXPECT_TRUE(PlayFeature(0.1f));
        EXPECT_EQ(heard.names, std::vector<std::string>{"complete"});
    }
}

TEST_F(QuastelFeatureTest, BallsCountedBeyondTheC2OnTheLastReelStillEndTheCollection) {
    // The server counts two balls where the reel shows one C2: the one ball flies and the door
    // check still comes.
    const FreeRoundPlayed played = slottest::sample::FindFreeRound(Quastel(), [](const slotmath::FreeRound& round) {
        // Leaves counts such as 2, 5 and 8. With 5 balls and the added count raised to 2, the new
        // balls are the fourth and the fifth, and neither fills a door. At least 2 balls are
        // needed so that the record does not add more than it has collected.
        return DoorsOf(round).ballsNow == 1 && DoorsOf(round).balls >= 2 && DoorsOf(round).balls % 3 != 0 &&
               (DoorsOf(round).balls - 1) % 3 != 0;
    });
    const Spin broken = slottest::sample::WithFreeRound(played.spin, played.round, [](auto& round) {
        round["extendInfoForFreeGameResult"]["addFeatureSymbolCount"] = 2;
    });
    BuildPanel();
    Arrive(Reply(broken), played.round);
    ASSERT_TRUE(features->currentRoundInfo);
    // The rows come from the screen and not from the record's count, so one C2 gives one entry
    // although the record says two.
    EXPECT_EQ(features->lastReelC2.size(), 1u);
    ASSERT_TRUE(PlayFeature());
    EXPECT_EQ(heard.names, std::vector<std::string>{"complete"});
}

TEST_F(QuastelFeatureTest, WithoutADoorPanelAFilledDoorStillTurnsTheReelsGoldAndTheFeatureEnds) {
    const FreeRoundPlayed played = slottest::sample::FindFreeRound(
        Quastel(), [](const slotmath::FreeRound& round) { return DoorsOf(round).doorFilled; });
    Arrive(Reply(played.spin), played.round);
    // No frame runs between this call and the checks, so both commands have to finish inside their
    // Execute calls when there is no panel to play anything.
    StartFeature();
    EXPECT_TRUE(feature.isJobComplete());
    EXPECT_TRUE(deta.isJobComplete());
    ASSERT_TRUE(reels->refreshScreenSymbol);
    // The expected screen comes from the command's own function, so this checks that the screen is
    // handed to the reels; how a cell turns gold is checked cell by cell in the test that plays
    // door by door.
    EXPECT_EQ(*reels->refreshScreenSymbol,
              ChangeReelDetaCmd::GoldScreen(spin->screenSymbol, features->mSymbolToWild()));
}

TEST_F(QuastelFeatureTest, TheBackgroundOpensBeforeTheFreeGameGoesOnAndItsSecondLoopComesAtOnce) {
    auto* view = BuildBackground();
    engine::GameObject* root = view->gameObject();
    // A local command outside Commands(), so the fixture neither sets it up nor puts it to sleep.
    // It must sleep before it goes out of scope, as its delayed call holds a pointer to it.
    SetBackGroundLoopCmd opening;
    opening.delayCallCompleteTime = 0.5f;
    opening.Setup();
    opening.DoReset();
    opening.Execute(nullptr);
    // The opening clip lasts 1.5 seconds and the delay adds 0.5, so the command is due after about
    // 2 seconds and must still be waiting at 1.4.
    EXPECT_FALSE(engine::Engine::RunUntil([&] { return opening.isJobComplete(); }, engine::RunLimit::Seconds(1.4f)));
    // The third door may open before the opening clip ends: the second loop replaces it at once.
    bus->Broadcast(FeatureEvent::REQUEST_SET_BACKGOUND_ANIMATION_2);
    EXPECT_TRUE(view->backgroundObj->IsPlayClipName(BackGroundView::loopsmoke));
    // Cutting the opening short still has to report it as complete, or the command would wait for
    // a message that never comes.
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return opening.isJobComplete(); }, engine::RunLimit::Seconds(2)));
    opening.Sleep();
    // Without a background view the free game does not wait for one.
    engine::Object::DestroyImmediate(root);
    opening.DoReset();
    opening.Execute(nullptr);
    EXPECT_TRUE(opening.isJobComplete());
    opening.Sleep();
}

// The music the free game plays, by name.
struct PlayedMusic : Korvane::SoundService {
    std::vector<std::string> music;
    // Notes the name and plays nothing, so the list shows each start of music in order, repeats
    // included.
    std::shared_ptr<SoundBehavior> PlayBGM(const std::string& name) override {
        music.push_back(name);
        return nullSoundBehavior;
    }
};

// The third door opening while the background's opening clip still plays: the door starts the
// second music, and the second loop that cuts the opening short must not bring the first back.
TEST_F(QuastelFeatureTest, TheSecondLoopCuttingTheOpeningShortKeepsTheSecondMusic) {
    auto* view = BuildBackground();
    engine::GameObject* root = view->gameObject();
    const auto sounds = std::make_shared<PlayedMusic>();
    // Set once the view is enabled, so it takes the place of whatever service the view had before
    // the opening starts.
    view->soundService = sounds;
    SetBackGroundLoopCmd opening;
    opening.delayCallCompleteTime = 0.5f;
    opening.Setup();
    opening.DoReset();
    opening.Execute(nullptr);
    // Half a second is a third of the 1.5 second opening, so the clip is well under way when the
    // second loop is asked for.
    engine::Engine::RunFor(0.5f);
    // No door panel is built here, so the test starts the second music in its place. This call is
    // the one entry the list may hold at the end.
    sounds->PlayBGM(FeatureUIControlView::BGM_BACKGROUND_2);
    bus->Broadcast(FeatureEvent::REQUEST_SET_BACKGOUND_ANIMATION_2);
    EXPECT_TRUE(view->backgroundObj->IsPlayClipName(BackGroundView::loopsmoke));
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return opening.isJobComplete(); }, engine::RunLimit::Seconds(2)));
    // Runs on past the moment at which the opening clip would have ended, where a first loop or
    // first music still pending would show itself.
    engine::Engine::RunFor(2);
    EXPECT_EQ(sounds->music, std::vector<std::string>{FeatureUIControlView::BGM_BACKGROUND_2});
    EXPECT_TRUE(view->backgroundObj->IsPlayClipName(BackGroundView::loopsmoke));
    opening.Sleep();
    engine::Object::DestroyImmediate(root);

    // Played to its end, the opening starts the first loop and music as before.
    view = BuildBackground();
    root = view->gameObject();
    // The recorder is shared by both halves; without this the second music from the first half
    // would stand in front of the first one.
    sounds->music.clear();
    view->soundService = sounds;
    opening.DoReset();
    opening.Execute(nullptr);
    // Three seconds leave room for the 1.5 second clip and the 0.5 second delay.
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return opening.isJobComplete(); }, engine::RunLimit::Seconds(3)));
    EXPECT_EQ(sounds->music, std::vector<std::string>{BackGroundView::BGM_BACKGROUND_1});
    EXPECT_TRUE(view->backgroundObj->IsPlayClipName(BackGroundView::looping));
    opening.Sleep();
    engine::Object::DestroyImmediate(root);
}

TEST_F(QuastelFeatureTest, CopiesOfTheSymbolTurningGoldCoverItsCellsOnReelsTwoToFiveUntilTheReelsRollAgain) {
    engine::GameObject* root = engine::GameObject::Create("SymbolShine");
    root->SetActive(false);
    auto* view = root->AddComponent<FeatureSymbolShineControlView>();
    engine::GameObject* templates = Child(root, "Templates");
    engine::GameObject* copy = Child(templates, "Copy");
    // The animator knows the clip of M3 alone, so the view has to build that very name from the
    // symbol id 5.
    copy->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(ReelFixture::StatesOf({{"SwapSymbol_M3", 1}}));
    view->shineSymbolTemplate = copy->AddComponent<Korvane::Slot::WinSymbolView>();
    engine::GameObject* c2 = Child(templates, "C2Shine");
    auto* shine = c2->AddComponent<FeatureSymbolShineView>();
    shine->mainPic = Child(c2, "Main")->AddComponent<engine::SpriteRenderer>();
    shine->lightPic = Child(c2, "Light")->AddComponent<engine::SpriteRenderer>();
    view->shineC2Template = shine;
    templates->SetActive(false);
    root->SetActive(true);
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    // M3 on every cell: the first reel is never covered, the twelve others outgrow the pool of nine.
    const Grid screen(5, std::vector<int32_t>(3, 5));
    view->CheckSymbolShine(screen, 5);
    ASSERT_EQ(view->shineSymbolBeingUsedPool.size(), 12u);
    EXPECT_EQ(view->fullsetting.clipName, "SwapSymbol_M3");
    for (const auto& shown : view->shineSymbolBeingUsedPool) {
        EXPECT_GE(shown->transform()->position().x, 2.0f) << "never on the first reel";
        EXPECT_TRUE(shown->IsPlayClipName("SwapSymbol_M3"));
    }
    // The shake starts while the copies are still on show, so the roll afterwards has to collect
    // copies that have been shaken.
    view->DoShake();
    engine::Engine::RunFor(1);
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_REEL_START_ROLLING);
    EXPECT_TRUE(view->shineSymbolBeingUsedPool.empty());
    // Copies go back to the pool and are not destroyed, so the three made beyond the first nine
    // stay in it.
    EXPECT_EQ(view->shineSymbolPool.size(), 12u);

    // The spin that collects the fifteenth ball with its one C2 of three: the cells past it shine
    // in the same frame; each is on show once its light has swept, and put away on the next roll.
    const auto shining = [&] {
        int32_t shown = 0;
        // Looks at the root's direct children. The template sits one level lower, under the
        // inactive Templates object, and so is not counted.
        for (int32_t i = 0; i < root->transform()->childCount(); ++i) {
            engine::GameObject* child = root->transform()->GetChild(i)->gameObject();
            shown += child->activeSelf() && child->GetComponent<FeatureSymbolShineView>() != nullptr;
        }
        return shown;
    };
    view->StartCoroutine(view->DoC2SymbolShine({0, 1, 2}, 15, 1));
    EXPECT_EQ(shining(), 3);
    // The delay and the sweep of the light, with a tenth of a second on top so that the check does
    // not fall on the very last frame.
    engine::Engine::RunFor(view->lightDelayTime + view->shineTime + 0.1f);
    EXPECT_EQ(view->shineC2SymbolBeingUsedPool.size(), 3u);
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_REEL_START_ROLLING);
    EXPECT_EQ(shining(), 0);
    EXPECT_EQ(view->shineC2SymbolPool.size(), 4u) << "the four made at the start";
    engine::Object::DestroyImmediate(root);
}

// The same scene with the game's free-game boards, against the devserver's slot server.
// The shipped door panel: its flying balls draw above the reels, a lower row's under the row above
// it, and its collect lights above the reels' symbols, each through the sprite of its own object.
TEST_F(QuastelFeatureTest, TheShippedDoorPanelsBallsAndLightsDrawOnTheirLayersThroughTheirOwnSprites) {
    slottest::ShippedSceneParts scene("200030", "QuastelFree.scene.json", {"FreeScene/Doors"});
    // This local hides the fixture's panel of the same name. BuildPanel is not called, so
    // panelRoot stays null and TearDown has no panel to destroy.
    auto* panel = scene.Get<FeatureUIControlView>("FreeScene/Doors");
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->flyBall.size(), 3u);
    ASSERT_EQ(panel->flyBallLight.size(), 3u);
    for (size_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // The balls get orders 0, -2 and -4 from row 0 to row 2, while the three lights share
        // order 60 on their own layer.
        for (const auto& [made, layer, order] :
             {std::tuple{panel->flyBall[row].Get(), "Game8", -2 * static_cast<int32_t>(row)},
              std::tuple{panel->flyBallLight[row].Get(), "Game3", 60}}) {
            ASSERT_TRUE(made);
            const auto* drawn = made->gameObject()->GetComponent<engine::SpriteRenderer>();
            ASSERT_TRUE(drawn);
            // Compares pointers: the view has to draw through the sprite on its own object, as a
            // reference to another object's sprite would change the wrong picture.
            EXPECT_EQ(made->foreground.Get(), drawn);
            EXPECT_EQ(drawn->sortingLayerName(), layer);
            EXPECT_EQ(drawn->sortingOrder(), order);
        }
    }
}

class QuastelDevserverTest : public QuastelFeatureTest {
protected:
    // Binds the board view's mediator to the game's own class, so the boards in this fixture run
    // with Quastel's behaviour. Tests on the base fixture do without this binding.
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.Slot.FreeBoardViewMediator</bind>"
               "<to>Korvane.Slot.Quastel.FreeBoardMediator_Quastel</to></BindMap>\n";
    }
    void TearDown() override {
        // The boards go first, while the bus and the models that the base TearDown releases are
        // still there. Both checks allow for a test that stopped before making the boards or the
        // server.
        if (boardsRoot) engine::Object::DestroyImmediate(boardsRoot);
        if (server) server->Stop();
        QuastelFeatureTest::TearDown();
    }
    // The boards, the retrigger board a still one of 2 seconds, and the door markers.
    void BuildBoards() {
        boardsRoot = engine::GameObject::Create("Boards");
        boardsRoot->SetActive(false);
        boards = boardsRoot->AddComponent<FreeBoardView_Quastel>();
        boards->retriggerGroup = slottest::BoardGroup(boardsRoot, "Retrigger");
        // Hidden from the start, because the test takes the group becoming active as the sign that
        // the board has opened.
        boards->retriggerGroup->gameObject()->SetActive(false);
        boards->retriggerBoardDuration = 2;
        // Markers count from 1 and doors from 0: marker 1 stands at y 6 - 2 = 4, the height of
        // door 0.
        for (int32_t j = 1; j <= 5; ++j)
            Child(boardsRoot, "RetriggerStartPos0" + std::to_string(j))
                ->transform()
                ->SetPosition({12, 6.0f - 2.0f * j, 0});
        boardsRoot->SetActive(true);
    }
    std::shared_ptr<Korvane::Protocol::SpinResponseEntity> SpinOnTheDevserver(uint64_t seed) {
        // The players' database lies in a fresh folder, so no earlier run's player or spin can
        // affect this one.
        devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                              engine::BuildPaths::Bundles(),
                                              0,
                                              engine::testing::FreshFolder("quastel") / "players.sqlite",
                                              {}};
        options.slotSeed = seed;
        options.developer = true;  // the level hook opens the title to the player
        // Kept in a member so that TearDown can stop the server even when the sign-in or the spin
        // fails.
        server = std::make_unique<devserver::DevServer>(options);
        const int port = server->Start();
        if (port <= 0) return nullptr;
        const devservertest::SlotPlayer player =
            devservertest::SlotPlayer::SignIn(port, "quastel", devservertest::SlotPlayer::kEveryTitleLevel);
        const auto text = player.SpinEntity("200030", "quastel-1");
        // A null result tells the test that the server gave no spin; it is asserted before
        // anything is built on the reply.
        if (!text) return nullptr;
        return std::make_shared<Korvane::Protocol::SpinResponseEntity>(
            Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(*text));
    }

    std::unique_ptr<devserver::DevServer> server;
    engine::GameObject* boardsRoot = nullptr;
    FreeBoardView_Quastel* boards = nullptr;
};

TEST_F(QuastelDevserverTest, ASpinOnTheDevserverPlaysItsFreeGameDoorByDoorWithTheBoardFlyingFromEachDoor) {
    // The expected figures below, such as 17 rounds, 11 balls and the total win, belong to this
    // seed together with the title's math. A change to either calls for new figures.
    const auto reply = SpinOnTheDevserver(9);
    ASSERT_TRUE(reply && reply->spinResult && reply->spinResult->freeGameResult);
    BuildPanel();
    BuildBoards();
    const auto& rounds = *reply->spinResult->freeGameResult->freeGameOneRoundResult;
    ASSERT_EQ(rounds.size(), 17u) << "eight rounds and three for each of three doors";
    std::vector<int32_t> doorsOpened;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        Arrive(reply, k);
        ASSERT_TRUE(features->currentRoundInfo);
        const bool fills = features->DoorFills();
        EXPECT_EQ(fills, spin->roundInfo->addRound > 0) << "only a door adds rounds";
        if (fills) {
            // The board starts small at the marker of the door that filled.
            StartFeature();
            // Stops as soon as the board shows, so the place and scale read below are those of the
            // start of its flight.
            ASSERT_TRUE(engine::Engine::RunUntil([&] { return boards->retriggerGroup->gameObject()->activeSelf(); },
                                                 engine::RunLimit::Seconds(5)));
            const int32_t door = features->FilledDoor();
            doorsOpened.push_back(door);
            const engine::Vector3 at = boards->retriggerGroup->transform()->position();
            EXPECT_NEAR(at.x, 12.0f, 1.0f) << "door " << door;
            // Doors are 2 units apart, so 0.2 is tight enough to tell one door's marker from the
            // next while allowing for a board that has just begun to move.
            EXPECT_NEAR(at.y, 4.0f - 2.0f * door, 0.2f) << "door " << door;
            EXPECT_LT(boards->retriggerGroup->transform()->localScale().x, 0.5f);
            EXPECT_EQ(boards->retriggerGroup->lable->text(), std::to_string(spin->roundInfo->addRound));
            // No end of the board is sent by hand here: the real board plays its 2 seconds and has
            // to release the waiting feature itself.
            ASSERT_TRUE(FinishFeature(8)) << "the collection ends";
        } else {
            ASSERT_TRUE(PlayFeature(8)) << "the collection ends";
        }
        if (fills) {
            EXPECT_EQ(boards->retriggerGroup->transform()->localScale().x, 1.0f) << "the board has flown to its place";
            EXPECT_FALSE(boards->retriggerGroup->gameObject()->activeSelf());
            ASSERT_TRUE(reels->refreshScreenSymbol);
            reels->refreshScreenSymbol.reset();
        }
    }
    EXPECT_EQ(doorsOpened, (std::vector<int32_t>{0, 1, 2}));
    // Three full doors hold 9 of the 11 balls and the other 2 lie in the fourth, which the console
    // line below has to say as well.
    EXPECT_EQ(features->featureSymbolCount(), 11);
    EXPECT_EQ(reply->spinResult->playerTotalWin, 50 + 2460);
    std::vector<std::string> console;
    panel->AppendConsoleLines(console);
    ASSERT_EQ(console.size(), 2u);
    // Compares from the fourth door on, so the text about the three open doors before it is not
    // part of this check.
    EXPECT_EQ(console[0].substr(console[0].find(", 4 ")), ", 4 holds 2 balls, 5 empty (11 of 15 balls)");
}

}  // namespace

// Ties each handler to the message it hears. AddListener works from these entries, so a new method
// on Heard needs one here before it can log anything.
ENGINE_TYPE(Heard, "QuastelTest.Heard") {
    using Korvane::Slot::Quastel::FeatureEvent;
    type.Method("OnRetriggerBoard", &Heard::OnRetriggerBoard,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD)})
        .Method("OnAddRound", &Heard::OnAddRound,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::REQUEST_SHOW_ADD_ROUND)})
        .Method("OnShine", &Heard::OnShine, {MessageListenerAttribute(FeatureEvent::REQUEST_FEATURE_SHINE)})
        .Method("OnShake", &Heard::OnShake, {MessageListenerAttribute(FeatureEvent::REQUEST_FEATURE_SHAKE)})
        .Method("OnRefresh", &Heard::OnRefresh,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::REFRESH_REEL_BY_SCREEN_SYMBOL)})
        .Method("OnComplete", &Heard::OnComplete, {MessageListenerAttribute(FeatureEvent::ON_FEATURE_COMPLETE)})
        .Method("OnSecondBackground", &Heard::OnSecondBackground,
                {MessageListenerAttribute(FeatureEvent::REQUEST_SET_BACKGOUND_ANIMATION_2)});
}
