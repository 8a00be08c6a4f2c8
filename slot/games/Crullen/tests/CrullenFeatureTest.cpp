/*
 * Checks the game's feature flow on a model loaded from a sample init reply: reading free round
 * records, finding scatter lines, listing special wins, judging landings, turning the multiplier
 * picture and showing the complete board. The fixture sets up four commands against shared
 * proxies, and the tests change those proxies and then look at what the commands and views make of
 * them. Time runs on a manual clock, so pulses and sounds are checked at exact moments. Commands
 * and listeners made inside a test have to be put to sleep or removed by that test.
 */
#include "app/PlayerPrefsSetting.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/tests/FreeBoardTestSupport.h"
#include "slot/framework/tests/SoundTestSupport.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/winmodel/WinParseData.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Crullen/CrullenFreeBoardCompleteGroup.h"
#include "slot/games/Crullen/CrullenFreeBoardView.h"
#include "slot/games/Crullen/CrullenFreeBoardViewMediator.h"
#include "slot/games/Crullen/Crullen_FreeWinScatterParserCmd.h"
#include "slot/games/Crullen/Crullen_SymbolHitParseCmd.h"
#include "slot/games/Crullen/Crullen_WinScatterParserCmd.h"
#include "slot/games/Crullen/FeatureEvent.h"
#include "slot/games/Crullen/FeatureSound.h"
#include "slot/games/Crullen/FreeTriggerWinParser.h"
#include "slot/games/Crullen/MultiplierFeatureCmd.h"
#include "slot/games/Crullen/MultiplyView.h"
#include "slot/games/Crullen/MultiplyViewMediator.h"
#include "slot/games/Crullen/ScatterLines.h"
#include "slot/games/Crullen/TriggerWinParser.h"
#include "slot/games/Crullen/WinParse_ExtendInfoCmd.h"

namespace {

using namespace Korvane::Slot::Crullen;
using Korvane::Protocol::SpecialFeatureResult;
using Korvane::Slot::GameScene;
using Korvane::Slot::WinInfo;

const slotmath::SlotGame& Crullen() { return slottest::sample::TitleGame("200032.json"); }

// The symbol id the triggers below place on the screen; their other cells hold 10.
constexpr int32_t kScatter = 1;

// Cells of a win as "reel,row", in the win's order.
std::vector<std::string> CellsOf(const WinInfo& win) {
    std::vector<std::string> cells;
    for (const auto& cell : win.winSymbolPos)
        cells.push_back(std::to_string(static_cast<int>(cell.positions.x)) + "," +
                        std::to_string(static_cast<int>(cell.positions.y)));
    return cells;
}

// A 5 x 3 screen of L5 with scatters at (reel, row), and the special hit marking them.
struct Trigger {
    // The two parts have to agree: the screen holds the symbols and the result marks the same
    // cells as hit.
    Korvane::Slot::SpinProxy::Grid screen;
    SpecialFeatureResult result;
};
// An empty list of scatters gives a hit that marks no cell, which serves for a result that should
// be ignored.
Trigger TriggerAt(const std::vector<std::pair<int, int>>& scatters, int64_t win = 50,
                  const std::string& hit = "freeGame_01") {
    Trigger trigger;
    trigger.screen.assign(5, std::vector<int32_t>(3, 10));
    // One list of marks per reel, all present and false, so that the loop can set single cells
    // without checking for a missing reel.
    std::vector<std::optional<std::vector<bool>>> marks(5, std::vector<bool>(3, false));
    for (const auto& [reel, row] : scatters) {
        trigger.screen[static_cast<size_t>(reel)][static_cast<size_t>(row)] = kScatter;
        (*marks[static_cast<size_t>(reel)])[static_cast<size_t>(row)] = true;
    }
    trigger.result.specialHitInfo = hit;
    trigger.result.specialScreenHitData = marks;
    trigger.result.specialScreenWin = win;
    return trigger;
}

// Crullen's scene models from its init reply, with its own mediators bound.
class CrullenFeatureTest : public slottest::SpinModelFixture {
protected:
    // Puts the game's own free board mediator in place of the framework's and supplies the reel
    // data source from which the landing parser reads its screen.
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.Slot.FreeBoardViewMediator</bind>"
               "<to>Korvane.Slot.Crullen.CrullenFreeBoardViewMediator</to></BindMap>\n"
               "    <BindMap><bind>Korvane.Slot.IReelDataSource</bind><to>Korvane.Slot.ReelDataSource</to></BindMap>\n";
    }
    void SetUp() override {
        SpinModelFixture::SetUp();
        // A fixed step of a sixtieth of a second makes the animation times below repeatable.
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = "200032";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Crullen()));
        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        bus = Shared<IListener>();
        // Setup comes last, once the init reply is in and the shared proxies have been fetched.
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    void TearDown() override {
        // The commands sleep while the objects and proxies they work with still exist; only then
        // are the hosts destroyed.
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        for (engine::GameObject* object : hosts) engine::Object::DestroyImmediate(object);
        // Assigning a fresh command drops the shared pointers the old one held, so the models
        // aren't kept alive into the fixture's own teardown.
        parse = {};
        multiplier = {};
        baseSpecial = {};
        freeSpecial = {};
        features.reset();
        wins.reset();
        bus.reset();
        sound.reset();
        SpinModelFixture::TearDown();
    }
    std::vector<Korvane::ICommand*> Commands() { return {&parse, &multiplier, &baseSpecial, &freeSpecial}; }

    // Free round `round` of the reply comes in, as the free scene's Prespin takes it.
    void TakeRound(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, int32_t round) {
        gameState->curScene = GameScene::Free;
        // Set one short of the round: by the time the parse looks for the next record, at the
        // index plus one, the index has moved on to `round`.
        spin->SetfreeResultIndex(round - 1);
        // The reset has to come before SetData, which itself sets the parse going; nothing here
        // calls the parse directly.
        parse.DoReset();
        spin->SetData(reply);
    }
    // Clips have length 1, which the board test relies on when it waits for the result sound to
    // end.
    void WithSounds(std::vector<std::string> names) {
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        for (const std::string& name : names) clips.push_back(slottest::Clip(name, 1));
        hosts.push_back(slottest::MixerWith(std::move(clips)));
        sound = hosts.back()->GetComponent<Korvane::MixerController>()->soundService;
    }
    // The multiplier picture with `pictures` pictures, shown.
    MultiplyView* BuildPicture(int32_t pictures) {
        engine::GameObject* host = engine::GameObject::Create("Multiplier");
        hosts.push_back(host);
        // The host stays inactive until the image, pictures and text are in place, so the view
        // wakes up complete.
        host->SetActive(false);
        auto* view = host->AddComponent<MultiplyView>();
        engine::GameObject* image = engine::GameObject::Create("Image");
        image->transform()->SetParent(host->transform());
        view->multiplierImage = image->AddComponent<engine::Image>();
        // The pictures are named by the multiplier they stand for: three give x1, x2 and x4, so
        // picture i belongs to 2 to the power i.
        for (int32_t i = 0; i < pictures; ++i)
            view->multiplySprites.push_back(
                std::make_shared<engine::Sprite>("x" + std::to_string(1 << i), nullptr, engine::Rect{}));
        engine::GameObject* max = engine::GameObject::Create("Max");
        max->transform()->SetParent(host->transform());
        view->maxMultiplierText = max;
        view->scaleDuration = 0.25f;
        host->SetActive(true);
        return view;
    }
    // Sets the read-ahead record directly, so the picture can be tested without a reply.
    void NextRoundOdds(int32_t odds) {
        FeatureExtendInfoForFreeGameResult record;
        record.roundOdds = odds;
        features->SetNextRoundInfo(record);
    }
    // The reset clears the completion of the last request; without it a pulse still running would
    // look finished.
    void RequestMultiplier() {
        multiplier.DoReset();
        multiplier.Execute(nullptr);
    }
    static std::string Picture(const MultiplyView& view) {
        return view.multiplierImage->sprite() ? view.multiplierImage->sprite()->name : "-";
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<IListener> bus;
    std::shared_ptr<Korvane::SoundService> sound;
    WinParse_ExtendInfoCmd parse;
    MultiplierFeatureCmd multiplier;
    Crullen_WinSpecialParserCmd baseSpecial;
    Crullen_FreeWinSpecialParserCmd freeSpecial;
    // Objects made by a test are listed here so that TearDown destroys them even if the test stops
    // early.
    std::vector<engine::GameObject*> hosts;
};

TEST_F(CrullenFeatureTest, EachFreeRoundIsReadWithTheNextOnesMultiplierFromOneReadOfTheReply) {
    // Five rounds or more, so that there are rounds with one after them as well as a last round.
    const auto played = slottest::sample::FindFreeGame(
        Crullen(), [](const std::vector<slotmath::FreeRound>& rounds) { return rounds.size() >= 5; });
    const auto& rounds = played.outcome.free.rounds;
    const int32_t freeOdds = Crullen().Math().choices[static_cast<size_t>(played.outcome.free.choice)].multiplier;
    const auto reply = Reply(played);
    gameState->curScene = GameScene::Base;
    spin->SetData(reply);
    // Kept as an address: each later call must hand back this same list.
    const std::vector<FreeRecord>* first = &features->FreeRoundRecords(reply);
    ASSERT_EQ(first->size(), rounds.size());
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        // A leftover line is put in before each round, so that the check for an empty list below
        // has something to prove.
        features->freeGameScatterWinInfos.assign(1, WinInfo{});
        TakeRound(reply, static_cast<int32_t>(k));
        EXPECT_TRUE(parse.isJobComplete());
        ASSERT_TRUE(features->currentFreeExtendInfo);
        EXPECT_EQ(features->currentFreeExtendInfo->roundOdds, rounds[k].multiplier);
        EXPECT_EQ(features->GetFreeGameMultiplier(), freeOdds);
        EXPECT_TRUE(features->freeGameScatterWinInfos.empty()) << "each round's parse empties the free lines";
        if (k + 1 < rounds.size()) {
            ASSERT_TRUE(features->nextRoundFreeExtendInfo);
            // Round k shows the multiplier of round k + 1, which is what the picture turns to
            // before that round is played.
            EXPECT_EQ(features->GetRoundMultiplier(), rounds[k + 1].multiplier);
        } else {
            EXPECT_FALSE(features->nextRoundFreeExtendInfo) << "the last round has none after it";
            // With no next record the multiplier reads as -1, which the picture takes as nothing
            // to show.
            EXPECT_EQ(features->GetRoundMultiplier(), -1);
        }
        EXPECT_EQ(&features->FreeRoundRecords(reply), first);
    }
    // A record changed in the reply after its first read is not read again.
    (*reply->spinResult->freeGameResult->freeGameOneRoundResult)[1].extendInfoForFreeGameResult =
        lobbyrecord::Json::parse(R"({"roundOdds": 1024})");
    // The second record now says 1024, yet the next multiplier must still be the one read at
    // first, which shows the records aren't parsed again.
    TakeRound(reply, 0);
    EXPECT_EQ(features->GetRoundMultiplier(), rounds[1].multiplier);
    // After the free game the base game still reads the last round's free-game multiplier.
    gameState->curScene = GameScene::Base;
    EXPECT_EQ(features->GetFreeGameMultiplier(), freeOdds);
}

// Round odds that are missing or no power of two become -1 while the rest of the record stands;
// the free game odds may be 3, as they aren't held to powers of two. Only text that doesn't parse,
// or null, gives no record.
TEST_F(CrullenFeatureTest, ARecordThatDoesNotReadIsNoneAndARoundMultiplierOfNoPowerOfTwoLeavesThePicture) {
    const struct {
        const char* name;
        const char* extend;
        bool read;
        int32_t roundOdds;
        int32_t freeGameOdds;
    } cases[] = {
        {"a plain record", R"({"roundOdds": 4, "freeGameOdds": 2})", true, 4, 2},
        {"sent as text", R"("{\"roundOdds\": 8, \"freeGameOdds\": 3}")", true, 8, 3},
        {"the last round's -1", R"({"roundOdds": -1, "freeGameOdds": 2})", true, -1, 2},
        {"three", R"({"roundOdds": 3, "freeGameOdds": 2})", true, -1, 2},
        {"nought", R"({"roundOdds": 0, "freeGameOdds": 2})", true, -1, 2},
        {"a missing field", R"({"freeGameOdds": 2})", true, -1, 2},
        {"broken text", R"("{roundOdds")", false, 0, 0},
        {"none", "null", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FreeRecord record = FeatureProxy::ReadRecord(lobbyrecord::Json::parse(c.extend), nullptr);
        ASSERT_EQ(record.has_value(), c.read);
        // A record that didn't read has no fields to compare.
        if (!record) continue;
        EXPECT_EQ(record->roundOdds, c.roundOdds);
        EXPECT_EQ(record->freeGameOdds, c.freeGameOdds);
    }
}

TEST_F(CrullenFeatureTest, AScatterLineIsAPaylineThroughEveryScatterCell) {
    const LineTable table{{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {1, 0, 1, 0, 1}};
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> scatters;
        std::vector<int32_t> lines;
    } cases[] = {
        {"three on the middle row", {{0, 1}, {2, 1}, {4, 1}}, {0, 4}},
        {"one payline alone", {{0, 0}, {1, 1}, {2, 2}}, {3}},
        {"a payline through two of three is none", {{0, 1}, {2, 1}, {3, 2}}, {}},
        {"none through them", {{0, 2}, {1, 0}, {2, 2}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Trigger trigger = TriggerAt(c.scatters);
        const std::vector<WinInfo> lines = ScatterLines(trigger.result, trigger.screen, table);
        std::vector<int32_t> indices;
        for (const WinInfo& line : lines) {
            indices.push_back(line.lineIndex);
            EXPECT_EQ(line.winSymbolPos.size(), c.scatters.size());
            // The credit belongs to the first cell of the line, so with three cells the last one
            // must not show it.
            EXPECT_TRUE(line.winSymbolPos.front().showWinCredit);
            EXPECT_FALSE(line.winSymbolPos.back().showWinCredit);
            EXPECT_EQ(line.winSymbolPos.front().id, kScatter);
            EXPECT_EQ(line.winCredit, 50) << "the trigger shows the hit's credit on its first line";
        }
        EXPECT_EQ(indices, c.lines);
    }
    // The cells come reel by reel, whichever line they were found on.
    const Trigger middle = TriggerAt({{0, 1}, {2, 1}, {4, 1}});
    EXPECT_EQ(CellsOf(ScatterLines(middle.result, middle.screen, table).front()),
              (std::vector<std::string>{"0,1", "2,1", "4,1"}));
}

TEST_F(CrullenFeatureTest, TheInitRepliesLineTableIsTakenPerSceneAndALineOffTheScreenShowsNoScatter) {
    LineTable table;
    TakeLineTable(*init, GameScene::Base, table, nullptr);
    ASSERT_EQ(table.size(), Crullen().Math().lines.size());
    // A zigzag line is compared, since a flat one would look the same with its reels in the wrong
    // order.
    EXPECT_EQ(table[3], (std::vector<int32_t>{0, 1, 2, 1, 0}));
    // The bonus scene has no table here, so the base table has to survive the call.
    TakeLineTable(*init, GameScene::Bonus, table, nullptr);
    EXPECT_EQ(table.size(), Crullen().Math().lines.size()) << "another scene keeps the table it had";
    (*init->entity->executeSetting->freeGameSetting->lineTable)[0] = std::vector<int32_t>{1, 1, 3, 1, 1};
    (*init->entity->executeSetting->freeGameSetting->lineTable)[1] = std::vector<int32_t>{0, 0};
    TakeLineTable(*init, GameScene::Free, table, nullptr);
    EXPECT_TRUE(table[0].empty());
    EXPECT_TRUE(table[1].empty());
    EXPECT_EQ(table[2], (std::vector<int32_t>{2, 2, 2, 2, 2})) << "the other lines keep their numbers";
    // An emptied line has no rows to walk and gathers no cells, so it can't reach the five hits,
    // and index 0 must not turn up.
    const Trigger trigger = TriggerAt({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    for (const WinInfo& line : ScatterLines(trigger.result, trigger.screen, table)) EXPECT_NE(line.lineIndex, 0);
}

// Both parsers run over the same hits with different lists, scenes and credits. Each case gives
// the expected order of line indices: 7 is the win already listed and -1 the plain win used when
// no payline fits.
TEST_F(CrullenFeatureTest, TheSpecialParsersPutTheScatterLinesFirstWithTheHitsCredit) {
    // An ordinary win already in the list. Where a case adds nothing it stays first, which is why
    // those cases expect a credit of 30.
    const WinInfo lineWin = [] {
        WinInfo win;
        win.lineIndex = 7;
        win.winCredit = 30;
        return win;
    }();
    // Credit, symbol and hit name are left unset, so the values checked later must come from the
    // parser.
    const auto line = [](int32_t index) {
        WinInfo win;
        win.lineIndex = index;
        win.AddCell(kScatter, 0, 1, true);
        return win;
    };
    const struct {
        const char* name;
        bool freeParser;
        bool backFromFree;
        int64_t screenWin;
        int64_t accumulated;
        std::vector<int32_t> baseLines, freeLines;
        std::vector<int32_t> listed;  // lineIndex of the wins, first to last
        int64_t credit;               // of the first win
        bool haveWin;
    } cases[] = {
        {"a base trigger on two lines: the higher first", false, false, 50, 0, {0, 4}, {}, {4, 0, 7}, 50, true},
        {"a base trigger no payline passes through", false, false, 50, 0, {}, {}, {-1, 7}, 50, true},
        {"base, back from a free game that won nothing", false, true, 50, 0, {0}, {}, {7}, 30, false},
        {"base, back from a free game", false, true, 50, 1200, {0}, {}, {0, 7}, 1200, true},
        {"free, back from the free game: times its multiplier", true, true, 50, 1200, {0}, {3}, {3, 7}, 4800, true},
        {"a free retrigger along its line", true, false, 40, 0, {0}, {3}, {3, 7}, 40, true},
        {"a free retrigger off every line", true, false, 40, 0, {0}, {}, {-1, 7}, 40, true},
        {"a free retrigger that pays nothing", true, false, 0, 0, {}, {3}, {7}, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Trigger trigger = TriggerAt({{0, 1}, {2, 1}, {4, 1}}, c.screenWin);
        spin->screenSymbol = trigger.screen;
        // The second hit has a name that isn't recognised; if it were taken, its credit of 99 and
        // an extra entry would show.
        spin->specialFeatureResult = {trigger.result, TriggerAt({}, 99, "noSuchHit").result};
        spin->afterAccumulateWinWithoutBaseGameWin = c.accumulated;
        // Both the scene before and the flag are set, as together they make up the return from the
        // free game.
        gameState->preScene = c.backFromFree ? GameScene::Free : GameScene::Base;
        gameState->isBackFromSceneFlag = c.backFromFree;
        FeatureExtendInfoForFreeGameResult record;
        // With this multiplier the free parser turns 1200 into 4800, while the base parser leaves
        // 1200 as it is.
        record.freeGameOdds = 4;
        features->SetCurrentRoundInfo(record);
        // The base list is cleared by hand; the free list is emptied by SetCurrentRoundInfo above,
        // so the lines of one case don't reach the next.
        features->scatterWinInfos.clear();
        for (int32_t index : c.baseLines) features->scatterWinInfos.push_back(line(index));
        for (int32_t index : c.freeLines) features->freeGameScatterWinInfos.push_back(line(index));
        wins->winParseData.emplace();
        wins->winParseData->winInfos = {lineWin};
        wins->haveWin = false;
        Korvane::ICommand& parser = c.freeParser ? static_cast<Korvane::ICommand&>(freeSpecial) : baseSpecial;
        parser.DoReset();
        parser.Execute(nullptr);
        EXPECT_TRUE(parser.isJobComplete());
        std::vector<int32_t> listed;
        for (const WinInfo& win : wins->winParseData->winInfos) listed.push_back(win.lineIndex);
        EXPECT_EQ(listed, c.listed);
        const WinInfo& first = wins->winParseData->winInfos.front();
        EXPECT_EQ(first.winCredit, c.credit);
        EXPECT_EQ(wins->haveWin, c.haveWin);
        // The ordinary win has no hit name, so these checks are passed over where nothing was
        // added.
        if (first.specialHitInfo) {
            EXPECT_EQ(*first.specialHitInfo, "freeGame_01");
            if (first.lineIndex < 0) {
                // The plain win takes its cells from the marks on the screen, so it must show the
                // three scatters.
                EXPECT_EQ(CellsOf(first), (std::vector<std::string>{"0,1", "2,1", "4,1"}));
            } else {
                EXPECT_EQ(first.winSymbol, 1);
            }
        }
    }
}

// The middle line is judged first and fails, so a count or failure carried over would spoil the
// top line after it.
TEST_F(CrullenFeatureTest, LandingsAreJudgedPaylineByPaylineWithFreshCounts) {
    auto reels = Shared<Korvane::Slot::ReelProxy>();
    reels->allSymbols.assign(5, std::vector<Korvane::Slot::SymbolViewInfo>(3));
    Crullen_SymbolHitParseCmd hits;
    hits.Setup();
    auto settings = std::make_shared<Korvane::Slot::SymbolHitSettingCollection>();
    Korvane::Slot::SymbolHitSetting setting;
    setting.symbolID = kScatter;
    // As a sequence, a miss cancels the rest of the line, which is the rule under test.
    setting.isSequence = true;
    setting.CheckReels = {true, true, true, true, true};
    settings->symbolHitSettings = {setting};
    hits.symbolHitSettingCollection = settings;
    // Two paylines: the middle row (S L5 S ...) misses on its second reel, the top row (S S S ...)
    // is judged afresh after it.
    init->entity->executeSetting->baseGameSetting->lineTable = std::vector<std::optional<std::vector<int32_t>>>{
        std::vector<int32_t>{1, 1, 1, 1, 1}, std::vector<int32_t>{0, 0, 0, 0, 0}};
    // The base scene makes the parser take the two-line table set just above.
    gameState->curScene = GameScene::Base;
    spin->SetfreeResultIndex(-1);
    spin->screenSymbol.assign(5, std::vector<int32_t>(3, 10));
    for (int reel : {0, 1, 2}) spin->screenSymbol[static_cast<size_t>(reel)][0] = kScatter;
    // The middle row has scatters on reels 0 and 2 with a gap on reel 1, so reel 2 is a scatter
    // that must not count.
    for (int reel : {0, 2}) spin->screenSymbol[static_cast<size_t>(reel)][1] = kScatter;
    hits.DoReset();
    hits.OnSpinDataSetup();
    EXPECT_TRUE(hits.isJobComplete());
    const auto& hit = reels->symbolHit.At(kScatter);
    // The indices are reel, then row: row 0 is the top line and row 1 the middle line.
    EXPECT_TRUE(hit[0][0] && hit[1][0] && hit[2][0]) << "the top line lands on three reels";
    EXPECT_TRUE(hit[0][1]);
    EXPECT_FALSE(hit[2][1]) << "the middle line is cancelled after its second reel";
    // The top line also ends at reel 3, where its sequence finds no scatter.
    EXPECT_TRUE(reels->symbolHitCancel.At(kScatter)[3]);
    // This command isn't among those TearDown puts to sleep, so the test does it before the
    // command goes out of scope.
    hits.Sleep();
}

// A change takes two halves of 0.25 seconds: the picture grows, turns at its largest with the
// sound, shrinks again, and after a further delay the command completes.
TEST_F(CrullenFeatureTest, ThePictureTurnsToTheComingRoundsMultiplierWithAPulseAndTheMaximumText) {
    WithSounds({FeatureSound::MULTIPLIER});
    MultiplyView* view = BuildPicture(3);
    EXPECT_EQ(Picture(*view), "x1");
    NextRoundOdds(2);
    RequestMultiplier();
    ASSERT_FALSE(multiplier.isJobComplete()) << "the pulse plays first";
    // Still inside the growing half, so the size has changed but the picture hasn't.
    engine::Engine::RunFor(0.2);
    EXPECT_GT(view->multiplierImage->transform()->localScale().x, 1.1f) << "it grows";
    EXPECT_EQ(Picture(*view), "x1");
    // At 0.27 seconds in all, just past the turn at 0.25.
    engine::Engine::RunFor(0.07);
    EXPECT_EQ(Picture(*view), "x2") << "at its largest it turns";
    EXPECT_TRUE(sound->IsPlayFX(FeatureSound::MULTIPLIER));
    engine::Engine::RunFor(0.25 + MultiplyView::kReportDelay);
    EXPECT_TRUE(multiplier.isJobComplete());
    // x2 is the second of three pictures, so the maximum text stays hidden.
    EXPECT_FALSE(view->maxMultiplierText->activeSelf());

    // 4 is 2 to the power 2, the third and last picture.
    NextRoundOdds(4);
    RequestMultiplier();
    engine::Engine::RunFor(0.5 + MultiplyView::kReportDelay + 0.05);
    EXPECT_TRUE(multiplier.isJobComplete());
    EXPECT_EQ(Picture(*view), "x4");
    EXPECT_TRUE(view->maxMultiplierText->activeSelf()) << "the last of three pictures";
    EXPECT_FLOAT_EQ(view->multiplierImage->transform()->localScale().x, 1);

    // None of these gives the view a change to play: 4 is already shown, -1 is no multiplier, and
    // 16 would need a fifth picture where there are three. The command must complete within the
    // call and leave x4 standing.
    const struct {
        const char* name;
        int32_t odds;
    } immediate[] = {{"the same multiplier", 4}, {"the last round", -1}, {"no picture for it", 16}};
    for (const auto& c : immediate) {
        SCOPED_TRACE(c.name);
        NextRoundOdds(c.odds);
        RequestMultiplier();
        EXPECT_TRUE(multiplier.isJobComplete());
        EXPECT_EQ(Picture(*view), "x4");
    }
}

// Round 1's read-ahead multiplier is x1, the first picture's: the picture still pulses with its
// sound, since no multiplier was shown before it.
TEST_F(CrullenFeatureTest, TheFirstReadAheadMultiplierPulsesWithItsSoundEvenAtX1) {
    WithSounds({FeatureSound::MULTIPLIER});
    MultiplyView* view = BuildPicture(3);
    NextRoundOdds(1);
    RequestMultiplier();
    ASSERT_FALSE(multiplier.isJobComplete()) << "the pulse plays first";
    // Past the turn at 0.25 seconds: the picture is x1 before and after, so the sound is what
    // proves that the pulse ran.
    engine::Engine::RunFor(0.27);
    EXPECT_TRUE(sound->IsPlayFX(FeatureSound::MULTIPLIER));
    EXPECT_EQ(Picture(*view), "x1");
    engine::Engine::RunFor(0.25 + MultiplyView::kReportDelay);
    EXPECT_TRUE(multiplier.isJobComplete());
    // The same x1 read again plays nothing, also in the next free game, which shows x1 again.
    for (const char* game : {"the same free game", "the next free game"}) {
        SCOPED_TRACE(game);
        // Hiding and showing the view starts it again at the first picture, which already matches
        // x1, so there is nothing to turn to.
        if (std::string(game) == "the next free game") {
            view->gameObject()->SetActive(false);
            view->gameObject()->SetActive(true);
        }
        RequestMultiplier();
        EXPECT_TRUE(multiplier.isJobComplete());
    }
}

// Covers what hiding the view does to the picture and to a request in progress; a command left
// waiting would hold up the round.
TEST_F(CrullenFeatureTest, ThePictureStartsAgainWithTheViewAndACutShortChangeStillEnds) {
    MultiplyView* view = BuildPicture(4);
    NextRoundOdds(4);
    RequestMultiplier();
    engine::Engine::RunFor(1);
    ASSERT_EQ(Picture(*view), "x4");
    // The next free game shows its view again from the first picture; the same read-ahead
    // multiplier turns it again.
    view->gameObject()->SetActive(false);
    view->gameObject()->SetActive(true);
    // The view is back at x1 while the read-ahead record still says 4, so this request has a real
    // change to play.
    EXPECT_EQ(Picture(*view), "x1");
    RequestMultiplier();
    EXPECT_FALSE(multiplier.isJobComplete());
    // Hiding the view must both complete the command and put the size back to 1, or the picture
    // would come back enlarged.
    view->gameObject()->SetActive(false);  // the scene leaves mid-pulse
    EXPECT_TRUE(multiplier.isJobComplete());
    EXPECT_FLOAT_EQ(view->multiplierImage->transform()->localScale().x, 1);
    view->gameObject()->SetActive(true);
    // Without a view the round goes on at once.
    view->gameObject()->SetActive(false);
    // Four pictures include x8, so the immediate completion comes from the hidden view and not
    // from a missing picture.
    NextRoundOdds(8);
    RequestMultiplier();
    EXPECT_TRUE(multiplier.isJobComplete());
}

// Counts the complete board's reports.
struct BoardDone {
    // A plain counter rather than a flag, so that a report sent twice would be noticed.
    int count = 0;
    void OnComplete() { ++count; }
};

// The free scene's boards with Crullen's complete board of three labels.
struct CompleteBoard {
    CrullenFreeBoardView* view = nullptr;
    CrullenFreeBoardCompleteGroup* group = nullptr;
    Korvane::Slot::FreeBoardGroup* noWin = nullptr;
    std::vector<engine::Text*> labels;
    // Joins the labels in order and writes a hidden one as an underscore, so one string shows both
    // the texts and how far the board has got.
    std::string Shown() const {
        std::string shown;
        for (engine::Text* label : labels)
            shown += (shown.empty() ? "" : " ") + (label->gameObject()->activeSelf() ? label->text() : "_");
        return shown;
    }
};

TEST_F(CrullenFeatureTest, TheCompleteBoardShowsTheWinTheMultiplierAndTheirProductOneAfterAnother) {
    WithSounds({"Sound_Label", "Sound_Result"});
    // Makes the boards under an inactive host, so that the view becomes active with its groups,
    // labels and sounds already set.
    const auto build = [&] {
        CompleteBoard board;
        engine::GameObject* host = engine::GameObject::Create("Boards");
        hosts.push_back(host);
        host->SetActive(false);
        board.view = host->AddComponent<CrullenFreeBoardView>();
        engine::GameObject* complete = engine::GameObject::Create("Complete");
        complete->transform()->SetParent(host->transform());
        board.group = complete->AddComponent<CrullenFreeBoardCompleteGroup>();
        for (const char* name : {"Win", "Multiplier", "Total"})
            board.labels.push_back(slottest::TextLabel(complete, name));
        board.group->beforeMultiplyLabel = board.labels[0];
        board.group->multiplierLabel = board.labels[1];
        board.group->afterMultiplyLabel = board.labels[2];
        board.group->showLabelSound = "Sound_Label";
        board.group->resultSound = "Sound_Result";
        board.group->showLabelDelay = 0.5f;
        board.view->completeGroup = board.group;
        board.noWin = slottest::BoardGroup(host, "NoWin");
        board.view->completeGroup_NoFreeWin = board.noWin;
        // Longer than the times run below, so a report seen earlier comes from the end of the
        // sound or of the labels.
        board.view->completeBoardDuration = 10;
        host->SetActive(true);
        engine::Engine::RunFrames(1);
        return board;
    };
    BoardDone reports;
    bus->AddListener(&reports);
    CompleteBoard board = build();
    FeatureExtendInfoForFreeGameResult record;
    record.freeGameOdds = 3;
    features->SetCurrentRoundInfo(record);
    // 1500 times the multiplier 3 gives the 4,500 expected as the last label.
    balance->SetWin(1500);
    bus->Broadcast(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD);
    EXPECT_EQ(board.Shown(), "1,500 _ _");
    // Labels follow each other at 0.5 seconds: the multiplier is out by 0.51 and the product by
    // 1.01, and the result sound that comes with it has ended by 2.01.
    engine::Engine::RunFor(0.51);
    EXPECT_EQ(board.Shown(), "1,500 3 _");
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(board.Shown(), "1,500 3 4,500");
    EXPECT_EQ(reports.count, 0) << "the result sound plays";
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(reports.count, 1) << "once, when the result sound ends";
    // 2 to the power 40 doubled is far beyond 32 bits, so the product has to be worked out in 64.
    EXPECT_EQ(CrullenFreeBoardViewMediator::CompleteLabel(int64_t{1} << 40, 2),
              "1,099,511,627,776|2|2,199,023,255,552");

    // Without the result sound the board ends with its last figure.
    board.group->gameObject()->SetActive(false);
    board.group->resultSound = "Sound_Missing";
    bus->Broadcast(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD);
    // The last label comes at about 1 second, and with no clip to wait for the board reports soon
    // after; the count of 2 includes the first showing.
    engine::Engine::RunFor(1.6);
    EXPECT_EQ(board.Shown(), "1,500 3 4,500");
    EXPECT_EQ(reports.count, 2);

    // A win of 0 must bring up the other board in place of the three labels.
    board.group->gameObject()->SetActive(false);
    balance->SetWin(0);
    bus->Broadcast(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD);
    EXPECT_TRUE(board.noWin->gameObject()->activeSelf()) << "a free game that won nothing";
    EXPECT_FALSE(board.group->gameObject()->activeSelf());
    // The counter is local to the test while the bus outlives it, so it has to be removed before
    // it goes out of scope.
    bus->RemoveListener(&reports);
}

}  // namespace

// The bus reaches OnComplete through this description: the attribute ties the method to the
// board's completion message, and without it the count would stay 0.
ENGINE_TYPE(BoardDone, "CrullenTest.BoardDone") {
    type.Method("OnComplete", &BoardDone::OnComplete,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE)});
}
