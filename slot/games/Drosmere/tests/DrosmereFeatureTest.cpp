/*
 * Tests Drosmere's free-game feature from the parsed record to the cards on the screen. Rounds
 * come either from small hand-made wins and records or from free games that the server's math
 * plays by seed, so the client can be held against what the server drew. The fixture shares its
 * proxies and bus with the commands and views, and a Watcher counts the messages they send. Tests
 * of the views call BuildViews first and then move the engine's clock forward until a condition
 * holds.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/tests/SceneStateCommands.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/win/WinLineParseCmd.h"
#include "slot/games/Drosmere/CardsController.h"
#include "slot/games/Drosmere/Commands.h"
#include "slot/games/Drosmere/FeatureEvent.h"
#include "slot/games/Drosmere/SymbolMultiplierContainer.h"
#include "slot/games/Drosmere/SymbolView_Drosmere.h"
#include "slot/games/Drosmere/WarningLight.h"
#include "slot/games/Drosmere/WildMultiplierCard.h"
#include "slot/games/Drosmere/WildMultiplierView.h"
#include "slot/games/Drosmere/WinViewMediator_Drosmere.h"
#include "tools/devserver/slotmath/mechanics/WildMultiplierCardsRound.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace DrosmereFixture {

// Hears what the game's commands and views announce.
struct Watcher {
    int32_t cardStarts = 0;
    int32_t cardCompletes = 0;
    int32_t logosStopped = 0;
    int32_t boxesClosed = 0;
    int32_t shakes = 0;
    int32_t effects32 = 0;
    // Stays at -1 until a box has burst; each later burst overwrites it, so it tells the time of
    // the latest one.
    double boxesClosedAt = -1;
    void OnCardStart() { ++cardStarts; }
    void OnCardComplete() { ++cardCompletes; }
    void OnWildStop() { ++logosStopped; }
    void OnBoxesClosed() {
        ++boxesClosed;
        // Read from the same clock as the start times in the tests, so the two can be subtracted.
        boxesClosedAt = engine::Time::unscaledTimeAsDouble();
    }
    void OnShake() { ++shakes; }
    void On32x() { ++effects32; }
};

}  // namespace DrosmereFixture

ENGINE_TYPE(DrosmereFixture::Watcher, "DrosmereFixture.Watcher") {
    using DrosmereFixture::Watcher;
    using Korvane::Slot::Drosmere::FeatureEvent;
    using L = MessageListenerAttribute;
    // The attributes tie each handler to its message. A handler that is not listed here would not
    // be called, and its counter would stay at 0.
    type.Method("OnCardStart", &Watcher::OnCardStart, {L(FeatureEvent::FREEGAME_SELECT_CARD_START)})
        .Method("OnCardComplete", &Watcher::OnCardComplete, {L(FeatureEvent::FREEGAME_SELECT_CARD_COMPLETE)})
        .Method("OnWildStop", &Watcher::OnWildStop, {L(FeatureEvent::FREEGAME_WILD_STOP)})
        .Method("OnBoxesClosed", &Watcher::OnBoxesClosed, {L(FeatureEvent::FREEGAME_CLOSE_SYMBOL_MULTIPLIER)})
        .Method("OnShake", &Watcher::OnShake, {L(Korvane::Slot::CameraEvent::REQUEST_SHAKE)})
        .Method("On32x", &Watcher::On32x, {L(FeatureEvent::FREEGAME_REQUEST_32X_EFFECT)});
}

namespace {

// The carried wild multipliers a free round keeps for its record.
const slotmath::mechanics::CardsRound& CarriedOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::CardsRound>();
}

using namespace Korvane::Slot::Drosmere;
using Korvane::Slot::GameScene;
using Korvane::Slot::WinInfo;
using slottest::sample::Spin;
using Multipliers = FeatureProxy_Drosmere::Multipliers;

const slotmath::SlotGame& Drosmere() { return slottest::sample::TitleGame("200007.json"); }

// The first Drosmere spin of seeds 1, 2, ... whose free game `wanted` accepts.
Spin FindFreeGame(const std::function<bool(const std::vector<slotmath::FreeRound>&)>& wanted) {
    return slottest::sample::FindFreeGame(Drosmere(), wanted, {1, 1});
}

// Builds a win from cells given as id, reel and row. Their order matters, because the code under
// test takes the third cell as the one on the middle reel. Without hit the special hit info stays
// unset.
WinInfo Win(std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> cells, int32_t symbol = 8,
            const char* hit = nullptr) {
    WinInfo win;
    win.winSymbol = symbol;
    for (auto [id, reel, row] : cells) win.AddCell(id, reel, row, false);
    if (hit) win.specialHitInfo = hit;
    return win;
}

FeatureExtendInfoForFreeGameResult Record(std::vector<int32_t> multipliers) {
    FeatureExtendInfoForFreeGameResult record;
    record.featureWildMultiplier = std::move(multipliers);
    return record;
}

// Each call makes a new object, so comparing pointers tells one piece of art from another.
std::shared_ptr<engine::Sprite> Art(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// Makes a named object under parent and returns its new component. The parent owns it in the
// scene, so destroying viewHost also removes what was built below it.
template <class T>
T* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child->AddComponent<T>();
}

// Drosmere's free game scene: its init reply, the round's commands in the order its free states
// list them, and the feature's views as its scene lays them out.
class DrosmereFeatureTest : public slottest::SpinModelFixture {
protected:
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.Slot.IReelDataSource</bind><to>Korvane.Slot.ReelDataSource</to></BindMap>\n";
    }
    // The base comes first, since it makes init, gameState and the rest of the context used here.
    // The scene is set to Free because the feature's requests depend on it.
    void SetUp() override {
        SpinModelFixture::SetUp();
        init->gameID = "200007";
        // The init reply is written by the same game math that plays the spins, so both sides work
        // from the same game.
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Drosmere()));
        gameState->curScene = GameScene::Free;
        features = Shared<FeatureProxy_Drosmere>();
        wins = Shared<Korvane::Slot::WinProxy>();
        bus = Shared<IListener>();
        for (Korvane::ICommand* command : Commands()) command->Setup();
        bus->AddListener(&watcher);
    }
    // Takes things down in the reverse direction: the listener leaves the bus, the commands go to
    // sleep and the views are destroyed while the proxies still exist. After that the references
    // are released and the base can end its context. bus is checked because TearDown also runs
    // when SetUp stopped early.
    void TearDown() override {
        if (bus) bus->RemoveListener(&watcher);
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        if (viewHost) engine::Object::DestroyImmediate(viewHost);
        // Assigning a fresh command lets go of the objects that the used one was holding.
        lines = {};
        parse = {};
        afterScatter = {};
        mix = {};
        features.reset();
        wins.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    // Setup and Sleep both walk this list, so a command added here is started and stopped in step.
    std::vector<Korvane::ICommand*> Commands() { return {&lines, &parse, &afterScatter, &mix, &freeInit}; }

    // The board, logos, light and four cards of the free scene; `withFeatureObject` adds the
    // animated object over the hit wild with its clips.
    void BuildViews(bool withFeatureObject = true) {
        viewHost = engine::GameObject::Create("WildMultiplier");
        // The host stays inactive while it is put together. The view's Awake reads FeatureAnimObj
        // and cardsController, so they have to be set before it runs.
        viewHost->SetActive(false);
        art = Child<SymbolMultiplierContainer>(viewHost, "Art");
        const char* wilds[] = {"gold", "silver", "copper"};
        // Index i is wild i + 1 here as well. The names differ for each wild and kind, so a failed
        // comparison can be traced to its sprite.
        for (size_t i = 0; i < 3; ++i) {
            art->x8[i] = Art(std::string(wilds[i]) + " x8");
            art->Box01[i] = Art(std::string(wilds[i]) + " box 1");
            art->Box02[i] = Art(std::string(wilds[i]) + " box 2");
        }
        light = Child<WarningLight>(viewHost, "Light");
        light->GB = Child<engine::SpriteRenderer>(viewHost, "LightSprite");
        // Four colour changes of 0.25 s make up 1 s of the light's time.
        light->duration = 0.25f;
        cards = Child<CardsController>(viewHost, "Cards");
        for (int32_t i = 0; i < CardsController::CARDS; ++i) {
            engine::GameObject* host = cards->gameObject();
            auto* card = Child<WildMultiplierCard>(host, "Card" + std::to_string(i));
            card->CardBack = Child<engine::SpriteRenderer>(card->gameObject(), "Back");
            card->CardFace = Child<engine::SpriteRenderer>(card->gameObject(), "Face");
            card->CardSelect = Child<engine::SpriteRenderer>(card->gameObject(), "Glow");
            card->ButtonTrigger = card->gameObject()->AddComponent<engine::Collider>();
            // The faces are indexed by the card's value itself, so slots 1, 2 and 4 are filled and
            // the others keep their default.
            for (int32_t value : {1, 2, 4})
                card->CardFacesX124[static_cast<size_t>(value)] = Art(std::to_string(value) + "X");
            cards->Cards.emplace_back(card);
        }
        view = viewHost->AddComponent<WildMultiplierView>();
        view->warningLight = light;
        view->cardsController = cards;
        view->symbolMultiplierContainer = art;
        // Only the texts are made. WildMultiplierImage stays empty, which the view accepts by
        // leaving out the boxes.
        for (int32_t i = 0; i < 3; ++i)
            view->textWildMultiplier.emplace_back(Child<engine::Text>(viewHost, "Text" + std::to_string(i)));
        view->FeatureSR = Child<engine::SpriteRenderer>(viewHost, "FeatureSR");
        // Without this object the view skips the burst and starts the cards at once. The clips
        // cover some of the states only; a change to a state that is not among them takes no time.
        if (withFeatureObject) {
            auto* feature = Child<engine::Animator>(viewHost, "Feature");
            feature->SetRuntimeAnimatorController(engine::RuntimeAnimatorController::FromJson(
                R"({"name": "Feature", "states": [{"name": "Free_SymbolWWGoldExplode_1", "length": 1},
                    {"name": "Free_SymbolWWGoldExplode_2", "length": 1}, {"name": "Free_SymbolWWGoldExplode_3", "length": 1.5},
                    {"name": "Free_SymbolWWGoldChange_16X", "length": 2}, {"name": "Free_SymbolWWGoldChange_32X", "length": 2},
                    {"name": "Free_SymbolWWSliverChange_8X", "length": 2}, {"name": "Free_SymbolWWCopperChange_4X", "length": 2}]})",
                "Feature.controller.json"));
            // Hidden at first, so that it appears when the view plays a state.
            feature->gameObject()->SetActive(false);
            view->FeatureAnimObj = feature;
        }
        // Last of all, as this is what starts the components with their fields filled in.
        viewHost->SetActive(true);
    }

    // Free round `round` (from 0) of `played` is loaded: the logos start, the lines and the record
    // are parsed.
    void ShowRound(const Spin& played, size_t round) {
        // The index is set one short, to -1 for round 0, and loading the reply below moves it on
        // to the round that is wanted. The commands are reset before that, because the arrival of
        // the data is what makes them parse.
        spin->SetfreeResultIndex(static_cast<int32_t>(round) - 1);
        lines.DoReset();
        parse.DoReset();
        parse.Execute(nullptr);
        spin->SetData(Reply(played));
    }
    // The reset clears the completion of the round before, so isJobComplete afterwards speaks of
    // this run.
    void AfterScatter() {
        afterScatter.DoReset();
        afterScatter.Execute(nullptr);
    }
    // Runs the clock until `done`, at most `seconds`.
    static bool RunUntil(const std::function<bool()>& done, double seconds = 30) {
        // False means that the time ran out first. A condition that stays false therefore turns
        // this into a plain wait.
        return engine::Engine::RunUntil(done, engine::RunLimit::Seconds(seconds));
    }
    // Replaces the parsed wins and keeps haveWin in agreement with them; an empty list means no
    // win.
    void SetWins(std::vector<WinInfo> list) {
        wins->winParseData.emplace();
        wins->winParseData->winInfos = std::move(list);
        wins->haveWin = !wins->winParseData->winInfos.empty();
    }

    std::shared_ptr<FeatureProxy_Drosmere> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<IListener> bus;
    Korvane::Slot::WinLineParseCmd lines;
    WinParse_ExtendInfoCmd_Drosmere parse;
    AfterScatterCmd_Drosmere afterScatter;
    MixSymbolParserCmd_Drosmere mix;
    FreeInitCmd_Drosmere freeInit;
    // A new one for each test. Its counters add up within a test, so later checks compare with a
    // count taken before.
    DrosmereFixture::Watcher watcher;
    engine::GameObject* viewHost = nullptr;
    WildMultiplierView* view = nullptr;
    CardsController* cards = nullptr;
    WarningLight* light = nullptr;
    SymbolMultiplierContainer* art = nullptr;
};

// Checks the table lookup alone and then through the start command. Table 2 starts at 8, 4 and 2;
// tables 0, 1 and 3 and the invalid -1 start at 4, 2 and 1.
TEST_F(DrosmereFeatureTest, TheFreeGameStartsFromItsFirstReelTablesMultipliers) {
    const struct {
        int32_t table;
        Multipliers expected;
    } cases[] = {{0, {4, 2, 1}}, {1, {4, 2, 1}}, {2, {8, 4, 2}}, {3, {4, 2, 1}}, {-1, {4, 2, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // No table gives 32 for all three, so values left over from before would be noticed.
        features->wildMultiplier = {32, 32, 32};
        features->FeatureProxyInit(c.table);
        EXPECT_EQ(features->wildMultiplier, c.expected);
    }
    // The start command reads the table of the reply's first free round.
    const Spin played =
        FindFreeGame([](const std::vector<slotmath::FreeRound>& rounds) { return rounds.front().round.table == 2; });
    // Table 2 is the one whose start differs from the others. A command that did not read the
    // reply would leave 4, 2 and 1 and fail here.
    spin->SetData(Reply(played));
    BuildViews();
    freeInit.DoReset();
    freeInit.Execute(nullptr);
    EXPECT_EQ(features->wildMultiplier, (Multipliers{8, 4, 2}));
    EXPECT_EQ(view->shownMultipliers, (Multipliers{8, 4, 2})) << "the board shows them";
    EXPECT_EQ(spin->strips.size(), 5u);
    EXPECT_EQ(gameState->nextState, GameState::FeatureStart);
}

// Separates two questions that are easy to mix up: which wild was hit, and which card is drawn.
// The hit comes from the first win with a wild on the middle reel. The card is the new multiplier
// divided by the held one for the last wild that changed. In the fourth case wild 1 goes from 4 to
// 8 and wild 3 from 1 to 4, so the hit is wild 1 but the card is 4 / 1 = 4.
TEST_F(DrosmereFeatureTest, TheFirstWinThroughAMiddleReelWildIsTheHitAndTheLastChangedWildGivesTheCard) {
    const struct {
        const char* name;
        std::vector<WinInfo> wins;
        Multipliers held;
        std::vector<int32_t> record;
        bool plays;
        int32_t hitWild;
        float row;
        int32_t card;
    } cases[] = {
        {"a repeat gives card 1 and still plays",
         {Win({{8, 0, 1}, {8, 1, 1}, {2, 2, 1}})},
         {4, 2, 1},
         {4, 2, 1},
         true,
         2,
         1,
         1},
        {"wild 1 from 4 to 16 gives card 4",
         {Win({{8, 0, 0}, {8, 1, 0}, {1, 2, 0}})},
         {4, 2, 1},
         {16, 2, 1},
         true,
         1,
         0,
         4},
        {"a wild at 32 plays nothing",
         {Win({{8, 0, 2}, {8, 1, 2}, {3, 2, 2}})},
         {4, 2, 32},
         {4, 2, 32},
         false,
         3,
         2,
         1},
        {"two wins: the first decides the wild, the highest changed wild the card",
         {Win({{8, 0, 0}, {8, 1, 0}, {1, 2, 0}}), Win({{9, 0, 2}, {9, 1, 2}, {3, 2, 2}})},
         {4, 2, 1},
         {8, 2, 4},
         true,
         1,
         0,
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        features->wildMultiplier = c.held;
        features->freeExtendInfo = Record(c.record);
        SetWins(c.wins);
        // This call also stores the hit wild, its position and the card, so it has to come before
        // the checks below. They hold even for the wild at 32, where it returns false.
        EXPECT_EQ(features->isTriggerSelectCard(), c.plays);
        EXPECT_EQ(features->currentHitWildID, c.hitWild);
        // x is the reel, 2 for the middle one, and y is the row of the wild.
        EXPECT_EQ(features->wildPosition, engine::Vector2(2, c.row));
        EXPECT_EQ(features->currentRoundCardMultiplier, c.card);
    }
    // No wild on the middle reel, or a wild only on another reel: no hit, nothing changes.
    features->currentHitWildID = 3;
    features->currentRoundCardMultiplier = 2;
    // The wilds lie on reels 0, 1 and 3. A search that ignored the reel would store wild 1 or 2 in
    // place of the 3 set above.
    SetWins({Win({{1, 0, 0}, {1, 1, 0}, {8, 2, 0}, {2, 3, 0}})});
    EXPECT_FALSE(features->isTriggerSelectCard());
    EXPECT_EQ(features->currentHitWildID, 3);
    EXPECT_EQ(features->currentRoundCardMultiplier, 2);
}

// The line goes through wild 3, which already stands at 32, so the command has nothing to wait
// for. It stops the logos, puts the record on the board and completes within the same call.
TEST_F(DrosmereFeatureTest, AfterTheScatterANoHitRoundStopsTheLogosAndTheBoardShowsTheRecord) {
    BuildViews();
    features->wildMultiplier = {4, 2, 32};
    features->freeExtendInfo = Record({4, 2, 32});
    SetWins({Win({{8, 0, 2}, {8, 1, 2}, {3, 2, 2}})});
    AfterScatter();
    EXPECT_TRUE(afterScatter.isJobComplete()) << "a wild at 32 draws no card";
    EXPECT_EQ(watcher.logosStopped, 1);
    EXPECT_EQ(watcher.cardStarts, 0);
    EXPECT_EQ(view->shownMultipliers, (Multipliers{4, 2, 32}));
    // Checked first, because the lines below read through this reference.
    ASSERT_TRUE(view->textWildMultiplier[2]);
    EXPECT_EQ(view->textWildMultiplier[2]->text(), "32X");
    // 32 takes the largest of the three groups and 2 the smallest, so both ends of the size choice
    // are covered.
    EXPECT_EQ(view->textWildMultiplier[2]->fontSize(), view->MultiplierFontSizeX32);
    EXPECT_EQ(view->textWildMultiplier[1]->text(), "2X");
    EXPECT_EQ(view->textWildMultiplier[1]->fontSize(), view->MultiplierFontSizeX2X4);
}

// In the mixed win the plain ids rise by 10, from 5 and 6 to 15 and 16. A wild in the third cell
// moves to its win id, 1 to 17 and 2 to 18, which is the range WinLineView_Drosmere tests for with
// WILD_WIN_IDS. The respin trigger is left alone, so its 3 stays a plain wild id.
TEST_F(DrosmereFeatureTest, WinsShowTheIdsOfTheirWinAnimations) {
    SetWins({Win({{5, 0, 0}, {6, 1, 0}, {2, 2, 0}, {5, 3, 0}}, 1000), Win({{9, 0, 1}, {9, 1, 1}, {0, 2, 1}}, 9),
             Win({{7, 0, 1}, {7, 1, 1}, {3, 2, 1}}, 7, "reSpin_01"), Win({{4, 1, 0}, {4, 3, 2}}, 4),
             Win({{8, 0, 2}, {8, 1, 2}, {1, 2, 2}})});
    mix.DoReset();
    mix.Execute(nullptr);
    EXPECT_TRUE(mix.isJobComplete());
    // Collects the cell ids of one win in their order, so a whole win can be compared at once.
    const auto ids = [this](size_t win) {
        std::vector<int32_t> list;
        for (const auto& cell : wins->winParseData->winInfos[win].winSymbolPos) list.push_back(cell.id);
        return list;
    };
    EXPECT_EQ(wins->winParseData->winInfos[0].winSymbol, 15);
    EXPECT_EQ(ids(0), (std::vector<int32_t>{15, 16, 18, 15})) << "a mixed win; its wild 2 becomes 18";
    // The 0 in the third cell becomes 7, while the two 9s keep their id.
    EXPECT_EQ(ids(1), (std::vector<int32_t>{9, 9, 7}));
    EXPECT_EQ(ids(2), (std::vector<int32_t>{7, 7, 3})) << "the respin trigger keeps its wild";
    EXPECT_EQ(ids(3), (std::vector<int32_t>{4, 4})) << "a win of two cells has no third";
    EXPECT_EQ(ids(4), (std::vector<int32_t>{8, 8, 17}));
}

// The parser is filled by hand, with one line along row 0 and wild 2 on the middle reel. Symbol 5
// counts with the wild at 4 or 8 but not at 2; symbol 7 does not count even at 32.
TEST_F(DrosmereFeatureTest, TheNearWinCountsALineOnlyWithAStrongEnoughMiddleWild) {
    LuckyWinParserCmd_Drosmere parser;
    parser.featureProxy = features;
    parser.lineTable = {{0, 0, 0, 0, 0}};
    // Read as reel first, then row: the line sees 5, 5, 2, 5 and 7.
    parser.reelScreen = {{5, 8, 8}, {5, 8, 8}, {2, 8, 8}, {5, 8, 8}, {7, 7, 7}};
    Korvane::Slot::LuckyWinSetting five;
    five.symbolID = 5;
    Korvane::Slot::LuckyWinSetting seven;
    seven.symbolID = 7;
    parser.luckyWinSetting = {five, seven};
    const struct {
        int32_t setting;
        int32_t wild2;
        bool counts;
    } cases[] = {{0, 4, true}, {0, 2, false}, {0, 8, true}, {1, 32, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.setting) + " at " + std::to_string(c.wild2));
        // Only the middle entry changes, since the wild on the line is wild 2.
        features->wildMultiplier = {4, c.wild2, 1};
        EXPECT_EQ(parser.CheckWildMultiplier(c.setting, 0, 4), c.counts);
    }
    // A plain symbol on the middle reel has no multiplier.
    parser.reelScreen[2][0] = 8;
    EXPECT_FALSE(parser.CheckWildMultiplier(0, 0, 4));
}

// The bundle's free scene checks each round for a near win before the reels stop: a line of three
// of a symbol around a middle-reel wild strong enough for it slows the fifth reel, and the line's
// cells stay bright; too weak a wild, or a symbol no wild can lift, slows nothing.
TEST_F(DrosmereFeatureTest, TheBundlesFreeRoundSlowsTheFifthReelForALineAStrongMiddleWildCouldComplete) {
    // The parser is taken from the bundle's scene instead of being built here, so the rules under
    // test are the ones the game is delivered with.
    const slottest::SceneStateMachines free("200007/DrosmereFree.scene.json");
    const auto parser = free.Find<LuckyWinParserCmd_Drosmere>(GameState::Prespin);
    ASSERT_TRUE(parser) << "the free Prespin lists Drosmere's near-win parser";
    ASSERT_TRUE(parser->luckyWinSettingCollection) << "with the bundle's rules";
    // This parser is not in the fixture's list of commands, so the test sets it up and puts it to
    // sleep itself.
    parser->Setup();
    auto reels = Shared<Korvane::Slot::ReelProxy>();
    auto luckyWin = Shared<Korvane::Slot::LuckyWinProxy>();
    // In these cases M1 is lifted by a wild at 4 but not at 2, L1 at 8 but not at 4, and M3 not
    // even at 32. The multiplier that counts is that of the wild on the line: with 4, 2 and 1 the
    // gold wild brings 4 and the silver one 2.
    constexpr int32_t M1 = 5, M3 = 7, L1 = 8, L4 = 11, GOLD = 1, SILVER = 2;
    // The middle row (line 1) reads a, a, wild, a, L4 over rows of L4.
    const struct {
        const char* name;
        int32_t symbol;
        int32_t wild;
        Multipliers multipliers;
        bool slows;
    } cases[] = {
        {"M1 around the gold wild at 4X", M1, GOLD, {4, 2, 1}, true},
        {"M1 around the silver wild at 2X", M1, SILVER, {4, 2, 1}, false},
        {"L1 around the gold wild at 4X", L1, GOLD, {4, 2, 1}, false},
        {"L1 around the gold wild at 8X", L1, GOLD, {8, 4, 2}, true},
        {"M3, which no wild lifts", M3, GOLD, {32, 4, 2}, false},
    };
    gameState->curScene = GameScene::Free;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        features->wildMultiplier = c.multipliers;
        // Five reels of three rows, all L4. Only the middle row is changed below, and the fifth
        // reel keeps its L4, so four reels carry the line and the fifth decides it.
        spin->screenSymbol.assign(5, std::vector<int32_t>(3, L4));
        for (size_t reel : {0u, 1u, 3u}) spin->screenSymbol[reel][1] = c.symbol;
        spin->screenSymbol[2][1] = c.wild;
        // The proxy is shared by all the cases, so the flag set by one has to be cleared before
        // the next.
        reels->reelRollingInfo.needSlowMotion.assign(5, false);
        parser->DoReset();
        // Called directly, as no reply is loaded here; the screen was written into the spin model
        // by hand.
        parser->OnSpinDataSetup();
        EXPECT_TRUE(parser->isJobComplete());
        EXPECT_EQ(reels->reelRollingInfo.needSlowMotion, (std::vector<bool>{false, false, false, false, c.slows}));
        if (c.slows) {
            ASSERT_EQ(luckyWin->needShowLuckySymbol.size(), 5u);
            for (size_t reel = 0; reel < 5; ++reel)
                EXPECT_EQ(luckyWin->needShowLuckySymbol[4][reel], (std::vector<bool>{false, true, false}))
                    << "the line's cells stay bright, reel " << reel;
        }
    }
    parser->Sleep();
}

// Follows one whole free game round by round and compares the client with the server's records:
// the parsed multipliers, the hit wild, the card shown and the board. The game is chosen so that
// both kinds of card occur, one that changes nothing and one that raises a wild.
TEST_F(DrosmereFeatureTest, AFreeGameReplayedFromTheReplyPlaysEachCardTheServerDrewAndEndsOnItsMultipliers) {
    // A free game with a card 1 and a card that raises a multiplier.
    const Spin played = FindFreeGame([](const std::vector<slotmath::FreeRound>& rounds) {
        bool one = false, raise = false;
        for (const auto& round : rounds) {
            one = one || CarriedOf(round).card == 1;
            raise = raise || CarriedOf(round).card > 1;
        }
        return one && raise;
    });
    const auto& rounds = played.outcome.free.rounds;
    BuildViews();
    spin->SetData(Reply(played));
    freeInit.DoReset();
    freeInit.Execute(nullptr);
    // The expected multipliers are carried from round to round beside the client's own, starting
    // from what the start command set.
    Multipliers held = features->wildMultiplier;
    int32_t cardsPlayed = 0;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        const slotmath::FreeRound& round = rounds[k];
        ShowRound(played, k);
        ASSERT_TRUE(parse.isJobComplete());
        ASSERT_TRUE(features->freeExtendInfo);
        EXPECT_EQ(features->RecordMultipliers(), CarriedOf(round).wildMultipliers);
        const int32_t startsBefore = watcher.cardStarts;
        AfterScatter();
        // A card of 0 stands for a round without a draw. The command completes at once and the
        // wilds keep what they had.
        if (CarriedOf(round).card == 0) {
            EXPECT_TRUE(afterScatter.isJobComplete());
            EXPECT_EQ(watcher.cardStarts, startsBefore);
            EXPECT_EQ(features->wildMultiplier, held);
            continue;
        }
        ++cardsPlayed;
        EXPECT_EQ(watcher.cardStarts, startsBefore + 1);
        EXPECT_FALSE(afterScatter.isJobComplete()) << "the round waits for the cards";
        // The server counts the wilds from 0 and the client from 1.
        EXPECT_EQ(features->currentHitWildID, CarriedOf(round).cardWild + 1);
        EXPECT_EQ(features->currentRoundCardMultiplier, CarriedOf(round).card);
        // The light flashes twice (0.2 s + 4 x 0.25 s) before the box bursts.
        const double started = engine::Time::unscaledTimeAsDouble();
        // The cards take a pick only once the light, the burst and their own entrance are over, so
        // the test waits for this flag before it taps.
        ASSERT_TRUE(RunUntil([this] { return cards->isSetCardsSelectable; }));
        EXPECT_NEAR(watcher.boxesClosedAt - started, 1.25, 0.26);
        EXPECT_TRUE(cards->Cards[k % 4]->ButtonTrigger->enabled());
        // The tap goes through the card's own mouse handler, as a player's would. k % 4 lets
        // successive rounds pick different cards.
        cards->Cards[k % 4]->gameObject()->SendMessage("OnMouseUpAsButton");
        EXPECT_FALSE(cards->Cards[k % 4]->ButtonTrigger->enabled()) << "no card takes a second tap";
        // The neighbouring card is reported as clicked too. SelectIntdex is checked further down
        // and must still name the first pick.
        cards->OnCardClickComplete(static_cast<int32_t>((k + 1) % 4));  // a second pick is ignored
        ASSERT_TRUE(RunUntil([this] { return afterScatter.isJobComplete(); }));
        EXPECT_EQ(cards->SelectIntdex, static_cast<int32_t>(k % 4));
        WildMultiplierCard* picked = cards->Cards[k % 4].Get();
        EXPECT_EQ(picked->faceValue, CarriedOf(round).card) << "the picked card shows the server's card";
        std::vector<int32_t> others;
        for (int32_t i = 0; i < 4; ++i)
            if (i != static_cast<int32_t>(k % 4)) others.push_back(cards->Cards[static_cast<size_t>(i)]->faceValue);
        // Which card shows which of the remaining values is not fixed, so they are sorted before
        // the comparison.
        std::sort(others.begin(), others.end());
        // held still has the multipliers from before this round here, which is what the remaining
        // values depend on. It moves on to the new ones only below.
        EXPECT_EQ(others, CardsController::OtherValues(CarriedOf(round).card,
                                                       held[static_cast<size_t>(CarriedOf(round).cardWild)]));
        held = CarriedOf(round).wildMultipliers;
        EXPECT_EQ(features->wildMultiplier, held) << "the wild keeps what the server gave it";
        EXPECT_EQ(view->shownMultipliers, held) << "the board shows the record";
        for (const auto& card : cards->Cards)
            EXPECT_FALSE(card->gameObject()->activeSelf()) << "every card is put away";
    }
    // The chosen game has at least one card of 1 and one above 1, so a smaller count would mean
    // that a draw was missed.
    EXPECT_GE(cardsPlayed, 2);
}

// The three values beside the picked one complete a set of 1, 2, 2 and 4: a picked 2 at 8 leaves
// 1, 2 and 4. With the wild at 16 a 2 takes the place of the 4. A card such as 3, which is not in
// the set, leaves 1, 2 and 2.
TEST_F(DrosmereFeatureTest, CardsShowTheValuesThatWereNotPicked) {
    const struct {
        int32_t card;
        int32_t multiplier;
        std::vector<int32_t> others;
    } cases[] = {{1, 4, {2, 2, 4}},  {1, 16, {2, 2, 2}}, {2, 8, {1, 2, 4}},
                 {2, 16, {1, 2, 2}}, {4, 4, {1, 2, 2}},  {3, 4, {1, 2, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.card) + " at " + std::to_string(c.multiplier));
        EXPECT_EQ(CardsController::OtherValues(c.card, c.multiplier), c.others);
    }
}

// Covers the card that changes nothing, with the record equal to the held multipliers. At 4 the
// other cards are 2, 2 and 4, so there is one 4 whose turn can be checked.
TEST_F(DrosmereFeatureTest, ACardOneOpensTheFourLastAndHidesEveryCardDownwardsWithoutAShakeAtThePick) {
    BuildViews();
    features->wildMultiplier = {4, 2, 1};
    features->freeExtendInfo = Record({4, 2, 1});
    features->wildPosition = engine::Vector2(2, 0);
    features->currentHitWildID = 1;
    features->currentRoundCardMultiplier = 1;
    bool done = false;
    cards->StartCardsShow(0, 1, 4, [&done] { done = true; });
    // This click comes before the cards can be picked, so SelectIntdex has to stay at -1.
    cards->OnCardClickComplete(0);  // not pickable yet
    EXPECT_EQ(cards->SelectIntdex, -1);
    ASSERT_TRUE(RunUntil([this] { return cards->isSetCardsSelectable; }));
    // A wild in the top row: every card pitches down during its burst.
    for (const auto& card : cards->Cards) EXPECT_EQ(card->TargetAng.x, -36.f);
    // Counted after the cards have come out, so shakes from their entrance do not enter the
    // comparison.
    const int32_t shakes = watcher.shakes;
    cards->OnCardClickComplete(2);
    std::vector<int32_t> order;
    // Looks at the cards as the clock runs and notes each index when its face first gets a value.
    // Card 2 is left out, since it is the one that was picked. The wait ends when the other three
    // are open.
    ASSERT_TRUE(RunUntil([&] {
        for (int32_t i = 0; i < 4; ++i) {
            const int32_t value = cards->Cards[static_cast<size_t>(i)]->faceValue;
            if (value > 0 && i != 2 && std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
        }
        return order.size() == 3;
    }));
    EXPECT_EQ(cards->Cards[static_cast<size_t>(order.back())]->faceValue, 4) << "the 4 is always last";
    // The callback marks the end of the whole show, so the shakes and positions below are final.
    ASSERT_TRUE(RunUntil([&done] { return done; }));
    EXPECT_EQ(watcher.shakes, shakes) << "no shake for a card 1";
    for (const auto& card : cards->Cards)
        EXPECT_LT(card->transform()->position().y, -4.f) << "every card hides downwards";
}

// Looks at the cards shortly before and shortly after the ten seconds: 9.75 s after they can be
// picked, and 0.5 s later, at 10.25 s. The third case runs under auto play with an early tap on
// card 3, which must not be replaced.
TEST_F(DrosmereFeatureTest, UnderAutoPlayACardIsPickedForThePlayerAfterTenSecondsUnlessTheyPickFirst) {
    BuildViews();
    features->wildMultiplier = {4, 2, 1};
    features->freeExtendInfo = Record({4, 2, 1});
    features->wildPosition = engine::Vector2(2, 1);
    features->currentHitWildID = 1;
    features->currentRoundCardMultiplier = 2;
    const struct {
        const char* name;
        bool autoPlaying;
        int32_t tapped;  // -1: no tap
        bool picked;     // a card is picked 10.25 s after the cards take a pick
    } cases[] = {{"auto play", true, -1, true}, {"no auto play", false, -1, false}, {"a tap first", true, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shared<Korvane::Slot::AutoPlayProxy>()->SetisAutoPlaying(c.autoPlaying);
        bool done = false;
        cards->StartCardsShow(1, 2, 4, [&done] { done = true; });
        ASSERT_TRUE(RunUntil([this] { return cards->isSetCardsSelectable; }));
        if (c.tapped >= 0) cards->OnCardClickComplete(c.tapped);
        // The condition is never met, so this lets the full 9.75 s pass.
        RunUntil([] { return false; }, 9.75);
        // Holds for all three cases, because tapped is -1 where nobody has picked, the same value
        // that SelectIntdex has before a pick.
        EXPECT_EQ(cards->SelectIntdex, c.tapped) << "nothing is picked for the player before ten seconds";
        RunUntil([] { return false; }, 0.5);
        if (!c.picked) {
            EXPECT_EQ(cards->SelectIntdex, -1) << "without auto play the cards wait for the player";
            EXPECT_TRUE(cards->isSetCardsSelectable);
            // Without a pick this round would not end, and the next case needs the cards free
            // again.
            cards->OnCardClickComplete(0);
        } else if (c.tapped >= 0) {
            EXPECT_EQ(cards->SelectIntdex, c.tapped) << "the player's pick stands";
        } else {
            // Which card is taken for the player is not fixed, so any valid index will do.
            EXPECT_GE(cards->SelectIntdex, 0);
        }
        ASSERT_TRUE(RunUntil([&done] { return done; }));
        // Whichever card was chosen, and by whom, it shows the 2 given to StartCardsShow.
        EXPECT_EQ(cards->Cards[static_cast<size_t>(cards->SelectIntdex)]->faceValue, 2)
            << "the picked card shows the server's card";
    }
}

// The light's start takes 0.2 s and each of its four changes 0.25 s, so the callback is due after
// 0.2 + 4 x 0.25 = 1.2 s. At 1.0 s it must still be waiting.
TEST_F(DrosmereFeatureTest, TheWarningLightCallsBackAfterItsFourColourChanges) {
    BuildViews();
    bool called = false;
    const double started = engine::Time::unscaledTimeAsDouble();
    light->Play([&called] { called = true; });
    engine::Engine::RunFor(1.0);
    EXPECT_FALSE(called);
    // One more second at most, which lies well past the expected 1.2 s.
    ASSERT_TRUE(RunUntil([&called] { return called; }, 1));
    EXPECT_NEAR(engine::Time::unscaledTimeAsDouble() - started, 1.2, 0.26);
    EXPECT_EQ(light->HightTimes, 2);
}

// Measures the pace of the movements by looking at them halfway. At an even pace half the time
// gives half the way, which a tween that eases in or out would miss at other points or in the
// ratio of the two drifts.
TEST_F(DrosmereFeatureTest, TheLogosPulseAndTheCardsFloatAtAnEvenPace) {
    // Remembered here so that the last line can give the clock its former step back.
    const float step = engine::Engine::manualStep();
    engine::Engine::UseManualClock(1.0f / 120);  // fine enough to see a tween's pace
    BuildViews();
    auto* logos = Child<WildMultiplierLogo>(viewHost, "Logos");
    for (int32_t i = 0; i < 3; ++i)
        logos->wildSprite.emplace_back(Child<engine::Transform>(viewHost, "Logo" + std::to_string(i))->gameObject());
    const auto scaleOf = [&logos](int32_t i) {
        return logos->wildSprite[static_cast<size_t>(i)]->transform()->localScale().x;
    };
    // Halfway through a step of the wave, halfway between the two scales.
    logos->DoEvent(eWildLogoEvent::Play, 0);
    // A step of the wave takes 0.4 s and leads from 1 to 0.9, so 0.2 s gives 0.95.
    engine::Engine::RunFor(0.2);
    EXPECT_NEAR(scaleOf(0), 0.95f, 0.01f);
    EXPECT_NEAR(scaleOf(1), 1.f, 0.001f) << "the second logo waits its turn";
    // Now at 0.6 s: the first logo is halfway through its second step, and the second one, which
    // set out at 0.4 s, is halfway through its first. Both read 0.95.
    engine::Engine::RunFor(0.4);
    EXPECT_NEAR(scaleOf(0), 0.95f, 0.01f) << "on its way back";
    EXPECT_NEAR(scaleOf(1), 0.95f, 0.01f);
    // The id counts from 1, so 2 is the logo at index 1. That one grows while the first goes back
    // to a scale of exactly 1.
    logos->DoEvent(eWildLogoEvent::StopById, 2);
    engine::Engine::RunFor(0.1);
    EXPECT_NEAR(scaleOf(1), 1.1f, 0.01f) << "the hit wild's logo rises evenly";
    EXPECT_EQ(scaleOf(0), 1.f);

    // A card drifts its first step of the float in 1.5 s at an even pace.
    cards->StartCardsShow(1, 2, 4, [] {});
    ASSERT_TRUE(RunUntil([this] { return cards->isSetCardsSelectable; }));
    const engine::Transform* card = cards->Cards[0]->transform();
    const float home = cards->Cards[0]->StartPos.x;
    // Two samples of 0.75 s cover the 1.5 s step, both measured from the card's start position.
    engine::Engine::RunFor(0.75);
    const float half = card->position().x - home;
    engine::Engine::RunFor(0.75);
    const float whole = card->position().x - home;
    // Makes sure that the card has really moved, as the ratio below divides by this distance.
    ASSERT_GT(whole, 0.04f);
    EXPECT_NEAR(half / whole, 0.5f, 0.05f);
    engine::Engine::UseManualClock(step);
}

// The 8 belongs to wild 2, so symbol 2 must take the second box of the second wild and that wild's
// x8 label, both at index 1. Symbol 5 is not a wild and hides the two again.
TEST_F(DrosmereFeatureTest, AReelWildShowsItsBoxAndLabelForItsCurrentMultiplier) {
    BuildViews();
    engine::GameObject* host = engine::GameObject::Create("Symbol");
    // Inactive until its fields are set, for the same reason as the host in BuildViews.
    host->SetActive(false);
    auto* symbol = host->AddComponent<SymbolView_Drosmere>();
    symbol->Symbol_Box = Child<engine::SpriteRenderer>(host, "Box");
    symbol->SymbolMultiplier = Child<engine::SpriteRenderer>(host, "Label");
    symbol->symbolMultiplierContainer = art;
    host->SetActive(true);
    features->wildMultiplier = {4, 8, 1};
    symbol->SetSymbolID(2);
    EXPECT_TRUE(symbol->Symbol_Box->gameObject()->activeSelf());
    EXPECT_EQ(symbol->Symbol_Box->sprite(), art->Box02[1]);
    EXPECT_EQ(symbol->SymbolMultiplier->sprite(), art->x8[1]);
    symbol->SetSymbolID(5);
    EXPECT_FALSE(symbol->Symbol_Box->gameObject()->activeSelf());
    EXPECT_FALSE(symbol->SymbolMultiplier->gameObject()->activeSelf());
    // Brings the box back, so that the message below has something to hide.
    symbol->SetSymbolID(2);
    EXPECT_TRUE(symbol->SymbolMultiplier->gameObject()->activeSelf());
    // A box that bursts hides every reel wild's box.
    bus->Broadcast(FeatureEvent::FREEGAME_CLOSE_SYMBOL_MULTIPLIER);
    EXPECT_FALSE(symbol->Symbol_Box->gameObject()->activeSelf());
    // This object is not under viewHost, so TearDown would not remove it.
    engine::Object::DestroyImmediate(host);
}

TEST_F(DrosmereFeatureTest, TheX32EffectIsAskedForOnlyInTheFreeScene) {
    auto mediator = Shared<WinViewMediator_Drosmere>();
    gameState->curScene = GameScene::Free;
    mediator->Request32XResultEffect();
    EXPECT_EQ(watcher.effects32, 1);
    gameState->curScene = GameScene::Base;
    // The same request outside the free scene sends no message, and the count stays at 1.
    mediator->Request32XResultEffect();
    EXPECT_EQ(watcher.effects32, 1);
}

// Each of the three records fails in its own way: too few values, a value no wild can have, and
// text that is not JSON. In all of them the parser logs an error, completes and leaves a usable
// record that repeats the held multipliers.
TEST_F(DrosmereFeatureTest, AnUnreadableRecordIsLoggedAndTheWildsKeepTheirMultipliers) {
    const struct {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"two multipliers", R"({"featureWildMultiplier": [4, 2]})", "has 2 wild multipliers, not 3"},
        {"a multiplier no wild carries", R"({"featureWildMultiplier": [4, 3, 1]})", "has the wild multiplier 3"},
        {"no JSON", "{", "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These differ from both readable lists, so a record that was taken over in part would
        // show up.
        features->wildMultiplier = {8, 4, 2};
        spin->extendInfo = lobbyrecord::Json(std::string(c.text));
        parse.DoReset();
        // The text is put into the spin model by hand, so the parser is told about it directly.
        parse.OnSpinDataSetup();
        EXPECT_TRUE(parse.isJobComplete());
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error));
        ASSERT_TRUE(features->freeExtendInfo);
        EXPECT_EQ(features->RecordMultipliers(), (Multipliers{8, 4, 2}));
        SetWins({Win({{8, 0, 0}, {8, 1, 0}, {1, 2, 0}})});
        // A hit wild at 8 still plays the cards. Since the record equals what is held, 8 / 8 gives
        // card 1.
        EXPECT_TRUE(features->isTriggerSelectCard());
        EXPECT_EQ(features->currentRoundCardMultiplier, 1) << "no card raises a wild";
    }
}

}  // namespace
