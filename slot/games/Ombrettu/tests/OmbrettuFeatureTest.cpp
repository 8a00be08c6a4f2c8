/*
 * Tests the Ombrettu features against sample replies and scene data: the feature model, win
 * parsing, near-win counting, a whole respin, the free game's level-up lights and the transition.
 * The fixture sets up the game's commands on a shared bus, with a ReelWatcher listening for reel
 * changes and completion notices. Tests drive the code by executing commands or broadcasting
 * events, move a manual clock forward with Run, and then compare what the watcher recorded. Boards
 * are made inactive, configured, and only then switched on, because registration builds their
 * pools from those settings.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/SampleReplies.h"
#include "slot/framework/tests/SceneStateCommands.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/win/LuckyWinProxy.h"
#include "slot/framework/win/WinWayParseCmd.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Ombrettu/ParseCmds.h"
#include "slot/games/Ombrettu/RespinCmds.h"
#include "slot/games/Ombrettu/Slot82_FreeGameView.h"
#include "slot/games/Ombrettu/Slot82_RespinView.h"
#include "slot/games/Ombrettu/Slot82_RespinViewMediator.h"
#include "slot/games/Ombrettu/Slot82_TransitionViewMediator.h"

#include <functional>
#include <stdexcept>

namespace {

using namespace Korvane::Slot::Ombrettu;
using Grid = std::vector<std::vector<int32_t>>;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;
using slottest::sample::Spin;

const slotmath::SlotGame& Ombrettu() { return slottest::sample::TitleGame("200002.json"); }

// Finds a sample round that meets a condition, so a test states what it needs and does not depend
// on a fixed seed or reply.
Spin FindSpin(const std::function<bool(const slotmath::SpinOutcome&)>& wanted) {
    return slottest::sample::FindIn(Ombrettu(), wanted, 0, {1, 1});
}

}  // namespace

namespace ombrettutest {

// Records what the reels are asked to change, with the time of each request, and the notices.
struct ReelWatcher {
    // OnChange reads the request from here, so the fixture must set it before adding the watcher
    // to the bus.
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::vector<std::tuple<int32_t, int32_t, int32_t, float>> changes;  // reel, row, id, seconds
    std::vector<std::string> heard;
    void OnChange() {
        const auto& info = reels->changeSymbolInfo;
        // The reel and row travel as floats in x and y and are turned back into whole numbers. The
        // time is kept so that a test can check the spacing of changes.
        changes.emplace_back(static_cast<int32_t>(info.position.x), static_cast<int32_t>(info.position.y),
                             info.symbolID, engine::Time::time());
    }
    // The handlers write to one list, so a single comparison checks which notices came and in what
    // order.
    void OnSpinDataSetup() { heard.push_back("reels may stop"); }
    void OnPotCovered() { heard.push_back("pots covered"); }
    void OnPotsOpened() { heard.push_back("pots opened"); }
    void OnFeatureComplete() { heard.push_back("free feature complete"); }
    void OnShowComplete() { heard.push_back("transition shown"); }
};

}  // namespace ombrettutest

// The bindings here connect the watcher's methods to messages; a new handler also needs its entry.
ENGINE_TYPE(ombrettutest::ReelWatcher, "OmbrettuTest.ReelWatcher") {
    using ombrettutest::ReelWatcher;
    using L = MessageListenerAttribute;
    type.Method("OnChange", &ReelWatcher::OnChange, {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_CHANGE)})
        .Method("OnSpinDataSetup", &ReelWatcher::OnSpinDataSetup, {L(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP)})
        .Method("OnPotCovered", &ReelWatcher::OnPotCovered, {L(FeatureEvent::ON_POT_CORVERCOMPLETE)})
        .Method("OnPotsOpened", &ReelWatcher::OnPotsOpened, {L(FeatureEvent::ON_SHOW_POT_OPEN_COMPLETE)})
        .Method("OnFeatureComplete", &ReelWatcher::OnFeatureComplete, {L(FeatureEvent::FREEGAME_FEATURE_COMPLETE)})
        .Method("OnShowComplete", &ReelWatcher::OnShowComplete, {L(Korvane::Slot::TransitionEvent::ON_SHOW_COMPLETE)});
}

namespace {

using ombrettutest::ReelWatcher;

// Each test gets the game's reply, proxies, commands and cell template from here; a board is made
// only by the tests that need one.
class OmbrettuFeatureTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Time moves in steps of 0.01 seconds, so a timing check has to allow about one step of
        // error.
        engine::Engine::UseManualClock(1.0f / 100);
        init->gameID = "200002";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Ombrettu()));
        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        // The watcher reads the same reel proxy that the code under test writes to.
        watcher.reels = reels;
        bus->AddListener(&watcher);
        for (Korvane::ICommand* command : Commands()) command->Setup();
        // Five reels of three rows a unit apart.
        positions.assign(5, std::vector<Korvane::Slot::SymbolViewInfo>(3));
        // Rows run downward, so reel 4, row 2 sits at (4, -2).
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 3; ++row)
                positions[static_cast<size_t>(reel)][static_cast<size_t>(row)].position = {static_cast<float>(reel),
                                                                                           static_cast<float>(-row)};
        reels->allSymbols = positions;
        // A minimal cell template: a renderer used as the foreground is enough for the tests to
        // read sorting orders.
        prefab = engine::GameObject::Create("CellTemplate");
        auto* renderer = prefab->AddComponent<engine::SpriteRenderer>();
        prefab->AddComponent<Korvane::Slot::SymbolView>()->foreground = renderer;
        // The template stays inactive; only the clones made from it are switched on.
        prefab->SetActive(false);
    }
    void TearDown() override {
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        // The bus was given a plain pointer to a fixture member, so it is taken off before the
        // fixture goes away.
        bus->RemoveListener(&watcher);
        // Tests without a board leave that pointer null, hence the check.
        for (engine::GameObject* object : {board, prefab})
            if (object) engine::Object::DestroyImmediate(object);
        features.reset();
        wins.reset();
        reels.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    // SetUp and TearDown both walk this list, so a command added here is both set up and put to
    // sleep.
    std::vector<Korvane::ICommand*> Commands() {
        return {&ways,         &parse,   &kind,     &special,       &balanceCmd,  &preSpin,
                &afterScatter, &showAll, &baseInit, &recoveryMusic, &initRecovery};
    }
    // A reply's round arrives: the ways and the extend info are parsed as the Prespin lists them.
    void Arrive(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply) {
        // Both parsers are reset before the data is set, because the new data is what starts them;
        // no Execute call follows.
        ways.DoReset();
        parse.DoReset();
        spin->SetData(reply);
    }
    template <class View>
    View* MakeBoard(const char* name) {
        board = engine::GameObject::Create(name);
        // Inactive from the start, so the caller can still set fields such as potSort before
        // enabling builds the cell views.
        board->SetActive(false);
        View* view = board->AddComponent<View>();
        view->symbolViewPrefab = prefab->GetComponent<Korvane::Slot::SymbolView>();
        return view;
    }
    void Run(double seconds) { engine::Engine::RunFor(seconds); }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    ReelWatcher watcher;
    CellPositions positions;
    engine::GameObject* prefab = nullptr;
    engine::GameObject* board = nullptr;
    Korvane::Slot::WinWayParseCmd ways;
    WinParse_ExtendInfoCmd parse;
    WinScatterExtraParserCmd_Ombrettu kind;
    WinSpecialParserCmd_Ombrettu special;
    RespinWinBalanceCmd_Ombrettu balanceCmd;
    RespinPreSpinCmd_Ombrettu preSpin;
    RespinAfterScatter_Ombrettu afterScatter;
    Respin_ShowAllWinCmd_Ombrettu showAll;
    BaseFeatureInitCmd_Ombrettu baseInit;
    PreSpin_Recovery_Ombrettu recoveryMusic;
    Init_Recovery_Ombrettu initRecovery;
};

// Checks three small rules of the feature model with tables: where the wild hit lies, whether an M
// symbol won, and which texts count as a kind.
TEST_F(OmbrettuFeatureTest, TheModelFindsTheWildHitAndMWinsAndReadsOnlyTheTwoRecordedKinds) {
    const struct {
        const char* name;
        std::vector<int32_t> wildReel;
        float row;
    } hits[] = {{"no wild on the third reel", {7, 8, 9}, -1},
                {"wilds in rows 1 and 2", {7, 0, 0}, 1},
                {"top row", {0, 5, 6}, 0}};
    for (const auto& c : hits) {
        // The other four reels are full of wilds, so a search that looked beyond the third reel
        // would give a wrong position.
        spin->screenSymbol = {{0, 0, 0}, {0, 0, 0}, c.wildReel, {0, 0, 0}, {0, 0, 0}};
        const engine::Vector2 at = features->wildHitPos();
        // A hit is reported as (2, row), the first wild row counted from the top. Row -1 in the
        // table means no wild, for which the model gives (0, 0).
        EXPECT_EQ(at.x, c.row < 0 ? 0 : 2) << c.name;
        EXPECT_EQ(at.y, c.row < 0 ? 0 : c.row) << c.name;
    }

    const struct {
        const char* name;
        std::vector<int32_t> symbols;
        bool none;
    } wins_[] = {{"no wins", {}, true},
                 {"C1 and wild only", {1, 0}, true},
                 {"an M3 win", {1, 4}, false},
                 {"M5", {6}, false},
                 {"a low symbol", {7}, true}};
    for (const auto& c : wins_) {
        // A fresh parse result for each case, so no win carries over from the one before.
        wins->winParseData.emplace();
        for (int32_t symbol : c.symbols) {
            Korvane::Slot::WinInfo info;
            info.winSymbol = symbol;
            wins->winParseData->winInfos.push_back(info);
        }
        // Symbols 4 and 6 count as M wins, while 0, 1 and 7 do not; one M win among others is
        // enough to make the answer false.
        EXPECT_EQ(features->NoSymbolWinWithM(), c.none) << c.name;
    }

    const struct {
        const char* text;
        std::optional<int32_t> kind;
    } texts[] = {{"0", 0},
                 {"1", 1},
                 {"", std::nullopt},
                 {"2", std::nullopt},
                 {"-1", std::nullopt},
                 {"01", std::nullopt},
                 {" 1", std::nullopt},
                 {"1x", std::nullopt},
                 {"99999999999", std::nullopt}};
    // Only the exact texts 0 and 1 are kinds. A sign, a space, a leading zero, trailing letters or
    // a number too large for the type gives no value.
    for (const auto& c : texts) EXPECT_EQ(FeatureProxy::ParseKind(c.text), c.kind) << '"' << c.text << '"';
}

// Checks that an unreadable recovery text keeps the kind already set, and that the music depends
// on the kind, the change symbol and whether this round levels up.
TEST_F(OmbrettuFeatureTest, ARecoveryTextThatIsNoKindLeavesTheKindAndTheMusicFollowsTheLevel) {
    recovery->isRecoverySpin = true;
    const struct {
        const char* text;
        int32_t before, after;
    } cases[] = {{"1", -1, 1}, {"0", 1, 0}, {"", 1, 1}, {"free", 1, 1}, {"7", 0, 0}};
    for (const auto& c : cases) {
        // Each case starts from its own kind, so a kept value can be told from one that was
        // written: the text 7 must leave 0 in place.
        features->freeGameType = c.before;
        recovery->recoveryInfo.extraInfo = c.text;
        initRecovery.OnRecoveryDataSetup();
        EXPECT_EQ(features->freeGameType, c.after) << '"' << c.text << '"';
    }

    recoveryMusic.FreeGameBGM01_Sound = "music 01";
    recoveryMusic.FreeGameBGM02_Sound = "music 02";
    recoveryMusic.RespinBGM_Sound = "respin music";
    const struct {
        int32_t kind, change;
        bool levelsUp;
        const char* music;
    } music[] = {{1, 4, true, "music 01"}, {1, 4, false, "music 02"}, {1, 5, false, "music 01"},
                 {1, 5, true, "music 01"}, {1, 3, true, "music 02"},  {0, 2, false, "respin music"}};
    // Symbol 4 is the turning point: while the round is still levelling up to it the first music
    // plays, and once it is reached the second does. Symbol 5 always gets the first here, symbol 3
    // the second, and kind 0 the respin music whatever the symbol.
    for (const auto& c : music) {
        features->currentFreeExtendInfo.changedSymbolID = c.change;
        features->currentFreeExtendInfo.isChangeSymbol = c.levelsUp;
        EXPECT_EQ(recoveryMusic.MusicFor(c.kind), c.music) << c.change << (c.levelsUp ? " levelling up" : "");
    }
}

// Checks the order of parsing: cells are levelled up first, then the special results are put in
// front of the parsed wins and the mystery cells are replaced.
TEST_F(OmbrettuFeatureTest, ALevelUpRoundsWinsShowTheSymbolAfterItsLevelUpAndSpecialWinsGoToTheFront) {
    spin->screenSymbol = {{4, 7, 4}, {3, 4, 8}, {0, 9, 9}, {7, 7, 7}, {1, 1, 1}};
    // The round changes symbols to 3, so winning cells with the symbol just before it, 4, must be
    // shown as 3.
    spin->extendInfo = nlohmann::json::parse(R"({"isShowWild":true,"isChangeSymbol":true,"changedSymbolID":3})");
    wins->winParseData.emplace();
    Korvane::Slot::WinInfo win;
    for (const auto& [id, reel, row] : {std::tuple{4, 0, 0}, {3, 1, 0}, {7, 3, 0}, {13, 2, 0}})
        win.AddCell(id, reel, row, false);
    wins->winParseData->winInfos.push_back(win);
    parse.DoReset();
    parse.OnSpinDataSetup();
    std::vector<int32_t> ids;
    for (const auto& cell : wins->winParseData->winInfos[0].winSymbolPos) ids.push_back(cell.id);
    // The cells 4, 3, 7 and 13 become 3, 3, 7 and 13: only the 4 changes at this stage, and the
    // mystery waits for the special parser.
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 3, 7, 13})) << "4 levels up to 3; 7 and the mystery stay";
    EXPECT_EQ(features->ChangeID(), 3);

    spin->specialFeatureResult.clear();
    // The middle text yields no entry of its own, so three results add only two wins to the one
    // already parsed.
    for (const char* hit : {"reSpin_01", "baseGameReSpin", "freeGame_02"}) {
        Korvane::Protocol::SpecialFeatureResult result;
        result.specialHitInfo = hit;
        result.specialScreenWin = 10;
        // Two marked cells on the last reel, so each special win has two positions.
        result.specialScreenHitData = std::vector<std::optional<std::vector<bool>>>{
            std::vector<bool>{false, false, false}, std::vector<bool>{false, false, false},
            std::vector<bool>{false, false, false}, std::vector<bool>{false, false, false},
            std::vector<bool>{true, true, false}};
        spin->specialFeatureResult.push_back(result);
    }
    special.DoReset();
    special.Execute(nullptr);
    const auto& infos = wins->winParseData->winInfos;
    ASSERT_EQ(infos.size(), 3u);
    // Each special win is inserted at the front, which reverses their order and leaves the parsed
    // win at index 2.
    EXPECT_EQ(infos[0].specialHitInfo, "freeGame_02") << "the last listed ends up first";
    EXPECT_EQ(infos[1].specialHitInfo, "reSpin_01");
    EXPECT_EQ(infos[0].winSymbolPos.size(), 2u);
    // Only the first cell of a special win carries the credit, so the amount is not shown twice.
    EXPECT_TRUE(infos[0].winSymbolPos[0].showWinCredit);
    EXPECT_FALSE(infos[0].winSymbolPos[1].showWinCredit);
    EXPECT_EQ(infos[2].winSymbolPos[3].id, 3) << "the mystery cell of the parsed win takes the change symbol";

    kind.Execute(nullptr);
    // The respin is listed before the free game and wins although both are present; reading on
    // would have given kind 1.
    EXPECT_EQ(features->freeGameType, 0) << "the walk stops at the respin before the free game";
}

// Builds an extend-info record in one line for tests that set the proxy directly and skip parsing.
FeatureExtendInfoForFreeGameResult Record(bool showWild, bool changeSymbol, int32_t changed) {
    FeatureExtendInfoForFreeGameResult record;
    record.isShowWild = showWild;
    record.isChangeSymbol = changeSymbol;
    record.changedSymbolID = changed;
    return record;
}

// Makes InitData_WayGame callable from a test, so the counting can be checked without running the
// whole command.
class LuckyWin : public LuckyWinParserCmd_Ombrettu {
public:
    using LuckyWinParserCmd_Ombrettu::InitData_WayGame;
};

// Checks the near-win count for each reel: every matching symbol adds one and every wild adds
// three.
TEST_F(OmbrettuFeatureTest, ANearWinReelCountsItsSymbolOnceAndAWildThreeTimes) {
    LuckyWin parser;
    for (int32_t symbol : {2, 6}) {
        Korvane::Slot::LuckyWinSetting setting;
        setting.symbolID = symbol;
        setting.wildSymboID = 0;
        parser.luckyWinSetting.push_back(setting);
    }
    parser.reelScreen = {{2, 0, 7}, {2, 2, 6}, {8, 9, 10}};
    parser.InitData_WayGame();
    // One row per setting, one number per reel. For symbol 2, the first reel has a 2 and a wild, 1
    // + 3 = 4, the second has two 2s and the third none. For symbol 6, the wild alone gives 3,
    // then one 6 gives 1.
    EXPECT_EQ(parser.hasSymbol, (std::vector<std::vector<int32_t>>{{4, 2, 0}, {3, 1, 0}}));
}

// Loads the parsers out of the real scene data, so a scene whose Prespin list lacks the game's own
// parser or its rules fails here.
TEST_F(OmbrettuFeatureTest, EverySceneAnticipatesWithOmbrettusCountSoAWildOnTheThirdReelSlowsTheFourth) {
    const slottest::SceneStateMachines base("200002/OmbrettuBase.scene.json");
    const slottest::SceneStateMachines free("200002/OmbrettuFree.scene.json");
    ASSERT_EQ(base.count(), 1u);
    ASSERT_EQ(free.count(), 2u) << "the respin board and the free-game board";
    std::vector<std::shared_ptr<LuckyWinParserCmd_Ombrettu>> parsers{
        base.Find<LuckyWinParserCmd_Ombrettu>(GameState::Prespin)};
    // The free scene holds two machines, and each has a parser that must be checked.
    for (size_t machine = 0; machine < free.count(); ++machine)
        parsers.push_back(free.Find<LuckyWinParserCmd_Ombrettu>(GameState::Prespin, machine));
    for (const auto& parser : parsers) {
        ASSERT_TRUE(parser) << "each Prespin list holds Ombrettu's parser";
        ASSERT_TRUE(parser->luckyWinSettingCollection) << "with its rules";
    }

    // Two mysteries and a wild on the first three reels reach the threshold only because the wild
    // counts three; three mysteries do not.
    const struct {
        // The two screens differ in one cell, the middle of the third reel: a wild gives 1 + 1 + 3
        // = 5, a mystery gives 1 + 1 + 1 = 3.
        const char* name;
        Grid screen;
        bool slows;
    } cases[] = {
        {"two mysteries and a wild", {{13, 7, 8}, {9, 13, 8}, {7, 0, 8}, {7, 8, 9}, {9, 10, 11}}, true},
        {"three mysteries", {{13, 7, 8}, {9, 13, 8}, {7, 13, 8}, {7, 8, 9}, {9, 10, 11}}, false},
    };
    auto luckyWin = Shared<Korvane::Slot::LuckyWinProxy>();
    for (const auto& parser : parsers)
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // These parsers come from scene data and not from the fixture, so their proxies are
            // set by hand.
            parser->luckyWinProxy = luckyWin;
            parser->reelProxy = reels;
            parser->runTimeLuckyWinSettingCollection = parser->luckyWinSettingCollection;
            // The reel proxy is shared by all the cases, so the flags are cleared or an earlier
            // slow reel would still show.
            reels->reelRollingInfo.needSlowMotion.assign(5, false);
            luckyWin->luckyWinScreenSymbol = c.screen;
            parser->DoReset();
            parser->OnDataSetUp();
            EXPECT_TRUE(parser->isJobComplete());
            // Index 3 is the fourth reel, the first to roll after the count over reels 0 to 2 is
            // known.
            EXPECT_EQ(reels->reelRollingInfo.NeedsSlowMotion(3), c.slows);
            // The mark sits on index 2, the reel whose stop makes the pots appear, one before the
            // reel that slows.
            EXPECT_EQ(luckyWin->needShowLuckyWinReel, (std::vector<bool>{false, false, c.slows, false, false}))
                << "the pots wait over the third reel's stop";
            if (c.slows) {
                // The first index is the slowed reel and the second the reel being looked at;
                // there the mystery lies in row 1.
                EXPECT_EQ(luckyWin->needShowLuckySymbol[3][1], (std::vector<bool>{false, true, false}))
                    << "the mystery stays bright";
            }
        }
}

// Follows one respin from the base spin to the return to the base scene. The steps build on each
// other, so their order matters: later checks read state left by earlier ones.
TEST_F(OmbrettuFeatureTest, ARespinReplaysFromItsReplyThroughPotsMysteriesAndTheChangeToTheBaseScreen) {
    // The round must win in the base spin, so the two wins can be told apart, and win in the
    // respin, so the pots take the path with a waiting clip. At least three M symbols give several
    // pots to count.
    const Spin played = FindSpin([](const slotmath::SpinOutcome& o) {
        int32_t pots = 0;
        for (int32_t cell = 0; cell < 15; ++cell)
            pots += o.base.screen[static_cast<size_t>(cell)] >= 2 && o.base.screen[static_cast<size_t>(cell)] <= 6;
        return o.pots.triggered && o.pots.total > 0 && o.base.Win() > 0 && pots >= 3;
    });
    const auto reply = Reply(played);
    // The base spin: the kind, and the base win alone on the bar.
    gameState->curScene = GameScene::Base;
    Arrive(reply);
    kind.Execute(nullptr);
    EXPECT_EQ(features->freeGameType, 0);
    balanceCmd.DoReset();
    balanceCmd.Execute(nullptr);
    // The bar shows the base win alone, while the proxy holds the sum with the respin's win for
    // later.
    EXPECT_EQ(balance->Win(), played.outcome.base.Win());
    EXPECT_EQ(features->respinAndBaseTotalWin, played.outcome.TotalWin());
    // A copy, since the screen is replaced when the respin's round arrives.
    const Grid base = spin->screenSymbol;
    reels->refreshScreenSymbol = base;

    // The respin board: no pot on the third reel, pots drawn below one another.
    auto* view = MakeBoard<Slot82_RespinView>("RespinBoard");
    // Set before the board is enabled, as the sorting order is fixed when the pots are made.
    view->potSort = 200;
    // Registration builds the pots from these positions, so they must be in place before the board
    // is switched on.
    Shared<Slot82_RespinViewMediator>()->SetSymbolPos(positions);
    board->SetActive(true);
    ASSERT_EQ(view->potPool.size(), 5u);
    EXPECT_TRUE(view->potPool[2].empty());
    ASSERT_NE(view->Pot(1, 2), nullptr);
    // Ten per reel and one per row are taken off: 200 - 10 x 1 - 2 = 188.
    EXPECT_EQ(view->Pot(1, 2)->foreground->sortingOrder(), 200 - 12);
    EXPECT_EQ(view->Pot(0, 0)->foreground->sortingOrder(), 200);

    // Prespin: the figure and the expansion end before the reels roll; the reels wait for them.
    gameState->curScene = GameScene::Free;
    preSpin.DoReset();
    preSpin.Execute(nullptr);
    EXPECT_TRUE(watcher.heard.empty()) << "the reels do not roll yet, so nothing may let them stop";
    // The figure's animation normally makes this call; this board has no figure, so the test makes
    // it.
    view->StartShowPot();
    std::vector<std::pair<int32_t, int32_t>> covered;
    // The cover asks for the mystery, symbol 13, on each cell it hides.
    for (const auto& [reel, row, id, at] : watcher.changes) {
        EXPECT_EQ(id, 13);
        covered.emplace_back(reel, row);
    }
    std::vector<std::pair<int32_t, int32_t>> ms;
    for (int32_t reel = 0; reel < 5; ++reel)
        for (int32_t row = 0; row < 3; ++row)
            if (IsMSymbol(base[static_cast<size_t>(reel)][static_cast<size_t>(row)])) ms.emplace_back(reel, row);
    EXPECT_EQ(covered, ms) << "every M symbol, reel by reel";
    // The view's waitTime is 0.1 seconds: after 0.05 the command must still wait, and after 0.11
    // in all it must be done.
    Run(0.05);
    EXPECT_FALSE(preSpin.isJobComplete());
    Run(0.06);
    EXPECT_TRUE(preSpin.isJobComplete()) << "the cover completes waitTime after the last pot";
    // The expansion ended before the reels rolled, so the start of rolling is what lets them stop,
    // and that notice comes second.
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_REEL_START_ROLLING);
    EXPECT_EQ(watcher.heard, (std::vector<std::string>{"pots covered", "reels may stop"}));

    // The respin's round: its mysteries open as the change symbol, once.
    spin->SetfreeResultIndex(-1);
    // The same reply is read again, this time as the respin's round, which supplies the change
    // symbol and the screen with mysteries.
    Arrive(reply);
    EXPECT_EQ(features->ChangeID(), played.outcome.pots.pots.changed);
    // The special near-win of the last reel: the mysteries' pots show before they open.
    Shared<Korvane::Slot::LuckyWinProxy>()->Reel5SpeciaHit = true;
    // With the special hit set, the last stop alone must bring the pots out, before any opening is
    // requested.
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP);
    for (int32_t reel = 0; reel < 5; ++reel)
        for (int32_t row = 0; row < 3; ++row)
            if (spin->screenSymbol[static_cast<size_t>(reel)][static_cast<size_t>(row)] == 13) {
                // A mystery on the third reel would fail here, because that reel has no pots.
                ASSERT_NE(view->Pot(reel, row), nullptr);
                EXPECT_TRUE(view->Pot(reel, row)->gameObject()->activeSelf());
            }
    // Drops the changes made while covering, so only those of the opening are counted.
    watcher.changes.clear();
    afterScatter.DoReset();
    afterScatter.Execute(nullptr);
    // Holds right after Execute, with no time passed: the first waiting clip to end has already
    // set it.
    EXPECT_TRUE(view->isChangedSymbol);
    size_t mysteries = 0;
    for (const auto& reel : spin->screenSymbol)
        for (int32_t id : reel) mysteries += id == 13;
    // One change for each mystery cell; a change run again by another pot would make the number
    // larger.
    ASSERT_EQ(watcher.changes.size(), mysteries) << "the change runs once, on the first pot that ends";
    for (const auto& change : watcher.changes) EXPECT_EQ(std::get<2>(change), features->ChangeID());
    // Again just over waitTime, the delay between the last opened pot and the notice.
    Run(0.11);
    EXPECT_TRUE(afterScatter.isJobComplete());

    // All wins shown: the base screen takes the respin's, and the reply its whole win again.
    showAll.DoReset();
    showAll.Execute(nullptr);
    EXPECT_EQ(gameState->nextState, GameState::FeatureComplete);
    // The board is reset at this point, so the next respin can change its symbols again.
    EXPECT_FALSE(view->isChangedSymbol);
    EXPECT_EQ(spin->entity->spinResult->playerTotalWin, played.outcome.TotalWin());
    for (const auto& reel : *reels->refreshScreenSymbol)
        for (int32_t id : reel) {
            // Neither mysteries nor wilds may stay on the screen kept for the base scene.
            EXPECT_NE(id, 13);
            EXPECT_NE(id, 0);
        }
    EXPECT_EQ((*reels->refreshScreenSymbol)[2], (std::vector<int32_t>{14, 14, 14}));

    // Back in the base scene: the respin's ways and win are the base spin's.
    gameState->preScene = GameScene::Free;
    baseInit.DoReset();
    // The command is not executed here: the reels' setup notice alone has to complete it.
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    EXPECT_TRUE(baseInit.isJobComplete());
    EXPECT_EQ(features->freeGameType, -1);
    // The respin's win now stands as the base game's ways win.
    EXPECT_EQ(spin->entity->spinResult->baseGameResult->waysGameResult->playerWin, played.outcome.pots.total);
}

// Checks the timing of the level-up lights and that rounds with nothing to show end the feature at
// once.
TEST_F(OmbrettuFeatureTest, ThreeLevelUpLightsStartATenthOfASecondApartAndTheFeatureEndsAfterTheLast) {
    auto* view = MakeBoard<Slot82_FreeGameView>("FreeBoard");
    board->SetActive(true);
    ASSERT_EQ(view->lightPool.size(), 5u);
    view->lightSort = 300;
    // Changing lightSort afterwards has no effect on lights already made; the pots keep their
    // order in the same way.
    EXPECT_EQ(view->Light(4, 2)->foreground->sortingOrder(), 42) << "made before the sort was set: 0 + 10 x 4 + 2";
    // The change symbol below is 4, so the three cells holding a 5 level up: reel 0 in rows 0 and
    // 2, and reel 3 in row 0.
    spin->screenSymbol = {{5, 7, 5}, {8, 9, 8}, {0, 7, 7}, {5, 8, 8}, {9, 9, 9}};
    spin->roundInfo = Korvane::Protocol::RoundInfo{1, 8, 0};
    features->currentFreeExtendInfo = Record(true, true, 4);
    wins->haveWin = true;
    const float start = engine::Time::time();
    bus->Broadcast(FeatureEvent::FREEGAME_FEATURE_START);
    // The lights start at 0.1, 0.2 and 0.3 seconds and the end follows 0.1 later, so 0.35 is too
    // early and 0.45 is enough.
    Run(0.35);
    EXPECT_TRUE(watcher.heard.empty()) << "the feature ends waitTime after the third light";
    Run(0.1);
    ASSERT_EQ(watcher.changes.size(), 3u);
    const std::pair<int32_t, int32_t> cells[] = {{0, 0}, {0, 2}, {3, 0}};
    for (size_t n = 0; n < 3; ++n) {
        const auto& [reel, row, id, at] = watcher.changes[n];
        EXPECT_EQ(std::pair(reel, row), cells[n]);
        EXPECT_EQ(id, 4);
        // The tolerance is one clock step of 0.01 with a little room for float rounding.
        EXPECT_NEAR(at - start, 0.1f * static_cast<float>(n + 1), 0.011f) << "light " << n + 1;
    }
    ASSERT_EQ(watcher.heard, (std::vector<std::string>{"free feature complete"}));

    // The last round without a win, and a round with no level-up and no wild win, play nothing.
    for (const bool last : {true, false}) {
        watcher.heard.clear();
        watcher.changes.clear();
        // The two cases block the show for different reasons: round 8 of 8 has no win, and round 2
        // has a win but no level-up and no wild.
        spin->roundInfo = Korvane::Protocol::RoundInfo{last ? 8 : 2, 8, 0};
        wins->haveWin = !last;
        features->currentFreeExtendInfo = Record(false, false, 4);
        bus->Broadcast(FeatureEvent::FREEGAME_FEATURE_START);
        // No Run comes between the broadcast and this check, so the notice must be sent within the
        // broadcast itself.
        EXPECT_EQ(watcher.heard, (std::vector<std::string>{"free feature complete"}))
            << (last ? "last round" : "no wild win");
        EXPECT_TRUE(watcher.changes.empty());
    }
}

// Checks that the kind alone decides whether a transition is reported as shown straight away.
TEST_F(OmbrettuFeatureTest, ARespinsTransitionPassesAtOnceAndAFreeGamesWaitsForItsAnimation) {
    auto mediator = Shared<Slot82_TransitionViewMediator>();
    mediator->Setup();
    // No view registers this mediator here, so it is put on the bus by hand and taken off at the
    // end.
    bus->AddListener(mediator.get());
    for (const auto& [kind_, shown] : {std::pair{0, true}, {1, false}}) {
        watcher.heard.clear();
        features->freeGameType = kind_;
        bus->Broadcast(Korvane::Slot::TransitionEvent::REQUEST_SHOW);
        // For kind 0 the notice must be there right after the request; for kind 1 the list must
        // still be empty.
        EXPECT_EQ(!watcher.heard.empty(), shown) << "kind " << kind_;
    }
    bus->RemoveListener(mediator.get());
}

}  // namespace
