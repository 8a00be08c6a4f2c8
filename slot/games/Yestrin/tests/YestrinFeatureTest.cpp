/*
 * Runs the feature from a round's record to the picture on the multiplier display. The parse hands
 * the record to the model, the landing sounds and the power bonus follow from the broadcast, and
 * the chili command then has Yestrin react and the display rise. The tests share one model, one
 * message bus and one list of heard sounds, and a manual clock lets them look at exact moments of
 * a flight or a reaction. Between cases they reset the model, as the last multiplier decides
 * whether the next record is a raise.
 */
#include "engine/anim/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Yestrin/ChiliHitCmd.h"
#include "slot/games/Yestrin/FeatureClip.h"
#include "slot/games/Yestrin/FeatureEvent.h"
#include "slot/games/Yestrin/FeatureSound.h"
#include "slot/games/Yestrin/GetChiliCmd.h"
#include "slot/games/Yestrin/MultiplierView.h"
#include "slot/games/Yestrin/MultiplierViewMediator.h"
#include "slot/games/Yestrin/PowerBonusFeatureCmd.h"
#include "slot/games/Yestrin/SmallYestrinView.h"
#include "slot/games/Yestrin/SmallYestrinViewMediator.h"
#include "slot/games/Yestrin/WinParse_ExtendInfoCmd.h"
#include "slot/games/Yestrin/YestrinFeatureCompleteCmd.h"
#include "slot/games/Yestrin/tests/YestrinViews.h"

#include <algorithm>

namespace {

using namespace Korvane::Slot::Yestrin;
using Korvane::Slot::GameScene;
using Cells = std::vector<std::pair<int, int>>;

const slotmath::SlotGame& Yestrin() { return slottest::sample::TitleGame("200031.json"); }

constexpr int32_t kChili = FeatureProxy::chiliSymbolID;
constexpr float kFlight = 1.0f;
// Yestrin reacts at 0.7 s of a 1 s flight, so the chilies land at 1.0 s, before the reaction ends
// at 1.2 s. The timed checks below rely on that order.
constexpr float kReaction = 0.5f;

// Free rounds whose multiplier differs from the one before (the first: from the start's).
int32_t Raises(const slotmath::FreeGame& free) {
    // A game that starts at 3 with rounds at 3, 5, 5 and 8 counts two raises: the step to 5 and
    // the step to 8.
    int32_t raises = 0;
    int32_t before = free.startMultiplier;
    for (const slotmath::FreeRound& round : free.rounds) {
        raises += round.multiplier != before;
        before = round.multiplier;
    }
    return raises;
}

// Turns the float cells into integer pairs that can be compared with the expected lists.
Cells CellsOf(const std::vector<engine::Vector2>& cells) {
    Cells out;
    for (const engine::Vector2& cell : cells) out.emplace_back(static_cast<int>(cell.x), static_cast<int>(cell.y));
    return out;
}

// Yestrin's scene models from its init reply, the character with three flying chilies, the
// multiplier display with eight pictures, and the flow commands.
class YestrinFeatureTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Time moves only when a test runs the engine, in steps of a sixtieth of a second, so the
        // moments checked do not depend on the machine's speed.
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = "200031";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Yestrin()));
        features = Shared<FeatureProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        yestrintest::PlaceCells(*reels);
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    void TearDown() override {
        // The commands are put to sleep while the bus and the models still exist.
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        for (engine::GameObject* object : views.hosts) engine::Object::DestroyImmediate(object);
        // The commands hold injected shared pointers. Overwriting them lets go of those models
        // before the base fixture tears down.
        parse = {};
        hits = {};
        power = {};
        chili = {};
        complete = {};
        features.reset();
        reels.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    std::vector<Korvane::ICommand*> Commands() { return {&parse, &hits, &power, &chili, &complete}; }

    // The character and the display, shown as the start board's end shows them.
    void BuildViews() {
        views = yestrintest::YestrinViews::Build(3, kFlight, kReaction, 0.4f, heard);
        yestrin = views.yestrin;
        multiplier = views.multiplier;
        // The first message makes the mediator hand the reel cells to the view; the second shows
        // Yestrin with his idle clip.
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
        bus->Broadcast(Korvane::Slot::FreeBoardEvent::ON_START_BOARD_COMPLETE);
    }
    // A free round comes in as the free scene's Prespin takes it: the parse, the landing sounds and
    // the power bonus hear its data.
    void TakeRound(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, size_t index) {
        gameState->curScene = GameScene::Free;
        // The index is set one below the round about to come in, so before the first round it is
        // -1.
        spin->SetfreeResultIndex(static_cast<int32_t>(index) - 1);
        // The commands can complete while SetData is still running, so a reset after it would wipe
        // out their result.
        for (Korvane::ICommand* command : PrespinCommands()) command->DoReset();
        spin->SetData(reply);
    }
    // A round of this screen and record, as the parse takes it.
    void TakeRecord(const Cells& chilies, const std::string& extend) {
        // Five reels of three rows are filled with a symbol that is not the chili, then the
        // chilies are placed. This comes before the record is set, so that the model can find the
        // raise's cells on the screen.
        spin->screenSymbol.assign(5, std::vector<int32_t>(3, 7));
        for (const auto& [reel, row] : chilies)
            spin->screenSymbol[static_cast<size_t>(reel)][static_cast<size_t>(row)] = kChili;
        for (Korvane::ICommand* command : PrespinCommands()) command->DoReset();
        // Goes round the parse command: the record is read without a logger and the test sends the
        // parse's message itself.
        features->SetCurrentRoundInfo(FeatureProxy::ReadRecord(lobbyrecord::Json::parse(extend), nullptr));
        bus->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
    }
    void CollectChilies() {
        // Without the reset, the completion of an earlier round would still count for this one.
        chili.DoReset();
        chili.Execute(nullptr);
    }
    bool Plays(const Korvane::Slot::SymbolView* symbol, const char* clip) const {
        return const_cast<Korvane::Slot::SymbolView*>(symbol)->IsPlayClipName(clip);
    }
    std::string Picture() const { return views.Picture(); }
    std::vector<std::string> Console() const { return views.Console(); }
    // These three act on the spin's data as it comes in; the chili and completion commands are
    // executed by hand.
    std::vector<Korvane::ICommand*> PrespinCommands() { return {&parse, &hits, &power}; }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    // Sounds pile up here across cases, so a test that compares the whole list clears it first.
    std::shared_ptr<yestrintest::HeardSounds> heard = std::make_shared<yestrintest::HeardSounds>();
    WinParse_ExtendInfoCmd parse;
    ChiliHitCmd hits;
    PowerBonusFeatureCmd power;
    GetChiliCmd chili;
    YestrinFeatureCompleteCmd complete;
    SmallYestrinView* yestrin = nullptr;
    MultiplierView* multiplier = nullptr;
    yestrintest::YestrinViews views;
};

// Sets the last multiplier by hand, feeds in one record and checks whether it counts as a raise.
// The second part checks which cells a power bonus takes and that it can be taken once.
TEST_F(YestrinFeatureTest, ARoundIsAChiliRaiseOnlyWhenItsOddsDifferFromTheLastRaiseAndFromTheInitialMultiplier) {
    const struct {
        const char* name;
        int32_t currentOdds;
        Cells chilies;
        const char* extend;
        bool raise;
        int32_t currentAfter;
        Cells positions;
    } cases[] = {
        {"the initial multiplier is no raise", 1, {{1, 0}}, R"({"odds": 3, "initOdds": 3})", false, 1, {}},
        {"chilies raise from 3 to 5", 3, {{1, 0}, {3, 2}}, R"({"odds": 5, "initOdds": 3})", true, 5, {{1, 0}, {3, 2}}},
        {"the same odds keep the last raise's cells", 5, {{1, 1}}, R"({"odds": 5, "initOdds": 3})", false, 5, {{9, 9}}},
        {"no odds sent raise nothing", 4, {{3, 1}}, R"({"initOdds": 2})", false, 4, {{9, 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        features->currentOdds = c.currentOdds;
        // Cell 9,9 lies outside the screen, so finding it afterwards proves that a record without
        // a raise left the old cells alone.
        features->chiliPositions = {{9, 9}};
        TakeRecord(c.chilies, c.extend);
        EXPECT_EQ(features->isGetChili(), c.raise);
        EXPECT_EQ(features->currentOdds, c.currentAfter);
        EXPECT_EQ(CellsOf(features->GetChiliPositions()), (c.raise ? c.positions : Cells{{9, 9}}));
    }

    // A power bonus takes one cell fewer than its multiplier, going across a row before starting
    // the next. So 4 takes three cells, 7 takes the five of row 0 and one of row 1, and 100 stops
    // at 5 x 3 = 15.
    const struct {
        const char* extend;
        Cells cells;
    } powers[] = {
        {R"({"odds": 4, "initOdds": 4})", {{0, 0}, {1, 0}, {2, 0}}},
        {R"({"odds": 7, "initOdds": 7})", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}}},
        {R"({"odds": 8, "initOdds": 100})", {}},  // only the screen's fifteen cells
    };
    for (const auto& p : powers) {
        SCOPED_TRACE(p.extend);
        // Nothing is broadcast here, so the power command does not take the bonus before the test
        // reads its cells.
        features->SetCurrentRoundInfo(FeatureProxy::ReadRecord(lobbyrecord::Json::parse(p.extend), nullptr));
        EXPECT_TRUE(features->HasInitOdd());
        // This call has a side effect: it uses up the bonus and stores its multiplier in
        // usedInitOdd.
        const Cells cells = CellsOf(features->GetPowerChiliPositions());
        if (p.cells.empty())
            EXPECT_EQ(cells.size(), 15u);
        else
            EXPECT_EQ(cells, p.cells);
        EXPECT_EQ(features->usedInitOdd, features->freeExtendInfo->initOdds) << "read once, presented once";
        EXPECT_FALSE(features->HasInitOdd());
        features->ResetProxy();
    }
}

// The sound follows the count of reels with a chili, not the reel's number: reel 3 gets the second
// sound when reel 1 already has one, and the first when it is alone. Chilies on a screen without a
// raise land silently.
TEST_F(YestrinFeatureTest, ChiliReelsLandWithTheFirstAndSecondHitInTheOrderTheyStop) {
    const struct {
        const char* name;
        Cells chilies;
        const char* extend;
        std::vector<std::string> sounds;  // reels 0 .. 4
    } cases[] = {
        {"chilies on reels 1 and 3",
         {{1, 0}, {3, 2}},
         R"({"odds": 3, "initOdds": 1})",
         {"", FeatureSound::CHILI_HIT_1, "", FeatureSound::CHILI_HIT_2, ""}},
        {"a chili on reel 3 only",
         {{3, 1}},
         R"({"odds": 2, "initOdds": 1})",
         {"", "", "", FeatureSound::CHILI_HIT_1, ""}},
        {"no raise", {{1, 0}, {3, 2}}, R"({"odds": 1, "initOdds": 1})", {"", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the reels' sounds, so those of the case before cannot pass for this one's.
        reels->reelRollingInfo.Reset(5);
        features->ResetProxy();
        TakeRecord(c.chilies, c.extend);
        // The command has finished by the time the broadcast returns, with no engine time run.
        EXPECT_TRUE(hits.isJobComplete());
        EXPECT_EQ(reels->reelRollingInfo.dampingSounds, c.sounds);
    }
}

// Follows one raise along its timeline: take-off, reaction at 70 % of the flight, landing, the end
// of the reaction, and last the display's own raise. The cases cover Yestrin's reactions by number
// of chilies and multiplier.
TEST_F(YestrinFeatureTest, ChiliesFlyToYestrinWhoReactsToTheNewMultiplierBeforeTheDisplayRaisesIt) {
    BuildViews();
    const struct {
        const char* name;
        Cells chilies;
        int32_t odds;
        const char* clip;
        const char* sound;
        const char* idle;
        const char* raiseSound;
    } cases[] = {
        {"two chilies to 3",
         {{1, 0}, {3, 1}},
         3,
         FeatureClip::YESTRIN_FIRE,
         FeatureSound::YESTRIN_FIRE,
         FeatureClip::YESTRIN_IDLE,
         FeatureSound::ADD_X},
        {"one chili to 3",
         {{3, 2}},
         3,
         FeatureClip::YESTRIN_SPICY_2,
         FeatureSound::YESTRIN_SPICY_2,
         FeatureClip::YESTRIN_IDLE,
         FeatureSound::ADD_X},
        {"one chili to 4",
         {{1, 2}},
         4,
         FeatureClip::YESTRIN_PANT,
         FeatureSound::YESTRIN_PANT,
         FeatureClip::YESTRIN_IDLE,
         FeatureSound::ADD_X},
        {"three chilies to 8",
         {{1, 0}, {2, 1}, {3, 2}},
         8,
         FeatureClip::YESTRIN_EIGHT_MULTIPLIER,
         FeatureSound::YESTRIN_EIGHT_MULTIPLIER,
         FeatureClip::YESTRIN_EIGHT_MULTIPLIER_IDLE,
         FeatureSound::ADD_8X},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        features->ResetProxy();
        // The counter picks which of the flying chilies is used and would run on from case to
        // case. From 0 the first flight takes index 1, the one the checks below watch.
        yestrin->chiliCounter = 0;
        heard->played.clear();
        TakeRecord(c.chilies, R"({"odds": )" + std::to_string(c.odds) + R"(, "initOdds": 1})");
        CollectChilies();
        // One sound is played for the whole flight, however many chilies take off.
        EXPECT_EQ(heard->played, std::vector<std::string>{FeatureSound::CHILI_FLY});
        EXPECT_EQ(yestrin->FlyingChilies(), static_cast<int32_t>(c.chilies.size()));
        const Korvane::Slot::SymbolView* first = yestrin->flyChilis[1].Get();
        EXPECT_TRUE(first->gameObject()->activeSelf()) << "the first flight takes the second chili";
        EXPECT_FLOAT_EQ(first->transform()->localScale().x, 2) << "it starts at the chili's own scale";

        // The two runs stop at 0.68 s and 0.72 s, on either side of the arrival at 0.70 s. All the
        // chilies take off together, so the last arrival falls between the two as well.
        engine::Engine::RunFor(0.68 * kFlight);
        EXPECT_EQ(heard->played.size(), 1u) << "no reaction before 70 % of the flight";
        engine::Engine::RunFor(0.04 * kFlight);
        EXPECT_EQ(heard->played, (std::vector<std::string>{FeatureSound::CHILI_FLY, c.sound}));
        EXPECT_TRUE(Plays(yestrin->smallYestrin.Get(), c.clip));
        EXPECT_TRUE(first->gameObject()->activeSelf()) << "the chilies still shrink towards Yestrin";
        EXPECT_LT(first->transform()->localScale().x, 2);
        EXPECT_FALSE(chili.isJobComplete());

        // This reaches 1.22 s. The chilies landed at 1.0 s and the reaction ended at about 1.2 s,
        // so the idle clip is back and the display has just begun its raise.
        engine::Engine::RunFor(kReaction);
        EXPECT_TRUE(Plays(yestrin->smallYestrin.Get(), c.idle));
        EXPECT_FALSE(first->gameObject()->activeSelf()) << "landed and hidden";
        EXPECT_EQ(heard->played.back(), c.raiseSound);
        EXPECT_EQ(Picture(), "x" + std::to_string(c.odds));
        EXPECT_FALSE(chili.isJobComplete()) << "the display's raise plays first";
        // Long enough for the display's raise to end, which is what completes the chili command.
        engine::Engine::RunFor(0.45);
        EXPECT_TRUE(chili.isJobComplete());
        const std::string count = std::to_string(c.chilies.size()) + (c.chilies.size() == 1 ? " chili" : " chilies");
        // The lines keep the order Yestrin, chilies, multiplier. Yestrin's own line changes only
        // for the glowing idle at x8.
        EXPECT_EQ(Console(), (std::vector<std::string>{
                                 std::string("Yestrin: ") + (c.odds == 8 ? "glows at x8" : "waits for chilies"),
                                 "chilies: " + count + " caught, the multiplier rises to x" + std::to_string(c.odds),
                                 "multiplier: x" + std::to_string(c.odds)}));
    }
}

// Plays a whole generated free game round by round and compares the model, the sounds and the
// display with the multipliers the game's mathematics gave.
TEST_F(YestrinFeatureTest, AFreeGameFromTheDevserverPlaysItsPowerBonusThenEachChiliRaiseItsRecordsGive) {
    // Looks for a game that starts at 3 and has at least two raises, so that both the power bonus
    // and the chili raises are exercised.
    const auto played = slottest::sample::FindIn(Yestrin(), [](const slotmath::SpinOutcome& outcome) {
        return outcome.triggered && outcome.free.startMultiplier == 3 && Raises(outcome.free) >= 2;
    });
    ASSERT_EQ(played.outcome.free.startMultiplier, 3) << "the seed search looks for a power bonus of 3";
    const auto reply = Reply(played);
    BuildViews();
    const auto& rounds = played.outcome.free.rounds;
    // Holds the multiplier presented last. It starts at 3, as the power bonus brings the display
    // there before the first round's chilies are collected.
    int32_t shown = 3;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        heard->played.clear();
        TakeRound(reply, k);
        ASSERT_TRUE(features->freeExtendInfo);
        EXPECT_EQ(features->freeExtendInfo->initOdds, 3);
        if (k == 0) {
            EXPECT_FALSE(power.isJobComplete()) << "the power bonus holds the first spin";
            // A bonus of 3 flies 3 - 1 = 2 chilies.
            EXPECT_EQ(yestrin->FlyingChilies(), 2);
            EXPECT_EQ(heard->played.front(), FeatureSound::CHILI_FLY);
            // Runs until the bonus completes and gives up after 3 seconds, so a stalled
            // presentation fails the test and does not hang it.
            ASSERT_TRUE(engine::Engine::RunUntil([&] { return power.isJobComplete(); }, engine::RunLimit::Seconds(3)));
            EXPECT_EQ(heard->played, (std::vector<std::string>{FeatureSound::CHILI_FLY, FeatureSound::YESTRIN_SPICY_2,
                                                               FeatureSound::ADD_X}));
            EXPECT_EQ(Picture(), "x3");
        } else {
            EXPECT_TRUE(power.isJobComplete()) << "once per free game";
        }
        const slotmath::FreeRound& round = rounds[k];
        // The expectation comes from the round's own multiplier, independently of the model under
        // test.
        const bool raise = round.multiplier != shown;
        EXPECT_EQ(features->isGetChili(), raise);
        Cells chilies;
        // The round's screen is one flat list, reel after reel with three rows each: reel 3, row 2
        // is entry 3 * 3 + 2 = 11. Going by reel and then row gives the order the model lists its
        // cells in, and puts the first reel to stop at the front.
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 0; row < 3; ++row)
                if (round.shown[static_cast<size_t>(reel * 3 + row)] == kChili) chilies.emplace_back(reel, row);
        if (raise) {
            EXPECT_EQ(CellsOf(features->GetChiliPositions()), chilies);
            EXPECT_EQ(reels->reelRollingInfo.dampingSounds[static_cast<size_t>(chilies.front().first)],
                      FeatureSound::CHILI_HIT_1);
        }
        // The command also runs in rounds without a raise and has to complete there too.
        CollectChilies();
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return chili.isJobComplete(); }, engine::RunLimit::Seconds(4)));
        shown = round.multiplier;
        EXPECT_EQ(Picture(), "x" + std::to_string(shown)) << "the display shows what the round pays at";
        EXPECT_EQ(Console().back(), "multiplier: x" + std::to_string(shown) + " (the power bonus started it at x3)");
    }
    // After the last round the model is back at multiplier 1 and holds no record, so nothing
    // carries over to another free game.
    complete.DoReset();
    complete.Execute(nullptr);
    EXPECT_TRUE(complete.isJobComplete());
    EXPECT_EQ(features->currentOdds, 1);
    EXPECT_EQ(features->usedInitOdd, 1);
    EXPECT_FALSE(features->freeExtendInfo);
}

// Feeds in records that are incomplete, unreadable or out of range. The commands must complete in
// every case, the display must show a multiplier it has a picture for, and a logged error must
// name the trouble where one is expected.
TEST_F(YestrinFeatureTest, AFeatureTheServerSendsAmissCompletesAtOnceAndNeverStalls) {
    BuildViews();
    const struct {
        const char* name;
        Cells chilies;
        const char* extend;
        bool powerAtOnce;  // the power bonus completes without waiting
        const char* picture;
        const char* error;
    } cases[] = {
        {"no initial multiplier", {}, R"({"odds": 1})", true, "x1", "no power bonus"},
        {"an initial multiplier of 0", {}, R"({"odds": 1, "initOdds": 0})", true, "x1", "no power bonus"},
        {"a raise with no chili on screen", {}, R"({"odds": 2, "initOdds": 1})", true, "x2", nullptr},
        {"a raise beyond the pictures", {{1, 1}}, R"({"odds": 9, "initOdds": 1})", true, "x1", "No picture"},
        {"a record that does not read", {{1, 1}}, R"("odds")", true, "x1", "cannot be read"},
        {"a chili beyond the reels", {{5, 0}}, R"({"odds": 2, "initOdds": 1})", true, "x2", "No reel cell 5,0"},
        {"a power bonus beyond the screen and the pictures",
         {},
         R"({"odds": 20, "initOdds": 20})",
         false,
         "x1",
         "No picture for the multiplier 20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        features->ResetProxy();
        // Puts the display back to x1, so that an x1 after the case means the bad record did not
        // change it.
        multiplier->SetMultiplierSprite(1, true);
        log.Clear();
        // The record goes in through the spin model and the real parse command, unlike in
        // TakeRecord, so errors made while reading it reach the log.
        spin->extendInfo = lobbyrecord::Json::parse(c.extend);
        // A chili beyond the five reels comes on a screen one reel wider than the reels.
        spin->screenSymbol.assign(c.chilies.size() == 1 && c.chilies[0].first == 5 ? 6 : 5, std::vector<int32_t>(3, 7));
        for (const auto& [reel, row] : c.chilies)
            spin->screenSymbol[static_cast<size_t>(reel)][static_cast<size_t>(row)] = kChili;
        for (Korvane::ICommand* command : PrespinCommands()) command->DoReset();
        bus->Broadcast(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP);
        EXPECT_TRUE(parse.isJobComplete());
        // Only the bonus of 20 has chilies to fly and so must wait; in the other cases there is no
        // bonus to present.
        EXPECT_EQ(power.isJobComplete(), c.powerAtOnce);
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return power.isJobComplete(); }, engine::RunLimit::Seconds(3)));
        CollectChilies();
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return chili.isJobComplete(); }, engine::RunLimit::Seconds(3)));
        // The chili outside the reels has no cell to fly from, so its flight and reaction are
        // skipped and the display still rises to x2. Multipliers 9 and 20 have no picture and
        // leave it at x1.
        EXPECT_EQ(Picture(), c.picture);
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error));
        } else {
            // A raise with no chili on screen is a normal case, so it must log no error at all.
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
        }
    }

    // The display leaves during its raise, then Yestrin while the chilies fly: the round still goes on.
    features->ResetProxy();
    TakeRecord({{1, 0}}, R"({"odds": 2, "initOdds": 1})");
    CollectChilies();
    // Stops at 0.7 + 0.5 + 0.1 = 1.3 s: the chili has arrived, the reaction has ended, and the
    // display is about 0.1 s into its raise.
    engine::Engine::RunFor(0.7 * kFlight + kReaction + 0.1);
    ASSERT_FALSE(chili.isJobComplete()) << "the display's raise plays";
    multiplier->gameObject()->SetActive(false);
    // No engine time runs in between, so switching the display off has to end the wait by itself.
    EXPECT_TRUE(chili.isJobComplete());
    features->ResetProxy();
    TakeRecord({{1, 0}, {3, 0}}, R"({"odds": 3, "initOdds": 1})");
    CollectChilies();
    // At 0.3 s both chilies are still in the air, well before the arrival at 0.7 s.
    engine::Engine::RunFor(0.3);
    // The display is still switched off from the step before, so the round has to go on with
    // neither of them on screen.
    yestrin->gameObject()->SetActive(false);
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return chili.isJobComplete(); }, engine::RunLimit::Seconds(3)));
}

}  // namespace
