#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Ellowyn/FeatureEvent.h"
#include "slot/games/Ellowyn/FeatureProxy.h"
#include "slot/games/Ellowyn/FreeRoundInfoChangeCmd.h"
#include "slot/games/Ellowyn/ReelSymbolEffectCmd.h"
#include "slot/games/Ellowyn/ReplaceSymbolControlMediator.h"
#include "slot/games/Ellowyn/ReplaceSymbolControlView.h"
#include "slot/games/Ellowyn/RoundStageOnGameUIView.h"
#include "slot/games/Ellowyn/ScatterMediator.h"
#include "slot/games/Ellowyn/ScatterView.h"
#include "slot/games/Ellowyn/WinParse_ExtendInfoCmd.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

using namespace Korvane::Slot::Ellowyn;
using Korvane::Slot::GameScene;
using slotmath::SpinOutcome;

const slotmath::SlotGame& Ellowyn() { return slottest::sample::TitleGame("200028.json"); }

// The first spin of Ellowyn's math over seeds 1, 2, ... that `wanted` accepts, as the devserver
// replies it (the free game its trigger starts included).
slottest::sample::Spin FindSpin(const std::function<bool(const SpinOutcome&)>& wanted) {
    const slotmath::SlotGame& game = Ellowyn();
    for (uint64_t seed = 1; seed < 200'000; ++seed) {
        slotmath::SpinRandom random(seed);
        slottest::sample::Spin spin;
        game.Spin(random, {2, 1}, spin.outcome);
        if (!wanted(spin.outcome)) continue;
        const int64_t total = spin.outcome.TotalWin();
        auto result = slotmath::wire::SpinResult(total, slotmath::wire::BaseGameResult(game, spin.outcome),
                                                 slotmath::wire::FeatureGameResult(game, spin.outcome));
        spin.text = slotmath::wire::SpinResponseEntity(std::move(result), "seq", 100'000, 100'000, total).dump();
        return spin;
    }
    throw std::runtime_error("no seed plays the spin asked for");
}

int64_t CascadeWinThrough(const slotmath::Round& round, size_t steps) {
    int64_t win = round.wayWin;
    for (size_t k = 0; k < steps && k < round.cascade.size(); ++k) win += round.cascade[k].Win();
    return win;
}

int32_t Marked(const std::vector<std::vector<bool>>& grid) {
    int32_t marked = 0;
    for (const auto& reel : grid)
        for (bool cell : reel) marked += cell;
    return marked;
}

class EllowynFeatureTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = "200028";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Ellowyn()));
        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        // The reels' 5 x 4 cells, one unit apart.
        reels->allSymbols.assign(5, std::vector<Korvane::Slot::SymbolViewInfo>(4));
        for (size_t reel = 0; reel < 5; ++reel)
            for (size_t row = 0; row < 4; ++row)
                reels->allSymbols[reel][row].position = {static_cast<float>(reel), -static_cast<float>(row)};
        parse.Setup();
    }
    void TearDown() override {
        parse.Sleep();
        for (engine::GameObject* object : hosts) engine::Object::DestroyImmediate(object);
        parse = {};
        features.reset();
        wins.reset();
        reels.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    void TakeBase(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply) {
        gameState->curScene = GameScene::Base;
        parse.DoReset();
        spin->SetData(reply);
    }
    void TakeRound(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, int32_t index) {
        gameState->curScene = GameScene::Free;
        spin->SetfreeResultIndex(index - 1);
        parse.DoReset();
        spin->SetData(reply);
    }
    // The overlay of 5 x 4 cells, built from the reels' cells, with the step's timing.
    ReplaceSymbolControlView* BuildOverlay() {
        engine::GameObject* templateHost = engine::GameObject::Create("CellTemplate");
        hosts.push_back(templateHost);
        templateHost->SetActive(false);
        auto* cell = templateHost->AddComponent<ReplaceSymbolView>();
        const auto layer = [templateHost](const char* name) {
            engine::GameObject* part = engine::GameObject::Create(name);
            part->transform()->SetParent(templateHost->transform());
            return engine::Ref<engine::SpriteRenderer>(part->AddComponent<engine::SpriteRenderer>());
        };
        cell->originalSymbol = layer("Original");
        cell->replaceSymbol = layer("Replace");
        cell->shatter = layer("Shatter");
        cell->background = layer("Background");
        cell->background_dark = layer("BackgroundDark");
        cell->background_dark->gameObject()->SetActive(false);  // a cell starts in its normal background
        engine::GameObject* host = engine::GameObject::Create("Overlay");
        hosts.push_back(host);
        host->SetActive(false);
        auto* view = host->AddComponent<ReplaceSymbolControlView>();
        view->symbolview = cell;
        for (int32_t id = 0; id < FeatureProxy::kSymbolCount; ++id)
            view->symbol.push_back(std::make_shared<engine::Sprite>("S" + std::to_string(id), nullptr, engine::Rect{}));
        view->shakeDuration = 0.3f;
        view->delayCallShatterDuration = 0.1f;
        view->alphaDuration = 0.2f;
        view->delayFallDuration = 0.3f;
        view->fallDuration = 0.3f;
        view->delayFallCompleted = 0.2f;
        host->SetActive(true);
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
        return view;
    }

    WinParse_ExtendInfoCmd parse;
    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    std::vector<engine::GameObject*> hosts;
};

TEST_F(EllowynFeatureTest, ABaseChainReplaysStepByStepToTheTotalTheServerPays) {
    const auto played =
        FindSpin([](const SpinOutcome& outcome) { return !outcome.triggered && outcome.base.cascade.size() >= 3; });
    const slotmath::Round& base = played.outcome.base;
    const auto reply = Reply(played);
    TakeBase(reply);
    const int32_t n = static_cast<int32_t>(base.cascade.size());
    ASSERT_EQ(features->allReplaceTimes, n);
    EXPECT_EQ(features->lastScreenSymbol, features->ChainOf(GameScene::Base).At(n - 1).screenSymbol);
    for (int32_t r = 0; r < n; ++r) {
        SCOPED_TRACE("step " + std::to_string(r));
        features->ReplaceWinInfoAndSetNextRoundSymbol(GameScene::Base);
        const slotmath::Round& shown = r == 0 ? base : base.cascade[static_cast<size_t>(r - 1)];
        EXPECT_EQ(spin->totalWin, CascadeWinThrough(base, static_cast<size_t>(r)));
        EXPECT_EQ(balance->Win(), spin->totalWin);
        ASSERT_TRUE(wins->winParseData);
        EXPECT_EQ(wins->winParseData->winInfos.size(), shown.wayWins.size());
        uint64_t cells = 0;
        for (const auto& win : shown.wayWins) cells |= win.cells;
        EXPECT_EQ(Marked(features->screenSymbolHitPos), std::popcount(cells)) << "the cells that shatter next";
        features->OnReplaceSymbolEnd();
    }
    EXPECT_EQ(features->GetTotalWin(GameScene::Base), base.Win()) << "the chain adds up to the round's win";
    EXPECT_EQ(reply->spinResult->baseGameResult->baseGameTotalWin, base.Win());
}

TEST_F(EllowynFeatureTest, AStepShattersFallsAndEndsOnTheClockTheOverlayIsSetFor) {
    const auto played =
        FindSpin([](const SpinOutcome& outcome) { return !outcome.triggered && outcome.base.cascade.size() >= 2; });
    TakeBase(Reply(played));
    ReplaceSymbolControlView* view = BuildOverlay();
    ASSERT_TRUE(view->InsteadSymbolInitialized());
    ReelSymbolEffectCmd effect;
    effect.Setup();
    effect.DoReset();
    features->ReplaceWinInfoAndSetNextRoundSymbol(GameScene::Base);
    const int32_t hits = Marked(features->screenSymbolHitPos);
    ASSERT_GT(hits, 0);
    bus->Broadcast(Korvane::Slot::UIEvent::ON_SCROLLING_END);
    EXPECT_TRUE(view->StepRunning());
    // 0.3 s of shake, 0.1 s to the shatter, 0.3 s to the fall, 0.3 s of fall and 0.2 s after it.
    engine::Engine::RunFor(1.15);
    EXPECT_FALSE(effect.isJobComplete());
    EXPECT_EQ(features->replaceTimesCount, 0);
    int32_t dark = 0;
    for (const auto& column : view->replaceSymbol)
        for (const auto& cell : column) dark += cell->GetDarkActive();
    EXPECT_EQ(dark, hits) << "each shattered cell is darkened";
    engine::Engine::RunFor(0.1);
    EXPECT_TRUE(effect.isJobComplete());
    EXPECT_EQ(features->replaceTimesCount, 1) << "one step, one rise";
    EXPECT_FALSE(view->StepRunning());
    std::vector<std::string> console;
    view->AppendConsoleLines(console);
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0], "cells: at rest; " + std::to_string(hits) + " shattered this round");
    effect.Sleep();
}

TEST_F(EllowynFeatureTest, AFreeGameReadsEachRoundsStageAndItsChainAddsToTheAccumulatedWin) {
    const auto played = FindSpin([](const SpinOutcome& outcome) {
        if (!outcome.triggered) return false;
        for (const auto& round : outcome.free.rounds)
            if (round.stage > 0 && !round.round.cascade.empty()) return true;
        return false;
    });
    const auto reply = Reply(played);
    TakeBase(reply);
    const auto& rounds = played.outcome.free.rounds;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        const slotmath::FreeRound& round = rounds[k];
        TakeRound(reply, static_cast<int32_t>(k));
        ASSERT_TRUE(features->currentFreeGameRoundInfo);
        EXPECT_EQ(features->currentFreeGameRoundInfo->currentStage, round.stage);
        EXPECT_EQ(features->currentFreeGameRoundInfo->odds, 1 << round.stage);
        EXPECT_EQ(features->nextBonusCount, round.nextStageRound);
        EXPECT_EQ(features->nowBonusRemain, round.totalRound - round.roundNumber);
        EXPECT_EQ(features->allReplaceTimes, static_cast<int32_t>(round.round.cascade.size()));
        features->ReplaceWinInfoAndSetNextRoundSymbol(GameScene::Free);
        EXPECT_EQ(balance->Win() + features->ChainOf(GameScene::Free).WinFrom(0),
                  round.after + played.outcome.base.Win());
        features->replaceTimesCount = features->allReplaceTimes;
        EXPECT_EQ(features->GetTotalWin(GameScene::Free), round.after + played.outcome.base.Win());
    }
    EXPECT_EQ(reply->spinResult->playerTotalWin, played.outcome.TotalWin());
}

// A stage's last round with rounds collected changes the stage only once its last clearing ends.
TEST_F(EllowynFeatureTest, TheStageChangesAfterTheLastRoundsLastClearing) {
    const auto played = FindSpin([](const SpinOutcome& outcome) {
        if (!outcome.triggered) return false;
        for (const auto& round : outcome.free.rounds)
            if (round.roundNumber == round.totalRound && round.nextStageRound > 0 && round.round.scatterCount == 0 &&
                !round.round.cascade.empty())
                return true;
        return false;
    });
    const auto reply = Reply(played);
    TakeBase(reply);
    const auto& rounds = played.outcome.free.rounds;
    size_t last = 0;
    while (!(rounds[last].roundNumber == rounds[last].totalRound && rounds[last].nextStageRound > 0 &&
             rounds[last].round.scatterCount == 0 && !rounds[last].round.cascade.empty()))
        ++last;
    TakeRound(reply, static_cast<int32_t>(last));
    features->replaceTimesCount = features->allReplaceTimes - 1;
    FreeRoundInfoChangeCmd change;
    change.Setup();
    change.DoReset();
    bus->Broadcast(FeatureEvent::REQUEST_CHECK_FREE_ROUND_INFO_CHANGE);
    EXPECT_FALSE(change.isJobComplete()) << "the last clearing still plays";
    bus->Broadcast(FeatureEvent::ON_REEL_SYMBOL_EFFECT_COMPLETED);
    // No round display listens: the stage moves on at once.
    EXPECT_TRUE(change.isJobComplete());
    EXPECT_EQ(features->nextBonusCount, rounds[last].nextStageRound);
    EXPECT_EQ(rounds[last + 1].totalRound, rounds[last].nextStageRound) << "the next stage starts with them";
    EXPECT_EQ(rounds[last + 1].multiplier, rounds[last].multiplier * 2);
    change.Sleep();
}

struct CaptionCase {
    std::string caption;
    int32_t stage;
    std::string label;
};

class StageCaptionTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(StageCaptionTest, TheCaptionsLastCharacterTurnsIntoTheStage) {
    EXPECT_EQ(RoundStageOnGameUIView::StageLabel(GetParam().caption, GetParam().stage), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Captions, StageCaptionTest,
                         testing::Values(CaptionCase{"Stage 1", 2, "Stage 2"}, CaptionCase{"", 3, "3"},
                                         CaptionCase{"X", 1, "1"},
                                         // A caption ending in a character of several bytes.
                                         CaptionCase{"\xE7\xAC\xAC\xE4\xB8\x80", 2,
                                                     "\xE7\xAC\xAC"
                                                     "2"}));

TEST_F(EllowynFeatureTest, ARoundsChainThatDoesNotFitTheScreenIsRefusedAndTheRoundShowsItsFirstScreen) {
    const auto played =
        FindSpin([](const SpinOutcome& outcome) { return !outcome.triggered && outcome.base.cascade.size() >= 2; });
    struct Fault {
        const char* what;
        std::function<void(slotmath::wire::Json&)> change;
    };
    const Fault faults[] = {
        {"a reel short", [](slotmath::wire::Json& step) { step["screenSymbol"].erase(4); }},
        {"a symbol the game has not", [](slotmath::wire::Json& step) { step["screenSymbol"][0][0] = 99; }},
        {"a win beyond the screen",
         [](slotmath::wire::Json& step) {
             step["waysGameResult"]["waysResult"] = slotmath::wire::Json::array(
                 {{{"symbolID", 2}, {"symbolWin", 10}, {"screenHitData", {{false, false, false, false, true}}}}});
         }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        slotmath::wire::Json reply = slotmath::wire::Json::parse(played.text);
        fault.change(reply["spinResult"]["baseGameResult"]["extendInfoForbaseGameResult"]["baseGameResultList"][1]);
        slottest::sample::Spin changed = played;
        changed.text = reply.dump();
        TakeBase(Reply(changed));
        EXPECT_EQ(features->allReplaceTimes, 0);
        features->ReplaceWinInfoAndSetNextRoundSymbol(GameScene::Base);
        EXPECT_EQ(spin->totalWin, played.outcome.base.wayWin);
    }
}

struct FlightDone {
    int count = 0;
    void OnEnd() { ++count; }
};

TEST_F(EllowynFeatureTest, MoreScattersThanFiguresFlyThoseThePoolHoldsAndTheFlightEnds) {
    engine::GameObject* templateHost = engine::GameObject::Create("FigureTemplate");
    hosts.push_back(templateHost);
    templateHost->SetActive(false);
    auto* figure = templateHost->AddComponent<ScatterSymbolView>();
    engine::GameObject* host = engine::GameObject::Create("Scatters");
    hosts.push_back(host);
    host->SetActive(false);
    auto* view = host->AddComponent<ScatterView>();
    view->symbolview = figure;
    host->SetActive(true);
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    ASSERT_EQ(view->scatterPool.size(), 5u) << "one figure per reel";
    features->scatterPosition.clear();
    for (int32_t k = 0; k < 7; ++k) features->scatterPosition.push_back({static_cast<float>(k % 5), -1});
    FlightDone done;
    bus->AddListener(&done);
    bus->Broadcast(FeatureEvent::REQUEST_SCATTER_SHOW);
    EXPECT_EQ(view->ShownCount(), 5);
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return done.count > 0; }, engine::RunLimit::Seconds(3)));
    engine::Engine::RunFor(1);
    EXPECT_EQ(done.count, 1) << "one report for the whole flight";
    bus->RemoveListener(&done);
}

}  // namespace

ENGINE_TYPE(FlightDone, "EllowynTest.FlightDone") {
    type.Method("OnEnd", &FlightDone::OnEnd,
                {MessageListenerAttribute(Korvane::Slot::Ellowyn::FeatureEvent::ON_SCATTER_SHOW_COMPLETED)});
}
