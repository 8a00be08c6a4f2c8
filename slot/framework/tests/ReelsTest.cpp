/*
 * Drives reel sets, a lone column and a lone symbol through scripted spins and checks what they
 * show, when they stop and what they report. A test writes strips and stop values into the
 * scripted result, broadcasts the spin request and later the result, and advances the manual clock
 * until the watcher has heard the all-stop. The strips follow simple formulas, so the ids on
 * screen tell which strip position a column landed on. The type registrations come first because
 * the container, the injector and the message bus find the scripted classes and the watcher's
 * methods through them.
 */
#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/reels/ReelStripCutCmd.h"
#include "slot/framework/reels/ReelView_Independent.h"
#include "slot/framework/reels/SequenceView.h"
#include "slot/framework/tests/ReelSceneFixture.h"
#include "slot/framework/tests/ReelWatcher.h"
#include "slot/framework/tests/ScriptedResult.h"

using namespace ReelFixture;
using Korvane::Slot::ReelEvent;
using Korvane::Slot::ReelState;

ENGINE_TYPE(ReelFixture::ScriptedResult, "ReelFixture.ScriptedResult") {
    type.Implements<Korvane::Slot::IReelDataSource>();
}
// The base link lets the container hand this out where a SoundService is asked for.
ENGINE_TYPE(ReelFixture::RecordingSound, "ReelFixture.RecordingSound") { type.Base<Korvane::SoundService>(); }
ENGINE_TYPE(ReelFixture::ReelWatcher, "ReelFixture.ReelWatcher") {
    using L = MessageListenerAttribute;
    // The inject mark is what gets reelProxy filled, and the attributes tie each method to its
    // message; a watcher method not listed here would hear nothing.
    type.Field("reelProxy", &ReelWatcher::reelProxy, {{"inject"}})
        .Method("OnSpin", &ReelWatcher::OnSpin, {L(ReelEvent::ON_SINGLE_REEL_SPIN)})
        .Method("OnCanStop", &ReelWatcher::OnCanStop, {L(ReelEvent::ON_SINGLE_REEL_CAN_STOP)})
        .Method("OnDamping", &ReelWatcher::OnDamping, {L(ReelEvent::ON_SINGLE_REEL_DAMPING)})
        .Method("OnStop", &ReelWatcher::OnStop, {L(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("OnAllStop", &ReelWatcher::OnAllStop, {L(ReelEvent::ON_ALL_REEL_STOP)})
        .Method("OnStartRolling", &ReelWatcher::OnStartRolling, {L(ReelEvent::ON_REEL_START_ROLLING)});
}

namespace {

constexpr int32_t kColumns = 5;
constexpr int32_t kRows = 3;
// Equal to the number of symbol settings the fixture makes, so the ids on these strips, 0 to 9,
// have a sprite.
constexpr int32_t kLength = 10;

// Column c's strip holds (i + 3c) mod 10 at i, so a screen names the column it came from.
std::vector<ReelStrip> Strips() {
    std::vector<ReelStrip> strips;
    for (int32_t c = 0; c < kColumns; ++c) {
        std::vector<int32_t> ids;
        // The columns start on 0, 3, 6, 9 and 2, so even equal stop values give five different
        // columns. Column 1 reads 3, 4, ... 9, 0, 1, 2.
        for (int32_t i = 0; i < kLength; ++i) ids.push_back((i + 3 * c) % kLength);
        strips.push_back(Strip(ids));
    }
    return strips;
}

// The % of a negative number is negative or zero in C++, hence the second step: Mod(-1, 10) is (-1
// + 10) % 10 = 9. n must not be 0, so callers skip empty strips.
int32_t Mod(int32_t v, int32_t n) { return ((v % n) + n) % n; }

// The texts the watcher writes for columns 0 to count - 1. Comparing whole lists catches a
// missing, doubled or misplaced report at once.
std::vector<std::string> InOrder(const std::string& kind, int32_t count) {
    std::vector<std::string> out;
    for (int32_t c = 0; c < count; ++c) out.push_back(kind + " " + std::to_string(c));
    return out;
}

class ReelsTest : public ReelSceneFixture {
protected:
    void SetUp() override {
        ReelSceneFixture::SetUp();
        // Set before a test builds its reels, since registration already draws the init strips.
        // The two calls build separate strips, so a test can edit the spin strips alone.
        result->initStrips = Strips();
        result->spinStrips = Strips();
    }
    // What the stop rule puts on column c for stop value v: rows, then the hidden cell above.
    static std::vector<int32_t> Expected(const ReelStrip& strip, int32_t v, int32_t rows) {
        const int32_t length = static_cast<int32_t>(strip->size());
        std::vector<int32_t> ids;
        // Column 1 at stop value 7: positions 7, 8, 9 hold 0, 1, 2, and the hidden cell takes
        // position 6, which holds 9.
        for (int32_t r = 0; r < rows; ++r) ids.push_back((*strip)[static_cast<size_t>(Mod(v + r, length))]);
        ids.push_back((*strip)[static_cast<size_t>(Mod(v - 1, length))]);
        return ids;
    }
    // Needs a set of kColumns columns and a stop value for each. It compares with the spin strips
    // as they are now, so an edit made during the spin counts as expected.
    void ExpectStoppedOn(const std::vector<int32_t>& stops) {
        const auto screen = Screen();
        for (int32_t c = 0; c < kColumns; ++c) {
            SCOPED_TRACE(testing::Message() << "column " << c << " stop value " << stops[static_cast<size_t>(c)]);
            std::vector<int32_t> shown = screen[static_cast<size_t>(c)];
            shown.push_back(Above(c));
            EXPECT_EQ(shown,
                      Expected(result->spinStrips[static_cast<size_t>(c)], stops[static_cast<size_t>(c)], kRows));
        }
    }
};

TEST_F(ReelsTest, TheReelsStopInColumnOrderOnTheStopValuesWithTheScreenTheStopRuleGives) {
    BuildReels(kColumns, kRows);
    // Registration draws the init strips with the top row on each strip's last symbol.
    EXPECT_EQ(Screen()[0], (std::vector<int32_t>{9, 0, 1}));
    // Column 1's last symbol is (9 + 3) mod 10 = 2; the rows below wrap round to strip[0] and
    // strip[1], which hold 3 and 4.
    EXPECT_EQ(Screen()[1], (std::vector<int32_t>{2, 3, 4}));

    // Played one after another on the same reels, so each spin also starts from where the last one
    // ended. In the third, 25 puts column 2 on position 5, which holds (5 + 6) mod 10 = 1.
    const std::vector<std::vector<int32_t>> spins = {
        {3, 7, 1, 5, 8},
        {0, 0, 0, 0, 0},       // the top row shows strip[0], the hidden cell strip[L - 1]
        {12, 10, 25, 11, 19},  // past the strip length: taken modulo L
        {9, 1, 9, 1, 9},
    };
    for (const auto& stops : spins) {
        SCOPED_TRACE(testing::Message() << "stops " << testing::PrintToString(stops));
        // Cleared for each spin, or the lists below would hold the reports of the earlier ones
        // too.
        watcher.heard.clear();
        result->stops = stops;
        ASSERT_TRUE(SpinAndStop());
        ExpectStoppedOn(stops);
        EXPECT_EQ(watcher.Of("spin"), InOrder("spin", kColumns));
        EXPECT_EQ(watcher.Of("release"), InOrder("release", kColumns));
        EXPECT_EQ(watcher.Of("damping"), InOrder("damping", kColumns));
        EXPECT_EQ(watcher.Of("stop"), InOrder("stop", kColumns));
        EXPECT_EQ(watcher.heard.back(), "all");
        EXPECT_EQ(watcher.Of("all").size(), 1u);
        // The view and the shared rolling info each keep a state. Both must be back at Idle,
        // because rolling reels ignore a spin request.
        EXPECT_EQ(reels->reelState, ReelState::Idle);
        EXPECT_EQ(watcher.reelProxy->reelRollingInfo.reelState, ReelState::Idle);
    }
    // Each column plays the default stop sound as it settles.
    EXPECT_EQ(std::count(sound->played.begin(), sound->played.end(), "Sound_SpinStop"), 4 * kColumns);
}

TEST_F(ReelsTest, EachColumnIsReleasedWhenItsPredecessorSettlesAndMakesItsPasses) {
    BuildReels(kColumns, kRows);
    result->stops = {1, 2, 3, 4, 5};
    // Taken before the request, so the elapsed time includes the 0.5 s wait for the result.
    const float start = engine::Time::time();
    ASSERT_TRUE(SpinAndStop(0.5f));
    // Released at 0.5 s: 12 passes of column 0 at 19.2 cells a second, then 8 for each other
    // column, then the 0.016 s settle: 2.81 s, less up to one cell (0.052 s) per release, since a
    // release keeps the pass in progress.
    const float elapsed = watcher.allStopTime - start;
    // 12 + 4 x 8 = 44 passes take 2.29 s at 19.2 cells a second; with the 0.5 s wait and the
    // settle that is 2.81 s. Five releases can save up to 5 / 19.2 = 0.26 s, so the lower limit is
    // 2.55 s.
    EXPECT_GT(elapsed, 2.81f - 5 / 19.2f);
    // Leaves about two frames of 1/60 s for rounding up to whole frames.
    EXPECT_LT(elapsed, 2.85f);
    for (const auto& column : reels->singleReelViews) {
        EXPECT_FALSE(column->isRolling);
        EXPECT_NEAR(column->rollingRoot->localPosition().y, 0.0f, 1e-4f) << "settled at rest";
    }
}

TEST_F(ReelsTest, ReportsReachTheBusInColumnOrderEvenWhenALaterColumnSettlesFirst) {
    BuildReels(kColumns, kRows);
    Broadcast(ReelEvent::REQUEST_SPIN);
    // Drops the reports of the request itself. No frame runs after this, so what is heard comes
    // from the calls below.
    watcher.heard.clear();
    // Column 3 damps before column 2, so its report has to be held until column 2 has made its
    // own.
    for (int32_t c : {0, 1, 3, 2, 4}) reels->OnSingleReelDamping(c);
    // Two holds in one run: 2 waits for 1, and 4 waits for 3. The all-stop may follow only when
    // the held report of column 4 is out.
    for (int32_t c : {0, 2, 1, 4, 3}) reels->OnSingleReelStop(c);
    EXPECT_EQ(watcher.Of("damping"), InOrder("damping", kColumns));
    EXPECT_EQ(watcher.Of("stop"), InOrder("stop", kColumns));
    EXPECT_EQ(watcher.heard.back(), "all");
}

TEST_F(ReelsTest, ResultsOutOfTurnAndStopPressesBeforeTheResultLeaveTheSpinAlone) {
    // Emergency stops are switched on so that the early press below is refused for its timing and
    // not for the setting.
    BuildReels(kColumns, kRows, [](Korvane::Slot::ReelView& view) { view.enableEmgStop = true; });
    result->stops = {4, 4, 4, 4, 4};
    Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    EXPECT_EQ(reels->reelState, ReelState::Idle) << "a result for idle reels would leave them deaf to the next spin";
    EXPECT_TRUE(log.Contains("not rolling"));

    Broadcast(ReelEvent::REQUEST_SPIN);
    engine::Engine::RunFrames(3);
    Broadcast(ReelEvent::REQUEST_SPIN);  // ignored by the rolling reels, but still announced
    Broadcast("UIEvent.ON_SPIN_DOWN");   // before the result: no stop
    // Long enough for a wrongly accepted press to show as a release.
    engine::Engine::RunFor(1.0);
    // Two announcements but one set of column spins: the second request reached the bus without
    // starting the columns again.
    EXPECT_EQ(watcher.Of("rolling").size(), 2u);
    EXPECT_EQ(watcher.Of("spin").size(), static_cast<size_t>(kColumns));
    // Columns are released by the result, so until it comes they keep rolling.
    EXPECT_TRUE(watcher.Of("release").empty());
    Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 1; }, engine::RunLimit::Seconds(5)));
    ExpectStoppedOn(result->stops);
}

TEST_F(ReelsTest, AnEmergencyStopSettlesEveryColumnAtOnceWithOneStopSound) {
    BuildReels(kColumns, kRows, [](Korvane::Slot::ReelView& view) { view.enableEmgStop = true; });
    result->stops = {6, 2, 8, 0, 13};
    Broadcast(ReelEvent::REQUEST_SPIN);
    engine::Engine::RunFor(0.5);
    Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    engine::Engine::RunFrames(1);
    // From here on the lists hold just what the press causes, which the sound count at the end
    // depends on.
    watcher.heard.clear();
    sound->played.clear();
    Broadcast("UIEvent.ON_SPIN_DOWN");
    // Five passes at 38.4 cells a second take 0.13 s; with the waiting frame and the settle that
    // is about 0.16 s. Columns stopping in turn would need over 2 s, so the limit below tells the
    // two apart.
    const float pressed = engine::Time::time();
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 1; }, engine::RunLimit::Seconds(5)));
    // Five passes at twice the normal speed, after the one-frame wait.
    EXPECT_LT(watcher.allStopTime - pressed, 0.25f);
    ExpectStoppedOn(result->stops);
    EXPECT_EQ(watcher.Of("damping"), InOrder("damping", kColumns));
    EXPECT_EQ(watcher.Of("stop"), InOrder("stop", kColumns));
    // An ordinary stop plays this sound once per column, five in all.
    EXPECT_EQ(std::count(sound->played.begin(), sound->played.end(), "Sound_SpinStop"), 1);
}

// Columns released one after another: a stop pressed once the result is in, before the last
// column rolls, still stops every column on the result.
TEST_F(ReelsTest, AnEmergencyStopWhileTheColumnsAreStillBeingReleasedStopsThemAll) {
    // With 0.1 s between columns the last one starts about 0.4 s after the request, so a result at
    // 0.15 s arrives while some still stand.
    BuildReels(kColumns, kRows, [](Korvane::Slot::ReelView& view) {
        view.enableEmgStop = true;
        view.eachReelActiveInterval = 0.1f;
    });
    result->stops = {6, 2, 8, 0, 13};
    Broadcast(ReelEvent::REQUEST_SPIN);
    engine::Engine::RunFor(0.15);
    Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    engine::Engine::RunFrames(1);
    // Guards the premise: if all columns were already rolling, the test would pass without trying
    // the case it is for.
    ASSERT_LT(watcher.Of("spin").size(), static_cast<size_t>(kColumns)) << "pressed before the last column rolls";
    Broadcast("UIEvent.ON_SPIN_DOWN");
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 1; }, engine::RunLimit::Seconds(5)));
    ExpectStoppedOn(result->stops);
    EXPECT_EQ(watcher.Of("stop"), InOrder("stop", kColumns));
}

TEST_F(ReelsTest, BadStripsStopValuesAndSymbolIdsAreReportedAndTheReelsStillStop) {
    // One bad column per case, the others keep their usual strips. A null logged means that no
    // particular error is looked for.
    struct Case {
        const char* what;
        int32_t column;
        std::vector<int32_t> strip;
        std::vector<int32_t> stops;
        const char* logged;
    } cases[] = {
        {"a strip shorter than the window", 1, {4, 5}, {1, 5, 2, 3, 4}, nullptr},
        {"an empty strip", 2, {}, {1, 2, 3, 4, 5}, "has no strip"},
        {"too few stop values", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2}, "2 stop values for 5 columns"},
        {"a symbol id without a setting", 3, {1, 42, 3}, {1, 1, 1, 1, 1}, "no symbol setting for id 42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // Fresh strips undo the bad column of the case before.
        result->spinStrips = Strips();
        result->spinStrips[static_cast<size_t>(c.column)] = Strip(c.strip);
        result->stops = c.stops;
        // Built once, after the first case's strips are in place. Later cases reuse the set, which
        // shows that a bad spin does not spoil the next.
        if (!reels) BuildReels(kColumns, kRows);
        ASSERT_TRUE(SpinAndStop());
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error));
        }
        const int32_t length = static_cast<int32_t>(c.strip.size());
        // An empty strip would make Mod divide by zero, and a column without a stop value has no
        // known target to compare with.
        if (length > 0 && static_cast<size_t>(c.column) < c.stops.size()) {
            const int32_t v = c.stops[static_cast<size_t>(c.column)];
            // A short strip repeats in the window: {4, 5} at stop value 5 starts on 5 mod 2 = 1
            // and shows 5, 4, 5.
            for (int32_t r = 0; r < kRows; ++r)
                EXPECT_EQ(Screen()[static_cast<size_t>(c.column)][static_cast<size_t>(r)],
                          c.strip[static_cast<size_t>(Mod(v + r, length))]);
        }
        // Without a strip the cells hold id -1, which stands for no symbol.
        if (length == 0) {
            EXPECT_EQ(Screen()[static_cast<size_t>(c.column)], (std::vector<int32_t>{-1, -1, -1})) << "no symbol";
        }
    }
    // The cell of the unknown id shows it without a sprite.
    Korvane::Slot::SymbolView* unknown = reels->singleReelViews[3]->GetSymbolView(0);
    // Relies on the last case of the table: column 3 stops at 1 on {1, 42, 3}, so its top row is
    // 42. A case added after it would break this.
    EXPECT_EQ(unknown->id(), 42);
    EXPECT_EQ(unknown->foreground->sprite(), nullptr);
}

// The cut at a column's release, on strip 20 long of 1s: cutStripPos 10 (on screen before the
// jump), startPos 15 (the symbols entering next are strip[14], strip[13], ...), 3 rows.
TEST_F(ReelsTest, TheStripCutKeepsAGuardedSymbolFromShowingTwiceAcrossTheSplice) {
    // A guarded symbol must not be in the window twice. From the hidden cell, strip[10] reaches
    // the bottom row after three passes, with strip[14] and strip[13] above it, so both are looked
    // at. From the top row, strip[11] has left by then, and only strip[14] can share the window
    // with it. The replacement is the symbol just above the guarded one, unless the designer's id
    // is switched on.
    struct Case {
        const char* what;
        int32_t passCount;
        int32_t guardedAt;  // strip index of the guarded symbol on screen
        int32_t incomingAt;
        bool custom;
        int32_t expected;  // strip[incomingAt] after the cut
    } cases[] = {
        {"guarded in the hidden cell: the first two incoming are looked at", 8, 10, 13, false, 5},
        {"guarded in the top row: only the first incoming", 8, 11, 13, false, 7},
        {"guarded in the top row, first incoming", 8, 11, 14, false, 3},
        {"a designer replacement", 8, 10, 14, true, 8},
        {"five passes leave no room", 5, 10, 14, false, 7},
    };
    auto cmd = std::make_shared<Korvane::Slot::ReelStripCutCmd>();
    cmd->Setup();
    cmd->checkIDs = {7};
    cmd->replaceSymbolID = 8;
    // Setup has to supply the proxy; the cases write their rolling info through it.
    ASSERT_TRUE(cmd->reelProxy);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int32_t> ids(20, 1);
        ids[9] = 5;   // above the guarded symbol in the hidden cell
        ids[10] = 3;  // above the guarded symbol in the top row
        // Written after the 5 and the 3, so a guarded symbol at 10 overwrites the 3 and its upper
        // neighbour is the 5.
        ids[static_cast<size_t>(c.guardedAt)] = 7;
        ids[static_cast<size_t>(c.incomingAt)] = 7;
        // A reference into the shared proxy, where the command looks for the column's state; a
        // copy would leave it reading old values.
        Korvane::Slot::ReelRollingInfo& info = cmd->reelProxy->reelRollingInfo;
        info.strips = {Strip(ids)};
        info.curReelIndex = 0;
        info.cutStripPos = 10;
        info.startPos = 15;
        info.passCount = c.passCount;
        cmd->customReplaceSymbolID = c.custom;
        // Execute completes the command at once, while the cut itself waits for the release
        // message. The strip is therefore checked after the broadcast.
        cmd->DoReset();
        cmd->Execute(nullptr);
        EXPECT_TRUE(cmd->isJobComplete()) << "never holds up its state";
        Broadcast(ReelEvent::ON_SINGLE_REEL_CAN_STOP);
        EXPECT_EQ((*info.strips[0])[static_cast<size_t>(c.incomingAt)], c.expected);
        cmd->Sleep();
    }
    // There is nothing to compare in this part. It passes when neither message makes the command
    // read outside the strip or the list of strips.
    Korvane::Slot::ReelRollingInfo& info = cmd->reelProxy->reelRollingInfo;
    info.strips = {Strip({})};
    cmd->DoReset();
    Broadcast(ReelEvent::ON_SINGLE_REEL_CAN_STOP);  // an empty strip: nothing to cut, nothing read
    info.curReelIndex = 4;
    Broadcast(ReelEvent::ON_SINGLE_REEL_CAN_STOP);  // a column without a strip
    cmd->Sleep();
}

TEST_F(ReelsTest, TheCutAtReleaseEditsTheStripTheColumnRollsOn) {
    auto cmd = std::make_shared<Korvane::Slot::ReelStripCutCmd>();
    cmd->Setup();
    cmd->checkIDs = {7};
    cmd->customReplaceSymbolID = true;
    cmd->replaceSymbolID = 8;
    // Ready before the spin starts, since the cut has to happen at the very moment column 0 is
    // released.
    cmd->DoReset();
    BuildReels(kColumns, kRows);
    // All 7s: whatever the hidden cell shows at the release, the first incoming symbol is a
    // second 7. Stop value 5 makes column 0 jump to (4 + 12) mod 10 = 6, so strip[5] enters
    // first, and after its 12 passes it is the top row again.
    result->spinStrips[0] = Strip(std::vector<int32_t>(kLength, 7));
    result->stops = {5, 1, 1, 1, 1};
    ASSERT_TRUE(SpinAndStop());
    EXPECT_EQ(*result->spinStrips[0], (std::vector<int32_t>{7, 7, 7, 7, 7, 8, 7, 7, 7, 7}));
    // The 12 passes bring in strip[5] down to strip[0], then strip[9] down to strip[4]. The last
    // one, strip[4], ends in the hidden cell and strip[5] below it in the top row, so the
    // replacement is visible.
    EXPECT_EQ(Screen()[0], (std::vector<int32_t>{8, 7, 7})) << "the column rolled on the edited strip";
    EXPECT_EQ(reels->singleReelViews[0]->strip, result->spinStrips[0]) << "shared, not copied";
    cmd->Sleep();
}

TEST_F(ReelsTest, RedrawsByStopValueAndByScreenAndCellPositionsForOverlays) {
    BuildReels(kColumns, kRows);
    auto proxy = watcher.reelProxy;
    // Stop values, one per column, wrapped like those of a spin. No spin is needed to redraw.
    proxy->refreshStripPos = std::vector<int32_t>{0, 12, 3, 4, 5};
    Broadcast(ReelEvent::REFRESH_REEL_BY_STRIP_POS);
    EXPECT_EQ(Screen()[0], (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Screen()[1], (std::vector<int32_t>{5, 6, 7}));  // strip (i + 3) at 12 mod 10

    // With no screen given, the request redraws just the cells outside the window.
    proxy->refreshScreenSymbol.reset();
    // The first list holds the cells above the window and the second those below it, one id per
    // column.
    proxy->refreshScreenSymbol_DampingSymbol = std::vector<std::vector<int32_t>>{{9, 9, 9, 9, 9}, {8, 8, 8, 8, 8}};
    Broadcast(ReelEvent::REFRESH_REEL_BY_SCREEN_SYMBOL);
    EXPECT_EQ(Above(2), 9);
    EXPECT_EQ(reels->singleReelViews[2]->symbols.back()->id(), 8);
    EXPECT_EQ(Screen()[0], (std::vector<int32_t>{0, 1, 2})) << "only the hidden cells change";
    // Indexed [column][row], with lists of uneven length. Column 1 gets row 0 only, and that 5 is
    // what it shows already; column 3 gets two rows too many.
    proxy->refreshScreenSymbol = std::vector<std::vector<int32_t>>{{4, 4, 4}, {5}, {}, {6, 6, 6, 6, 6}};
    Broadcast(ReelEvent::REFRESH_REEL_BY_SCREEN_SYMBOL);
    EXPECT_EQ(Screen()[0], (std::vector<int32_t>{4, 4, 4}));
    EXPECT_EQ(Screen()[1], (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(Screen()[3], (std::vector<int32_t>{6, 6, 6})) << "rows past the window are ignored";

    Broadcast(ReelEvent::REQUEST_GET_ALL_SYMBOL_POS);
    ASSERT_EQ(proxy->allSymbols.size(), static_cast<size_t>(kColumns));
    ASSERT_EQ(proxy->allSymbols[0].size(), static_cast<size_t>(kRows));
    // Row 1 is Cell2, as Cell0 is the hidden one above. The builder puts cell k at 1.84 x (1 - k),
    // here -1.84, and gives it sorting order k.
    EXPECT_FLOAT_EQ(proxy->allSymbols[0][1].position.y, -1.84f);
    EXPECT_EQ(proxy->allSymbols[0][1].sortingOrder, 2);
    // The flags are kept per symbol id, one for each column: id 7 in column 2 sets the third of
    // five.
    proxy->SetHitCancelDictionary(7, 2, true);
    EXPECT_EQ(proxy->symbolHitCancel[7], (std::vector<bool>{false, false, true, false, false}));
    proxy->SetHitDictionary(7, 1, 2, true);
    proxy->SetHitDictionary(7, 9, 9, true);  // outside the window: reported, nothing written
    EXPECT_TRUE(log.Contains("no cell (9, 9)", engine::LogLevel::Error));
    // Dirties two fields so that the reset has something to undo.
    proxy->scatterHit[1][1] = true;
    proxy->symbolItemType = 2;
    proxy->ResetProxy();
    // A reset keeps the size of the grid, 5 columns of 3 rows, and clears its flags, so later
    // writes by cell still find their place.
    EXPECT_EQ(proxy->scatterHit, std::vector<std::vector<bool>>(kColumns, std::vector<bool>(kRows, false)));
    EXPECT_EQ(proxy->symbolItemType, 0);
}

}  // namespace

namespace {

// One column on its own (its reel set's hooks taken off), with a pass counter.
class ColumnTest : public ReelsTest {
protected:
    void SetUp() override {
        ReelsTest::SetUp();
        BuildReels(1, kRows);
        column = reels->singleReelViews[0].Get();
        // Without this the reel set would go on reacting to the column's reports and add its own
        // counts to the test.
        column->onCanStop.Clear();
        column->onDamping.Clear();
        column->onSpin.Clear();
        column->onStop.Clear();
        column->onSymbolAppear.Clear();
        // A symbol appears once per pass, when a cell enters at the top, so counting these calls
        // counts passes.
        column->onSymbolAppear.Add(engine::Delegate<void(int32_t, int32_t)>([this](int32_t, int32_t) { ++passes; }));
        column->onStop.Add(engine::Delegate<void(int32_t)>([this](int32_t) { ++stops; }));
        // Put straight on the column, as no data source is involved. Ids 10 and 11 have no
        // setting, but a cell keeps such an id, so positions can still be read from it.
        column->strip = Strip({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    }
    // Frames until the column has settled; the passes it made from now on.
    int32_t PassesUntilStopped() {
        // Starts a new count, so passes made before the release are left out. The caller must have
        // set stops back to 0, or the wait ends at once.
        passes = 0;
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return stops > 0; }, engine::RunLimit::Seconds(10)));
        return passes;
    }
    void RunPasses(int32_t count) {
        // Relative to the passes made so far, so it can be called mid-spin. A failed ASSERT in
        // here leaves just this helper; the test itself goes on.
        const int32_t target = passes + count;
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return passes >= target; }, engine::RunLimit::Seconds(10)));
    }

    Korvane::Slot::SingleReelView* column = nullptr;
    int32_t passes = 0;
    int32_t stops = 0;
};

TEST_F(ColumnTest, AStoppableColumnMakesItsPassesAndLandsOnItsTarget) {
    struct Case {
        const char* what;
        int32_t rng;
        int32_t rolledBefore;  // passes before the release
        int32_t topRow;
    } cases[] = {
        {"stop value 0: the target is L - 1", 0, 0, 0},
        {"stop value L + 2 behaves as 2", 14, 3, 2},
        {"a negative stop value wraps", -1, 7, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stops = 0;
        column->Spin();
        RunPasses(c.rolledBefore);
        // The stop value goes in before the release, because the release places the strip so that
        // the remaining passes end on it.
        column->SetRNG(c.rng);
        column->SetCanStop();
        EXPECT_EQ(PassesUntilStopped(), 12) << "column 0 makes firstPassCount passes";
        EXPECT_EQ(column->GetSymbolView(0)->id(), c.topRow);
        // The hidden cell holds the symbol before the top row. Adding 11 instead of taking off 1
        // keeps it positive: for top row 0 it is 11, for 11 it is 10.
        EXPECT_EQ(column->symbols.front()->id(), (c.topRow + 11) % 12);
    }
}

// An emergency stop leaves the smaller of the passes still to make and the number of cells, here 3
// rows + 2 = 5. With 20 - 5 = 15 left, 5 remain; with 8 - 5 = 3 left, 3 remain.
TEST_F(ColumnTest, EmergencyStopsCutTheRemainingPassesToTheCellCount) {
    struct Case {
        const char* what;
        int32_t passCount;
        int32_t madeBefore;  // passes after the release, before the stop
        bool stoppable;
        int32_t expected;  // passes after the stop
    } cases[] = {
        {"15 passes left with 5 cells: 5 more", 20, 5, true, 5},
        {"3 passes left: keeps 3", 8, 5, true, 3},
        {"not yet stoppable: stoppable at once, 5 passes", 12, 0, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stops = 0;
        column->Spin();
        column->runtimeReelSetting()->passCount = c.passCount;
        column->SetRNG(5);
        if (c.stoppable) {
            column->SetCanStop();
            RunPasses(c.madeBefore);
        }
        column->DoEmgStop();
        EXPECT_TRUE(column->isCanStop);
        // Twice the normal 19.2 cells a second.
        EXPECT_FLOAT_EQ(column->runtimeReelSetting()->normalSpeed, 38.4f);
        EXPECT_EQ(PassesUntilStopped(), c.expected);
        // Making 5 passes instead of 15 would end 10 cells off on a 12-symbol strip, so the strip
        // position has to move along with the cut.
        EXPECT_EQ(column->GetSymbolView(0)->id(), 5);
    }
}

TEST_F(ColumnTest, SpeedUpSlowMotionAndRespinFollowTheirSpeedProfiles) {
    column->isSpeedUp = true;
    column->Spin();
    column->SetCanStop();
    EXPECT_EQ(PassesUntilStopped(), 5) << "speed-up: no more passes than cells";
    column->isSpeedUp = false;

    stops = 0;
    column->Spin();
    // Chosen before the release, so that the column is released with the longer, slowing run.
    column->SetSlow();
    column->SetCanStop();
    std::vector<float> speeds;
    // Added beside the pass counter, not in its place: PassesUntilStopped still needs its count.
    column->onSymbolAppear.Add(engine::Delegate<void(int32_t, int32_t)>(
        [this, &speeds](int32_t, int32_t) { speeds.push_back(column->runtimeReelSetting()->normalSpeed); }));
    EXPECT_EQ(PassesUntilStopped(), 19);
    // Read at each pass before its slow-down: the 17th, 18th and 19th passes run at 6, 4 and 2.
    ASSERT_EQ(speeds.size(), 19u);
    // Index 15 is the 16th pass, the last before the values 6, 4 and 2.
    EXPECT_FLOAT_EQ(speeds[15], 8.0f);
    EXPECT_FLOAT_EQ(speeds[16], 6.0f);
    EXPECT_FLOAT_EQ(speeds[17], 4.0f);
    EXPECT_FLOAT_EQ(speeds[18], 2.0f);
    // The settle lasts four times the usual 0.016 s.
    EXPECT_FLOAT_EQ(column->runtimeReelSetting()->dampingDuration, 0.064f);

    // The added handler holds a reference to the local list, so it goes before the test ends. The
    // pass counter goes with it, which is why the column's own totalPassCount is used from here.
    column->onSymbolAppear.Clear();
    column->Respin();
    engine::Engine::Tick();
    EXPECT_FLOAT_EQ(column->runtimeReelSetting()->normalSpeed, 1.1f);
    // An exact count is safe to wait for, because a frame moves the column by one cell at most and
    // cannot skip it. The respin gains speed by passes: 1.1 at first, 9 after one, 19.2 after two.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return column->totalPassCount == 1; }, engine::RunLimit::Seconds(5)));
    EXPECT_FLOAT_EQ(column->runtimeReelSetting()->normalSpeed, 9.0f);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return column->totalPassCount == 2; }, engine::RunLimit::Seconds(5)));
    EXPECT_FLOAT_EQ(column->runtimeReelSetting()->normalSpeed, 19.2f);
}

TEST_F(ColumnTest, ALongFrameMovesTheColumnOneCellOnly) {
    // Half a second at 19.2 cells a second would be 9.6 cells, yet each of the four frames may
    // count one pass.
    engine::Engine::UseManualClock(0.5f);
    column->Spin();
    engine::Engine::RunFrames(4);
    EXPECT_EQ(column->totalPassCount, 4);
}

TEST_F(ReelsTest, ASymbolPlaysAStateToItsEndAndCallsBackOnce) {
    // States are named after symbol ids, so playing id 7 means playing the state "7".
    auto controller = StatesOf({{"Idle", 1}, {"7", 2}});
    engine::GameObject* object = engine::GameObject::Create("Symbol");
    // Kept inactive until sprite, animator and controller are in place, so the view finds them
    // when it is activated.
    object->SetActive(false);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(settings->Find(3)->foreground);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* view = object->AddComponent<Korvane::Slot::SymbolView>();
    view->foreground = sprite;
    object->SetActive(true);
    EXPECT_EQ(animator->runtimeAnimatorController(), nullptr) << "an idle symbol costs no animation";
    EXPECT_EQ(view->animatorController, controller);

    int calls = 0;
    auto count = Korvane::Slot::SymbolView::CallBack([&calls](Korvane::Slot::SymbolView*) { ++calls; });
    // The start is a fraction of the state, not seconds: from 0.5 of a 2 s state, 1 s remains. The
    // checks at 0.9 s and 1.1 s lie on either side of it.
    view->PlayAnimation(7, 0.5f, count);
    EXPECT_TRUE(view->isPlaying());
    EXPECT_TRUE(view->IsPlayClipName("7"));
    engine::Engine::RunFor(0.9);
    EXPECT_EQ(calls, 0);
    engine::Engine::RunFor(0.2);
    EXPECT_EQ(calls, 1) << "half of a 2 s state: called after 1 s";
    EXPECT_FALSE(view->isPlaying());

    // Asked again from the start while playing: not restarted, the new callback waits for the end.
    int later = 0;
    view->PlayAnimation("7", 0, count);
    engine::Engine::RunFor(0.5);
    view->PlayAnimation("7", 0, Korvane::Slot::SymbolView::CallBack([&later](Korvane::Slot::SymbolView*) { ++later; }));
    // 0.5 s into a 2 s state is a fraction of 0.25; a restart would have put it back to 0.
    EXPECT_GT(view->GetCurrentPlayFrame(), 0.2f);
    // 0.5 + 1.6 = 2.1 s since the first call is past the end, while a restarted state would still
    // have 0.4 s to go. The earlier callback has been replaced and is not called.
    engine::Engine::RunFor(1.6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later, 1);

    view->PlayAnimation("7", 0, count);
    view->Hide();
    // Longer than the whole state, so a callback still pending would have come by now.
    engine::Engine::RunFor(2.5);
    EXPECT_EQ(calls, 1) << "hidden: the animation stops and nothing is called";
    EXPECT_EQ(sprite->sprite(), settings->Find(3)->foreground) << "frozen on the frame shown";
    view->Show();
    view->animatorController.reset();
    view->PlayAnimation("7", 0, count);
    EXPECT_FALSE(view->isPlaying()) << "no controller: nothing plays";
    // Not part of a reel set, so the fixture's TearDown would not destroy it.
    engine::Object::DestroyImmediate(object);

    engine::GameObject* sequenceObject = engine::GameObject::Create("Sequence");
    auto* sequence = sequenceObject->AddComponent<Korvane::Slot::SequenceView>();
    std::vector<int> frames;
    // Two events with a listener on the second: 0 is a valid number that nobody hears, -1 and 2
    // lie outside.
    sequence->FrameEvent.resize(2);
    sequence->FrameEvent[1].AddListener(engine::Delegate<void()>([&frames] { frames.push_back(1); }));
    for (int32_t number : {1, -1, 2, 0, 1}) sequence->CallFrameEvent(number);
    EXPECT_EQ(frames, (std::vector<int>{1, 1})) << "numbers outside the events do nothing";
    engine::Object::DestroyImmediate(sequenceObject);

    EXPECT_EQ(Korvane::Slot::SymbolSettingCollection::GetAnimationOnTopOrder(4, 2), 550);
    EXPECT_EQ(Korvane::Slot::SymbolSettingCollection::GetAnimationOnTopOrder(0, 0), 50);
    EXPECT_EQ(settings->Find(9)->foreground->name, "S9");
    EXPECT_EQ(settings->Find(10), nullptr);
    EXPECT_EQ(settings->Find(-1), nullptr);
    // The builder sets no layer name, so this is the default of the setting type.
    EXPECT_EQ(settings->Find(0)->layerName, "Game2");
}

}  // namespace

namespace {

// A 5 x 3 window of cells rolling on their own: 15 entries, cell (x, y) at x + 5 y.
class IndependentReelsTest : public ReelsTest {
protected:
    template <class View>
    View* BuildCells() {
        return BuildReels<View>(kColumns * kRows, 1, [](Korvane::Slot::ReelView& view) {
            // The builder has set the layout to 15 x 1 by now. This puts the real window in its
            // place before activation.
            view.reelLayout = engine::Vector2(kColumns, kRows);
            view.enableEmgStop = true;
        });
    }
    int32_t CellShows(int32_t entry) const {
        return reels->singleReelViews[static_cast<size_t>(entry)]->GetSymbolView(0)->id();
    }
    std::vector<int32_t> FifteenStops() const {
        std::vector<int32_t> stops;
        // Gives 0, 7, 14, 21, 5, 12, ...: fifteen different values, some past the strip length, so
        // that neighbours cannot pass for each other.
        for (int32_t i = 0; i < kColumns * kRows; ++i) stops.push_back((i * 7) % 23);
        return stops;
    }
};

TEST_F(IndependentReelsTest, CellsStopOneAfterAnotherRowByRowOnTheirColumnsStrips) {
    BuildCells<Korvane::Slot::ReelView_Independent>();
    const int32_t cells = kColumns * kRows;
    // Entry 7 is column 2, row 1, and strip[0] of column 2 is 6. Whole columns start on the last
    // symbol instead.
    EXPECT_EQ(CellShows(7), 3 * 2 % kLength) << "each cell starts on its strip's first symbol";
    result->stops = FifteenStops();
    ASSERT_TRUE(SpinAndStop());
    EXPECT_EQ(watcher.Of("stop"), InOrder("stop", cells));
    EXPECT_EQ(watcher.Of("damping"), InOrder("damping", cells));
    EXPECT_EQ(watcher.heard.back(), "all") << "the all-stop follows cell 14";
    for (int32_t i = 0; i < cells; ++i) {
        // Entries run row by row, so the remainder by 5 is the column: entries 2, 7 and 12 roll on
        // strip 2.
        const ReelStrip& strip = result->spinStrips[static_cast<size_t>(i % kColumns)];
        EXPECT_EQ(CellShows(i), (*strip)[static_cast<size_t>(Mod(result->stops[static_cast<size_t>(i)], kLength))])
            << i;
    }
    EXPECT_EQ(reels->singleReelViews[2]->strip, reels->singleReelViews[12]->strip) << "column 2 shares one strip";
    // Stop values 14 and 3 land on positions 4 and 3, which hold 0 and 9.
    EXPECT_NE(CellShows(2), CellShows(7)) << "and its cells show different symbols";

    Broadcast(ReelEvent::REQUEST_GET_ALL_SYMBOL_POS);
    EXPECT_EQ(watcher.reelProxy->allSymbols.size(), static_cast<size_t>(kColumns));
    // Column 1, row 2 is entry 1 + 5 x 2 = 11. Positions are reported by window column and row,
    // not by entry.
    EXPECT_EQ(watcher.reelProxy->allSymbols[1][2].position.y,
              reels->singleReelViews[11]->GetSymbolView(0)->transform()->position().y);
    Korvane::Slot::ChangeSymbolInfo change;
    change.position = engine::Vector2(3, 1);
    change.symbolID = 9;
    watcher.reelProxy->RequestChangeSymbol(change);
    // (3, 1) is entry 3 + 5 x 1 = 8.
    EXPECT_EQ(CellShows(8), 9);
    // The entry is counted with the width of the screen given, here 2: column 1, row 2 goes to
    // entry 1 + 2 x 2 = 5 and shows 6.
    watcher.reelProxy->refreshScreenSymbol = std::vector<std::vector<int32_t>>{{1, 2, 3}, {4, 5, 6}};
    Broadcast(ReelEvent::REFRESH_REEL_BY_SCREEN_SYMBOL);
    EXPECT_EQ(CellShows(0), 1);
    EXPECT_EQ(CellShows(2), 2) << "column 0 row 1 of a two-column screen";
    EXPECT_EQ(CellShows(5), 6);
}

TEST_F(IndependentReelsTest, EveryCellHasAStripOfItsOwnAndAnEmergencyStopStopsThemAllEvenWhenOneSlows) {
    BuildCells<Korvane::Slot::ReelView_AllIndependent>();
    const int32_t cells = kColumns * kRows;
    result->spinStrips.clear();
    // Three symbols per entry, starting on the entry's own number, so a cell rolling on a
    // neighbour's strip would show.
    for (int32_t i = 0; i < cells; ++i) result->spinStrips.push_back(Strip({i % 10, (i + 1) % 10, (i + 2) % 10}));
    result->stops = FifteenStops();
    Broadcast(ReelEvent::REQUEST_SPIN);
    engine::Engine::RunFor(0.5);
    // Set before the result, so it is in place when cell 3 is released.
    watcher.reelProxy->reelRollingInfo.needSlowMotion[3] = true;
    Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    ASSERT_TRUE(
        engine::Engine::RunUntil([&] { return reels->singleReelViews[3]->isSlowing; }, engine::RunLimit::Seconds(10)))
        << "the slowed cell is released";
    Broadcast("UIEvent.ON_SPIN_DOWN");
    const float pressed = engine::Time::time();
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 1; }, engine::RunLimit::Seconds(10)));
    EXPECT_LT(watcher.allStopTime - pressed, 0.3f) << "no cell waits for the slowing one";
    EXPECT_TRUE(log.Contains("ProcessEmgStop", engine::LogLevel::Warning));
    // Nothing was cleared during the spin, so this covers stops before and after the press: each
    // cell reports once.
    EXPECT_EQ(watcher.Of("stop"), InOrder("stop", cells));
    for (int32_t i = 0; i < cells; ++i) {
        const ReelStrip& strip = result->spinStrips[static_cast<size_t>(i)];
        // Entry 4 has stop value 5 on {4, 5, 6}: 5 mod 3 = 2, so it shows 6.
        EXPECT_EQ(CellShows(i), (*strip)[static_cast<size_t>(Mod(result->stops[static_cast<size_t>(i)], 3))]) << i;
    }
}

}  // namespace

namespace {

TEST_F(ReelsTest, TheMediatorRelaysWinCellsSuspendKeysAndForcedStops) {
    BuildReels(kColumns, kRows);
    auto cell = [&](int32_t x, int32_t y) { return reels->singleReelViews[static_cast<size_t>(x)]->GetSymbolView(y); };
    result->winCell = engine::Vector2(2, 1);
    Broadcast("WinEvent.ON_WIN_SYMBOL_SHOW");
    EXPECT_FALSE(cell(2, 1)->gameObject()->activeSelf()) << "hidden under the win symbol";
    Broadcast("WinEvent.ON_WIN_SYMBOL_HIDE");
    EXPECT_TRUE(cell(2, 1)->gameObject()->activeSelf());
    // A cell hidden by position, apart from the win cell. Clearing the win below must bring back
    // both.
    watcher.reelProxy->SymbolShowHidePos = engine::Vector2(4, 2);
    Broadcast(ReelEvent::HIDE_SYMBOL_POS);
    result->winCell = engine::Vector2(0, 0);
    Broadcast("WinEvent.ON_WIN_SYMBOL_SHOW");
    EXPECT_FALSE(cell(4, 2)->gameObject()->activeSelf());
    Broadcast("WinEvent.ON_CLEAR_WIN");
    EXPECT_TRUE(cell(4, 2)->gameObject()->activeSelf());
    EXPECT_TRUE(cell(0, 0)->gameObject()->activeSelf());
    // Column 7 and row 9 lie outside the 5 x 3 window.
    result->winCell = engine::Vector2(7, 9);
    Broadcast("WinEvent.ON_WIN_SYMBOL_SHOW");  // no such cell: nothing happens

    auto bridge = Shared<Korvane::Slot::GameBridgeProxy>();
    auto agent = Shared<Korvane::Slot::SlotAgentProxy>();
    // The text is the key of whoever suspends, and the same key has to come back to lift it.
    bridge->OnLobbyToGameTrigger("ON_GAME_SUSPEND", {engine::Any(std::string("guide"))});
    EXPECT_TRUE(agent->IsSuspend());
    bridge->OnLobbyToGameTrigger("ON_GAME_UNSUSPEND", {});  // without data: ignored
    EXPECT_TRUE(agent->IsSuspend());
    bridge->OnLobbyToGameTrigger("ON_GAME_UNSUSPEND", {engine::Any(std::string("guide"))});
    EXPECT_FALSE(agent->IsSuspend());

    result->stops = {1, 1, 1, 1, 1};
    Broadcast(ReelEvent::REQUEST_SPIN);
    engine::Engine::RunFor(0.3);
    Broadcast(ReelEvent::FORCE_ALL_REEL_STOP);
    // No frame has run since the broadcast, so the forced stop reports within the call itself.
    EXPECT_EQ(watcher.allStops, 1);
    EXPECT_EQ(reels->reelState, ReelState::Idle);
    // A released spin needs about 2.3 s, so anything still rolling or settling would have reported
    // in this time.
    engine::Engine::RunFor(3.0);
    EXPECT_EQ(watcher.allStops, 1) << "a forced stop leaves nothing rolling or settling";
    EXPECT_TRUE(watcher.Of("release").empty()) << "and the spin routine no longer waits for a result";
    ASSERT_TRUE(SpinAndStop()) << "the next spin runs as usual";
    ExpectStoppedOn(result->stops);
}

}  // namespace

namespace {

// A scene whose map binds nothing for the reels' neighbouring models.
class UnboundReelsTest : public ReelSceneFixture {
protected:
    // Leaves out the data source. The class builds on ReelSceneFixture because ReelsTest's SetUp
    // writes to result, which is null here.
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.SoundService</bind><to>ReelFixture.RecordingSound</to></BindMap>\n";
    }
};

TEST_F(UnboundReelsTest, WithoutTheGamesModelsTheReelsSpinOnNothingAndStillStop) {
    EXPECT_EQ(result, nullptr) << "the container made a bare data source";
    BuildReels(kColumns, kRows);
    // Registration draws the init strips, so the missing ones are reported before any spin.
    EXPECT_TRUE(log.Contains("has no strip", engine::LogLevel::Error));
    ASSERT_TRUE(SpinAndStop());
    EXPECT_TRUE(log.Contains("0 stop values for 5 columns", engine::LogLevel::Error));
    EXPECT_EQ(Screen()[0], (std::vector<int32_t>{-1, -1, -1}));
}

}  // namespace
