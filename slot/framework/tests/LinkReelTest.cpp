/*
 * Checks reels whose symbols carry a value text, a jackpot name or a jackpot picture, first on one
 * bare SingleReelView_Link and then on whole reel views running in a scene. The bare reel is
 * called directly, with its strip, stops and texts written into its fields. The scene tests fill
 * the shared result, LinkProxy and GameStateProxy and then broadcast an event, so the data has to
 * be in place before the broadcast. The outcome is read back from the cells as an id and a text,
 * or from the watcher, which keeps the reports and the time of the all-stop.
 */
#include "engine/object/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/link/LinkSymbolView.h"
#include "slot/framework/link/ReelViewMediator_Link.h"
#include "slot/framework/link/ReelView_Link.h"
#include "slot/framework/link/ReelView_LinkGame.h"
#include "slot/framework/link/SingleReelView_Link.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/tests/ReelSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot;

// Gives a value-capable cell its labels for C2 and C3 and its jackpot picture.
void AddValueLabels(LinkSymbolView* cell) {
    // The list is indexed by symbol id, so id 3 needs four entries. Entries 0 and 1 stay empty and
    // must not be followed for a plain symbol.
    cell->linkNums.resize(4);
    for (int id : {2, 3}) {
        engine::GameObject* label = engine::GameObject::Create("Label");
        label->transform()->SetParent(cell->transform(), false);
        cell->linkNums[static_cast<size_t>(id)] = label->AddComponent<engine::TextMesh>();
    }
    engine::GameObject* jp = engine::GameObject::Create("JP");
    jp->transform()->SetParent(cell->transform(), false);
    cell->sprite_JP = jp->AddComponent<engine::SpriteRenderer>();
}

// One reel of a game with the feature: five cells (one hidden above, three rows, one below), each
// a value-capable symbol with labels for the value symbols C2 (id 2) and C3 (id 3).
class LinkReelTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* host = engine::GameObject::Create("Reel");
        reel = host->AddComponent<SingleReelView_Link>();
        // Picks this reel's part of the per-reel data: entry 1 of thisRoundRng and of
        // linkSymbolText.
        reel->index = 1;
        settings = std::make_shared<SymbolSettingCollection>();
        // Ids 0 to 3 get settings, 2 and 3 as value symbols. The reel holds the same shared
        // object, so a test can still change a flag through settings after SetUp.
        settings->symbolSettings.resize(4);
        settings->symbolSettings[2].isLinkSymbol = true;
        settings->symbolSettings[3].isLinkSymbol = true;
        reel->symbolSettingCollection = settings;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* cell = engine::GameObject::Create("Cell" + std::to_string(i));
            cell->transform()->SetParent(host->transform(), false);
            auto* symbol = cell->AddComponent<LinkSymbolView>();
            AddValueLabels(symbol);
            reel->symbols.emplace_back(symbol);
        }
        // Each picture is an object of its own, so comparing pointers tells which one was chosen:
        // id 10002 must take entry 2.
        for (int i = 0; i < 4; ++i) reel->jpSprite.push_back(std::make_shared<engine::Sprite>());
    }
    // Here k counts from the hidden cell: 0 lies above, 1 to 3 are rows 0 to 2, and 4 lies below.
    LinkSymbolView* Cell(size_t k) const { return dynamic_cast<LinkSymbolView*>(reel->symbols[k].Get()); }
    // The text the cell shows, or "-" when no label shows.
    static std::string Shown(const LinkSymbolView* cell, int id = 2) {
        // Whether the label is switched on decides, not its text, since a hidden label may still
        // hold one. Ids other than 2 and 3 have no label to look at.
        const auto& label = cell->linkNums[static_cast<size_t>(id)];
        return label->gameObject()->activeSelf() ? label->text : "-";
    }

    engine::Ref<SingleReelView_Link> reel;
    std::shared_ptr<SymbolSettingCollection> settings;
};

TEST_F(LinkReelTest, ValueSymbolsComingToRestShowTheSpinsTextsAndTheOthersTheShownValues) {
    reel->strip = std::make_shared<std::vector<int32_t>>(20, 2);
    reel->thisRoundRng = std::vector<int32_t>{1, 12, 1, 1, 1};  // reel 1 stops at 12
    // The three texts belong to the positions from the stop onwards: 12 takes 5K, 13 takes MINI
    // and 14 takes 250.
    reel->linkSymbolText = {{}, {"5K", "MINI", "250"}, {}, {}, {}};
    // Positions outside 12 to 14 take these values in turn: 16 gets 1 and 15 gets 2. The three
    // final texts do not advance the turn, so 11 goes on with 3 and 10 wraps round to 1.
    reel->linkSymboleMultipleStrip = {"1", "2", "3"};
    // Each swap lowers the position by one and brings the new symbol into the top cell, so seven
    // swaps from 17 cover 16 down to 10: two before the final symbols, the three themselves and
    // two after.
    reel->curStripPos = 17;
    std::vector<std::string> entering;
    for (int pass = 0; pass < 7; ++pass) {
        reel->SwapByTransform();
        entering.push_back(std::to_string(reel->curStripPos) + ":" + Shown(Cell(0)));
    }
    EXPECT_EQ(entering, (std::vector<std::string>{"16:1", "15:2", "14:250", "13:MINI", "12:5K", "11:3", "10:1"}));
}

TEST_F(LinkReelTest, ShownValuesPassJackpotNamesWhereTheSymbolSaysSoAndAnEmptyStripShowsNone) {
    settings->symbolSettings[2].passJPText = true;
    reel->linkSymboleMultipleStrip = {"5", "Mini", "10"};
    std::vector<std::string> shown;
    // Mini is passed over, which leaves 5 and 10 to alternate. The reel remembers its place
    // between calls, so the calls with false below start again at 5 and then reach Mini.
    for (int i = 0; i < 4; ++i) shown.push_back(reel->GetSymbolTextForShow(true));
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "10", "5", "10"}));
    EXPECT_EQ(reel->GetSymbolTextForShow(false), "5");
    EXPECT_EQ(reel->GetSymbolTextForShow(false), "Mini") << "a symbol that does not pass them shows them";
    reel->linkSymboleMultipleStrip.clear();
    EXPECT_EQ(reel->GetSymbolTextForShow(true), "");

    // In the Link grid a cell has one row; other rows and cells past the texts give no final text.
    reel->inLinkScene = true;
    // A cell number is row * 5 + reel, so 7 = 1 * 5 + 2 picks "h" from the third list. Cell 15
    // would be row 3, past the three texts of a reel, and gives an empty string.
    reel->linkSymbolText = {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}, {"j", "k", "l"}, {"m", "n", "o"}};
    EXPECT_EQ(reel->GetSymbolText(7, 0, false), "h") << "cell 7 is reel 2, row 1";
    EXPECT_EQ(reel->GetSymbolText(15, 0, false), "");
}

TEST_F(LinkReelTest, ScreenJackpotsDrawAsTheValueSymbolWithTheirNameOrPictureAndPlaceholdersAreNumbers) {
    // UpdateSymbol counts visible rows while Cell counts from the hidden one, so row 0 is read
    // back as Cell(1). The text passed is empty, so the name has to come from the id 10000.
    reel->UpdateSymbol(0, 10000, "");
    EXPECT_EQ(Cell(1)->id(), 2);
    EXPECT_EQ(Shown(Cell(1)), "Grand");
    reel->UpdateSymbol(1, 10002, "");
    EXPECT_EQ(Cell(2)->id(), 2);
    EXPECT_EQ(Shown(Cell(2)), "-");
    EXPECT_EQ(Cell(2)->sprite_JP->sprite(), reel->jpSprite[2]) << "Minor as a picture";
    reel->UpdateSymbol(2, 1, "99");
    EXPECT_EQ(Shown(Cell(3)), "-") << "a plain symbol carries no text";

    // This test sets neither final texts nor a list of shown values, so the numbers must be the
    // reel's own placeholders. The five cells must land on the 2s and 3s, the ids that have
    // labels.
    reel->strip = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2, 3, 2, 3, 2, 1});
    reel->RefreshSymbolByRng(0);
    for (size_t k = 0; k < 5; ++k) {
        const int id = Cell(k)->id();
        const std::string text = Shown(Cell(k), id);
        // Has to end the test here, because std::stoi throws on "-". The value is not fixed, so
        // only its range of 80 to 799 is checked.
        ASSERT_NE(text, "-") << k;
        EXPECT_GE(std::stoi(text), 80);
        EXPECT_LE(std::stoi(text), 799);
    }
}

}  // namespace

namespace {

using namespace Korvane::Slot;

// The reels of a game with the feature in a game scene: five reels of three rows whose cells carry
// value labels for C2 and C3 and a jackpot picture.
class LinkReelMediatorTest : public ReelFixture::ReelSceneFixture {
protected:
    void SetUp() override {
        ReelSceneFixture::SetUp();
        settings->symbolSettings[2].isLinkSymbol = true;
        settings->symbolSettings[3].isLinkSymbol = true;
        // Position p holds id p + 1, except the last, which holds 0. A shown id therefore tells
        // the position it came from: id 3 means position 2.
        result->initStrips.assign(5, ReelFixture::Strip({1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
        result->spinStrips = result->initStrips;
        link = Shared<LinkProxy>();
        state = Shared<GameStateProxy>();
        state->curScene = GameScene::Base;
    }
    // The layout stays five columns by three rows for both uses: five reels of three rows, or
    // fifteen reels of one row, where reel 7 is column 2 of row 1. The casts are not checked, so
    // the reels and symbols must be of the Link classes named in the call.
    template <class View = ReelView_Link>
    View* Build(int32_t reelCount = 5, int32_t rows = 3) {
        return BuildReels<View, SingleReelView_Link, LinkSymbolView>(reelCount, rows, [](View& view) {
            view.reelLayout = engine::Vector2(5, 3);
            view.enableEmgStop = true;
            for (const auto& reel : view.singleReelViews) {
                auto* linkReel = dynamic_cast<SingleReelView_Link*>(reel.Get());
                for (int i = 0; i < 4; ++i) linkReel->jpSprite.push_back(std::make_shared<engine::Sprite>());
                for (const auto& symbol : reel->symbols) AddValueLabels(dynamic_cast<LinkSymbolView*>(symbol.Get()));
            }
        });
    }
    // What row `row` of reel `reel` shows: its id and its text ("-" without one).
    std::string Cell(int reel, int row) const {
        auto* cell =
            dynamic_cast<LinkSymbolView*>(reels->singleReelViews[static_cast<size_t>(reel)]->GetSymbolView(row));
        const int id = cell->id();
        // A plain id gets an empty reference, which the test of label below turns into "-" instead
        // of reading an entry that has no label.
        const auto& label =
            id == 2 || id == 3 ? cell->linkNums[static_cast<size_t>(id)] : engine::Ref<engine::TextMesh>();
        return std::to_string(id) + ":" + (label && label->gameObject()->activeSelf() ? label->text : "-");
    }

    std::shared_ptr<LinkProxy> link;
    std::shared_ptr<GameStateProxy> state;
};

TEST_F(LinkReelMediatorTest, TheReelsReportToTheLinkMediatorAndBackFromTheFeatureShowItsLastGridWithValues) {
    ReelView_Link* view = Build();
    ASSERT_TRUE(view->mediator_Link);
    EXPECT_EQ(view->mediator, view->mediator_Link) << "the framework's reports go to the link mediator";
    result->stops = {1, 2, 3, 4, 5};
    ASSERT_TRUE(SpinAndStop()) << "the all-stop reaches the bus";
    EXPECT_EQ(watcher.Of("stop").size(), 5u);

    // Back from the feature: the last grid, a Grand drawn as C2 with its name, values on C2 and C3.
    link->refreshScreenSymbol = {{2, 1, 1}, {10000, 3, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 10002}};
    // The "x" entries lie under plain symbols and must not show. The Grand and the Minor have
    // empty texts, so their name and picture can only come from their ids.
    link->refreshScreenSymbolNumber = {{"5K", "x", "x"}, {"", "250", "x"}, {}, {}, {"", "", ""}};
    state->preScene = GameScene::Link;
    state->isBackFromSceneFlag = true;
    Broadcast(ReelEvent::REFRESH_REEL_BY_SCREEN_SYMBOL);
    EXPECT_EQ(Cell(0, 0), "2:5K");
    EXPECT_EQ(Cell(0, 1), "1:-") << "a plain symbol drops its text";
    EXPECT_EQ(Cell(1, 0), "2:Grand");
    EXPECT_EQ(Cell(1, 1), "3:250");
    EXPECT_EQ(Cell(4, 2), "2:-") << "the Minor as a picture";
    // ... and a strip-position refresh then redraws nothing.
    watcher.reelProxy->refreshStripPos = std::vector<int32_t>{1, 1, 1, 1, 1};
    // A redraw at stop 1 would put the strip's own C2 into row 0 of reel 1, so the Grand still
    // standing there proves that nothing was drawn.
    Broadcast(ReelEvent::REFRESH_REEL_BY_STRIP_POS);
    EXPECT_EQ(Cell(1, 0), "2:Grand");
    // Elsewhere it draws the stops with the texts of the screen.
    state->preScene = GameScene::Base;
    link->refreshScreenSymbolNumber = {{"7", "8", "9"}, {"1", "2", "3"}, {}, {}, {}};
    // Reel 0 at stop 2 shows ids 3 and 4: the first takes entry 1 of its texts, "8", and the plain
    // 4 takes none. Reel 1 at stop 1 shows ids 2 and 3 with "2" and "3".
    watcher.reelProxy->refreshStripPos = std::vector<int32_t>{2, 1, 1, 1, 1};
    Broadcast(ReelEvent::REFRESH_REEL_BY_STRIP_POS);
    // A reel's texts go to its cells from the hidden one above: row r takes entry r + 1.
    EXPECT_EQ(Cell(0, 0), "3:8");
    EXPECT_EQ(Cell(0, 1), "4:-");
    EXPECT_EQ(Cell(1, 0), "2:2");
    EXPECT_EQ(Cell(1, 1), "3:3");
}

TEST_F(LinkReelMediatorTest, TheFeatureSwitchesTheEarlyStopInTheLinkSceneAndTheGrandStopsAnyway) {
    ReelView_Link* view = Build();
    Broadcast(LinkEvent::REQUEST_DISABLE_EMGSTOP);
    EXPECT_TRUE(view->canEmgStopByTouch) << "only in the Link scene";
    state->curScene = GameScene::Link;
    Broadcast(LinkEvent::REQUEST_DISABLE_EMGSTOP);
    EXPECT_FALSE(view->canEmgStopByTouch);

    // With the general switch on, canEmgStopByTouch is the one thing left that can hold back the
    // tap in the first spin below.
    view->enableEmgStop = true;
    result->stops = {1, 2, 3, 4, 5};
    // Spins once, sends the given event 0.1 s after the spin data and returns the seconds from
    // that event to the all-stop. The count is taken before the event, so the helper works for
    // several spins in a row and also if the reels stop at once.
    const auto stoppedAfter = [&](const char* press) {
        Broadcast(ReelEvent::REQUEST_SPIN);
        engine::Engine::RunFor(0.3f);
        Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
        engine::Engine::RunFor(0.1f);
        const int before = watcher.allStops;
        Broadcast(press);
        const float pressed = engine::Time::time();
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops > before; }, engine::RunLimit::Seconds(20)));
        return watcher.allStopTime - pressed;
    };
    // This tap is still disabled, so its time is that of an undisturbed stop and serves as the
    // measure for the two spins that follow.
    const float untouched = stoppedAfter(UIEvent::ON_SPIN_DOWN);
    const float stopped = stoppedAfter(LinkEvent::REQUEST_EMGSTOP_WHEN_HIT_GRAND);
    EXPECT_LT(stopped, untouched / 2) << "the tap did nothing, the Grand's request stopped the reels";
    Broadcast(LinkEvent::REQUEST_ENABLE_EMGSTOP);
    EXPECT_TRUE(view->canEmgStopByTouch);
    EXPECT_LT(stoppedAfter(UIEvent::ON_SPIN_DOWN), untouched / 2);
}

TEST_F(LinkReelMediatorTest, TheGridStopsColumnByColumnReportsEachCellAsItStopsAndInOrderAndEndsHalfASecondLater) {
    state->curScene = GameScene::Link;
    Build<ReelView_LinkGame>(15, 1);
    result->stops.assign(15, 1);
    // One strip has to serve all fifteen cells.
    result->spinStrips = {ReelFixture::Strip({1, 2, 3, 4, 5, 6, 7, 8, 9, 0})};
    ASSERT_TRUE(SpinAndStop());
    EXPECT_EQ(watcher.Of("damping"),
              (std::vector<std::string>{"damping 0", "damping 1", "damping 2", "damping 3", "damping 4"}))
        << "only the top cells drive the columns";
    const std::vector<std::string> stops = watcher.Of("stop");
    // Guards the iterator arithmetic below, which reaches three entries in from the front and ten
    // back from the end.
    ASSERT_GE(stops.size(), 15u);
    EXPECT_EQ(std::vector<std::string>(stops.begin(), stops.begin() + 3),
              (std::vector<std::string>{"stop 0", "stop 5", "stop 10"}))
        << "the first column comes to rest first";
    EXPECT_EQ(std::count(stops.begin(), stops.end(), "stop 5"), 2) << "once as it stops, once in cell order";
    EXPECT_EQ(stops.back(), "stop 14");
    // The closing reports run in cell order up to 14, so the last ten must begin with cell 5.
    std::vector<std::string> inOrder(stops.end() - 10, stops.end());
    EXPECT_EQ(inOrder.front(), "stop 5");
    for (int32_t cell = 0; cell < 15; ++cell)
        EXPECT_EQ(ReelFixture::ScreenOf(*reels)[static_cast<size_t>(cell)][0], 2)
            << "stop 1 shows the strip's second symbol";

    // The all-stop waits half a second after the last report.
    watcher.heard.clear();
    // The cleared list makes "stop 14" mean this spin again, but allStops still counts the first
    // spin, hence the wait for more than one.
    Broadcast(ReelEvent::REQUEST_SPIN);
    engine::Engine::RunFor(0.3f);
    Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    float lastStop = -1;
    ASSERT_TRUE(engine::Engine::RunUntil(
        [&] {
            // The condition also serves as a clock: it notes the time when cell 14 is first seen
            // to have stopped, and the -1 keeps later calls from overwriting it.
            if (!watcher.Of("stop 14").empty() && lastStop < 0) lastStop = engine::Time::time();
            return watcher.allStops > 1;
        },
        engine::RunLimit::Seconds(20)));
    EXPECT_NEAR(watcher.allStopTime - lastStop, ReelView_LinkGame::kAllStopDelay, 0.05f);
}

TEST_F(LinkReelMediatorTest, AGridWithOneFreeCellStopsByItselfAfterItsDelay) {
    state->curScene = GameScene::Link;
    auto* grid = Build<ReelView_LinkGame>(15, 1);
    grid->miGrandEmgStopDelay = 4;
    link->isMiGrand = true;
    result->stops.assign(15, 3);
    result->spinStrips = {ReelFixture::Strip({1, 2, 3, 4, 5, 6, 7, 8, 9, 0})};
    Broadcast(ReelEvent::REQUEST_SPIN);
    engine::Engine::RunFor(0.3f);
    Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    const float handedOver = engine::Time::time();
    // Ends half a second short of the delay of 4 set above, so a column released early would be
    // caught.
    engine::Engine::RunFor(3.5f);
    EXPECT_TRUE(watcher.Of("damping").empty()) << "no column is released";
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops > 0; }, engine::RunLimit::Seconds(10)));
    // The upper limit of 6 s leaves the cells up to two seconds to come to rest after the delay.
    EXPECT_GT(watcher.allStopTime - handedOver, 4.0f);
    EXPECT_LT(watcher.allStopTime - handedOver, 6.0f);
    for (int32_t cell = 0; cell < 15; ++cell) EXPECT_EQ(ReelFixture::ScreenOf(*reels)[static_cast<size_t>(cell)][0], 4);
}

}  // namespace
