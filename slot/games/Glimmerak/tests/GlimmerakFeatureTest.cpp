/*
 * Tests the locked wilds of the free game: how they move from round to round, which symbols of the
 * first reel lock, and how wins, music and reel speed follow from them. ShowRound sends a
 * generated reply through the parse commands, while Load gives a record and a screen straight to
 * the proxy. A round's moves come from the round loaded before it, so the order of loads matters
 * and ResetProxy is what cuts that link. The watcher counts messages, which shows whether a round
 * went on.
 */
#include "app/PlayerPrefsSetting.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/tests/SoundTestSupport.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/win/WinLineParseCmd.h"
#include "slot/games/Glimmerak/Commands.h"
#include "slot/games/Glimmerak/FeatureEvent.h"
#include "slot/games/Glimmerak/tests/Watcher.h"
#include "tools/devserver/slotmath/mechanics/ShiftingWildRound.h"

#include <functional>
#include <stdexcept>

// These entries are what connect the watcher's methods to the messages once SetUp adds it to the
// bus.
ENGINE_TYPE(GlimmerakFixture::Watcher, "GlimmerakFixture.Watcher") {
    using GlimmerakFixture::Watcher;
    using Korvane::Slot::Glimmerak::FeatureEvent;
    type.Method("OnSpinDataSetup", &Watcher::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP)})
        .Method("OnFeatureDataComplete", &Watcher::OnFeatureDataComplete,
                {MessageListenerAttribute(FeatureEvent::ON_FEATURE_DATA_COMPLETE)})
        .Method("OnNewLockWildShow", &Watcher::OnNewLockWildShow,
                {MessageListenerAttribute(FeatureEvent::ON_NEW_LOCK_WILD_SHOW)});
}

namespace {

// The shifting wilds a free round keeps for its record.
const slotmath::mechanics::ShiftedWilds& ShiftedOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::ShiftedWilds>();
}

using namespace Korvane::Slot::Glimmerak;
using Korvane::Slot::GameScene;
using slottest::sample::Spin;
using Grid = FeatureProxy::WildGrid;

constexpr int32_t kReels = FeatureProxy::REELS;
constexpr int32_t kRows = FeatureProxy::ROWS;

const slotmath::SlotGame& Glimmerak() { return slottest::sample::TitleGame("200006.json"); }

// The first Glimmerak spin of seeds 1, 2, ... whose free game `wanted` accepts.
Spin FindFreeGame(const std::function<bool(const std::vector<slotmath::FreeRound>&)>& wanted) {
    return slottest::sample::FindFreeGame(Glimmerak(), wanted);
}

// The generated rounds pack their cells into one number, reel by reel with four bits each: reel 4,
// row 1 is bit 4 * 4 + 1 = 17.
bool Bit(uint64_t cells, int32_t reel, int32_t row) { return ((cells >> (reel * kRows + row)) & 1u) != 0; }

// Five columns make a grid of locked wilds; the grids of moves ask for six, because they have the
// extra column on the left.
Grid Empty(int32_t columns = kReels) { return Grid(static_cast<size_t>(columns), std::vector<bool>(kRows, false)); }

Grid WithCells(std::initializer_list<std::pair<int32_t, int32_t>> cells, int32_t columns = kReels) {
    Grid grid = Empty(columns);
    for (auto [column, row] : cells) grid[static_cast<size_t>(column)][static_cast<size_t>(row)] = true;
    return grid;
}

// In order of the wild count: index 0 below eight wilds, index 1 from eight, index 2 from twelve.
constexpr const char* kMusic[] = {FeatureSound::FREE_BACKGROUND_BGM_01, FeatureSound::FREE_BACKGROUND_BGM_02,
                                  FeatureSound::FREE_BACKGROUND_BGM_03};

// The game scene in Glimmerak's free game: its init reply, a mixer with the three free musics,
// and the round's parse commands in the order the free Prespin lists them.
class GlimmerakFeatureTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the lines below fill objects it provides.
        SpinModelFixture::SetUp();
        init->gameID = "200006";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Glimmerak()));
        gameState->curScene = GameScene::Free;

        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        for (const char* music : kMusic) clips.push_back(slottest::Clip(music, 60));
        mixerHost = slottest::MixerWith(std::move(clips));
        sound = mixerHost->GetComponent<Korvane::MixerController>()->soundService;

        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        // The commands are set up before the watcher joins the bus, and TearDown takes the watcher
        // off before it puts them to sleep.
        for (Korvane::ICommand* command : Commands()) command->Setup();
        bus->AddListener(&watcher);
    }
    void TearDown() override {
        // The bus and the mixer are checked because a set-up that failed half-way may have left
        // them empty.
        if (bus) bus->RemoveListener(&watcher);
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        // Assigning fresh commands drops the shared objects the old ones held, so that none
        // outlives the base fixture's own teardown.
        lines = {};
        parse = {};
        winLines = {};
        music = {};
        spinCmd = {};
        features.reset();
        wins.reset();
        reels.reset();
        bus.reset();
        sound.reset();
        if (mixerHost) engine::Object::DestroyImmediate(mixerHost);
        SpinModelFixture::TearDown();
    }
    std::vector<Korvane::ICommand*> Commands() { return {&lines, &parse, &winLines, &music, &spinCmd}; }

    // Free round `round` (from 0) of `played` is loaded: the line parse, the wild parse, the
    // win ids, with the music command listening as it does through the free game.
    void ShowRound(const Spin& played, size_t round) {
        // The index is left one short of the wanted round, and loading the data moves on to it.
        // Round 0 therefore starts from -1.
        spin->SetfreeResultIndex(static_cast<int32_t>(round) - 1);
        // All three are reset before the data is set, because its arrival is what makes them run;
        // nothing here executes them directly.
        for (Korvane::ICommand* command :
             {static_cast<Korvane::ICommand*>(&lines), static_cast<Korvane::ICommand*>(&parse),
              static_cast<Korvane::ICommand*>(&winLines)})
            command->DoReset();
        spin->SetData(Reply(played));
    }
    void StartMusic() {
        music.DoReset();
        music.Execute(nullptr);
    }
    // A round whose record and first reel are given, as if the server had sent them.
    void Load(const Grid& wildPosition, std::vector<int32_t> firstReel) {
        // The screen has to be in place before the record is taken, since the proxy finds new
        // wilds by reading the first reel. The filler 5 is neither the wild, the lock symbol nor
        // the slow-motion symbol, so only the given first reel can add a lock.
        spin->screenSymbol.assign(kReels, std::vector<int32_t>(kRows, 5));
        spin->screenSymbol[0] = std::move(firstReel);
        FeatureExtendInfoForFreeGameResult record;
        record.wildPosition = wildPosition;
        // The round loaded before this one becomes the start of the moves, so a test needs two
        // loads to see any.
        features->SetCurrentRoundInfo(record);
    }

    engine::GameObject* mixerHost = nullptr;
    std::shared_ptr<Korvane::SoundService> sound;
    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    Korvane::Slot::WinLineParseCmd lines;
    WinParse_ExtendInfoCmd parse;
    GlimmerakWinLineParseCmd winLines;
    GlimmerakFreeBGMParseCmd music;
    SpinLockWildCmd spinCmd;
    GlimmerakFixture::Watcher watcher;
};

// Each case loads two rounds in a row: the first sets the wilds, the second makes the proxy work
// out their moves. A wild on the fifth reel needs two moves, one out on the right at column 5 and
// one in from the left at column 0.
TEST_F(GlimmerakFeatureTest, EachLockedWildMovesOneReelRightAndTheFifthReelsComeBackFromTheLeft) {
    const struct {
        const char* name;
        Grid before;                           // the last round's locked wilds
        std::vector<int32_t> beforeFirstReel;  // ... and its first reel
        Grid moves;                            // [6][4]
        std::vector<bool> newWilds;            // of the round after, whose first reel is all 2
    } cases[] = {
        {"a wild on reel 4 wraps to reel 0",
         WithCells({{4, 1}}),
         {5, 5, 5, 5},
         WithCells({{0, 1}, {5, 1}}, 6),
         {true, true, true, true}},
        {"a wild on reel 2 moves to reel 3",
         WithCells({{2, 0}}),
         {5, 5, 5, 5},
         WithCells({{3, 0}}, 6),
         {true, true, true, true}},
        {"a new wild moves on with the first reel's locked ones",
         WithCells({{0, 2}}),
         {2, 5, 5, 5},
         WithCells({{1, 0}, {1, 2}}, 6),
         {true, true, true, true}},
        {"a 2 on a locked row is no new wild",
         WithCells({{0, 3}}),
         {5, 5, 5, 2},
         WithCells({{1, 3}}, 6),
         {true, true, true, true}},
        {"the round after a wrap: its first reel's wild is locked, no new wild there",
         WithCells({{4, 1}}),
         {5, 5, 5, 5},
         WithCells({{0, 1}, {5, 1}}, 6),
         {true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        features->ResetProxy();
        Load(c.before, c.beforeFirstReel);
        // The table puts a 2 on the first reel only in row 0 or row 3. The one in row 3 lies under
        // a locked wild and must not count as new.
        const bool lockedTwo = c.beforeFirstReel[3] == 2 && c.before[0][3];
        EXPECT_EQ(features->IsNewLockWild(), c.beforeFirstReel[0] == 2 && !lockedTwo);
        // The server moves them: the next record holds the wilds where the moves leave them.
        Grid after = Empty();
        // A move out of overlay column c ends on reel index c, so the same index serves both
        // grids: the move {3, 0} takes a wild from reel 2 to reel 3. Column 5 is skipped, because
        // that wild has left the screen and is back through column 0.
        for (int32_t column = 0; column <= kReels; ++column)
            for (int32_t row = 0; row < kRows; ++row)
                if (c.moves[static_cast<size_t>(column)][static_cast<size_t>(row)] && column < kReels)
                    after[static_cast<size_t>(column)][static_cast<size_t>(row)] = true;
        // With a 2 in every row of the first reel, each row that is not locked must give a new
        // wild. After the wrap in row 1 that leaves rows 0, 2 and 3.
        Load(after, {2, 2, 2, 2});
        EXPECT_EQ(features->needShiftWild, c.moves);
        EXPECT_TRUE(features->HaveShiftWild());
        std::vector<bool> fresh(kRows);
        for (int32_t row = 0; row < kRows; ++row) fresh[static_cast<size_t>(row)] = !after[0][static_cast<size_t>(row)];
        EXPECT_EQ(features->roundLockPosition, fresh) << "a 2 under a wild that came back is no new wild";
    }
}

TEST_F(GlimmerakFeatureTest,
       AFreeGameReplayedFromTheReplyMovesEveryRoundsWildsAsTheServerDidAndShowsThemAsWildsInTheWins) {
    // A free game in which a wild leaves the fifth reel and a win runs through a locked cell.
    const Spin played = FindFreeGame([](const std::vector<slotmath::FreeRound>& rounds) {
        bool wraps = false, winsThroughLock = false;
        // The last round is left out, since no later round would move its wilds off the fifth
        // reel.
        for (size_t k = 0; k + 1 < rounds.size(); ++k)
            for (int32_t row = 0; row < kRows; ++row) wraps = wraps || Bit(ShiftedOf(rounds[k]).shiftedWilds, 4, row);
        for (const auto& round : rounds)
            for (const auto& win : round.round.lineWins)
                for (int32_t reel = 1; reel < win.count; ++reel)
                    winsThroughLock = winsThroughLock || Bit(ShiftedOf(round).shiftedWilds, reel,
                                                             Glimmerak().Math().lines[win.line][reel]);
        return wraps && winsThroughLock;
    });
    const auto& rounds = played.outcome.free.rounds;
    int32_t wildWinCells = 0;
    // Holds the wilds the last round ended with. It starts at zero, so the first round must show
    // no move.
    uint64_t carried = 0;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        ShowRound(played, k);
        ASSERT_TRUE(parse.isJobComplete());
        ASSERT_TRUE(winLines.isJobComplete());
        const Grid* locked = features->LockedWild();
        ASSERT_TRUE(locked);
        for (int32_t reel = 0; reel < kReels; ++reel)
            for (int32_t row = 0; row < kRows; ++row) {
                EXPECT_EQ((*locked)[static_cast<size_t>(reel)][static_cast<size_t>(row)],
                          Bit(ShiftedOf(rounds[k]).shiftedWilds, reel, row));
                // Column 0 holds the fifth reel's wilds coming back; column c the wilds leaving reel c - 1.
                const int32_t from = reel;
                // Overlay column reel + 1 lies over this reel, so a wild carried on reel 2 must be
                // set in column 3.
                EXPECT_EQ(features->needShiftWild[static_cast<size_t>(from + 1)][static_cast<size_t>(row)],
                          k > 0 && Bit(carried, from, row));
            }
        for (int32_t row = 0; row < kRows; ++row) {
            // The fifth reel's wilds are expected twice, in column 5 above and again here in
            // column 0.
            EXPECT_EQ(features->needShiftWild[0][static_cast<size_t>(row)], k > 0 && Bit(carried, 4, row));
            EXPECT_EQ(features->roundLockPosition[static_cast<size_t>(row)],
                      Bit(ShiftedOf(rounds[k]).newWilds, 0, row));
        }
        ASSERT_TRUE(wins->winParseData);
        for (const auto& info : wins->winParseData->winInfos)
            for (const auto& cell : info.winSymbolPos) {
                const auto reel = static_cast<int32_t>(cell.positions.x);
                const auto row = static_cast<int32_t>(cell.positions.y);
                const int32_t shown = spin->screenSymbol[static_cast<size_t>(reel)][static_cast<size_t>(row)];
                // A winning cell counts as wild if it is locked, or if it is on the first reel and
                // stopped at the lock symbol.
                const bool wild = Bit(ShiftedOf(rounds[k]).shiftedWilds, reel, row) ||
                                  (reel == 0 && shown == FeatureProxy::LOCK_SYMBOL_ID);
                EXPECT_EQ(cell.id, wild ? FeatureProxy::WILD_ID : shown) << "reel " << reel << ", row " << row;
                // Counts only cells whose wild covers a different symbol. Without at least one,
                // the id check above could pass even if the overlay were ignored.
                wildWinCells += wild && shown != FeatureProxy::WILD_ID;
            }
        // New wilds are locked at the end of their round, so they move along with the older ones
        // in the next.
        carried = ShiftedOf(rounds[k]).shiftedWilds | ShiftedOf(rounds[k]).newWilds;
    }
    EXPECT_GT(wildWinCells, 0) << "some winning cell shows a wild over the symbol its reel stopped at";
    EXPECT_EQ(watcher.parsed, static_cast<int32_t>(rounds.size()));
}

TEST_F(GlimmerakFeatureTest, AReplayStartsFromTheRoundBeforeWithItsNewWildsLockedAndPlaysTheMusicOfItsWildsAtOnce) {
    // A round k whose round k - 1 locked a new wild, with eight or more wilds by round k.
    size_t at = 0;
    const Spin played = FindFreeGame([&at](const std::vector<slotmath::FreeRound>& rounds) {
        // Starts at 1 because the replay needs a round before it. The new wild in that round shows
        // whether it is counted as locked, and eight wilds are enough to leave the first music.
        for (size_t k = 1; k < rounds.size(); ++k)
            if (ShiftedOf(rounds[k - 1]).newWilds != 0 &&
                __builtin_popcountll(ShiftedOf(rounds[k]).shiftedWilds) >= 8) {
                at = k;
                return true;
            }
        return false;
    });
    const auto& rounds = played.outcome.free.rounds;
    // The music command has to be listening before the round is loaded, or the change of music
    // would be missed.
    StartMusic();
    recovery->isRecoverySpin = true;
    recovery->recoveryInfo.freeResultIndex = static_cast<int32_t>(at);
    ShowRound(played, at);
    // The moves must start from all wilds of the round before, its new ones included, although
    // that round itself was not loaded in this test.
    const uint64_t start = ShiftedOf(rounds[at - 1]).shiftedWilds | ShiftedOf(rounds[at - 1]).newWilds;
    for (int32_t reel = 0; reel < kReels; ++reel)
        for (int32_t row = 0; row < kRows; ++row)
            EXPECT_EQ(features->needShiftWild[static_cast<size_t>(reel + 1)][static_cast<size_t>(row)],
                      Bit(start, reel, row))
                << "reel " << reel << ", row " << row;
    const int32_t wilds = __builtin_popcountll(ShiftedOf(rounds[at]).shiftedWilds);
    // The search guarantees at least eight wilds, so the first music cannot be right: 8 to 11 give
    // index 1, 12 and more give index 2.
    EXPECT_EQ(sound->GetCurrentBGMName(), kMusic[wilds >= 12 ? 2 : 1]);
    EXPECT_TRUE(sound->IsPlayBGM());
    EXPECT_TRUE(music.isJobComplete()) << "the state never waits for the music";

    // A replay whose point lies past the reply's rounds is reported and starts from the round itself.
    log.Clear();
    // Without the reset, the round loaded above would stay behind as the round before.
    features->ResetProxy();
    recovery->recoveryInfo.freeResultIndex = static_cast<int32_t>(rounds.size()) + 3;
    ShowRound(played, at);
    EXPECT_TRUE(log.Contains("has no free round", engine::LogLevel::Error));
    EXPECT_TRUE(parse.isJobComplete());
    ASSERT_TRUE(features->LockedWild());
    EXPECT_EQ(features->GetTotalLockWild(), wilds);
}

// The steps share one running music command, so their order matters: nine wilds are silent only
// because the step before already reached that band. The totals are 7 + 1 = 8, 9, 11 + 1 = 12 and
// 14.
TEST_F(GlimmerakFeatureTest, TheMusicStepsUpAtEightAndTwelveWildsAndASecondCheckInTheSameBandPlaysNothing) {
    StartMusic();
    const struct {
        const char* name;
        int32_t locked;
        int32_t fresh;
        const char* playing;  // null: nothing new starts
    } steps[] = {
        {"seven and one new", 7, 1, FeatureSound::FREE_BACKGROUND_BGM_02},
        {"nine, same band", 9, 0, nullptr},
        {"eleven and one new", 11, 1, FeatureSound::FREE_BACKGROUND_BGM_03},
        {"fourteen", 14, 0, nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Grid wilds = Empty();
        // Filling begins at reel 1 to keep the first reel free for new wilds. The seventh wild, i
        // = 6, goes to reel 2, row 2; the fourteenth, i = 13, to reel 4, row 1, which still fits
        // the grid.
        for (int32_t i = 0; i < step.locked; ++i)
            wilds[static_cast<size_t>(1 + i / kRows)][static_cast<size_t>(i % kRows)] = true;
        std::vector<int32_t> firstReel(kRows, 5);
        for (int32_t row = 0; row < step.fresh; ++row)
            firstReel[static_cast<size_t>(row)] = FeatureProxy::LOCK_SYMBOL_ID;
        Load(wilds, firstReel);
        // Stopped on purpose, so that music playing after the message can only have been started
        // by it.
        sound->StopBGM();
        bus->Broadcast(FeatureEvent::ON_NEW_LOCK_WILD_SHOW);
        EXPECT_EQ(sound->IsPlayBGM(), step.playing != nullptr);
        if (step.playing) {
            EXPECT_EQ(sound->GetCurrentBGMName(), step.playing);
        }
    }
    // Compared as a string, so the text decides and not the address of the constant.
    EXPECT_EQ(GlimmerakFreeBGMParseCmd::MusicFor(7), std::string(FeatureSound::FREE_BACKGROUND_BGM_01));
}

TEST_F(GlimmerakFeatureTest, ARecordThatIsMissingOrDoesNotFitIsReportedAndTheRoundPlaysOnWithoutWilds) {
    // The untouched round must hold locked wilds, otherwise a count of zero further down would
    // prove nothing about the rejected record.
    const Spin played = FindFreeGame(
        [](const std::vector<slotmath::FreeRound>& rounds) { return ShiftedOf(rounds[1]).shiftedWilds != 0; });
    const struct {
        const char* name;
        lobbyrecord::Json extend;
        const char* error;
    } cases[] = {
        {"missing", nullptr, "extendInfo is missing"},
        {"text that is no JSON", "{wildPosition", "cannot be read"},
        {"four reels",
         lobbyrecord::Json::parse(
             R"({"wildPosition":[[true,false,false,false],[false,false,false,false],[false,false,false,false],[false,false,false,false]]})"),
         "has a wildPosition that is not 5 reels of 4 rows"},
        {"a short reel",
         lobbyrecord::Json::parse(
             R"({"wildPosition":[[true],[false,false,false,false],[false,false,false,false],[false,false,false,false],[false,false,false,false]]})"),
         "has a wildPosition that is not 5 reels of 4 rows"},
        {"opening wilds of the wrong shape",
         lobbyrecord::Json::parse(
             R"({"wildPosition":[[false,false,false,false],[false,false,false,false],[false,false,false,false],[false,false,false,false],[false,false,false,false]],"specialFeatureInitWildPosition":[[true]]})"),
         "has a specialFeatureInitWildPosition that is not 5 reels of 4 rows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        watcher.parsed = 0;
        features->ResetProxy();
        auto reply = nlohmann::ordered_json::parse(played.text);
        // Index 1 is the round that ShowRound loads below. The value goes through text because the
        // two JSON types differ.
        reply["spinResult"]["freeGameResult"]["freeGameOneRoundResult"][1]["extendInfoForFreeGameResult"] =
            nlohmann::ordered_json::parse(c.extend.dump());
        Spin changed = played;
        changed.text = reply.dump();
        ShowRound(changed, 1);
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error));
        EXPECT_EQ(watcher.parsed, 1) << "the round goes on";
        EXPECT_EQ(features->GetTotalLockWild(), 0);
        for (const auto& info : wins->winParseData->winInfos)
            for (const auto& cell : info.winSymbolPos)
                if (cell.positions.x > 0) {
                    EXPECT_EQ(cell.id, spin->screenSymbol[static_cast<size_t>(cell.positions.x)]
                                                         [static_cast<size_t>(cell.positions.y)]);
                }
    }
}

// The reel that may turn slowly has index 2, and each case drops one of its two conditions in turn
// after the first case meets both.
TEST_F(GlimmerakFeatureTest, TheThirdReelTurnsSlowlyOnlyWhenItIsLockedWholeAndTheSecondShowsASymbolOne) {
    const struct {
        const char* name;
        int32_t lockedOnThird;
        bool oneOnSecond;
        bool slow;
    } cases[] = {
        {"locked whole, a 1 beside", 4, true, true},
        {"three locked", 3, true, false},
        {"no 1 on the second reel", 4, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, because a flag set by the one before would otherwise still be
        // there.
        reels->reelRollingInfo.needSlowMotion.assign(kReels, false);
        Grid wilds = Empty();
        for (int32_t row = 0; row < c.lockedOnThird; ++row) wilds[2][static_cast<size_t>(row)] = true;
        Load(wilds, {5, 5, 5, 5});
        // Set after Load, which overwrites the whole screen.
        if (c.oneOnSecond) spin->screenSymbol[1][2] = FeatureProxy::SLOW_MOTION_SYMBOL_ID;
        winLines.DoReset();
        // The message alone has to run the command that was just reset; it is not executed
        // directly.
        bus->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
        EXPECT_EQ(reels->reelRollingInfo.NeedsSlowMotion(2), c.slow);
        EXPECT_TRUE(winLines.isJobComplete());
    }
}

TEST_F(GlimmerakFeatureTest, TheReelsMayStopOnlyOnceTheWildsHaveMoved) {
    // Two loads are needed: the first only gives the second a round to move from, here a wild
    // going from reel 1 to reel 2.
    Load(WithCells({{1, 0}}), {5, 5, 5, 5});
    Load(WithCells({{2, 0}}), {5, 5, 5, 5});
    ASSERT_TRUE(features->HaveShiftWild());
    // Without an overlay nothing plays, so the reels go on at once instead of waiting for ever.
    spinCmd.DoReset();
    spinCmd.Execute(nullptr);
    EXPECT_EQ(watcher.reelsMayStop, 1);
    EXPECT_TRUE(spinCmd.isJobComplete());

    // After a reset a single load has no round before it, so there are no moves. The watcher's
    // count carries on from the first half, so 2 means one further message.
    features->ResetProxy();
    Load(WithCells({{1, 0}}), {5, 5, 5, 5});
    spinCmd.DoReset();
    spinCmd.Execute(nullptr);
    EXPECT_EQ(watcher.reelsMayStop, 2) << "nothing to move";
}

}  // namespace
