/*
 * Plays spins of a sample title into the win layer and follows what the display lights, hides,
 * sounds and reports over time. A reply goes through the line or ways parser into the shared
 * WinProxy, and a broadcast request then makes the layer show all wins, cycle through single wins
 * or clear them. WinWatcher writes down the resulting notices with their game time, so the tests
 * can check order and duration as well as the cells. Reel symbols and win cells cover the same
 * places, and much of the checking is that one of the two is shown. Each layer is built before the
 * spin it displays and destroyed before the next one.
 */
#include "core/extensions/CustomStringExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextMesh.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/tests/ModelReelsFixture.h"
#include "slot/framework/tests/WinLayerBuilder.h"
#include "slot/framework/win/BaseShowAllWinCmd.h"
#include "slot/framework/win/BaseShowWinCmd.h"
#include "slot/framework/win/SortableSymbolView.h"
#include "slot/framework/win/WinLineParseCmd.h"
#include "slot/framework/win/WinLineView.h"
#include "slot/framework/win/WinScatterParserCmd.h"
#include "slot/framework/win/WinWayParseCmd.h"
#include "slot/framework/win/WinWayView.h"

namespace WinDisplayFixture {

// The win display's notices in order; a cell notice carries the cell it names ("show 2,1").
struct WinWatcher {
    // Filled by injection through the registration below. Cell and OnRecurring dereference it, so
    // it has to be set before the watcher is added to the bus.
    std::shared_ptr<Korvane::Slot::WinProxy> winProxy;
    std::vector<std::string> heard;
    // Runs parallel to heard: Note appends to both and Reset clears both, so an index found in one
    // is valid in the other.
    std::vector<float> at;  // the game time of each notice

    void Note(std::string what) {
        heard.push_back(std::move(what));
        at.push_back(engine::Time::time());
    }
    // The notices carry no cell of their own to the handler. The position is read from the proxy
    // while the notice is being delivered, as a later change of cell would overwrite it.
    std::string Cell() const {
        return std::to_string(static_cast<int>(winProxy->winSymbolChangePos.x)) + "," +
               std::to_string(static_cast<int>(winProxy->winSymbolChangePos.y));
    }
    void Reset() {
        heard.clear();
        at.clear();
    }
    void OnShow() { Note("show " + Cell()); }
    void OnHide() { Note("hide " + Cell()); }
    // Writes the index of the win the cycle has moved to, so "recurring 1" stands for the second
    // win in the list.
    void OnRecurring() { Note("recurring " + std::to_string(winProxy->curWinInfoIndex)); }
    void OnShowAll() { Note("show all"); }
    void OnShowAllComplete() { Note("show all complete"); }
    void OnShowWin() { Note("show win"); }
    void OnClear() { Note("clear"); }
    void OnScatterComplete() { Note("scatter complete"); }
    // The first time `what` was heard, -1 when never.
    float TimeOf(const std::string& what) const {
        // The first match counts. A notice heard several times, such as "recurring 0" in a looping
        // cycle, gives its earliest time since the last Reset.
        for (size_t i = 0; i < heard.size(); ++i)
            if (heard[i] == what) return at[i];
        return -1;
    }
    // What was heard from the first `what` on.
    std::vector<std::string> From(const std::string& what) const {
        // When the notice was not heard, find returns the end and the result is an empty list.
        auto first = std::find(heard.begin(), heard.end(), what);
        return std::vector<std::string>(first, heard.end());
    }
    size_t Count(const std::string& prefix) const {
        size_t n = 0;
        // Counts texts that begin with the prefix, so "recurring" covers both "recurring 0" and
        // "recurring 1". By the same rule "show all" would also count "show all complete".
        for (const auto& h : heard) n += h.rfind(prefix, 0) == 0;
        return n;
    }
};

}  // namespace WinDisplayFixture

ENGINE_TYPE(WinDisplayFixture::WinWatcher, "WinDisplayFixture.WinWatcher") {
    using Korvane::Slot::WinEvent;
    using WinDisplayFixture::WinWatcher;
    using L = MessageListenerAttribute;
    // The field is marked for injection and each handler is tied to one notice. A handler missing
    // here would leave gaps in the recorded order without any error.
    type.Field("winProxy", &WinWatcher::winProxy, {{"inject"}})
        .Method("OnShow", &WinWatcher::OnShow, {L(WinEvent::ON_WIN_SYMBOL_SHOW)})
        .Method("OnHide", &WinWatcher::OnHide, {L(WinEvent::ON_WIN_SYMBOL_HIDE)})
        .Method("OnRecurring", &WinWatcher::OnRecurring, {L(WinEvent::ON_SHOW_WIN_RECURRING)})
        .Method("OnShowAll", &WinWatcher::OnShowAll, {L(WinEvent::ON_SHOW_ALL_WIN)})
        .Method("OnShowAllComplete", &WinWatcher::OnShowAllComplete, {L(WinEvent::ON_SHOW_ALL_WIN_COMPLETE)})
        .Method("OnShowWin", &WinWatcher::OnShowWin, {L(WinEvent::ON_SHOW_WIN)})
        .Method("OnClear", &WinWatcher::OnClear, {L(WinEvent::ON_CLEAR_WIN)})
        .Method("OnScatterComplete", &WinWatcher::OnScatterComplete, {L(WinEvent::ON_SCATTER_TRIGGER_COMPLETE)});
}

namespace WinDisplayFixture {

using Korvane::Slot::WinEvent;
using Korvane::Slot::WinInfo;
using Korvane::Slot::WinSymbolView;

constexpr int32_t kScatter = 1;  // "SC" of the sample title
// Used both as the length of the scatter's animation state and as the expected time until the
// trigger's completion.
constexpr float kScatterLength = 1.5f;

// A ways title: the sample title's symbols, strips and pay table paid as ways.
inline const slotmath::SlotGame& WaysGame() {
    // Parsed on the first call and kept, since FindWays plays many seeds against it. Only the
    // gameHitPattern entry differs from the sample's file.
    static const slotmath::SlotGame game([] {
        nlohmann::json file = slottest::sample::MathFile();
        file["gameHitPattern"] = "WaysGame";
        return slotmath::SlotMath::Parse(file);
    }());
    return game;
}

// Tries the seeds 1 to 199,999 in order, each with its own generator, and returns the first spin
// that fits. The search does not depend on earlier calls, so the same condition finds the same
// spin again.
inline slottest::sample::Spin FindWays(const std::function<bool(const slotmath::SpinOutcome&)>& wanted) {
    for (uint64_t seed = 1; seed < 200'000; ++seed) {
        slotmath::SpinRandom random(seed);
        auto spin = slottest::sample::Play(WaysGame(), random, {2, 1}, 0, 100'000, "ways-" + std::to_string(seed));
        if (wanted(spin.outcome)) return spin;
    }
    // Throwing fails the test that asked, instead of letting it go on with a spin that lacks the
    // wanted wins.
    throw std::runtime_error("no seed plays the ways spin asked for");
}

// The sample title's scene with its reels on the game's own models and a win layer over them:
// the scatter has a win animation of 1.5 s, every other symbol blinks its sprite.
class WinDisplayTest : public slottest::ModelReelsFixture {
protected:
    void SetUp() override {
        ModelReelsFixture::SetUp();
        // The layer names have to be known before sprites are assigned to them. The tests read
        // "Game4" and "Game5" back by name.
        engine::SortingLayer::SetLayers({"Default", "Game2", "Game4", "Game5", "Game6"});
        // Injection comes before AddListener, so no notice can reach the watcher while its proxy
        // is still null.
        Injector::Inject(&wins);
        Shared<IListener>()->AddListener(&wins);
        winProxy = Shared<Korvane::Slot::WinProxy>();
        // The cast gives null unless the shared sound service is the recording one, whose played
        // list the tests read.
        sound = std::dynamic_pointer_cast<ReelFixture::RecordingSound>(Shared<Korvane::SoundService>());
        settings = ReelFixture::SymbolSettings(static_cast<int32_t>(Math().symbols.size()));
        // Gives each symbol a background named after its id, such as "B3" for symbol 3, so a win
        // cell's background can be checked by name.
        for (size_t id = 0; id < settings->symbolSettings.size(); ++id)
            settings->symbolSettings[id].background =
                std::make_shared<engine::Sprite>("B" + std::to_string(id), nullptr, engine::Rect{});
        settings->symbolSettings[kScatter].isAnimation = true;
        settings->symbolSettings[kScatter].audioClipName = {"ScatterWin"};
        // The animation state is named after the symbol id, and "1" is the scatter's.
        settings->animatorController = ReelFixture::StatesOf({{"1", kScatterLength}});
        // Takes the settings as completed above, so the scatter's animation and the backgrounds
        // have to be in place by now.
        BuildReels(settings);
        // Moves the reels apart, 2.4 per reel, so reel 4 stands at x = 9.6. Cells of different
        // reels then have different positions, which the mask check compares.
        for (int32_t c = 0; c < Math().reels; ++c)
            reels->singleReelViews[static_cast<size_t>(c)]->transform()->SetLocalPosition(
                engine::Vector3(2.4f * static_cast<float>(c), 0, 0));
    }
    void TearDown() override {
        // The layer goes first, while the bus and the proxies it works with are still there.
        if (layer) engine::Object::DestroyImmediate(layer.Get());
        Shared<IListener>()->RemoveListener(&wins);
        // The shared pointers are released and the two parsers replaced by fresh ones before the
        // base fixture takes down the services they refer to.
        wins.winProxy.reset();
        winProxy.reset();
        sound.reset();
        lines = {};
        ways = {};
        engine::SortingLayer::Reset();
        ModelReelsFixture::TearDown();
    }
    // The parser of the game's kind takes each reply.
    void BeforeReply() override {
        // The cast on one branch gives both the common type ICommand, so the reference binds to
        // the member itself. waysGame has to be set before the spin, as this is where it is read.
        Korvane::ICommand& parser = waysGame ? static_cast<Korvane::ICommand&>(ways) : lines;
        parser.Setup();
        parser.DoReset();
    }

    // The win layer of `View` over the reels, built when the reels report their cells.
    template <class View>
    View* BuildLayer() {
        View* view = WinLayerFixture::BuildWinLayer<View>(settings);
        // Remembered so that TearDown can destroy the layer if a test stops early.
        layer = view->gameObject();
        // Sent after the layer exists, because the answer of the reels is what gives the layer its
        // cells. The frame that follows lets the building finish.
        Shared<IListener>()->Broadcast(Korvane::Slot::ReelEvent::REQUEST_GET_ALL_SYMBOL_POS);
        engine::Engine::RunFrames(1);
        return view;
    }
    void Broadcast(const char* name) { Shared<IListener>()->Broadcast(name); }
    // Valid from a parsed reply until the clear: winParseData is empty after REQUEST_CLEAR_WIN,
    // and there is then no list to refer to.
    std::vector<WinInfo>& Wins() { return winProxy->winParseData->winInfos; }

    WinSymbolView* Cell(const Korvane::Slot::WinView& view, engine::Vector2 at) const { return view.CellAt(at); }
    Korvane::Slot::SymbolView* ReelCell(engine::Vector2 at) const {
        // x is the reel and y the row, as in the cell texts "x,y".
        return reels->singleReelViews[static_cast<size_t>(at.x)]->GetSymbolView(static_cast<int32_t>(at.y));
    }
    // The cells of the layer that are lit, as "x,y".
    std::vector<std::string> Lit(const Korvane::Slot::WinView& view) const {
        // Collected reel by reel and row by row. Callers that compare it with CellsOf sort it as
        // text first.
        std::vector<std::string> lit;
        for (size_t x = 0; x < view.winSymbols.size(); ++x)
            for (size_t y = 0; y < view.winSymbols[x].size(); ++y)
                if (view.winSymbols[x][y]->gameObject()->activeSelf())
                    lit.push_back(std::to_string(x) + "," + std::to_string(y));
        return lit;
    }
    static std::vector<std::string> CellsOf(const WinInfo& win) {
        std::vector<std::string> cells;
        for (const auto& cell : win.winSymbolPos)
            cells.push_back(std::to_string(static_cast<int>(cell.positions.x)) + "," +
                            std::to_string(static_cast<int>(cell.positions.y)));
        // Sorted as text, so a win counted from the right compares equal to the same cells listed
        // from the left.
        std::sort(cells.begin(), cells.end());
        return cells;
    }
    // Every reel symbol is shown but those under the lit win cells.
    void ExpectReelsHideOnlyUnder(const Korvane::Slot::WinView& view) const {
        for (size_t x = 0; x < view.winSymbols.size(); ++x)
            for (size_t y = 0; y < view.winSymbols[x].size(); ++y) {
                const engine::Vector2 at(static_cast<float>(x), static_cast<float>(y));
                // The two flags must differ in each cell: a lit win cell over a hidden reel
                // symbol, or a dark one over a shown symbol. Both on would draw the symbol twice,
                // and both off would leave a hole.
                EXPECT_NE(ReelCell(at)->gameObject()->activeSelf(), view.winSymbols[x][y]->gameObject()->activeSelf())
                    << "cell " << x << "," << y;
            }
    }

    WinWatcher wins;
    std::shared_ptr<Korvane::Slot::WinProxy> winProxy;
    std::shared_ptr<ReelFixture::RecordingSound> sound;
    std::shared_ptr<Korvane::Slot::SymbolSettingCollection> settings;
    engine::Ref<engine::GameObject> layer;
    Korvane::Slot::WinLineParseCmd lines;
    Korvane::Slot::WinWayParseCmd ways;
    // Picks the parser in BeforeReply. False stands for the line game.
    bool waysGame = false;
};

}  // namespace WinDisplayFixture

namespace {

using namespace WinDisplayFixture;
using Korvane::Slot::WinLineView;
using Korvane::Slot::WinWayView;

bool TwoLineWins(const slotmath::SpinOutcome& o) {
    // Exactly two line wins, no trigger and no scatter, so the parsed list holds two entries and a
    // cycle of known length.
    if (o.triggered || o.base.lineWins.size() != 2 || o.base.scatterCount > 0) return false;
    // The wins must lie on different lines, since the cycle test expects one line to go out and
    // another to come on.
    return o.base.lineWins[0].line != o.base.lineWins[1].line;
}

// Paid from the right instead: the line's win moves to its right-to-left half.
void FromTheRight(Korvane::Protocol::SpinResponseEntity& reply) {
    // Edits the reply in place before it is parsed. All four pairs move together, so win, symbol,
    // way and odds still describe the same hit.
    for (auto& line : *reply.spinResult->baseGameResult->lineGameResult->lineResult) {
        std::swap(line.lineWin_LR, line.lineWin_RL);
        std::swap(line.hitSymbol_LR, line.hitSymbol_RL);
        std::swap(line.hitWay_LR, line.hitWay_RL);
        std::swap(line.hitOdds_LR, line.hitOdds_RL);
    }
}

// The single-win cycle of a line game, from either end: each win lights the cells the parse
// gives, with its credit on the first, its line and badge, frames in the line's colour; the reel
// symbols under it hide and come back as the cycle moves on; after the last win the first comes
// again; a clear puts every reel symbol back.
TEST_F(WinDisplayTest, TheLineCycleLightsEachWinsCellsInTurnAndLoops) {
    // Searched once and played in both directions, so the two rounds differ only in the paying
    // end.
    const auto played = slottest::sample::Find(TwoLineWins);
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "right to left" : "left to right");
        WinLineView* view = BuildLayer<WinLineView>();
        // An empty function means that the reply is left as it is.
        ASSERT_TRUE(
            SpinWith(played, right ? FromTheRight : std::function<void(Korvane::Protocol::SpinResponseEntity&)>()));
        ASSERT_EQ(Wins().size(), 2u);
        for (const WinInfo& win : Wins()) {
            // With five reels numbered 0 to 4, a win from the right starts on reel 4 and one from
            // the left on reel 0.
            const float firstReel = win.winSymbolPos.front().positions.x;
            EXPECT_EQ(firstReel, right ? 4.0f : 0.0f) << "the parse counts from the paying end";
        }
        // Taken before the display starts, as the reference for the symbol ids the win cells have
        // to show.
        const auto screen = ReelFixture::ScreenOf(*reels);
        wins.Reset();
        Broadcast(WinEvent::REQUEST_SHOW_WIN);
        const float start = engine::Time::time();
        // Passes 0, 1 and 2 meet wins 0, 1 and 0, so the third pass shows that the cycle returns
        // to the start.
        for (int pass = 0; pass < 3; ++pass) {
            const WinInfo& win = Wins()[static_cast<size_t>(pass % 2)];
            SCOPED_TRACE("pass " + std::to_string(pass));
            EXPECT_EQ(winProxy->curWinInfoIndex, pass % 2);
            auto lit = Lit(*view);
            std::sort(lit.begin(), lit.end());
            EXPECT_EQ(lit, CellsOf(win));
            ExpectReelsHideOnlyUnder(*view);
            for (size_t k = 0; k < win.winSymbolPos.size(); ++k) {
                const auto& info = win.winSymbolPos[k];
                WinSymbolView* cell = Cell(*view, info.positions);
                EXPECT_EQ(cell->id(),
                          screen[static_cast<size_t>(info.positions.x)][static_cast<size_t>(info.positions.y)]);
                EXPECT_EQ(cell->foreground->sortingLayerName(), "Game5");
                EXPECT_EQ(cell->background->sprite()->name, "B" + std::to_string(info.id));
                // The credit stands on the first cell in the parser's order, which is the one at
                // the paying end. The others must be blank, including those that showed a credit
                // for an earlier win.
                EXPECT_EQ(cell->winCreditTxt->text, k == 0 ? CustomStringExtension::ToCredit(win.winCredit) : "");
                Korvane::Slot::WinFrame* frame = view->FrameAt(info.positions);
                // The frame stays off on cells holding the view's C1SymbolID. The colour is
                // checked on the hidden frames too.
                EXPECT_EQ(frame->gameObject()->activeSelf(), info.id != view->C1SymbolID);
                EXPECT_EQ(frame->spriteRenderer->color, view->winLineGroup->GetLineColor(win.lineIndex));
            }
            // Goes through all 25 lines, so a line left on from the previous win is caught as well
            // as a missing one.
            for (int32_t line = 0; line < 25; ++line) {
                const bool shown = line == win.lineIndex;
                EXPECT_EQ(view->winLineGroup->winLines[static_cast<size_t>(line)]->gameObject()->activeSelf(), shown)
                    << line;
                EXPECT_EQ(view->winLineGroup->lineNumbers[static_cast<size_t>(line)]->gameObject()->activeSelf(), shown)
                    << line;
            }
            // The masks keep the line off the winning cells: the ring from its second slot on.
            const auto& masks = view->winLineGroup->lineMasks;
            ASSERT_EQ(masks.size(), 5u);
            EXPECT_TRUE(view->winLineGroup->spriteMask->enabled());
            // The slot positions are compared in the first pass only, where the ring is known to
            // begin at its second slot.
            if (pass == 0) {
                // The limit of 4 keeps k + 1 within the five masks, so a fifth winning cell is not
                // compared.
                for (size_t k = 0; k < win.winSymbolPos.size() && k < 4; ++k) {
                    EXPECT_EQ(masks[k + 1]->transform()->position(),
                              Cell(*view, win.winSymbolPos[k].positions)->transform()->position())
                        << k;
                }
            }
            // The blink: the sprite is off on ticks 0 and 2, on for ticks 1 and 3.
            const WinSymbolView* first = Cell(*view, win.winSymbolPos.front().positions);
            // Checked right at the start of the win, on tick 0. After 0.4 s tick 1 has switched
            // the sprite on, and the further 1.2 s complete the 1.6 s each win is given.
            EXPECT_FALSE(first->foreground->enabled());
            engine::Engine::RunFor(0.4f);
            EXPECT_TRUE(first->foreground->enabled());
            engine::Engine::RunFor(1.2f);
        }
        // The second win starts after four blink ticks of 0.4 s.
        EXPECT_NEAR(wins.TimeOf("recurring 1") - start, 1.6f, 0.05f);
        std::vector<std::string> recurring;
        for (const auto& h : wins.heard)
            if (h.rfind("recurring", 0) == 0) recurring.push_back(h);
        // Three passes of 1.6 s end just after the fourth change: the notices fall at about 0,
        // 1.6, 3.2 and 4.8 s.
        EXPECT_EQ(recurring, (std::vector<std::string>{"recurring 0", "recurring 1", "recurring 0", "recurring 1"}));
        for (const auto& info : Wins()[0].winSymbolPos) {
            const std::string at = std::to_string(static_cast<int>(info.positions.x)) + "," +
                                   std::to_string(static_cast<int>(info.positions.y));
            // At least one and not exactly one, because the first win is shown and left more than
            // once in the time played.
            EXPECT_GE(wins.Count("hide " + at), 1u) << at << " handed back to the reels";
        }

        // A clear undoes the whole display within the broadcast: the checks that follow run no
        // frame before reading cells, reel symbols, lines, masks and the proxy.
        Broadcast(WinEvent::REQUEST_CLEAR_WIN);
        EXPECT_TRUE(Lit(*view).empty());
        for (size_t x = 0; x < 5; ++x)
            for (int32_t y = 0; y < 3; ++y)
                EXPECT_TRUE(reels->singleReelViews[x]->GetSymbolView(y)->gameObject()->activeSelf());
        EXPECT_FALSE(winProxy->haveWin);
        EXPECT_FALSE(winProxy->winParseData);
        EXPECT_EQ(winProxy->curWinInfoIndex, -1);
        EXPECT_EQ(wins.heard.back(), "clear");
        for (const auto& line : view->winLineGroup->winLines) EXPECT_FALSE(line->gameObject()->activeSelf());
        for (const auto& mask : view->winLineGroup->lineMasks) EXPECT_FALSE(mask->gameObject()->activeSelf());
        EXPECT_FALSE(view->winLineGroup->spriteMask->enabled());
        const size_t heard = wins.heard.size();
        // Longer than the 1.6 s of one win, so a cycle still running would have added a notice.
        engine::Engine::RunFor(2);
        EXPECT_EQ(wins.heard.size(), heard) << "the cycle stopped";
        // The next direction builds its own layer, and two layers at once would both answer the
        // requests.
        engine::Object::DestroyImmediate(layer.Get());
        layer = nullptr;
    }
}

// The line show-all sweeps the winning lines without their badges and without lighting a cell,
// 0.032 s apart, and completes 0.25 s after the last.
TEST_F(WinDisplayTest, TheLineShowAllSweepsTheLinesAndCompletes) {
    WinLineView* view = BuildLayer<WinLineView>();
    const auto played = slottest::sample::Find(TwoLineWins);
    ASSERT_TRUE(SpinWith(played));
    wins.Reset();
    const float start = engine::Time::time();
    Broadcast(WinEvent::REQUEST_SHOW_ALL_WIN);
    // Compared as a whole list, which also shows that no cell notice and no completion came with
    // the request.
    EXPECT_EQ(wins.heard, std::vector<std::string>{"show all"});
    // After 0.1 s both lines are on, since they need at most 2 x 0.032 = 0.064 s, and the
    // completion at about 0.314 s is still to come.
    engine::Engine::RunFor(0.1f);
    for (const WinInfo& win : Wins()) {
        EXPECT_TRUE(view->winLineGroup->winLines[static_cast<size_t>(win.lineIndex)]->gameObject()->activeSelf());
        EXPECT_FALSE(view->winLineGroup->lineNumbers[static_cast<size_t>(win.lineIndex)]->gameObject()->activeSelf());
    }
    EXPECT_TRUE(Lit(*view).empty());
    ASSERT_TRUE(
        engine::Engine::RunUntil([&] { return wins.Count("show all complete") == 1; }, engine::RunLimit::Seconds(2)));
    const float took = wins.TimeOf("show all complete") - start;
    // The sum is 2 x 0.032 + 0.25 = 0.314 s. A millisecond is allowed below for rounding and four
    // frames of 1/60 s above, because each wait can end only on a frame.
    EXPECT_GE(took, 2 * 0.032f + 0.25f - 0.001f);
    EXPECT_LE(took, 2 * 0.032f + 0.25f + 4.0f / 60);
    for (const auto& line : view->winLineGroup->winLines) EXPECT_FALSE(line->gameObject()->activeSelf());
}

// The ways show-all blinks every winning cell together: at once for one small win, 0.8 s for
// more, 1.6 s from a multiple of 40 (exactly 40 included), and five of a kind's count whatever
// the multiple; the cells stay lit over reel symbols that hide.
TEST_F(WinDisplayTest, TheWaysShowAllBlinksAllCellsForAsLongAsTheWinsSize) {
    // Each search rules out triggers and scatters, so the parsed list holds way wins alone.
    const auto one = FindWays([](const slotmath::SpinOutcome& o) {
        return !o.triggered && o.base.wayWins.size() == 1 && o.base.scatterCount == 0;
    });
    const auto many = FindWays([](const slotmath::SpinOutcome& o) {
        return !o.triggered && o.base.wayWins.size() >= 2 && o.base.scatterCount == 0;
    });
    // Looks for a win across all five reels, whatever the number of other wins.
    const auto five = FindWays([](const slotmath::SpinOutcome& o) {
        if (o.triggered || o.base.scatterCount > 0) return false;
        for (const auto& w : o.base.wayWins)
            if (w.reels == 5) return true;
        return false;
    });
    const struct {
        const char* name;
        const slottest::sample::Spin* played;
        // The win as a multiple of the total bet, written over the spin's real total below.
        float multiple;
        bool fiveOfKind;
        float seconds;
    } cases[] = {
        {"one small win", &one, 1, false, 0},
        {"two small wins", &many, 39.9f, false, 0.8f},
        {"a multiple of 40", &one, 40, false, 1.6f},
        {"five of a kind", &five, 1, true, 1.6f},
    };
    // Set before the first spin, so that BeforeReply hands the replies to the ways parser.
    waysGame = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WinWayView* view = BuildLayer<WinWayView>();
        ASSERT_TRUE(SpinWith(*c.played));
        ASSERT_FALSE(Wins().empty());
        // Replaced after the parse and before the show-all, so the cells come from the spin while
        // the size of the win comes from the table. With a total bet of 100, the multiple 39.9
        // gives 3990, just under the step, and 40 gives 4000, exactly on it.
        spin->totalWin = static_cast<int64_t>(c.multiple * static_cast<float>(balance->TotalBet()));
        if (c.fiveOfKind) {
            // Fills the view's list from the wins that reach five reels, so the row does not
            // depend on which symbol the search found.
            view->fiveOfKindSymbols = std::vector<int32_t>();
            for (const auto& w : Wins())
                if (w.winCombo == 5) view->fiveOfKindSymbols->push_back(w.winSymbol);
            // The same name fills all the slots, so the sound check holds whichever of them is
            // chosen.
            view->fiveOfKindSoundName.assign(11, "Five");
        }
        sound->played.clear();
        wins.Reset();
        const float start = engine::Time::time();
        Broadcast(WinEvent::REQUEST_SHOW_ALL_WIN);
        std::vector<std::string> all;
        for (const WinInfo& win : Wins())
            for (const auto& cell : CellsOf(win)) all.push_back(cell);
        std::sort(all.begin(), all.end());
        // Ways can share cells, and a shared cell is lit once. unique removes only neighbours that
        // are equal, so the list is sorted first.
        all.erase(std::unique(all.begin(), all.end()), all.end());
        // With a duration of 0 the show-all is over by the time the request returns, so there is
        // no lit phase to look at.
        if (c.seconds > 0) {
            auto lit = Lit(*view);
            std::sort(lit.begin(), lit.end());
            EXPECT_EQ(lit, all);
            ExpectReelsHideOnlyUnder(*view);
            for (const auto& cell : view->winSymbols)
                for (const auto& symbol : cell) EXPECT_EQ(symbol->winCreditTxt->text, "") << "no credit at show-all";
        }
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return wins.Count("show all complete") == 1; },
                                             engine::RunLimit::Seconds(3)));
        EXPECT_NEAR(wins.TimeOf("show all complete") - start, c.seconds, 0.05f);
        // The sound must come once for the whole show-all, not once per win or cell, and must be
        // absent in the other rows.
        EXPECT_EQ(std::count(sound->played.begin(), sound->played.end(), "Five"), c.fiveOfKind ? 1 : 0);

        // The single-win cycle follows without the sounds of the show-all.
        sound->played.clear();
        // Requested without a clear in between, so the cycle starts from whatever the show-all
        // left behind.
        Broadcast(WinEvent::REQUEST_SHOW_WIN);
        auto lit = Lit(*view);
        std::sort(lit.begin(), lit.end());
        const auto first = CellsOf(Wins()[0]);
        // Asks only that the first win's cells are among the lit ones, since cells of the show-all
        // may still be on. includes needs both ranges sorted.
        EXPECT_TRUE(std::includes(lit.begin(), lit.end(), first.begin(), first.end()));
        EXPECT_TRUE(sound->played.empty());
        Broadcast(WinEvent::REQUEST_CLEAR_WIN);
        engine::Object::DestroyImmediate(layer.Get());
        layer = nullptr;
    }
}

// A spin that triggers the free game: the scatter parser raises the trigger, the layer shows the
// scatter cells with the mask and the alarm for the scatter's animation length, then the
// completion reaches the bus, the parser completes and the game heads for the transition; the
// same trigger inside the Free scene leaves the state asked for in place.
TEST_F(WinDisplayTest, TheScatterTriggerShowsItsCellsWithTheAlarmAndReportsItsEnd) {
    // One triggering spin serves both scenes, so the cells and the credit are the same and only
    // the scene makes the difference.
    const auto played = slottest::sample::Find([](const slotmath::SpinOutcome& o) { return o.triggered; });
    for (GameScene scene : {GameScene::Base, GameScene::Free}) {
        SCOPED_TRACE(Korvane::Slot::GameSceneName(scene));
        WinLineView* view = BuildLayer<WinLineView>();
        // Decides what happens to the cells at the end: off in Base, where they stay lit until the
        // clear, and on in Free, where they go out with the trigger.
        view->stopScatterAfterTriggerComplete = scene == GameScene::Free;
        ASSERT_TRUE(SpinWith(played));
        // Written after the spin and before the parser runs, since the scene decides whether the
        // trigger leads to a transition.
        gameState->curScene = scene;
        gameState->nextState = GameState::AfterScatter;  // asked for by the state's flow
        Korvane::Slot::WinScatterParserCmd parser;
        parser.Setup();
        parser.DoReset();
        // Drops the sounds of the spin itself, so the exact list compared below starts with the
        // trigger.
        sound->played.clear();
        wins.Reset();
        const float start = engine::Time::time();
        parser.Execute(nullptr);
        ASSERT_TRUE(winProxy->scatterInfo);
        const WinInfo& trigger = winProxy->scatterInfo->winInfo;
        EXPECT_EQ(winProxy->scatterInfo->nextScene, GameScene::Free);
        // One cell for each scatter the maths counted, so none is missing and none is listed
        // twice.
        EXPECT_EQ(trigger.winSymbolPos.size(), static_cast<size_t>(played.outcome.base.scatterCount));
        for (const auto& cell : trigger.winSymbolPos) EXPECT_EQ(cell.id, kScatter);
        EXPECT_EQ(trigger.winCredit, played.outcome.base.scatterWin);
        // The scatter's credit is booked by the parser at once and not at the end of the
        // animation.
        EXPECT_EQ(balance->Win(), played.outcome.base.scatterWin);
        auto lit = Lit(*view);
        std::sort(lit.begin(), lit.end());
        EXPECT_EQ(lit, CellsOf(trigger));
        ExpectReelsHideOnlyUnder(*view);
        EXPECT_TRUE(view->scatterMask->activeSelf());
        // The alarm comes first, and the scatter's own clip is heard once although several cells
        // play the animation.
        EXPECT_EQ(sound->played, (std::vector<std::string>{"Sound_GameBonusAlarm", "ScatterWin"}));
        EXPECT_TRUE(Cell(*view, trigger.winSymbolPos.front().positions)->IsPlayClipName("1"));
        // The command stays open while the cells are animated. Completing here would let the flow
        // move on under a running display.
        EXPECT_FALSE(parser.isJobComplete());

        ASSERT_TRUE(engine::Engine::RunUntil([&] { return wins.Count("scatter complete") == 1; },
                                             engine::RunLimit::Seconds(3)));
        // The wait is the length of the animation state, 1.5 s, and not a multiple of the blink.
        EXPECT_NEAR(wins.TimeOf("scatter complete") - start, kScatterLength, 0.05f);
        EXPECT_TRUE(parser.isJobComplete());
        EXPECT_FALSE(view->scatterMask->activeSelf());
        if (scene == GameScene::Base) {
            EXPECT_EQ(gameState->nextScene, GameScene::Free);
            EXPECT_EQ(gameState->nextState, GameState::Transition);
            EXPECT_EQ(Lit(*view).size(), trigger.winSymbolPos.size()) << "the cells stay until the clear";
        } else {
            // AfterScatter was set before the trigger, so finding it unchanged shows that the
            // parser did not ask for Transition.
            EXPECT_EQ(gameState->nextState, GameState::AfterScatter) << "a retrigger stays in its scene";
            EXPECT_TRUE(Lit(*view).empty()) << "stopped when the trigger ends";
            ExpectReelsHideOnlyUnder(*view);
        }
        // Needed in Base, where cells are still lit and the reel symbols under them hidden. In
        // Free the cells are already out.
        Broadcast(WinEvent::REQUEST_CLEAR_WIN);
        engine::Object::DestroyImmediate(layer.Get());
        layer = nullptr;
    }
}

// The show-win commands of the flow: the show-all completes on the display's notice and asks for
// ShowWin; the show-win starts the cycle and the count-up together and completes on the end of
// the count-up, asking for AfterShowWin.
TEST_F(WinDisplayTest, TheShowWinCommandsCompleteOnTheirNotices) {
    // The layer must be there although the test does not use the pointer: it sends the completion
    // notice the show-all command waits for.
    BuildLayer<WinLineView>();
    ASSERT_TRUE(SpinWith(slottest::sample::Find(TwoLineWins)));
    Korvane::Slot::BaseShowAllWinCmd showAll;
    showAll.Setup();
    showAll.DoReset();
    showAll.Execute(nullptr);
    // Lines still have to be swept at this point, so completing inside Execute would mean that the
    // command does not wait.
    EXPECT_FALSE(showAll.isJobComplete());
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return showAll.isJobComplete(); }, engine::RunLimit::Seconds(2)));
    EXPECT_EQ(gameState->nextState, GameState::ShowWin);

    for (bool base : {true, false}) {
        SCOPED_TRACE(base ? "base" : "free");
        // Both commands are handled through FreeShowWinCmd, from which BaseShowWinCmd derives, so
        // the same checks apply to each.
        std::unique_ptr<Korvane::Slot::FreeShowWinCmd> show = base ? std::make_unique<Korvane::Slot::BaseShowWinCmd>()
                                                                   : std::make_unique<Korvane::Slot::FreeShowWinCmd>();
        show->Setup();
        show->DoReset();
        wins.Reset();
        show->Execute(nullptr);
        EXPECT_EQ(wins.heard.front(), "show win");
        EXPECT_EQ(wins.Count("recurring 0"), 1u) << "the cycle runs";
        // Two seconds go past the first win's 1.6 s, which shows that the cycle moving on does not
        // complete the command.
        engine::Engine::RunFor(2);
        EXPECT_FALSE(show->isJobComplete());
        // The test sends the end of the count-up itself, so the moment of completion is under its
        // control.
        Broadcast(Korvane::Slot::UIEvent::ON_SCROLLING_END);
        EXPECT_TRUE(show->isJobComplete());
        EXPECT_EQ(gameState->nextState, GameState::AfterShowWin);
        // Cleared so that a second request for AfterShowWin would be visible. With the old value
        // still in place the check could not tell.
        gameState->nextState = GameState::None;
        Broadcast(Korvane::Slot::UIEvent::ON_SCROLLING_END);
        EXPECT_EQ(gameState->nextState, GameState::None) << "a finished command hears no more";
    }
}

// Two wins sharing a cell, the second with a keep-playing wild: the wild lights on the idle layer
// at once and stays lit through the cycle; moving to the second win hides the first's cells
// (the shared one too) and lights the second's; moving on leaves the wild lit, and only the
// clear puts it out.
TEST_F(WinDisplayTest, SharedCellsAreHandedBackAndKeepPlayingSymbolsStayLit) {
    // Symbol 0 is not used by the other cells of the two wins, which hold 3 and 4, so its settings
    // affect one cell.
    constexpr int32_t kWild = 0;
    // Set before the layer is built, because the layer is made from these settings.
    settings->symbolSettings[kWild].isAnimation = true;
    settings->symbolSettings[kWild].keepPlaying = true;
    // Replaces the states with a set that includes "0" for the wild and keeps "1" for the scatter.
    settings->animatorController = ReelFixture::StatesOf({{"1", kScatterLength}, {"0", 1}});
    WinLineView* view = BuildLayer<WinLineView>();
    // The wins are written by hand instead of parsed, to get an overlap at reel 1, row 1 and a
    // wild that belongs to the second win only.
    WinInfo first;
    first.lineIndex = 0;
    first.winCredit = 1500;
    first.AddCell(3, 0, 0, true);
    first.AddCell(4, 1, 1, false);
    WinInfo second;
    second.lineIndex = 1;
    second.winCredit = 200;
    second.AddCell(4, 1, 1, false);
    second.AddCell(kWild, 2, 2, false);
    // Flag and list are set together, as a parser would leave them, since the display goes by the
    // proxy.
    winProxy->haveWin = true;
    winProxy->winParseData = Korvane::Slot::WinParseData{{first, second}};
    wins.Reset();
    Broadcast(WinEvent::REQUEST_SHOW_WIN);
    WinSymbolView* wild = Cell(*view, {2, 2});
    // The wild at 2,2 comes before "recurring 0", so it is lit by the show-win itself and not by
    // the first win, which does not contain it.
    EXPECT_EQ(wins.heard, (std::vector<std::string>{"show win", "show 2,2", "recurring 0", "show 0,0", "show 1,1"}));
    EXPECT_EQ(wild->foreground->sortingLayerName(), "Game4");
    EXPECT_TRUE(wild->IsPlayClipName("0"));
    EXPECT_EQ(Cell(*view, {0, 0})->winCreditTxt->text, "1,500");

    wins.Reset();
    // Just past the 1.6 s of one win, so exactly one change has happened.
    engine::Engine::RunFor(1.61f);
    // All cells of the old win are handed back before the new ones are lit. The shared cell 1,1
    // therefore goes out and comes on again, where skipping it would leave it with the first win's
    // look.
    EXPECT_EQ(wins.From("recurring 1"),
              (std::vector<std::string>{"recurring 1", "hide 0,0", "hide 1,1", "show 1,1", "show 2,2"}));
    EXPECT_EQ(Lit(*view), (std::vector<std::string>{"1,1", "2,2"}));
    // While its own win is shown the wild moves up to the layer of the winning cells.
    EXPECT_EQ(wild->foreground->sortingLayerName(), "Game5");
    EXPECT_EQ(Cell(*view, {0, 0})->winCreditTxt->text, "");

    wins.Reset();
    engine::Engine::RunFor(1.6f);
    // Cell 2,2 gets no "hide" here although its win has ended. It only drops back to the idle
    // layer, and the reel symbol under it stays hidden.
    EXPECT_EQ(wins.From("recurring 0"), (std::vector<std::string>{"recurring 0", "hide 1,1", "show 0,0", "show 1,1"}));
    EXPECT_EQ(Lit(*view), (std::vector<std::string>{"0,0", "1,1", "2,2"})) << "the wild stays lit";
    EXPECT_EQ(wild->foreground->sortingLayerName(), "Game4");
    EXPECT_FALSE(ReelCell({2, 2})->gameObject()->activeSelf());

    Broadcast(WinEvent::REQUEST_CLEAR_WIN);
    EXPECT_TRUE(Lit(*view).empty());
    // The clear is the point at which the reel gets its symbol back under the wild.
    EXPECT_TRUE(ReelCell({2, 2})->gameObject()->activeSelf());
}

// No win: the show-all completes at once and the show-win shows nothing. A win without cells, or
// a cell outside the layer, is passed over with an error and the cycle goes on.
TEST_F(WinDisplayTest, NoWinAndWinsWithoutCellsAreHandled) {
    WinLineView* view = BuildLayer<WinLineView>();
    const auto played =
        slottest::sample::Find([](const slotmath::SpinOutcome& o) { return !o.triggered && o.base.Win() == 0; });
    ASSERT_TRUE(SpinWith(played));
    ASSERT_FALSE(winProxy->haveWin);
    wins.Reset();
    Broadcast(WinEvent::REQUEST_SHOW_ALL_WIN);
    // Both notices arrive within the broadcast, with no frame run, so a flow waiting for the
    // completion does not stall on a spin without a win.
    EXPECT_EQ(wins.heard, (std::vector<std::string>{"show all", "show all complete"}));
    Broadcast(WinEvent::REQUEST_SHOW_WIN);
    // The notice still goes out without a win, so listeners of "show win" hear it although no cell
    // is lit.
    EXPECT_EQ(wins.heard.back(), "show win");
    EXPECT_TRUE(Lit(*view).empty());

    // A list of two wins: one without cells, one with a cell beyond the reels and one on them.
    WinInfo empty;
    empty.lineIndex = 3;
    WinInfo outside;
    // No line belongs to this win, which is what makes the frame take scatterColor further down.
    outside.lineIndex = -1;
    outside.winCredit = 40;
    // Reel 9, row 9 lies outside the layer. It comes first in the win, so the valid cell after it
    // shows that the rest of the win is still processed.
    outside.AddCell(5, 9, 9, true);
    outside.AddCell(5, 2, 1, false);
    winProxy->haveWin = true;
    winProxy->winParseData = Korvane::Slot::WinParseData{{empty, outside}};
    wins.Reset();
    Broadcast(WinEvent::REQUEST_SHOW_WIN);
    EXPECT_TRUE(Lit(*view).empty()) << "the first win has no cell";
    // Just over the 1.6 s of the empty win. It keeps its turn in the cycle although it has nothing
    // to show.
    engine::Engine::RunFor(1.65f);
    EXPECT_EQ(Lit(*view), std::vector<std::string>{"2,1"});
    EXPECT_TRUE(log.Contains("no win cell at reel 9, row 9", engine::LogLevel::Error));
    EXPECT_EQ(view->FrameAt({2, 1})->spriteRenderer->color, view->scatterColor) << "no line: scatter yellow";
    engine::Engine::RunFor(1.6f);
    EXPECT_TRUE(Lit(*view).empty()) << "back to the empty win";
    // The changes fall at 0, 1.6 and 3.2 s, and 3.25 s have been played: empty, outside, empty.
    EXPECT_EQ(wins.Count("recurring"), 3u);
}

// Needs the engine but no reels, bus or win layer, so it rests on the plain engine fixture and
// registers just the sorting layers it uses.
class WinCellsTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SortingLayer::SetLayers({"Default", "Game5"});
    }
    void TearDown() override {
        // The list of sorting layers is shared by the whole process, so it is put back for the
        // tests that follow.
        engine::SortingLayer::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(WinCellsTest, SortableCellsStackTheirSpritesAndCreditsShowOnlyAmounts) {
    engine::GameObject* object = engine::GameObject::Create("Cell");
    auto* cell = object->AddComponent<Korvane::Slot::SortableSymbolView>();
    cell->foreground = object->AddComponent<engine::SpriteRenderer>();
    std::vector<engine::SpriteRenderer*> sprites;
    for (const char* name : {"Bg", "A", "B"}) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(object->transform(), false);
        sprites.push_back(child->AddComponent<engine::SpriteRenderer>());
    }
    cell->background = sprites[0];
    cell->spriteRenderers = {sprites[1], sprites[2]};
    cell->sortingOrderStep = 2;
    // The step of 2 is added from back to front: background 10, the two extra sprites 12 and 14,
    // and the foreground on top at 10 + 3 x 2 = 16.
    cell->SetSortingOrder(10);
    EXPECT_EQ(sprites[0]->sortingOrder(), 10);
    EXPECT_EQ(sprites[1]->sortingOrder(), 12);
    EXPECT_EQ(sprites[2]->sortingOrder(), 14);
    EXPECT_EQ(cell->foreground->sortingOrder(), 16);
    // Changes the layer of the background, the extra sprites and the foreground together. One left
    // behind would be sorted apart from the rest of its cell.
    cell->SetLayer("Game5");
    for (auto* sprite : sprites) EXPECT_EQ(sprite->sortingLayerName(), "Game5");
    EXPECT_EQ(cell->foreground->sortingLayerName(), "Game5");

    engine::GameObject* label = engine::GameObject::Create("Credit");
    cell->winCreditTxt = label->AddComponent<engine::TextMesh>();
    // Zero and negative amounts blank the label, so a text from an earlier amount does not stay:
    // the 0 follows 1,234,567 on the same cell.
    for (auto [amount, text] : {std::pair<int64_t, const char*>{1234567, "1,234,567"}, {0, ""}, {-5, ""}}) {
        cell->SetCredit(amount);
        EXPECT_EQ(cell->winCreditTxt->text, text) << amount;
    }
    engine::Object::DestroyImmediate(object);
    // The label was created without a parent, so destroying the cell does not take it along.
    engine::Object::DestroyImmediate(label);
}

}  // namespace
