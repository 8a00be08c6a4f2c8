/*
 * Checks the reel swap from the round's record to the swapped screen, its wins and the way back.
 * The fixture wires the proxies, the mediator and the three commands to one bus, and Heard logs
 * what passes over it with the time. Some tests drive the commands alone and send the completion
 * messages themselves; others build a transit layer and step a manual clock until the mediator
 * reports. Round must lay a screen before a swap is asked for, since the swap works on it.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/CommandRun.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Varnholt/FeatureEvent.h"
#include "slot/games/Varnholt/FeatureProxy.h"
#include "slot/games/Varnholt/TransitReelView.h"
#include "slot/games/Varnholt/TransitReelViewMediator.h"
#include "slot/games/Varnholt/Varnholt_FreeAfterShowWinFlowCmd.h"
#include "slot/games/Varnholt/Varnholt_SwitchReelCmd.h"
#include "slot/games/Varnholt/WinParse_ExtendInfoCmd.h"

#include "tools/devserver/slotmath/SlotWire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot::Varnholt;
using Korvane::Protocol::WayGameResult;
using Korvane::Protocol::WaysResult;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;

const slotmath::SlotGame& Varnholt() { return slottest::sample::TitleGame("200039.json"); }

// What the bus carried, in order, and the reel cells the game's reels were asked to change.
struct Heard {
    std::vector<std::string> messages;
    std::vector<std::pair<float, std::string>> at;  // completion messages with the clock's time
    int changedCells = 0;
    // Stamped with the engine's clock, which moves only on a tick, so two messages in one frame
    // carry the same time.
    void Say(const std::string& what) {
        messages.push_back(what);
        at.emplace_back(engine::Time::time(), what);
    }
    void OnShowSpecial() { Say("show special"); }
    void OnFirstChange() { Say("swap"); }
    void OnFirstDone() { Say("swapped"); }
    void OnChangeBack() { Say("swap back"); }
    void OnBackDone() { Say("swapped back"); }
    void OnBackground() { Say("background"); }
    // Counted apart from the log, so the many cell changes never take the place of the last
    // message the tests look at.
    void OnSymbolChange() { ++changedCells; }
    float TimeOf(const std::string& what) const {
        for (const auto& [time, message] : at)
            if (message == what) return time;
        // Below any clock time, so a message that was not heard cannot pass for one heard at the
        // start.
        return -1;
    }
};

// One way win: the symbol, the number of reels it reaches and what it pays.
WaysResult Ways(int32_t symbol, int32_t reels, int64_t win) {
    WaysResult ways;
    ways.symbolID = symbol;
    ways.hitNumber = reels;
    ways.symbolWin = win;
    return ways;
}

FeatureExtendInfoForFreeGameResult Swap(int32_t reel, int64_t win, std::vector<WaysResult> ways) {
    FeatureExtendInfoForFreeGameResult record;
    record.reelChangeIdx = reel;
    record.extendPlayerWin = win;
    // The ways result is optional and has to be created before it can be filled.
    record.waysGameResult.emplace().waysResult = std::move(ways);
    return record;
}

class VarnholtFeatureTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        // A tick is a sixtieth of a second, so 30 ticks are half a second and the timings do not
        // depend on the machine.
        engine::Engine::UseManualClock(1.0f / 60);
        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        balance = Shared<Korvane::Slot::BalanceProxy>();
        mediator = Shared<TransitReelViewMediator>();
        bus = Shared<IListener>();
        bus->AddListener(&heard);
        // Setup puts the commands on the bus; without it the parse command would miss the spin's
        // data and the switch command the completion messages. TearDown matches it with Sleep.
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    void TearDown() override {
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        // Destroyed while the mediator and the proxies are still held, so the view does not leave
        // after what it works with. A test that has destroyed its layer sets the pointer to null
        // to keep this from running twice.
        if (layer) engine::Object::DestroyImmediate(layer->gameObject());
        // The bus was given the address of a member, which must come off before the fixture is
        // gone.
        bus->RemoveListener(&heard);
        features.reset();
        wins.reset();
        balance.reset();
        mediator.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    std::vector<Korvane::ICommand*> Commands() { return {&parse, &switchReel, &afterShowWin}; }

    void TakeRound(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, int32_t index) {
        // The scene and the index must stand before SetData, because the parse command takes its
        // record inside that call. For the first round the index starts at -1 and steps on to 0.
        gameState->curScene = GameScene::Free;
        spin->SetfreeResultIndex(index - 1);  // the data step on to the round taken
        // Clears the completion left by the round before, so the check that follows speaks of this
        // round.
        parse.DoReset();
        spin->SetData(reply);
    }
    // A landed 5 x 4 screen whose reel r shows r * 10 + row + 1 (no wild), and the swap record of `reel`.
    void Round(int32_t reel, int64_t landedWin = 30, int64_t swappedWin = 80) {
        // Reel 2, row 1 shows 22, for example. All twenty values differ, from 1 to 44, so two
        // exchanged reels cannot go unnoticed, and neither 0 nor 8 is among them.
        spin->screenSymbol.assign(5, std::vector<int32_t>(4));
        for (int32_t r = 0; r < 5; ++r)
            for (int32_t row = 0; row < 4; ++row)
                spin->screenSymbol[static_cast<size_t>(r)][static_cast<size_t>(row)] = r * 10 + row + 1;
        spin->wayGameResult.emplace().playerWin = landedWin;
        spin->wayGameResult->waysResult = std::vector<WaysResult>{Ways(7, 3, landedWin)};
        // This running total already counts the landed win: with 30 landed, 470 is left once that
        // win is taken off.
        spin->afterAccumulateWinWithoutBaseGameWin = 500;
        // Comes last, since the proxy builds the swapped screen from the landed one. Symbol 8 pays
        // here and 7 on the landed screen, so the tests can tell which result is in force.
        features->SetRoundInfo(Swap(reel, swappedWin, {Ways(8, 4, swappedWin)}));
    }
    // The transit layer: five reels of four rows with an extra cell above and below, cells that
    // play each symbol's clip for a second.
    TransitReelView& BuildLayer() {
        engine::GameObject* host = engine::GameObject::Create("TransitReels");
        // Kept inactive until the reels, cells and settings are in place, so the view does not
        // start on a half-built layer.
        host->SetActive(false);
        layer = host->AddComponent<TransitReelView>();
        layer->symbolSettingCollection = ReelFixture::SymbolSettings(50);
        // Only symbols 0 and 3 have a clip, which are the wild and the special symbol of the
        // lighting test.
        auto clips = ReelFixture::StatesOf({{"0", 1.0f}, {"3", 1.0f}});
        for (int32_t r = 0; r < 5; ++r) {
            engine::GameObject* reelObject = engine::GameObject::Create("Reel" + std::to_string(r));
            reelObject->transform()->SetParent(host->transform());
            auto* reel = reelObject->AddComponent<TransitSingleReelView>();
            reel->index = r;
            engine::GameObject* root = engine::GameObject::Create("Root");
            root->transform()->SetParent(reelObject->transform());
            // The roots stand 2 units apart, at 0 to 8, so the glide has a real distance: 8 units
            // from reel 0 to the last and 2 from reel 3.
            root->transform()->SetPosition(engine::Vector3(2.0f * static_cast<float>(r), 0, 0));
            reel->_scaleRoot = root->transform();
            for (int32_t k = 0; k < 6; ++k) {
                engine::GameObject* cellObject = engine::GameObject::Create("Cell" + std::to_string(k));
                cellObject->transform()->SetParent(root->transform());
                auto* foreground = cellObject->AddComponent<engine::SpriteRenderer>();
                cellObject->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(clips);
                engine::GameObject* bg = engine::GameObject::Create("Bg");
                // The background has an object of its own, as the cell's object already carries
                // the foreground's renderer.
                bg->transform()->SetParent(cellObject->transform());
                auto* cell = cellObject->AddComponent<Korvane::Slot::WinSymbolView>();
                cell->foreground = foreground;
                cell->background = bg->AddComponent<engine::SpriteRenderer>();
                reel->symbols.push_back(cell);
            }
            layer->singleReelViews.push_back(reel);
        }
        host->SetActive(true);
        return *layer;
    }
    // Runs frames until the bus has carried `what` or `limit` seconds have passed.
    bool RunUntilHeard(const std::string& what, float limit = 10) {
        const float end = engine::Time::time() + limit;
        while (engine::Time::time() < end) {
            // Looks through the whole log before it ticks, so a message heard earlier counts at
            // once. To wait for a second one of the same name, clear the log first.
            if (std::find(heard.messages.begin(), heard.messages.end(), what) != heard.messages.end()) return true;
            engine::Engine::Tick();
        }
        return false;
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<Korvane::Slot::BalanceProxy> balance;
    std::shared_ptr<TransitReelViewMediator> mediator;
    std::shared_ptr<IListener> bus;
    Heard heard;
    TransitReelView* layer = nullptr;
    WinParse_ExtendInfoCmd parse;
    Varnholt_SwitchReelCmd switchReel;
    Varnholt_FreeAfterShowWinFlowCmd afterShowWin;
};

TEST_F(VarnholtFeatureTest, EachFreeRoundReadsItsSwapTheSwappedScreenAndItsSpecialSymbolFromOneReadOfTheReply) {
    // The devserver's records of a spin's free rounds, as it writes them.
    const auto records = [](const slotmath::SpinOutcome& outcome) {
        return slotmath::wire::FreeGameResult(Varnholt(), outcome.free, outcome.base.Win())["freeGameOneRoundResult"];
    };
    // Searches for a spin with at least two swap rounds, so that the loop below meets the swap
    // branch more than once.
    const auto played = slottest::sample::FindIn(Varnholt(), [&](const slotmath::SpinOutcome& outcome) {
        if (!outcome.triggered) return false;
        int swaps = 0;
        for (const auto& one : records(outcome)) swaps += one["extendInfoForFreeGameResult"]["reelChangeIdx"] >= 0;
        return swaps >= 2;
    });
    const auto sent = records(played.outcome);
    const auto reply = Reply(played);
    // The address is kept, not a copy: each round below must get this same vector back.
    const std::vector<FreeRecord>* first = &features->FreeRoundRecords(reply);
    ASSERT_EQ(first->size(), sent.size());
    for (size_t k = 0; k < sent.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        const auto& extend = sent[k]["extendInfoForFreeGameResult"];
        const int32_t reel = extend["reelChangeIdx"].get<int32_t>();
        TakeRound(reply, static_cast<int32_t>(k));
        EXPECT_TRUE(parse.isJobComplete());
        EXPECT_FALSE(features->isChanged);
        EXPECT_EQ(features->SwapReel(), reel);
        EXPECT_EQ(features->orginalScreenSymbol, spin->screenSymbol);
        // The expected screen is worked out here from the landed one, apart from the proxy's own
        // result. Without a swap it stays equal to the landed screen.
        FeatureProxy::Grid swapped = spin->screenSymbol;
        int32_t special = -1;
        if (reel >= 0) {
            std::swap(swapped[static_cast<size_t>(reel)], swapped[4]);
            // Keeps the lowest symbol among the wins on exactly four reels; -1 stands for none
            // found yet and must give way to the first.
            for (const auto& ways : extend["waysGameResult"]["waysResult"])
                if (ways["hitNumber"] == 4 && (special < 0 || ways["symbolID"].get<int32_t>() < special))
                    special = ways["symbolID"].get<int32_t>();
            // Stops the test if there is no record, since the next line reads through it.
            ASSERT_TRUE(features->currentInfo());
            EXPECT_EQ(features->currentInfo()->extendPlayerWin, extend["extendPlayerWin"].get<int64_t>());
        }
        EXPECT_EQ(features->changedScreenSymbol, swapped);
        EXPECT_EQ(features->specialSymbolID(), special);
        EXPECT_EQ(&features->FreeRoundRecords(reply), first) << "the reply is read once";
    }
}

TEST_F(VarnholtFeatureTest, TheSpecialSymbolIsTheLowestOnFourReelsAndNamesItsSound) {
    Round(1);
    // Symbol 2 is the lowest but reaches five reels, so it does not count; of 5 and 3, both on
    // four, 3 is taken.
    features->SetRoundInfo(Swap(1, 0, {Ways(5, 4, 10), Ways(3, 4, 10), Ways(2, 5, 40)}));
    EXPECT_EQ(features->specialSymbolID(), 3);
    EXPECT_EQ(features->GetSpecialSymbolSound(), "Sound_FreeSymbolLightM2");
    // For 2, 3 and 6 the number in the name is the symbol less one, giving M1, M2 and M5; 7 has
    // the plain name.
    const struct {
        int32_t symbol;
        const char* sound;
    } sounds[] = {{7, "Sound_FreeSymbolLight"}, {6, "Sound_FreeSymbolLightM5"}, {2, "Sound_FreeSymbolLightM1"}};
    for (const auto& c : sounds) {
        features->SetRoundInfo(Swap(1, 0, {Ways(c.symbol, 4, 10)}));
        EXPECT_EQ(features->GetSpecialSymbolSound(), c.sound) << c.symbol;
    }
    // Without a swap the screens agree and there is no special symbol.
    features->SetRoundInfo(Swap(FeatureExtendInfoForFreeGameResult::kNoSwap, 0, {Ways(3, 4, 10)}));
    EXPECT_EQ(features->changedScreenSymbol, features->orginalScreenSymbol);
    EXPECT_EQ(features->specialSymbolID(), -1);
    // A reel nearer the last has less way to go: 1 - 0.2 x 0 gives 1.0 second and 1 - 0.2 x 3
    // gives 0.4.
    EXPECT_FLOAT_EQ(features->GetTransitDuration(0), 1.0f);
    EXPECT_FLOAT_EQ(features->GetTransitDuration(3), 0.4f);
}

// A reel the swap cannot name is no swap; a record that does not read is none.
TEST_F(VarnholtFeatureTest, ARecordNamingAReelOutsideTheFirstFourSwapsNothing) {
    // 4 is the last reel itself, which would trade places with itself; -2 and 9 lie outside the
    // screen. The record still reads, and only its swap is dropped.
    for (const char* extend : {R"({"reelChangeIdx": 4})", R"({"reelChangeIdx": -2})", R"({"reelChangeIdx": 9})"}) {
        const FreeRecord record = features->ReadRecord(lobbyrecord::Json::parse(extend));
        ASSERT_TRUE(record) << extend;
        EXPECT_EQ(record->reelChangeIdx, FeatureExtendInfoForFreeGameResult::kNoSwap) << extend;
    }
    // A value of the wrong type costs the whole record, unlike a number out of range.
    EXPECT_FALSE(features->ReadRecord(lobbyrecord::Json::parse(R"({"reelChangeIdx": "two"})")));
    // 3 is the highest reel that can be swapped with the last.
    const FreeRecord good = features->ReadRecord(lobbyrecord::Json::parse(R"({"reelChangeIdx": 3})"));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->reelChangeIdx, 3);
}

TEST_F(VarnholtFeatureTest, ASwapRoundReturnsToRollCompleteOnceAndEndsOnlyAfterItsSecondShow) {
    // Round 10, with 8 rounds and 2 added, is the last one, so ending it asks for FeatureComplete
    // and not for another round.
    spin->roundInfo.emplace();
    spin->roundInfo->roundNumber = 10;
    spin->roundInfo->totalRound = 8;
    spin->roundInfo->addRound = 2;
    // A last round without a swap ends after one show.
    Round(FeatureExtendInfoForFreeGameResult::kNoSwap);
    switchReel.DoReset();
    switchReel.Execute(nullptr);
    EXPECT_TRUE(switchReel.isJobComplete());
    slottest::RunOnce(afterShowWin);
    EXPECT_EQ(gameState->nextState, GameState::FeatureComplete);

    Round(2);
    switchReel.DoReset();
    switchReel.Execute(nullptr);
    EXPECT_FALSE(switchReel.isJobComplete());
    EXPECT_EQ(heard.messages.back(), "show special");
    // No layer is built in this test, so the completion is sent by hand in its place.
    bus->Broadcast(FeatureEvent::ON_REEL_FRIST_CHANGE_COMPLETE);
    EXPECT_TRUE(switchReel.isJobComplete());
    slottest::RunOnce(afterShowWin);
    EXPECT_EQ(gameState->nextState, GameState::RollComplete) << "the landed screen's wins are still to show";
    EXPECT_TRUE(features->isChanged);
    // The same command runs twice in one round; the reset takes off its first completion before
    // the second run.
    switchReel.DoReset();
    switchReel.Execute(nullptr);
    EXPECT_EQ(heard.messages.back(), "swap back");
    EXPECT_FALSE(switchReel.isJobComplete());
    bus->Broadcast(FeatureEvent::ON_REEL_CHANGE_BACK_COMPLETE);
    EXPECT_TRUE(switchReel.isJobComplete());
    // With isChanged set by the first show, this run passes over the return to RollComplete and
    // ends the round.
    slottest::RunOnce(afterShowWin);
    EXPECT_EQ(gameState->nextState, GameState::FeatureComplete);
}

TEST_F(VarnholtFeatureTest, TheSwapGlidesByItsReelThenShowsTheSwappedResultAndTheSwapBackTheLandedOne) {
    // The two ends of the allowed range, with the longest glide and the shortest.
    for (const int32_t reel : {0, 3}) {
        SCOPED_TRACE("reel " + std::to_string(reel));
        BuildLayer();
        // Assigning keeps the object at the address the bus knows, so it goes on listening with an
        // empty log and a count of zero.
        heard = {};
        Round(reel);
        // No cell holds the special symbol (8) or a wild: the lighting ends at once.
        const float start = engine::Time::time();
        // Sent straight to the mediator without the switch command, so only the layer's own steps
        // are timed.
        bus->Broadcast(FeatureEvent::REQUEST_SHOW_SPECIAL_SYMBOL);
        EXPECT_TRUE(layer->IsShown());
        ASSERT_TRUE(RunUntilHeard("swapped"));
        // Grow 0.3 s, glide 1 - 0.2 x reel, shrink 0.3 s, each starting on a frame's end.
        const float glide = 1.0f - 0.2f * static_cast<float>(reel);
        // Reel 0 takes 0.3 + 1.0 + 0.3 = 1.6 seconds and reel 3 takes 1.0. The margin of 0.1 is
        // six frames, room for steps that wait for a frame's end.
        EXPECT_NEAR(heard.TimeOf("swapped") - start, 0.6f + glide, 0.1f);
        EXPECT_FALSE(layer->IsShown());
        EXPECT_EQ(heard.changedCells, 20) << "every cell of the swapped screen goes on the reels";
        EXPECT_EQ(balance->Win(), 500 - 30) << "the running win less the landed screen's";
        EXPECT_EQ(spin->totalWin, 80);
        // Checked with ASSERT, as is the size below, because the lines after them read through the
        // pointer and the first entry.
        ASSERT_TRUE(wins->winParseData);
        ASSERT_EQ(wins->winParseData->winInfos.size(), 1u);
        EXPECT_EQ(wins->winParseData->winInfos[0].winSymbol, 8);
        // Index 4 names the reel that stands in the last place now.
        EXPECT_EQ(layer->GetSingleReel(4)->index, reel);

        // In play Varnholt_FreeAfterShowWinFlowCmd sets this between the two moves; it does not
        // run here.
        features->isChanged = true;
        const float back = engine::Time::time();
        bus->Broadcast(FeatureEvent::REQUEST_REEL_CHANGE_BACK);
        ASSERT_TRUE(RunUntilHeard("swapped back"));
        EXPECT_NEAR(heard.TimeOf("swapped back") - back, 0.6f + glide, 0.1f);
        // The count was not cleared after the swap: 20 cells then and 20 more now.
        EXPECT_EQ(heard.changedCells, 40);
        // The landed win is counted again: 470 + 30 = 500.
        EXPECT_EQ(balance->Win(), 500);
        EXPECT_EQ(spin->totalWin, 30);
        EXPECT_EQ(wins->winParseData->winInfos[0].winSymbol, 7);
        // The index travels with the reel, so 4 in the last place shows that both reels are back
        // home.
        EXPECT_EQ(layer->GetSingleReel(4)->index, 4);
        EXPECT_EQ(std::count(heard.messages.begin(), heard.messages.end(), "background"), 0)
            << "symbol 8 is no high symbol";
        // Each pass builds its own layer, so this one has to go first, and the null keeps TearDown
        // from destroying it again.
        engine::Object::DestroyImmediate(layer->gameObject());
        layer = nullptr;
    }
}

TEST_F(VarnholtFeatureTest, TheSpecialSymbolsAndWildsLightTogetherAndTheSwapStartsAfterTheLastOne) {
    TransitReelView& view = BuildLayer();
    Round(1);
    // Replaces the record that Round set, so the special symbol is 3, which has a clip to play,
    // and not 8.
    features->SetRoundInfo(Swap(1, 80, {Ways(3, 4, 80)}));
    // A field of 9s leaves just three cells to light: two 3s and the wild, 0, on the last reel.
    FeatureProxy::Grid screen(5, std::vector<int32_t>(4, 9));
    screen[0][1] = 3;
    screen[2][2] = 3;
    screen[4][0] = 0;
    // Shown by hand, since the request that would show the layer is not sent here.
    view.Show();
    ASSERT_TRUE(view.PlayGlowEffect(screen, 3));
    EXPECT_EQ(view.GlowsLeft(), 3);
    const auto orders = [&](int32_t reel, int32_t row) {
        const Korvane::Slot::WinSymbolView* cell = view.GetSingleReel(reel)->GetSymbolView(row);
        return std::make_pair(cell->foreground->sortingOrder(), cell->background->sortingOrder());
    };
    EXPECT_EQ(orders(0, 1), std::make_pair(60, 10));
    EXPECT_EQ(orders(2, 2), std::make_pair(170, 25));
    EXPECT_EQ(orders(4, 0), std::make_pair(250, 25));
    // Half a second, midway through the clips: a report by now would mean the swap does not wait
    // for them.
    for (int i = 0; i < 30; ++i) engine::Engine::Tick();
    EXPECT_TRUE(heard.messages.empty()) << "the clips play a second";
    // About half a second of the clips is left, well within the limit of 2.
    ASSERT_TRUE(RunUntilHeard("swap", 2));
    EXPECT_EQ(std::count(heard.messages.begin(), heard.messages.end(), "swap"), 1) << "one report, after the last";
    EXPECT_EQ(view.GlowsLeft(), 0);
    // A reel's base order 20: its extra top cell draws at 20 over 19, the next at 21 over 20.
    view.SetReelSortingOrder(0, 20);
    const auto* top = view.GetSingleReel(0)->symbols[0].Get();
    EXPECT_EQ(top->foreground->sortingOrder(), 20);
    EXPECT_EQ(top->background->sortingOrder(), 19);
    // Row 0 is entry 1 of the reel, so it stands one order above the extra top cell.
    EXPECT_EQ(orders(0, 0), std::make_pair(21, 20));
}

}  // namespace

// Ties each handler to its message. The bus finds them through this table, so a handler left out
// of it would hear nothing and its checks would fail or pass for the wrong reason.
ENGINE_TYPE(Heard, "VarnholtTest.Heard") {
    using Korvane::Slot::Varnholt::FeatureEvent;
    type.Method("OnShowSpecial", &Heard::OnShowSpecial,
                {MessageListenerAttribute(FeatureEvent::REQUEST_SHOW_SPECIAL_SYMBOL)})
        .Method("OnFirstChange", &Heard::OnFirstChange,
                {MessageListenerAttribute(FeatureEvent::REQUEST_REEL_FRIST_CHANGE)})
        .Method("OnFirstDone", &Heard::OnFirstDone,
                {MessageListenerAttribute(FeatureEvent::ON_REEL_FRIST_CHANGE_COMPLETE)})
        .Method("OnChangeBack", &Heard::OnChangeBack,
                {MessageListenerAttribute(FeatureEvent::REQUEST_REEL_CHANGE_BACK)})
        .Method("OnBackDone", &Heard::OnBackDone,
                {MessageListenerAttribute(FeatureEvent::ON_REEL_CHANGE_BACK_COMPLETE)})
        .Method("OnBackground", &Heard::OnBackground,
                {MessageListenerAttribute(FeatureEvent::REQUEST_PLAY_BACKGROUND_EFFECT)})
        .Method("OnSymbolChange", &Heard::OnSymbolChange,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_CHANGE)});
}
