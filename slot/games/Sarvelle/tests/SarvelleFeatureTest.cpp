/*
 * Tests a free round's way through parsing, strip cutting and the delayed stop. The fixture wires
 * the three commands to shared proxies under a manual clock and a fixed random seed. TakeRound
 * drives the path from a reply, Lay runs the strip command alone on a handmade record, and
 * RollAndRelease runs the stop to its end. ReelsHeard sits on the message bus and notes each
 * message with its time, which gives the tests both order and duration. The last test takes its
 * reply from a running devserver and compares the final strips with the screen.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/games/Sarvelle/FeatureProxy.h"
#include "slot/games/Sarvelle/FreePrespinChangeWildStripCmd.h"
#include "slot/games/Sarvelle/FreeSpinDelayStopCmd.h"
#include "slot/games/Sarvelle/WinParse_ExtendInfoCmd.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sarvelletest {

// When the reels were told to take new strips, positions and their stops, by the clock.
struct ReelsHeard {
    // Kept in order of arrival, so an index tells which message came first. Whoever counts or
    // times has to clear it beforehand.
    std::vector<std::pair<float, std::string>> at;
    // Uses the clock that RollAndRelease takes its start from, so the two can be subtracted.
    void Say(const char* what) { at.emplace_back(engine::Time::unscaledTime(), what); }
    void OnRefreshStrip() { Say("strips"); }
    void OnStripPos() { Say("positions"); }
    void OnSpinDataSetup() { Say("stops"); }
    // Gives the first time the message was heard, or -1 when it wasn't.
    float TimeOf(const std::string& what) const {
        for (const auto& [time, message] : at)
            if (message == what) return time;
        return -1;
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& entry : at) n += entry.second == what;
        return n;
    }
};

}  // namespace sarvelletest

// Ties each handler to its message through the listener attribute, so the plain struct can be
// added to the bus.
ENGINE_TYPE(sarvelletest::ReelsHeard, "SarvelleTest.ReelsHeard") {
    using Korvane::Slot::ReelEvent;
    using sarvelletest::ReelsHeard;
    type.Method("OnRefreshStrip", &ReelsHeard::OnRefreshStrip, {MessageListenerAttribute(ReelEvent::REFRESH_STRIP)})
        .Method("OnStripPos", &ReelsHeard::OnStripPos, {MessageListenerAttribute(ReelEvent::SET_CURRENT_STRIP_POS)})
        .Method("OnSpinDataSetup", &ReelsHeard::OnSpinDataSetup,
                {MessageListenerAttribute(ReelEvent::ON_SPIN_DATA_SETUP)});
}

namespace {

using namespace Korvane::Slot::Sarvelle;
using Korvane::Slot::GameScene;
using Grid = Korvane::Slot::SpinProxy::Grid;

// Reels 1 to 4 of NumberedStrips hold values from 100 up, so neither 11 nor the plain wild 0 can
// be mistaken for an ordinary symbol there.
constexpr int32_t kSpecialWild = 11;
constexpr int32_t kFiller = 6;
// The devserver's first Sarvelle spin of this stream starts a free game of ten rounds with a
// super card and a super card plus among them.
constexpr uint64_t kSeed = 30;

const slotmath::SlotGame& Sarvelle() { return slottest::sample::TitleGame("200035.json"); }

// Sets just the two values the strip commands work from: the feature decides the rows of wilds,
// the cut how many symbols go.
FeatureExtendInfoForFreeGameResult Record(int32_t feature, int32_t cut) {
    FeatureExtendInfoForFreeGameResult record;
    record.specialFeatureIndex = feature;
    record.reelLengthChangeNum = cut;
    return record;
}

class SarvelleFeatureTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Time advances in frames of 1/60 s, so a measured delay can miss the exact one by a
        // frame; the timing test allows one and a half.
        engine::Engine::UseManualClock(1.0f / 60);
        // A fixed seed repeats the same filler runs and reel 0 starts on each run.
        engine::Random::Global().SetSeed(35);
        init->gameID = "200035";
        // Made from the same title data that the expectations are read from, so the model's strips
        // and the expected tables agree.
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Sarvelle()));
        features = Shared<FeatureProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        bus->AddListener(&heard);
        strips.SPWildID = kSpecialWild;
        strips.cloneShowWildCount = kFiller;
        // Must equal the strip command's value: one command appends this many symbols and the
        // other takes them off again.
        delay.cloneShowWildCount = kFiller;
        delay.reelSetting = std::make_shared<Korvane::Slot::ReelSetting>();
        // One symbol takes 0.05 s, so 4 rolling and 6 filler symbols alone make half a second.
        delay.reelSetting->normalSpeed = 20;
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    // The commands sleep and the listener leaves while the bus is still held; the base fixture is
    // torn down last.
    void TearDown() override {
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        bus->RemoveListener(&heard);
        features.reset();
        reels.reset();
        bus.reset();
        if (server) server->Stop();
        SpinModelFixture::TearDown();
    }
    // Points at the fixture's own members, which the caller must not delete.
    std::vector<Korvane::ICommand*> Commands() { return {&parse, &strips, &delay}; }

    // Free round `index` (from 0) of the reply comes in, as the free scene's Prespin takes it.
    void TakeRound(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, int32_t index) {
        gameState->curScene = GameScene::Free;
        // One before the wanted round, so -1 for the first, because taking the data moves on to
        // the next: index 2 comes out as round 3.
        spin->SetfreeResultIndex(index - 1);
        // Both are reset before SetData, which sets off the parse and through it the strip
        // command. A job still complete from the last round would make the completion checks prove
        // nothing.
        parse.DoReset();
        strips.DoReset();
        spin->SetData(reply);
    }
    // The strip command's work on a round of `record`, numbered `round`, over full strips `full`.
    void Lay(const Grid& full, int32_t round, FeatureExtendInfoForFreeGameResult record) {
        // Copied afresh, so no case works on strips that an earlier one has cut.
        spin->strips = full;
        // Execute takes its number of positions from the screen's reels, so the screen needs as
        // many reels as there are strips.
        spin->screenSymbol.assign(full.size(), std::vector<int32_t>(4, 3));
        // The number has to be in place before SetRoundInfo, because a first round's cut is also
        // kept as firstRoundChangeNum.
        spin->roundInfo.emplace().roundNumber = round;
        features->SetRoundInfo(record);
        strips.DoReset();
        // Called directly instead of by message, which leaves the parser out of these cases.
        strips.OnFeatureDataComplete();
    }
    // The delayed stop from its start to the release; the seconds it took.
    float RollAndRelease() {
        // Without this, TimeOf would find the stops of an earlier run.
        heard.at.clear();
        delay.DoReset();
        const float start = engine::Time::unscaledTime();
        delay.Execute(nullptr);
        // Three seconds is ample: the cap holds the wait to 25 symbols, or 1.25 s at this speed.
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return delay.isJobComplete(); }, engine::RunLimit::Seconds(3)));
        // Release completes the job and broadcasts the stops in the same call, so they are already
        // noted here.
        return heard.TimeOf("stops") - start;
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    sarvelletest::ReelsHeard heard;
    WinParse_ExtendInfoCmd parse;
    FreePrespinChangeWildStripCmd strips;
    FreeSpinDelayStopCmd delay;
    // Set by the devserver test alone; TearDown stops it when present.
    std::unique_ptr<devserver::DevServer> server;
};

// Five reels of 40 symbols, reel r's symbol at p being 100 * r + p, so that every cut and copy shows.
Grid NumberedStrips() {
    // The symbol 217 can only be position 17 of reel 2, so a copied symbol names its source.
    Grid full(5);
    for (int32_t r = 0; r < 5; ++r)
        for (int32_t p = 0; p < 40; ++p) full[static_cast<size_t>(r)].push_back(100 * r + p);
    return full;
}

// Walks a generated free game round by round and compares the proxy with the wire form of the same
// outcome, then jumps straight to round 3 as a recovery would.
TEST_F(SarvelleFeatureTest, EachFreeRoundReadsItsFeatureAndCutFromOneReadOfTheReplyAndTheFirstRoundsCutStays) {
    // Three rounds at least, because the recovery at the end takes index 2.
    const auto played = slottest::sample::FindIn(Sarvelle(), [](const slotmath::SpinOutcome& outcome) {
        return outcome.triggered && outcome.free.rounds.size() >= 3;
    });
    // The expected values are read from the JSON itself, not through the parser under test.
    const auto sent = slotmath::wire::FreeGameResult(Sarvelle(), played.outcome.free,
                                                     played.outcome.base.Win())["freeGameOneRoundResult"];
    const auto reply = Reply(played);
    // The address is kept: getting the same vector back later shows that the records weren't built
    // again elsewhere.
    const std::vector<FreeRecord>* first = &features->FreeRoundRecords(reply);
    ASSERT_EQ(first->size(), sent.size());
    const int32_t firstCut = sent[0]["extendInfoForFreeGameResult"]["reelLengthChangeNum"];
    for (size_t k = 0; k < sent.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        const auto& extend = sent[k]["extendInfoForFreeGameResult"];
        TakeRound(reply, static_cast<int32_t>(k));
        EXPECT_TRUE(parse.isJobComplete());
        ASSERT_TRUE(features->currentRoundInfo);
        EXPECT_EQ(features->roundNumber(), static_cast<int32_t>(k) + 1);
        EXPECT_EQ(features->specialFeatureIndex(), extend["specialFeatureIndex"].get<int32_t>());
        EXPECT_EQ(features->reelLengthChangeNum, extend["reelLengthChangeNum"].get<int32_t>());
        EXPECT_EQ(features->firstRoundChangeNum, firstCut) << "only round 1 sets it";
        // The strip command heard the parse: reels 1 to 4 are the kept part and the filler.
        EXPECT_TRUE(strips.isJobComplete());
        ASSERT_EQ(spin->strips.size(), 5u);
        const auto& freeStrips = Sarvelle().Math().free.tables[0];
        EXPECT_EQ(spin->strips[0], freeStrips[0]) << "reel 0 keeps its strip";
        // The cut comes off and the filler goes on: 40 symbols with a cut of 10 would end at 36.
        for (size_t reel = 1; reel < 5; ++reel)
            EXPECT_EQ(spin->strips[reel].size(),
                      freeStrips[reel].size() - static_cast<size_t>(features->reelLengthChangeNum) + kFiller);
        EXPECT_EQ(&features->FreeRoundRecords(reply), first) << "the reply is read once";
    }

    // Recovered at its third round on a fresh model, the free game still counts from round 1's cut.
    features->firstRoundChangeNum = 0;
    // The first cut was zeroed just above, and round 3 doesn't set it from its own record. Only
    // the parser's look back at the reply's first record can restore it.
    TakeRound(reply, 2);
    EXPECT_EQ(features->firstRoundChangeNum, firstCut);
}

// Checks each position of the laid strips, so a wild one place off or a filler from the wrong reel
// would show.
TEST_F(SarvelleFeatureTest, TheWildStripsKeepTheCutPartWithItsSpecialWildsAndAFillerCopiedFromTheStrip) {
    struct Case {
        const char* name;
        int32_t round, feature, cut;
        int32_t specialWilds;  // before the filler on each of reels 1 to 4
    };
    // Features 0, 1 and 2 give one, two and four rows, and the unknown 3 gives one. Rounds 15 and
    // 16 stand on either side of the last round with wilds.
    const std::vector<Case> cases{
        {"no feature", 1, 0, 10, 1},     {"super card", 4, 1, 8, 2},
        {"super card plus", 3, 2, 5, 4}, {"an unknown feature as none", 2, 3, 7, 1},
        {"round 15", 15, 2, 0, 4},       {"round 16: no wilds", 16, 2, 9, 0},
    };
    const Grid full = NumberedStrips();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.at.clear();
        Lay(full, c.round, Record(c.feature, c.cut));
        EXPECT_TRUE(strips.isJobComplete());
        EXPECT_EQ(heard.Count("strips"), 1);
        EXPECT_EQ(spin->strips[0], full[0]);
        const size_t kept = 40 - static_cast<size_t>(c.cut);
        for (size_t reel = 1; reel < 5; ++reel) {
            const std::vector<int32_t>& strip = spin->strips[reel];
            ASSERT_EQ(strip.size(), kept + kFiller);
            // The condition picks out the tail: with 32 kept and two wilds, 30 + 2 reaches 32, so
            // positions 30 and 31 are special and 29 is still the original symbol.
            for (size_t p = 0; p < kept; ++p)
                EXPECT_EQ(strip[p], p + static_cast<size_t>(c.specialWilds) >= kept ? kSpecialWild : full[reel][p])
                    << "reel " << reel << " at " << p;
            // The filler is a run of the full strip that starts no later than L - f - 2.
            const int32_t start = strip[kept] - 100 * static_cast<int32_t>(reel);
            // The start was worked out from the first filler symbol: 217 on reel 2 less 200 gives
            // 17.
            EXPECT_GE(start, 0);
            EXPECT_LE(start, 40 - kFiller - 2);
            // Compared with the full strip, not the kept part, since the run may lie partly or
            // wholly in the symbols that were cut.
            for (size_t i = 0; i < kFiller; ++i) EXPECT_EQ(strip[kept + i], full[reel][static_cast<size_t>(start) + i]);
        }
    }
}

// Covers both ways to whole strips, a cut that is refused and a round without a record, and checks
// that the stops still come.
TEST_F(SarvelleFeatureTest, CutsTheStripsCannotTakeAreRefusedAndTheRoundRollsOnWholeStrips) {
    engine::LogCapture log;
    struct Case {
        const char* name;
        Grid full;
        int32_t cut;
    };
    // Of 40 symbols, a cut of 39 leaves one and a cut of 41 leaves -1. Seven symbols less a filler
    // of 6 and 2 more give -1, so there is no start to draw.
    const std::vector<Case> cases{
        {"a cut to one symbol", NumberedStrips(), 39},
        {"a cut past the strip", NumberedStrips(), 41},
        {"strips too short for the filler", Grid(5, std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.full, 1, Record(2, c.cut));
        EXPECT_TRUE(strips.isJobComplete());
        EXPECT_EQ(spin->strips, c.full);
        EXPECT_FALSE(features->wildStripsLaid);
        // A first round has no added wilds whatever its cut, so the wait is the 10 base symbols,
        // 0.5 s, plus up to a frame or so.
        EXPECT_LT(RollAndRelease(), 0.6f);
        EXPECT_EQ(spin->strips, c.full) << "no filler to take off";
    }
    EXPECT_TRUE(log.Contains("The round's strips are not cut", engine::LogLevel::Error));

    // A negative cut or a text that does not read is no record: the strips stay whole.
    EXPECT_FALSE(features->ReadRecord(
        lobbyrecord::Json::parse(R"({"extendPlayerWin":0,"specialFeatureIndex":0,"reelLengthChangeNum":-3})")));
    EXPECT_FALSE(features->ReadRecord(lobbyrecord::Json("{not json")));
    // Sets up round 1 with its screen; the record is then taken away and the strips restored, so
    // the command runs again with nothing but the round number.
    Lay(NumberedStrips(), 1, Record(0, 0));
    features->SetRoundInfo(std::nullopt);
    strips.DoReset();
    spin->strips = NumberedStrips();
    strips.OnFeatureDataComplete();
    EXPECT_TRUE(strips.isJobComplete());
    EXPECT_EQ(spin->strips, NumberedStrips());

    // A devserver reply whose second round's record is damaged: that round plays on whole strips.
    const auto played = slottest::sample::WithFreeRound(
        slottest::sample::FindIn(
            Sarvelle(),
            [](const slotmath::SpinOutcome& outcome) { return outcome.triggered && outcome.free.rounds.size() >= 2; }),
        1, [](slotmath::wire::Json& one) {
            // Puts text where the number belongs, in the round at index 1 alone, so the reply as a
            // whole still reads.
            one["extendInfoForFreeGameResult"] = {{"reelLengthChangeNum", "x"}};
        });
    const auto reply = Reply(played);
    TakeRound(reply, 1);
    EXPECT_FALSE(features->currentRoundInfo);
    EXPECT_TRUE(strips.isJobComplete());
    // The uncut table of the title: the round keeps the strips it was given.
    EXPECT_EQ(spin->strips, Sarvelle().Math().free.tables[0]);
    RollAndRelease();  // no round record: the stops still come
    EXPECT_EQ(spin->strips, Sarvelle().Math().free.tables[0]);
    EXPECT_TRUE(log.Contains("The round's extendInfo cannot be read", engine::LogLevel::Error));
}

// Follows a round from laid strips to release, checking the wait, the log, the order of messages,
// the start positions and the final strips.
TEST_F(SarvelleFeatureTest, TheReelsRollForTheAddedWildsThenLoseTheFillerAndTheirSpecialWildsBecomeWilds) {
    struct Case {
        const char* name;
        int32_t round, feature, firstCut, cut;
        float seconds;  // until the stops are released, at 20 symbols a second, 4 rolling and 6 filler
        const char* logged;
    };
    // Added wilds are the difference of the cuts times the rows, and the wait is (added + 10) /
    // 20. Cuts 20 and 8 with two rows give 24, logged as 1.7 s but held to 1.25 s. Round 16 lays
    // no wilds, yet its 6 times 2 still lengthen the roll to 1.1 s.
    const std::vector<Case> cases{
        {"the first round", 1, 0, 20, 20, 0.5f, "Add Wild Count :0, DelayTime : 0.5"},
        {"four added, one row", 5, 0, 20, 16, 0.7f, "Add Wild Count :4, DelayTime : 0.7"},
        {"super card, held to fifteen", 7, 1, 20, 8, 1.25f, "Add Wild Count :24, DelayTime : 1.7"},
        {"a cut past the first round's", 3, 2, 10, 12, 0.5f, "Add Wild Count :0, DelayTime : 0.5"},
        {"round 16", 16, 1, 20, 14, 1.1f, "Add Wild Count :12, DelayTime : 1.1"},
    };
    const Grid full = NumberedStrips();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Round 1 is laid first only to set the cut that the second call's round is measured
        // against.
        Lay(full, 1, Record(0, c.firstCut));
        Lay(full, c.round, Record(c.feature, c.cut));
        ASSERT_EQ(features->firstRoundChangeNum, c.firstCut);
        const float took = RollAndRelease();
        EXPECT_NEAR(took, c.seconds, 1.5f / 60);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        // Positions, then at the end fresh strips before the stops.
        ASSERT_EQ(heard.at.size(), 3u);
        EXPECT_EQ(heard.at[0].second, "positions");
        EXPECT_EQ(heard.at[1].second, "strips");
        EXPECT_EQ(heard.at[2].second, "stops");
        ASSERT_TRUE(reels->refreshStripPos);
        const std::vector<int32_t>& positions = *reels->refreshStripPos;
        const int32_t kept = 40 - c.cut;
        // Measured while the filler was still on: with 32 kept symbols the start is 37, beyond the
        // end of the strip as it stands after the release.
        for (size_t reel = 1; reel < 5; ++reel) EXPECT_EQ(positions[reel], kept + kFiller - 1) << "the filler's end";
        const int32_t rows = c.round <= 15 ? FeatureProxy::RowsPerReel(c.feature) : 0;
        for (size_t reel = 1; reel < 5; ++reel) {
            const std::vector<int32_t>& strip = spin->strips[reel];
            ASSERT_EQ(strip.size(), static_cast<size_t>(kept));
            for (int32_t p = 0; p < kept; ++p)
                EXPECT_EQ(strip[static_cast<size_t>(p)], p >= kept - rows ? 0 : full[reel][static_cast<size_t>(p)]);
        }
    }
}

// With 31 open starts, 4000 draws give each about 129 hits, so a position never seen is barred and
// not just unlucky.
TEST_F(SarvelleFeatureTest, ReelZeroStartsAnywhereOnItsStripButInsideTheTwoBarredRuns) {
    // One counter for each of the positions 0 to 38; the last index of a strip of 40 is never a
    // start.
    std::vector<int> seen(39, 0);
    for (int i = 0; i < 4000; ++i) {
        const int32_t p = FreeSpinDelayStopCmd::FirstReelStart(40);
        ASSERT_GE(p, 0);
        ASSERT_LE(p, 38);
        ++seen[static_cast<size_t>(p)];
    }
    for (int32_t p = 0; p <= 38; ++p) {
        const bool barred = (p >= 13 && p <= 16) || (p >= 25 && p <= 28);
        EXPECT_EQ(seen[static_cast<size_t>(p)] == 0, barred) << "position " << p;
    }
    EXPECT_EQ(FreeSpinDelayStopCmd::FirstReelStart(1), -1) << "no range to draw from";
    // Fifteen symbols allow starts up to 13, but the first barred run begins there, which leaves 0
    // to 12.
    for (int i = 0; i < 50; ++i)
        EXPECT_LE(FreeSpinDelayStopCmd::FirstReelStart(15), 12) << "13, its last start, is barred";
    EXPECT_EQ(FreeSpinDelayStopCmd::DelayTime(0, 10, 4, 6).seconds, 0) << "no speed: released at once";
}

// Plays a whole free game from a served reply and checks that the strips left after each release
// show the round's screen at its stop values, and that the wins add up.
TEST_F(SarvelleFeatureTest, ASpinOnTheDevserverPlaysTheFreeGameOnCutStripsWhoseWindowsAreItsScreens) {
    // The players' database lies in a fresh folder, so accounts and progress from an earlier run
    // can't affect the spin.
    devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                          engine::BuildPaths::Bundles(),
                                          0,
                                          engine::testing::FreshFolder("sarvelle") / "players.sqlite",
                                          {}};
    // Pins the title's random stream, which lets the round count and the feature list below be
    // exact.
    options.gameSlotSeeds = {{"200035", kSeed}};
    options.developer = true;  // the level hook opens the title to the player
    server = std::make_unique<devserver::DevServer>(options);
    const int port = server->Start();
    ASSERT_GT(port, 0);
    const devservertest::SlotPlayer player =
        devservertest::SlotPlayer::SignIn(port, "sarvelle", devservertest::SlotPlayer::kEveryTitleLevel);
    const auto text = player.SpinEntity("200035", "sarvelle-1", 1024);
    ASSERT_TRUE(text);
    auto reply = std::make_shared<Korvane::Protocol::SpinResponseEntity>(
        Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(*text));
    ASSERT_TRUE(reply->spinResult && reply->spinResult->freeGameResult);
    const auto& rounds = *reply->spinResult->freeGameResult->freeGameOneRoundResult;
    ASSERT_EQ(rounds.size(), 10u);

    int64_t paid = 0;
    // Hides the fixture's member of the same name, so the proxy is reached through this-> in the
    // loop.
    std::vector<int32_t> features;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        TakeRound(reply, static_cast<int32_t>(k));
        ASSERT_TRUE(this->features->wildStripsLaid);
        features.push_back(this->features->specialFeatureIndex());
        RollAndRelease();
        // The reels stop at the round's stop values on the strips they were handed: the screen.
        ASSERT_EQ(spin->rngInfo.size(), 5u);
        for (size_t reel = 0; reel < 5; ++reel) {
            const std::vector<int32_t>& strip = spin->strips[reel];
            // Taken on the strip after the release, without its filler, as the length decides the
            // remainder. The window wraps: on 32 symbols a top of 30 shows 30, 31, 0 and 1.
            const size_t top = static_cast<size_t>(spin->rngInfo[reel]) % strip.size();
            for (size_t row = 0; row < 4; ++row)
                EXPECT_EQ(spin->screenSymbol[reel][row], strip[(top + row) % strip.size()])
                    << "reel " << reel << " row " << row;
        }
        paid += rounds[k].playerWin;
    }
    // Belongs to kSeed: another seed, or a change in how the server draws, gives another list.
    EXPECT_EQ(features, (std::vector<int32_t>{0, 0, 0, 0, 2, 1, 1, 0, 1, 0}));
    // The rounds' own wins must sum to the free game's total, and the player's total adds the base
    // game's win to that.
    EXPECT_EQ(reply->spinResult->freeGameResult->freeGameTotalWin, paid);
    EXPECT_EQ(reply->spinResult->playerTotalWin, reply->spinResult->baseGameResult->baseGameTotalWin + paid);
}

}  // namespace
