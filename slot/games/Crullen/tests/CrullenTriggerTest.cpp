/*
 * Crullen's scatter trigger is driven here from spin data to the drawn win layer, with the frames
 * run by hand. One test plays a whole spin fetched from a devserver through the base round and its
 * free game, one runs the landing parse found in each scene on hand-written screens, and one feeds
 * in a trigger that no payline joins. The tests and the commands meet in the shared models the
 * fixture fetches, so a test sets a model, runs commands and reads the models back. The end of a
 * presentation arrives as a bus event, counted in a listener that the waits poll.
 */
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SortingLayer.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SceneStateCommands.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/tests/WinLayerBuilder.h"
#include "slot/framework/win/AfterScatterHitCmd.h"
#include "slot/framework/win/WinBalanceCmd.h"
#include "slot/framework/win/WinLineParseCmd.h"
#include "slot/framework/win/WinScatterSlowMotionCmd.h"
#include "slot/games/Crullen/CrullenFreeBoardCompleteGroup.h"
#include "slot/games/Crullen/CrullenFreeBoardView.h"
#include "slot/games/Crullen/CrullenFreeBoardViewMediator.h"
#include "slot/games/Crullen/Crullen_FreeWinScatterParserCmd.h"
#include "slot/games/Crullen/Crullen_SymbolHitParseCmd.h"
#include "slot/games/Crullen/Crullen_WinLineView.h"
#include "slot/games/Crullen/Crullen_WinScatterParserCmd.h"
#include "slot/games/Crullen/Crullen_WinViewMediator.h"
#include "slot/games/Crullen/FreeTriggerWinParser.h"
#include "slot/games/Crullen/MultiplierFeatureCmd.h"
#include "slot/games/Crullen/MultiplyView.h"
#include "slot/games/Crullen/MultiplyViewMediator.h"
#include "slot/games/Crullen/ScatterLines.h"
#include "slot/games/Crullen/TriggerWinParser.h"
#include "slot/games/Crullen/WinParse_ExtendInfoCmd.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/tests/SlotPlayer.h"

namespace {

using namespace Korvane::Slot::Crullen;
using Korvane::Slot::GameScene;
using Korvane::Slot::WinInfo;

// Hears the end of a trigger's presentation.
struct TriggerDone {
    // Runs on through a whole test without being reset, so waits compare it with a running total:
    // 1 after the base trigger, 2 after the first retrigger.
    int count = 0;
    void OnComplete() { ++count; }
};

// Crullen's scene models from its init reply, its win layer over 5 x 3 cells, and its mediators.
class CrullenTriggerTest : public slottest::SpinModelFixture {
protected:
    // Lets a request for the framework's win view mediator resolve to Crullen's own.
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.Slot.WinViewMediator</bind>"
               "<to>Korvane.Slot.Crullen.Crullen_WinViewMediator</to></BindMap>\n"
               "    <BindMap><bind>Korvane.Slot.IReelDataSource</bind><to>Korvane.Slot.ReelDataSource</to></BindMap>\n";
    }
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Each frame advances the clock by 1/60 s, so an animation of 0.5 s takes about 30 frames
        // however fast the machine is.
        engine::Engine::UseManualClock(1.0f / 60);
        // The layer names are global state, which is why TearDown resets them; "Game2" is the one
        // the cells below are placed on.
        engine::SortingLayer::SetLayers({"Default", "Game2", "Game4", "Game5", "Game6"});
        init->gameID = "200032";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(slottest::sample::TitleGame("200032.json")));
        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        bus = Shared<IListener>();
        // The bus is given a plain pointer to a fixture member, so TearDown must remove it before
        // the fixture goes.
        bus->AddListener(&done);
        reels = Shared<Korvane::Slot::ReelProxy>();
        reels->allSymbols.assign(5, {});
        // Columns stand 2 units apart and rows run downwards from y = 3, so reel 4, row 2 sits at
        // (8, 1).
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 3; ++row)
                reels->allSymbols[static_cast<size_t>(reel)].push_back({{reel * 2.0f, 3.0f - row}, "Game2", 0});
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    void TearDown() override {
        // The commands are put to sleep while the layer and the models still exist; only
        // afterwards are those released, with the base fixture torn down last.
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        // The landing test never builds a layer, so the pointer can still be null here.
        if (layer) engine::Object::DestroyImmediate(layer->gameObject());
        bus->RemoveListener(&done);
        // Assigning a fresh command drops whatever the used one held before the base fixture is
        // torn down.
        lines = {};
        parse = {};
        scatter = {};
        special = {};
        freeScatter = {};
        freeSpecial = {};
        features.reset();
        wins.reset();
        bus.reset();
        reels.reset();
        if (server) server->Stop();
        engine::SortingLayer::Reset();
        SpinModelFixture::TearDown();
    }
    // SetUp and TearDown both walk this list, so a command added here gets its Setup and its Sleep
    // together. The pointers are to members and last as long as the fixture.
    std::vector<Korvane::ICommand*> Commands() {
        return {&lines, &parse, &scatter, &special, &freeScatter, &freeSpecial};
    }
    // The win layer with a scatter animation of `scatterSeconds`, twice per trigger.
    void BuildLayer(float scatterSeconds) {
        auto settings = ReelFixture::SymbolSettings(11);
        // Symbol 1 is the scatter in these tests; the animator state below carries the same number
        // as its name.
        settings->symbolSettings[1].isAnimation = true;
        settings->animatorController = ReelFixture::StatesOf({{"1", scatterSeconds}});
        layer = WinLayerFixture::BuildWinLayer<Crullen_WinLineView>(settings);
        // Two plays of the 0.5 s the tests pass in make 1 s, well inside the 3 s their waits
        // allow.
        layer->scatterTriggerTimes = 2;
        // SetUp has already filled the 5 x 3 cells, so whatever answers this event finds all 15.
        // One frame is then run before the test goes on.
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
        engine::Engine::RunFrames(1);
    }
    // The round's scatter parser runs as the ShowScatter state starts it, then its special parser.
    void ShowScatter(Korvane::Slot::WinScatterParserCmd& parser, Korvane::ICommand& specials) {
        gameState->nextState = Korvane::Slot::GameState::AfterScatter;
        parser.DoReset();
        parser.Execute(nullptr);
        specials.DoReset();
        specials.Execute(nullptr);
    }
    // Lists the lit cells as "reel,row", both counted from 0, so the bottom cell of the first reel
    // reads "0,2". It needs a built layer.
    std::vector<std::string> ShownFrames() const {
        std::vector<std::string> shown;
        for (size_t reel = 0; reel < layer->winFrames.size(); ++reel)
            for (size_t row = 0; row < layer->winFrames[reel].size(); ++row)
                if (layer->winFrames[reel][row]->gameObject()->activeSelf())
                    shown.push_back(std::to_string(reel) + "," + std::to_string(row));
        return shown;
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<IListener> bus;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    Korvane::Slot::WinLineParseCmd lines;
    WinParse_ExtendInfoCmd parse;
    Crullen_WinScatterParserCmd scatter;
    Crullen_WinSpecialParserCmd special;
    Crullen_FreeWinScatterParserCmd freeScatter;
    Crullen_FreeWinSpecialParserCmd freeSpecial;
    TriggerDone done;
    // Null until BuildLayer runs; TearDown destroys it through its game object.
    Crullen_WinLineView* layer = nullptr;
    // Held by the fixture, not the test body, because a failed ASSERT returns early and TearDown
    // must still stop the server.
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(CrullenTriggerTest, ASpinOnTheDevserverTriggersAlongItsScatterLineAndPlaysTheFreeGameToItsMultipliedTotal) {
    devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                          engine::BuildPaths::Bundles(),
                                          0,
                                          engine::testing::FreshFolder("crullen") / "players.sqlite",
                                          {}};
    // The seed fixes the spin, and the figures checked below (250, 15 rounds, one retrigger, 784)
    // all follow from it. A change to the seed or to the title's maths means working them out
    // again.
    options.slotSeed = 2571;
    options.developer = true;  // the level hook opens the title to the player
    server = std::make_unique<devserver::DevServer>(options);
    const int port = server->Start();
    ASSERT_GT(port, 0);
    const devservertest::SlotPlayer player =
        devservertest::SlotPlayer::SignIn(port, "crullen", devservertest::SlotPlayer::kEveryTitleLevel);
    const auto text = player.SpinEntity("200032", "crullen-1");
    ASSERT_TRUE(text);
    // Shared because the same reply is handed to the spin model again for every free round.
    auto reply = std::make_shared<Korvane::Protocol::SpinResponseEntity>(
        Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(*text));

    // The base round: four scatters on payline 5, drawn as its scatter line.
    BuildLayer(0.5f);
    gameState->curScene = GameScene::Base;
    // The reset comes before SetData and the scatter pair after it, since the pair works on the
    // round that SetData loads.
    lines.DoReset();
    spin->SetData(reply);
    ShowScatter(scatter, special);
    ASSERT_TRUE(wins->scatterInfo);
    ASSERT_TRUE(wins->winParseData && !wins->winParseData->winInfos.empty());
    ASSERT_EQ(features->scatterWinInfos.size(), 1u);
    EXPECT_EQ(features->scatterWinInfos[0].lineIndex, 4);
    EXPECT_EQ(features->scatterWinInfos[0].winSymbolPos.size(), 4u);
    EXPECT_EQ(wins->winParseData->winInfos.front().lineIndex, 4) << "the line heads the round's wins";
    EXPECT_EQ(wins->winParseData->winInfos.front().winCredit, 250);
    EXPECT_EQ(balance->Win(), 250);
    EXPECT_EQ(layer->scatterWinInfos.size(), 1u);
    // One frame for each scatter on the line, and none elsewhere.
    EXPECT_EQ(ShownFrames().size(), 4u);
    std::vector<std::string> console;
    layer->AppendConsoleLines(console);
    EXPECT_EQ(console, (std::vector<std::string>{"scatter lines: line 5 through the 4 scatters, paying 250"}));
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return done.count == 1; }, engine::RunLimit::Seconds(3)));
    EXPECT_TRUE(ShownFrames().empty()) << "the lines and frames go with the scatter animation";
    EXPECT_TRUE(scatter.isJobComplete());
    EXPECT_EQ(gameState->nextScene, GameScene::Free);

    // The free game: each round read with the next one's multiplier, the retrigger along its lines.
    const auto& rounds = *reply->spinResult->freeGameResult->freeGameOneRoundResult;
    ASSERT_EQ(rounds.size(), 15u);
    Korvane::Slot::WinBalanceCmd balanceCmd;
    balanceCmd.Setup();
    int32_t retriggers = 0;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        gameState->curScene = GameScene::Free;
        // Set before SetData and one below k, so the first round is loaded from index -1 and the
        // last, k = 14, from 13.
        spin->SetfreeResultIndex(static_cast<int32_t>(k) - 1);
        lines.DoReset();
        parse.DoReset();
        spin->SetData(reply);
        // Nothing is executed between SetData and this check, so the extend info has to be ready
        // when SetData returns.
        ASSERT_TRUE(features->currentFreeExtendInfo);
        EXPECT_EQ(features->GetFreeGameMultiplier(), 2) << "four scatters double the total";
        // The odds double every second round up to 8: k = 0 and 1 give 1, k = 2 and 3 give 2, k =
        // 4 and 5 give 4. From k = 6 on, the index is held at 6, so k = 14 also expects 8. The
        // free game multiplier above is separate and stays at 2 throughout.
        const int32_t expected[] = {1, 1, 2, 2, 4, 4, 8};
        EXPECT_EQ(features->currentFreeExtendInfo->roundOdds, expected[std::min<size_t>(k, 6)]);
        // roundInfo may be empty, so it is tested before addRound is read; a round that adds
        // rounds is a retrigger.
        if (spin->roundInfo && spin->roundInfo->addRound > 0) {
            ++retriggers;
            ShowScatter(freeScatter, freeSpecial);
            EXPECT_FALSE(features->freeGameScatterWinInfos.empty()) << "the retrigger's own lines";
            EXPECT_TRUE(
                engine::Engine::RunUntil([&] { return done.count == 1 + retriggers; }, engine::RunLimit::Seconds(3)));
        }
    }
    EXPECT_EQ(retriggers, 1);
    // With the last round loaded there is no next round to take a multiplier from, and -1 says so.
    EXPECT_EQ(features->GetRoundMultiplier(), -1);
    balanceCmd.DoReset();
    balanceCmd.Execute(nullptr);
    // This is the free game's sum before doubling; the label below shows it, the multiplier and
    // the product, 784 x 2 = 1,568.
    EXPECT_EQ(balance->Win(), 784);
    EXPECT_EQ(CrullenFreeBoardViewMediator::CompleteLabel(balance->Win(), features->GetFreeGameMultiplier()),
              "784|2|1,568");
    // Only the free game is doubled. The base trigger's 250 is added as it stands, giving 1818.
    EXPECT_EQ(reply->spinResult->playerTotalWin, 250 + 1568) << "what the devserver pays is what the board shows";
}

// The reels a landing chain of the round starts on and those that spin on slowly, by the marks the
// bundle's parse leaves in the reel model.
struct Landing {
    // Both lists hold reels counted from 0 in rising order, as LandingOf fills them, so they can
    // be compared whole.
    std::vector<int32_t> starts;
    std::vector<int32_t> slows;
};

Landing LandingOf(const Korvane::Slot::ReelProxy& reels) {
    Landing landing;
    for (int32_t reel = 0; reel < 5; ++reel) {
        // The key is the scatter's symbol number. It is looked for first because a screen may
        // leave no entry for it.
        if (reels.symbolHitStart.ContainsKey(1) && reels.symbolHitStart.At(1)[static_cast<size_t>(reel)])
            landing.starts.push_back(reel);
        if (reels.reelRollingInfo.NeedsSlowMotion(reel)) landing.slows.push_back(reel);
    }
    return landing;
}

TEST_F(CrullenTriggerTest, EachSceneOfTheBundleJudgesScatterLandingsAlongItsPaylines) {
    const slottest::SceneStateMachines base("200032/CrullenBase.scene.json");
    const slottest::SceneStateMachines free("200032/CrullenFree.scene.json");
    std::vector<std::pair<GameScene, std::shared_ptr<Crullen_SymbolHitParseCmd>>> parses = {
        {GameScene::Base, base.Find<Crullen_SymbolHitParseCmd>(Korvane::Slot::GameState::Prespin)},
        {GameScene::Free, free.Find<Crullen_SymbolHitParseCmd>(Korvane::Slot::GameState::Prespin)}};
    EXPECT_FALSE(base.Find<Korvane::Slot::WinScatterSlowMotionCmd>(Korvane::Slot::GameState::Prespin))
        << "the lines, not a count of reels, decide which reels slow";
    for (const auto* file : {&base, &free})
        EXPECT_TRUE(file->Find<Korvane::Slot::AfterScatterHitCmd>(Korvane::Slot::GameState::AfterScatter))
            << "the landings end before the wins are shown";

    // Scatters (reel, row) on 5 x 3 cells of L5; reels counted from 0.
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> scatters;
        // In the seeded case, reel 1 brings the second scatter of a shared line, so it starts a
        // landing and reels 2, 3 and 4 slow, reel 3 included though it holds no scatter. On the
        // middle row the second scatter comes on reel 2, leaving only 3 and 4 to slow. Two
        // scatters on one reel count for nothing, as a payline takes one cell from each reel.
        Landing landing;
    } cases[] = {
        {"the seeded trigger: four on payline 5", {{0, 2}, {1, 1}, {2, 0}, {4, 2}}, {{1, 2, 4}, {2, 3, 4}}},
        {"three on the middle row", {{0, 1}, {2, 1}, {4, 1}}, {{2, 4}, {3, 4}}},
        // Reels 2 and 4 hold a scatter each, but no payline joins (1, 0) and (3, 1): no third
        // scatter could draw a scatter line, so reel 5 does not slow.
        {"two that no payline joins", {{1, 0}, {3, 1}}, {{}, {}}},
        {"two on one reel", {{0, 0}, {0, 2}}, {{}, {}}},
    };
    // This parse hides the fixture member of the same name. It comes from the scene and is not in
    // Commands(), so its Setup and Sleep are called by hand.
    for (auto& [scene, parse] : parses) {
        SCOPED_TRACE(Korvane::Slot::GameSceneName(scene));
        ASSERT_TRUE(parse) << "each Prespin lists the landing parse";
        ASSERT_TRUE(parse->symbolHitSettingCollection) << "with its landing rules";
        parse->Setup();
        gameState->curScene = scene;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Every cell goes back to symbol 10 first, so no scatter is left over from the case
            // before.
            spin->screenSymbol.assign(5, std::vector<int32_t>(3, 10));
            for (const auto& [reel, row] : c.scatters)
                spin->screenSymbol[static_cast<size_t>(reel)][static_cast<size_t>(row)] = 1;
            // Only the slow marks are cleared by hand. The third case expects no starts right
            // after one that leaves {2, 4}, so the parse has to clear its own start marks.
            reels->reelRollingInfo.needSlowMotion.assign(5, false);
            parse->DoReset();
            // Called directly because the screen was written by hand and no reply is loaded. No
            // frame runs before the next check, so the parse must finish within this call.
            parse->OnSpinDataSetup();
            EXPECT_TRUE(parse->isJobComplete());
            const Landing landing = LandingOf(*reels);
            EXPECT_EQ(landing.starts, c.landing.starts) << "reels whose stop starts the landings";
            EXPECT_EQ(landing.slows, c.landing.slows);
            // Each scatter is marked as a hit even in the cases where no landing starts and no
            // reel slows.
            for (const auto& [reel, row] : c.scatters)
                EXPECT_TRUE(reels->symbolHit.At(1)[static_cast<size_t>(reel)][static_cast<size_t>(row)]);
        }
        parse->Sleep();
    }
}

TEST_F(CrullenTriggerTest, ATriggerNoPaylinePassesThroughShowsItsPlainScatterWinAndEnds) {
    BuildLayer(0.5f);
    gameState->curScene = GameScene::Base;
    spin->screenSymbol.assign(5, std::vector<int32_t>(3, 10));
    // Each reel's marks are optional; all five are given a value here, so the loop can dereference
    // them.
    std::vector<std::optional<std::vector<bool>>> marks(5, std::vector<bool>(3, false));
    for (const auto& [reel, row] : {std::pair{0, 0}, {2, 0}, {4, 2}}) {
        spin->screenSymbol[static_cast<size_t>(reel)][static_cast<size_t>(row)] = 1;
        (*marks[static_cast<size_t>(reel)])[static_cast<size_t>(row)] = true;
    }
    Korvane::Protocol::SpecialFeatureResult hit;
    hit.specialHitInfo = "freeGame_01";
    hit.specialScreenHitData = marks;
    hit.specialScreenWin = 50;
    spin->specialFeatureResult = {hit};
    // No reply is loaded in this test, so the round's win data is put in place by hand, empty,
    // before the parsers run.
    wins->winParseData.emplace();
    ShowScatter(scatter, special);
    EXPECT_TRUE(features->scatterWinInfos.empty());
    EXPECT_EQ(balance->Win(), 50);
    EXPECT_TRUE(layer->scatterWinInfos.empty()) << "no lines to draw";
    ASSERT_EQ(wins->winParseData->winInfos.size(), 1u);
    EXPECT_EQ(wins->winParseData->winInfos.front().lineIndex, -1) << "the plain scatter win stands for the trigger";
    EXPECT_EQ(wins->winParseData->winInfos.front().winCredit, 50);
    // The end must be announced even with no lines to draw, or a round waiting for it would not
    // move on.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return done.count == 1; }, engine::RunLimit::Seconds(3)));
    EXPECT_TRUE(scatter.isJobComplete());
}

}  // namespace

// This entry ties OnComplete to the trigger-complete event. Adding the listener to the bus is not
// enough: without the attribute the count would stay at 0 and the waits would run out.
ENGINE_TYPE(TriggerDone, "CrullenTest.TriggerDone") {
    type.Method("OnComplete", &TriggerDone::OnComplete,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE)});
}
