/*
 * Tests the game's lock shares, mystery wild reveal, free-game line wins, water ripples and
 * bundled animations. A round is fed into the shared models, a command or view is started directly
 * or by a broadcast, and small listener objects record what comes back. The game's fixtures build
 * on one another: the base one sets the models and bets, and the derived ones add views on a
 * manual clock, so waits pass by running frames. For shares the order matters: the reply's
 * multiples are reduced first, then the effect plays, then they are restored before the next
 * round.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/Log.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkLockSymbolControlView.h"
#include "slot/framework/link/LinkLockSymbolView.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/tests/LinkViewsBuilder.h"
#include "slot/framework/tests/ShippedLockCell.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/NorvessaWater/FeatureEvent.h"
#include "slot/games/NorvessaWater/FeatureProxy.h"
#include "slot/games/NorvessaWater/FreeCommands.h"
#include "slot/games/NorvessaWater/FreeWaterFallView.h"
#include "slot/games/NorvessaWater/FreeWildView.h"
#include "slot/games/NorvessaWater/LinkC3ShareView.h"
#include "slot/games/NorvessaWater/LinkSingleC3ShareView.h"
#include "slot/games/NorvessaWater/ParseCommands.h"
#include "slot/games/NorvessaWater/RippleWaterCollisionControl.h"
#include "slot/games/NorvessaWater/WinSymbolView_Norvessa_Water.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace NorvessaWaterFixture {

// What the lock check and the reels would hear.
struct Ear {
    // Messages in the order they came, so a test can compare the whole sequence. Nothing empties
    // it between steps: a test that listens twice clears it first, or old entries would end its
    // wait or spoil its comparison.
    std::vector<std::string> heard;
    void OnLockEffectComplete() { heard.push_back("lock effect done"); }
    void OnShowWild() { heard.push_back("show wild"); }
    void OnReelData() { heard.push_back("reel data"); }
};

// The mystery reveal's and the water hits' ends, counted.
struct RevealEar {
    // Both counts only grow during a test. gtest builds a new fixture object for each test, so
    // they start at 0 there.
    int32_t reveals = 0;
    int32_t hits = 0;
    void OnReveal() { ++reveals; }
    void OnHits() { ++hits; }
};

}  // namespace NorvessaWaterFixture

// The listener reaches these methods through the message names attached here, so a new handler in
// Ear needs an entry here as well.
ENGINE_TYPE(NorvessaWaterFixture::Ear, "NorvessaWaterFixture.Ear") {
    using NorvessaWaterFixture::Ear;
    using L = MessageListenerAttribute;
    type.Method("OnLockEffectComplete", &Ear::OnLockEffectComplete,
                {L(Korvane::Slot::LinkEvent::ON_LOCK_EFFECT_COMPLETE)})
        .Method("OnShowWild", &Ear::OnShowWild, {L(Korvane::Slot::Norvessa_Water::FeatureEvent::REQUEST_SHOW_WILD)})
        .Method("OnReelData", &Ear::OnReelData, {L("ReelEvent.ON_SPIN_DATA_SETUP")});
}

namespace {

using namespace Korvane::Slot;
using namespace Korvane::Slot::Norvessa_Water;
using Grid = LinkProxy::Grid;

// A grid of 5 reels by 3 rows, indexed [reel][row]. In a lock grid -1 is a free cell; in a grid of
// multiples 0 is a cell without a value.
Grid Filled(int32_t code) { return Grid(5, std::vector<int32_t>(3, code)); }

// Puts the shared models into the Link scene with known bets and gives the tests a way to load a
// feature's rounds. Commands and views take the same shared models, so what a test sets here is
// what they work on.
class NorvessaWaterTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        // The base comes first on the way in and last on the way out, as the shared models and the
        // listener are used in between.
        SlotSceneFixture::SetUp();
        link = Shared<LinkProxy>();
        features = Shared<FeatureProxy>();
        state = Shared<GameStateProxy>();
        state->curScene = GameScene::Link;
        Shared<BalanceProxy>()->SetLineWayInfoOption({Korvane::Protocol::LineWayInfo{25, 25, std::nullopt}});
        // 25 lines times 1 times 4 make the 100, so a multiple of 5 shows as 500 on a cell.
        Shared<BalanceProxy>()->SetBetOptions({{1, 4}}, 1);  // a total bet of 100
        Shared<IListener>()->AddListener(&ear);
    }
    void TearDown() override {
        // The ear is a member of the fixture, so it is taken off the listener before the fixture
        // goes away and while the shared listener can still be asked for.
        Shared<IListener>()->RemoveListener(&ear);
        SlotSceneFixture::TearDown();
    }
    // A feature of these rounds' lock states and multiples, its hooks installed.
    void Record(std::vector<Grid> locks, std::vector<Grid> multiples) {
        LinkRespinGameResult record;
        // The number of rounds is read here, before the vector is moved into the record below.
        record.totalRespinRound = static_cast<int32_t>(locks.size());
        // Before round 0 nothing is locked and no cell has a multiple.
        record.initLockScreen = Filled(-1);
        record.initScreenMultiple = Filled(0);
        record.lockScreen = std::move(locks);
        record.screenMultiple = std::move(multiples);
        link->SetExtendData(std::move(record));
        // Through these hooks the link proxy's extend and complete functions reach the share
        // arithmetic in the feature proxy. The current round is not touched here, so a test that
        // needs another one sets it.
        features->InitFeatureFunctionForLinkProxy();
    }
    // The current round's multiples: -1 follows link->currentRound. It is a reference to the
    // model's own grid, so a later reduction or restore shows through it. A record must have been
    // set before.
    const Grid& Multiples() { return *link->GetScreenLockMultiple(-1); }

    std::shared_ptr<LinkProxy> link;
    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<GameStateProxy> state;
    NorvessaWaterFixture::Ear ear;
};

// The reply's values already hold the round's shares, and a new C3's value includes those of the
// new C3s after it. So c's own part is 8 - 3 = 5 and d keeps its 3. The older cells lose both
// parts, 5 + 3 = 8: a goes from 15 to 7 and b from 12 to 4.
TEST_F(NorvessaWaterTest, EachRoundsMultiplesBecomeThoseBeforeItsNewC3sShareAndComeBackAfterTheEffect) {
    // Round 0: a C2 at a = (0, 0) and a C3 at b = (1, 1); round 1 adds two C3, c = (2, 0) before
    // d = (3, 2), a Mini and a C1. The reply after round 1: a 15, b 12, c 8, d 3.
    Grid first = Filled(-1), second;
    first[0][0] = 2;
    first[1][1] = 3;
    second = first;
    second[2][0] = 3;
    second[3][2] = 3;
    second[4][0] = 10003;
    second[4][1] = 1;
    Grid firstValues = Filled(0), secondValues = Filled(0);
    firstValues[0][0] = 9;
    firstValues[1][1] = 4;
    secondValues[0][0] = 15;
    secondValues[1][1] = 12;
    secondValues[2][0] = 8;
    secondValues[3][2] = 3;
    secondValues[4][1] = 6;
    Record({first, second}, {firstValues, secondValues});

    // Round 0 has no previous state: its C3 counts as new and the C2 loses its value.
    link->DoFeatureExtendFunction();
    // 9 - 4 = 5. The C3 is the only new one, so nothing is taken from its 4.
    EXPECT_EQ(Multiples()[0][0], 5);
    EXPECT_EQ(Multiples()[1][1], 4);
    EXPECT_EQ(features->thisRoundC3Pos, (FeatureProxy::Positions{{1, 1}}));
    // The reduced values only serve the time before the effect; after the restore the grid is the
    // reply's again, 9 and 4.
    features->ResetOriginalMultiple();
    EXPECT_EQ(Multiples(), firstValues);

    link->currentRound = 1;
    // Round 0's locks are remembered by now, so the C3 at (1, 1) is old: it receives shares like a
    // C2 and gives none.
    link->DoFeatureExtendFunction();
    EXPECT_EQ(Multiples()[0][0], 7);
    EXPECT_EQ(Multiples()[1][1], 4);
    EXPECT_EQ(Multiples()[2][0], 5);
    EXPECT_EQ(Multiples()[3][2], 3);
    EXPECT_EQ(Multiples()[4][1], 6) << "a C1 is never rewritten";
    EXPECT_EQ(Multiples()[4][0], 0) << "nor a jackpot";
    EXPECT_EQ(features->thisRoundC3Pos, (FeatureProxy::Positions{{2, 0}, {3, 2}}));
    // This list keeps the reply's totals, 8 and 3, while the grid holds the reduced 5 and 3.
    EXPECT_EQ(features->thisRoundC3Multiple, (std::vector<int32_t>{8, 3}));

    // A restore asked for in another round leaves the values alone; in this one it puts them back.
    link->currentRound = 0;
    features->ResetOriginalMultiple();
    // The round goes back to 1 before the check, because Multiples() reads the current round.
    link->currentRound = 1;
    EXPECT_EQ(Multiples()[0][0], 7);
    features->ResetOriginalMultiple();
    EXPECT_EQ(Multiples(), secondValues);

    // A feature resumed in round 1 (the model new, as after a restart) takes round 0's C3 as old.
    features->ResetThisRoundMultiple();
    // With nothing remembered, the earlier locks have to come from the record's own grid for round
    // 0. Otherwise (1, 1) would count as new and the list would hold three cells.
    link->DoFeatureExtendFunction();
    EXPECT_EQ(Multiples()[0][0], 7);
    EXPECT_EQ(Multiples()[1][1], 4);
    EXPECT_EQ(features->thisRoundC3Pos, (FeatureProxy::Positions{{2, 0}, {3, 2}}));
    features->ResetOriginalMultiple();

    // A round without a new C3 changes nothing but is remembered; the feature's end forgets.
    link->DoFeatureExtendFunction();
    // The remembered locks equal the current ones on this second call for the same round, so no C3
    // is new.
    EXPECT_TRUE(features->thisRoundC3Pos.empty());
    EXPECT_EQ(Multiples(), secondValues);
    EXPECT_EQ(features->lastRoundLockState, second);
    // If the remembered locks outlived the feature, a C3 of the next one in the same cell would
    // pass for an old one and share nothing.
    link->DoFeatureCompleteExtendFunction();
    EXPECT_FALSE(features->lastRoundLockState);
}

// Three new C3s show the chain: 9, 5 and 2 become 9 - 5 = 4, 5 - 2 = 3 and 2, which add up to 9
// again. An older cell therefore loses just the first new C3's value, 20 - 9 = 11. With a single
// C3 of 6 the C2s go from 10 and 8 to 4 and 2.
TEST_F(NorvessaWaterTest, NewC3sKeepOnlyTheirOwnValueAndTheOthersLoseTheRoundsShares) {
    const struct {
        const char* name;
        // Cells as (reel, row), matched by index with c2Values and c2After.
        std::vector<std::pair<int, int>> c2;
        std::vector<int32_t> c2Values;
        std::vector<int32_t> c3Values;  // new C3 at (2, 0), (2, 1), ... in that order
        std::vector<int32_t> c2After;
        std::vector<int32_t> c3After;
    } cases[] = {
        {"one C3", {{0, 0}, {1, 2}}, {10, 8}, {6}, {4, 2}, {6}},
        {"three C3", {{0, 0}}, {20}, {9, 5, 2}, {11}, {4, 3, 2}},
    };
    for (const auto& c : cases) {
        Grid locks = Filled(-1), values = Filled(0);
        for (size_t i = 0; i < c.c2.size(); ++i) {
            locks[static_cast<size_t>(c.c2[i].first)][static_cast<size_t>(c.c2[i].second)] = 2;
            values[static_cast<size_t>(c.c2[i].first)][static_cast<size_t>(c.c2[i].second)] = c.c2Values[i];
        }
        for (size_t k = 0; k < c.c3Values.size(); ++k) {
            // k walks down reel 2 and would go on in reel 3 after three cells. This is the
            // reel-then-row order in which the shares are chained.
            locks[2 + k / 3][k % 3] = 3;
            values[2 + k / 3][k % 3] = c.c3Values[k];
        }
        // Both cases put a C3 at (2, 0). Without forgetting the first case's locks, the second
        // case would take that C3 for an old one and reduce nothing by it.
        features->ResetThisRoundMultiple();
        Record({locks}, {values});
        link->DoFeatureExtendFunction();
        for (size_t i = 0; i < c.c2.size(); ++i)
            EXPECT_EQ(Multiples()[static_cast<size_t>(c.c2[i].first)][static_cast<size_t>(c.c2[i].second)],
                      c.c2After[i])
                << c.name;
        for (size_t k = 0; k < c.c3After.size(); ++k) EXPECT_EQ(Multiples()[2 + k / 3][k % 3], c.c3After[k]) << c.name;
    }
}

// A cell number is reel * 3 + row, so 7 is (2, 1) and 14 is (4, 2). The first wildShowLevel1
// entries are the normal group and the rest the extra one. The split comes before cells off the
// screen are dropped: in [15, -1, 2] with a level of 1, 15 uses up the normal place and is
// dropped, and 2 still lands in the extra group.
TEST_F(NorvessaWaterTest, MysteryWildsAreReadAsTwoGroupsOfCellsAndABrokenRecordHasNone) {
    WinParse_ExtendInfoCmd parse;
    parse.Setup();
    const struct {
        const char* name;
        // The cases use both forms the data can take: JSON text held in a string, and an object
        // already parsed.
        lobbyrecord::Json extend;
        FeatureProxy::Positions normal, extra;
    } cases[] = {
        {"two groups", R"({"wildPosInScreen":[7,0,14],"wildShowLevel1":2})", {{2, 1}, {0, 0}}, {{4, 2}}},
        {"all extra",
         lobbyrecord::Json::parse(R"({"wildPosInScreen":[3,4],"wildShowLevel1":0})"),
         {},
         {{1, 0}, {1, 1}}},
        {"all normal", R"({"wildPosInScreen":[3,4],"wildShowLevel1":2})", {{1, 0}, {1, 1}}, {}},
        {"a normal group past the list", R"({"wildPosInScreen":[5],"wildShowLevel1":4})", {{1, 2}}, {}},
        {"a cell off the screen", R"({"wildPosInScreen":[15,-1,2],"wildShowLevel1":1})", {}, {{0, 2}}},
        {"none", R"({"totalRespinRound":0})", {}, {}},
        {"not JSON", "{wild", {}, {}},
        {"missing", nullptr, {}, {}},
    };
    for (const auto& c : cases) {
        // One command object serves all the cases, so it is reset first; otherwise the completion
        // checked below could be left over from the case before.
        parse.DoReset();
        parse.spinProxy->extendInfo = c.extend;
        parse.SetExtendData();
        // Unreadable or absent data completes the job too, so a broken record cannot hold up what
        // waits for this command.
        EXPECT_TRUE(parse.isJobComplete()) << c.name;
        EXPECT_EQ(*features->wildPos, c.normal) << c.name;
        EXPECT_EQ(*features->extraWildPos, c.extra) << c.name;
        // The count covers the cells that were kept, 1 in the off-screen case, and not the length
        // of the list.
        EXPECT_EQ(features->freeWildCount, static_cast<int32_t>(c.normal.size() + c.extra.size())) << c.name;
    }
    // Without mystery wilds no cell is one, whatever the lists hold.
    features->wildPos = FeatureProxy::Positions{{0, 0}};
    features->freeWildCount = 0;
    EXPECT_FALSE(features->CheckIsMysteryWildByPos({0, 0}));
    features->freeWildCount = 1;
    EXPECT_TRUE(features->CheckIsMysteryWildByPos({0, 0}));
    EXPECT_FALSE(features->CheckIsMysteryWildByPos({0, 1}));
}

// With wilds in the round the command asks for the reveal and holds the reel data back until the
// first completion arrives. The second completion must not send the data again, since the reveal
// reports once for each waterfall.
TEST_F(NorvessaWaterTest, AFreeSpinWithMysteryWildsRevealsThemBeforeTheReelsLearnTheirStops) {
    state->curScene = GameScene::Free;
    for (const int32_t wilds : {2, 0}) {
        ear.heard.clear();
        // The same cell twice is enough here: the command is only tested on whether the round has
        // wilds, not on where they are.
        features->SetRoundInfo(FeatureProxy::Positions(static_cast<size_t>(wilds), {0, 0}), {});
        CheckTriggerMysteryCmd check;
        check.Setup();
        check.DoReset();
        check.autoSpinDataSetup = true;
        check.Execute(nullptr);
        if (wilds > 0) {
            EXPECT_EQ(ear.heard, (std::vector<std::string>{"show wild"}));
            // The job stays open while the reveal runs, and whatever is queued behind it waits.
            EXPECT_FALSE(check.isJobComplete());
            Shared<IListener>()->Broadcast(FeatureEvent::ON_SHOW_WILD_COMPLETE);
            Shared<IListener>()->Broadcast(FeatureEvent::ON_SHOW_WILD_COMPLETE);  // one per waterfall
            EXPECT_EQ(ear.heard, (std::vector<std::string>{"show wild", "reel data"}));
        } else {
            // There is no reveal to wait for, so the reel data goes out within Execute itself.
            EXPECT_EQ(ear.heard, (std::vector<std::string>{"reel data"}));
        }
        EXPECT_TRUE(check.isJobComplete()) << wilds;
    }
}

TEST_F(NorvessaWaterTest, LeftToRightLinesOfAMysteryRoundCountWildsAndMysteryCellsAsWaterWilds) {
    state->curScene = GameScene::Free;
    // The line table has to be in the init data before the command parses, as a line result names
    // its line only by lineID.
    auto init = Shared<InitProxy>();
    init->entity.emplace();
    init->entity->executeSetting.emplace();
    init->entity->executeSetting->freeGameSetting.emplace();
    init->entity->executeSetting->freeGameSetting->lineTable =
        std::vector<std::optional<std::vector<int32_t>>>{std::vector<int32_t>{1, 1, 1, 1, 1}};
    auto spin = Shared<SpinProxy>();
    spin->screenSymbol = {{5, 0, 5}, {5, 7, 5}, {5, 0, 5}, {5, 6, 5}, {5, 0, 5}};
    spin->lineGameResult = Korvane::Protocol::LineGameResult{};
    Korvane::Protocol::LineResult line;
    line.lineID = 0;
    line.lineWin_LR = 40;
    line.hitWay_LR = 3;
    line.hitSymbol_LR = 14;
    line.lineWin_RL = 10;
    line.hitWay_RL = 3;
    line.hitSymbol_RL = 6;
    spin->lineGameResult->lineResult = std::vector<Korvane::Protocol::LineResult>{line};
    FreeWinLineParseCmd_200044 parse;
    parse.Setup();
    for (const bool mystery : {true, false}) {
        features->SetRoundInfo(mystery ? FeatureProxy::Positions{{1, 1}} : FeatureProxy::Positions{}, {});
        parse.DoReset();
        parse.OnSpinDataSetup();
        const auto& wins = Shared<WinProxy>()->winParseData->winInfos;
        // The one line pays in both directions, so it gives two entries, left to right first. The
        // test stops here if that fails, because both are indexed below.
        ASSERT_EQ(wins.size(), 2u);
        std::vector<int32_t> leftToRight, rightToLeft;
        for (const auto& cell : wins[0].winSymbolPos) leftToRight.push_back(cell.id);
        for (const auto& cell : wins[1].winSymbolPos) rightToLeft.push_back(cell.id);
        EXPECT_EQ(leftToRight, mystery ? (std::vector<int32_t>{14, 14, 14}) : (std::vector<int32_t>{0, 7, 0}))
            << mystery;
        EXPECT_EQ(rightToLeft, (std::vector<int32_t>{0, 6, 0})) << "right to left keeps the screen's";
        EXPECT_TRUE(wins[0].winSymbolPos[0].showWinCredit);
    }
}

// The share view over the lock grid, on the manual clock.
class NorvessaWaterShareTest : public NorvessaWaterTest {
protected:
    void SetUp() override {
        NorvessaWaterTest::SetUp();
        // Time moves only when a test runs frames, 1/60 s each, so the delays below are repeatable
        // and cost no real waiting.
        engine::Engine::UseManualClock(1.0f / 60);
        host = engine::GameObject::Create("Locks");
        grid = host->AddComponent<LinkLockSymbolControlView>();
        grid->symbolPrefab = LinkViewsFixture::BuildLockCellTemplate<LinkLockSymbolView>();
        // 5 x 3 cells placed 2 units apart, reels to the right and rows downwards.
        std::vector<std::vector<SymbolViewInfo>> cells(5, std::vector<SymbolViewInfo>(3));
        for (size_t reel = 0; reel < 5; ++reel)
            for (size_t row = 0; row < 3; ++row)
                cells[reel][row].position = {static_cast<float>(reel) * 2, -static_cast<float>(row) * 2};
        grid->InitSymbol(cells);
        engine::GameObject* copyTemplate = engine::GameObject::CreateTemplate("ShareCell");
        // A copy is made of a foreground sprite and a child text that carries its value.
        auto* copy = copyTemplate->AddComponent<LinkSingleC3ShareView>();
        copy->foreground = copyTemplate->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* label = engine::GameObject::Create("Value");
        label->transform()->SetParent(copyTemplate->transform(), false);
        copy->linkNum = label->AddComponent<engine::TextMesh>();
        engine::GameObject* shareHost = engine::GameObject::Create("Share");
        // The host stays inactive until the prefab, the grid and the delays are set, so the view
        // becomes active with all of them in place.
        shareHost->SetActive(false);
        share = shareHost->AddComponent<LinkC3ShareView>();
        share->shareSymbolPrefab = copy;
        share->linkLockSymbolControlView = grid;
        share->beforeShowC3NmuberDelay = 0.5f;
        share->beforeShareSymbolFlyDelay = 0.2f;
        share->shareSymbolFlyDuration = 0.4f;
        share->beforeSetLinkNumber = 0.1f;
        share->afterC3CompleteDelay = 0.3f;
        shareHost->SetActive(true);
        // This comes last, since it makes one copy per cell from the prefab assigned above.
        share->InitShareView(cells);
    }
    void TearDown() override {
        // Each Ref is checked, as SetUp may have stopped before filling it. The share view goes
        // before the grid it points to, and both go before the shared models.
        if (share) engine::Object::DestroyImmediate(share->gameObject());
        if (host) engine::Object::DestroyImmediate(host.Get());
        NorvessaWaterTest::TearDown();
    }
    // The round's locks shown as the reels left them, the round's new C3 without a value.
    void Lock() {
        // The multiples must be reduced before the grid is parsed, as its numbers are made from
        // them. In the other order the cells would show the reply's totals before a share has
        // played.
        link->DoFeatureExtendFunction();
        grid->ParseLockSymbol(link->GetScreenLockState(-1), link->GetOriginalSymbolNumber());
        const Grid& locks = *link->GetScreenLockState(-1);
        for (size_t reel = 0; reel < 5; ++reel)
            for (size_t row = 0; row < 3; ++row)
                if (locks[reel][row] != -1) grid->symbolViews()[reel][row]->Show();
        for (const engine::Vector2 at : features->thisRoundC3Pos)
            grid->symbolViews()[static_cast<size_t>(at.x)][static_cast<size_t>(at.y)]->HideNumber();
    }
    // The amount on the cell, multiple times total bet, so a multiple of 5 reads as 500.
    int64_t Shown(size_t reel, size_t row) const { return grid->symbolViews()[reel][row]->currentNumber(); }
    void PlayShares() {
        // The wait below ends as soon as something is heard, so an entry left from an earlier
        // round would end it before the shares have played. If the effect never reports its end,
        // the 30 s limit fails the check.
        ear.heard.clear();
        Shared<IListener>()->Broadcast(LinkEvent::REQUEST_SHOW_LOCK_EFFECT);
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return !ear.heard.empty(); }, engine::RunLimit::Seconds(30)));
    }

    engine::Ref<engine::GameObject> host;
    engine::Ref<LinkLockSymbolControlView> grid;
    engine::Ref<LinkC3ShareView> share;
};

// The shares play one new C3 after another. In round 1 c gives 5 to a and b; then d gives 3 to a,
// b and also c, which shows its value by then. That makes 700 + 500 + 300 = 1500, 400 + 500 + 300
// = 1200 and 500 + 300 = 800, while d stays at 300.
TEST_F(NorvessaWaterShareTest, EachNewC3SharesWithTheC2sAndTheC3sShowingTheirValueAndTheGridEndsOnTheReply) {
    Grid first = Filled(-1), second;
    first[0][0] = 2;
    first[1][1] = 3;
    second = first;
    second[2][0] = 3;
    second[3][2] = 3;
    Grid firstValues = Filled(0), secondValues = Filled(0);
    firstValues[0][0] = 9;
    firstValues[1][1] = 4;
    secondValues[0][0] = 15;
    secondValues[1][1] = 12;
    secondValues[2][0] = 8;
    secondValues[3][2] = 3;
    Record({first, second}, {firstValues, secondValues});
    Lock();
    // The grid starts from the reduced value, 9 - 4 = 5, and not from the reply's 9.
    EXPECT_EQ(Shown(0, 0), 500);
    PlayShares();
    EXPECT_EQ(Shown(0, 0), 900);
    EXPECT_EQ(Shown(1, 1), 400);
    // The restore has to come before the round moves on, since it only acts in the round that was
    // reduced.
    features->ResetOriginalMultiple();

    link->currentRound = 1;
    Lock();
    EXPECT_EQ(Shown(0, 0), 700);
    EXPECT_EQ(Shown(1, 1), 400);
    PlayShares();
    EXPECT_EQ(Shown(0, 0), 1500);
    EXPECT_EQ(Shown(1, 1), 1200);
    EXPECT_EQ(Shown(2, 0), 800) << "the first new C3 takes the second's share";
    EXPECT_EQ(Shown(3, 2), 300);
    features->ResetOriginalMultiple();
    EXPECT_EQ(Multiples(), secondValues);

    // A round whose locks add no C3 ends its lock effect in the same frame.
    ear.heard.clear();
    // The round's locks are already remembered, so this finds no new C3. No frame runs between the
    // broadcast and the check, so the answer must come from within the broadcast.
    link->DoFeatureExtendFunction();
    Shared<IListener>()->Broadcast(LinkEvent::REQUEST_SHOW_LOCK_EFFECT);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"lock effect done"}));
}

// Plays random outcomes of the game's math instead of hand-made grids. After each round the C2 and
// C3 cells must show 100 times the reply's multiple, and after each feature the payout must match
// the math's own total.
TEST_F(NorvessaWaterShareTest, TheServersFeaturesEndOnTheReplysValuesOnceEveryRoundsSharesHavePlayed) {
    // Spins of the game's own math whose feature locks a C3 in a respin.
    const slotmath::SlotGame game(
        slotmath::SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200044.json"));
    slotmath::SpinOutcome outcome;
    int32_t played = 0;
    // The seeds are fixed, so each run plays the same features. The upper bound ends the search if
    // too few turn up, and the count checked at the end then fails, so the test cannot pass
    // without having played three.
    for (uint64_t seed = 1; seed < 100'000 && played < 3; ++seed) {
        slotmath::SpinRandom random(seed);
        game.Spin(random, {4, 1}, outcome);  // the fixture's total bet of 100
        if (!outcome.link.triggered) continue;
        bool shares = false;
        for (const auto& round : outcome.link.rounds)
            for (const int32_t code : round.codes) shares |= code == 3;
        if (!shares) continue;
        ++played;
        // The outcome is written in the server's wire form and read back, so the rounds below come
        // from a parsed reply and not from the math's own structures.
        const auto record = LinkRespinGameResult::Read(
            slotmath::wire::BaseGameResult(game, outcome)["extendInfoForbaseGameResult"].dump());
        ASSERT_TRUE(record);
        link->SetExtendData(*record);
        features->InitFeatureFunctionForLinkProxy();
        // The grid is kept from one feature to the next, so the previous feature's symbols are
        // cleared before round 0 locks its own.
        grid->ResetView();
        grid->HideAllSymbol();
        for (int32_t round = 0; round < record->totalRespinRound; ++round) {
            link->currentRound = round;
            Lock();
            PlayShares();
            // After the restore Multiples() holds the reply's values, which the shown numbers must
            // have reached by adding shares. Before it the comparison would be with the reduced
            // ones.
            features->ResetOriginalMultiple();
            const Grid& locks = *link->GetScreenLockState(-1);
            for (size_t reel = 0; reel < 5; ++reel)
                for (size_t row = 0; row < 3; ++row)
                    if (locks[reel][row] == 2 || locks[reel][row] == 3) {
                        // Only C2 and C3 are compared cell by cell; the other locked symbols are
                        // covered by the sum below.
                        EXPECT_EQ(Shown(reel, row), 100 * int64_t{Multiples()[reel][row]})
                            << seed << " round " << round;
                    }
        }
        // This forgets the last round's locks, so the next feature found starts with none and its
        // first C3s count as new.
        link->DoFeatureCompleteExtendFunction();
        int64_t paid = 0;
        for (const auto& reel : link->GetLinkResultPoint())
            for (const int64_t point : reel) paid += point;
        // The cells' points do not include the grand prize, so a fully locked grid adds it
        // separately.
        if (link->AlreadyFullLock()) paid += link->GetGrandWin();
        EXPECT_EQ(paid, outcome.link.total);
    }
    EXPECT_EQ(played, 3);
}

// The expected layer is 100 - 3 * reel - (2 - row): (0, 2) gets 100, (0, 0) gets 98 and (4, 0)
// gets 100 - 12 - 2 = 86. Each reel takes three layers, so no two copies share one.
TEST_F(NorvessaWaterShareTest, TheCopiesDrawReelByReelAboveTheReelsToTheirRight) {
    // A copy per cell, ordered from the start layer of 100: reel 0 above reel 4, a lower row above.
    share->singleShareSymbolStartLayer = 100;
    // The fixture's own view has built its copies already, so a second view is given the start
    // layer before InitShareView makes its copies.
    auto* again = engine::GameObject::Create("Share2")->AddComponent<LinkC3ShareView>();
    again->shareSymbolPrefab = share->shareSymbolPrefab;
    again->singleShareSymbolStartLayer = 100;
    again->InitShareView(std::vector<std::vector<SymbolViewInfo>>(5, std::vector<SymbolViewInfo>(3)));
    const auto order = [&](size_t reel, size_t row) {
        return again->singleShareSymbolViews()[reel][row]->foreground->sortingOrder();
    };
    EXPECT_EQ(order(0, 0), 98);
    EXPECT_EQ(order(0, 2), 100);
    EXPECT_EQ(order(4, 0), 86);
    EXPECT_EQ(order(4, 2), 88);
    engine::Object::DestroyImmediate(again->gameObject());
}

// There are eight slots used in a ring. The number moves on before a slot is written, so the first
// ripple takes slot 2 and the eighth takes slot 1.
TEST_F(NorvessaWaterTest, RipplesTakeTheirSlotsInTurnAndARequestForALiveSlotIsDropped) {
    engine::Engine::UseManualClock(1.0f / 60);
    engine::GameObject* surface = engine::GameObject::Create("Ripple");
    surface->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    auto* ripples = surface->AddComponent<RippleWaterCollisionControl>();
    engine::Random random(5);
    // The control is handed a pointer to this local, so the surface is destroyed at the end of the
    // test while the generator still exists. The fixed seed repeats the same magnitudes.
    ripples->SetRandom(&random);
    const std::shared_ptr<engine::Material> material = ripples->waveRenderer->material();
    std::vector<int32_t> slots;
    for (int32_t i = 0; i < 9; ++i) {
        ripples->UpdateWave(static_cast<float>(i), 0, RippleWaterCollisionControl::kRandomMagnitude);
        slots.push_back(ripples->waveNumber);
        // A drawn magnitude lies between the bounds, 1 and 2.
        const float amplitude = material->GetFloat("_WaveAmplitude" + std::to_string(ripples->waveNumber));
        // The ninth request is dropped, so waveNumber still names slot 1. That ripple has already
        // faded by a frame and may be below 1: a drawn 1.01 would be about 0.99.
        if (i < 8) {
            EXPECT_TRUE(amplitude >= 1 && amplitude <= 2) << amplitude;
        }
        engine::Engine::RunFrames(1);
    }
    EXPECT_EQ(slots, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 1, 1})) << "the ninth would take slot 2, still alive";
    // The dropped request had x = 8. Slots 2 and 1 still hold the 0 and 7 of their own ripples, so
    // it wrote to neither.
    EXPECT_EQ(material->GetFloat("_OffsetX2"), 0.0f);
    EXPECT_EQ(material->GetFloat("_OffsetX1"), 7.0f);
    // Each frame a ripple spreads and fades by 0.98; below 0.0001 its slot is free again.
    const float distance = material->GetFloat("_Distance2");
    engine::Engine::RunFrames(1);
    EXPECT_NEAR(material->GetFloat("_Distance2") - distance, 0.15f, 1e-4f);
    // Even the largest magnitude, 2, falls below 0.0001 after about 490 frames of 0.98, so 1000
    // frames free the slots with room to spare.
    engine::Engine::RunFrames(1000);
    EXPECT_EQ(material->GetFloat("_WaveAmplitude2"), 0.0f);
    // The dropped request did not use up a turn: the number is still 1, so the freed slot 2 comes
    // next. A magnitude given outright is stored as it is instead of being drawn.
    ripples->UpdateWave(1, 1, 1.5f);
    EXPECT_EQ(ripples->waveNumber, 2);
    EXPECT_EQ(material->GetFloat("_WaveAmplitude2"), 1.5f);
    engine::Object::DestroyImmediate(surface);
}

}  // namespace

namespace {

using namespace Korvane::Slot;
using namespace Korvane::Slot::Norvessa_Water;

// The mystery reveal over a 5 x 3 screen with two waterfalls, on the manual clock.
class NorvessaWaterRevealTest : public NorvessaWaterTest {
protected:
    void SetUp() override {
        NorvessaWaterTest::SetUp();
        engine::Engine::UseManualClock(1.0f / 60);
        state->curScene = GameScene::Free;
        engine::GameObject* overlay = engine::GameObject::CreateTemplate("Wild");
        auto* wild = overlay->AddComponent<WinSymbolView_Norvessa_Water>();
        wild->foreground = overlay->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* host = engine::GameObject::Create("Mystery");
        // As with the share view, the host is switched on only after its fields are filled.
        host->SetActive(false);
        view = host->AddComponent<FreeWildView>();
        view->symbolPrefab = wild;
        view->mysteryMask = host->AddComponent<engine::SpriteRenderer>();
        // With two waterfalls, one completion for each can be told apart from one for the whole
        // reveal.
        for (int32_t i = 0; i < 2; ++i) {
            engine::GameObject* fall = engine::GameObject::Create("Fall" + std::to_string(i));
            auto* waterfall = fall->AddComponent<FreeWaterFallView>();
            waterfall->waterFallSprite = fall->AddComponent<engine::SpriteRenderer>();
            view->freeWaterFallView.emplace_back(waterfall);
            falls.emplace_back(fall);
        }
        engine::GameObject* fortune = engine::GameObject::Create("Fortune");
        view->fortuneParticle = fortune->AddComponent<engine::ParticleSystem>();
        // Kept in the same list as the waterfalls so that TearDown destroys it too.
        falls.emplace_back(fortune);
        // The curve is flat, so the wait before a normal wild is 0.2 s wherever it is read.
        view->curveKeys = {{0, 0.2f}, {1, 0.2f}};
        view->numberToInstantiate = 2;
        // From this number of normal wilds on, the fortune particles are switched on.
        view->fortuneCount = 3;
        view->beforeShowWildTime = 0.5f;
        view->beforeShowExtraWild = 0.4f;
        view->afterShowWildTime = 0.6f;
        view->afterShowExtraWild = 0.3f;
        view->mysteryMaskTime = 0.25f;
        host->SetActive(true);
        view->InitView(std::vector<std::vector<SymbolViewInfo>>(5, std::vector<SymbolViewInfo>(3)));
        Shared<IListener>()->AddListener(&done);
    }
    void TearDown() override {
        Shared<IListener>()->RemoveListener(&done);
        // The view goes before the waterfalls and the particles it points to. Each Ref is checked,
        // in case SetUp stopped early or the object is already gone.
        if (view) engine::Object::DestroyImmediate(view->gameObject());
        for (auto& fall : falls)
            if (fall) engine::Object::DestroyImmediate(fall.Get());
        NorvessaWaterTest::TearDown();
    }
    // Whether the water overlay over a cell is up; indexed [reel][row] like the grids.
    bool Shown(size_t reel, size_t row) const { return view->singleWildViews[reel][row]->isShow; }

    NorvessaWaterFixture::RevealEar done;
    engine::Ref<FreeWildView> view;
    std::vector<engine::Ref<engine::GameObject>> falls;
};

}  // namespace

// The registration stands at global scope, so the unnamed namespace is closed before it and opened
// again after it.
ENGINE_TYPE(NorvessaWaterFixture::RevealEar, "NorvessaWaterFixture.RevealEar") {
    using D = NorvessaWaterFixture::RevealEar;
    using L = MessageListenerAttribute;
    type.Method("OnReveal", &D::OnReveal, {L(Korvane::Slot::Norvessa_Water::FeatureEvent::ON_SHOW_WILD_COMPLETE)})
        .Method("OnHits", &D::OnHits, {L(Korvane::Slot::Norvessa_Water::FeatureEvent::ON_FREE_WILD_HIT_COMPLETE)});
}

namespace {

// The two groups are timed differently, and each wild is checked by the time at which it first
// shows. The 0.6 s of afterShowWildTime do not appear in the sum, because here an extra group
// follows the normal one.
TEST_F(NorvessaWaterRevealTest, TheWildsShowOneByOneNormalThenExtraAndTheRevealEndsOncePerWaterfall) {
    features->SetRoundInfo({{2, 1}, {0, 0}}, {{4, 2}});
    Shared<IListener>()->Broadcast(FeatureEvent::REQUEST_SHOW_WILD);
    EXPECT_FALSE(view->fortuneParticle->gameObject()->activeSelf())
        << "two normal wilds are fewer than the fortune count";
    const float start = engine::Time::time();
    // -1 marks a wild not seen yet. Each entry keeps the time of the first frame that shows its
    // wild, so later frames do not move it.
    std::vector<float> shownAt(3, -1);
    const std::vector<std::pair<size_t, size_t>> order{{2, 1}, {0, 0}, {4, 2}};
    EXPECT_TRUE(engine::Engine::RunUntil(
        [&] {
            for (size_t k = 0; k < order.size(); ++k)
                if (shownAt[k] < 0 && Shown(order[k].first, order[k].second)) shownAt[k] = engine::Time::time() - start;
            return done.reveals > 0;
        },
        engine::RunLimit::Seconds(10)));
    // 0.5 s, then 0.2 s before each normal wild; 0.4 s before the extra one, which waits nothing
    // on its empty curve; 0.3 s after it the mask and waterfalls fade out over 0.25 s.
    EXPECT_NEAR(shownAt[0], 0.7f, 0.05f);
    EXPECT_NEAR(shownAt[1], 0.9f, 0.05f);
    EXPECT_NEAR(shownAt[2], 1.3f, 0.05f);
    // 1.3 + 0.3 + 0.25 = 1.85. The tolerance of 0.05 s is three frames of 1/60 s, which covers
    // waits that end on the next frame.
    EXPECT_NEAR(engine::Time::time() - start, 1.85f, 0.05f);
    // The run stopped at the first completion, so two more frames leave time for the second
    // waterfall's, and would also show one too many.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(done.reveals, 2) << "one completion per waterfall";
    EXPECT_FALSE(Shown(1, 1));

    // Three normal wilds make a big reveal.
    features->SetRoundInfo({{1, 0}, {1, 1}, {1, 2}}, {});
    Shared<IListener>()->Broadcast(FeatureEvent::REQUEST_SHOW_WILD);
    // Three wilds reach the fortuneCount of 3. The particles go on with the request itself, since
    // no frame has run since the broadcast.
    EXPECT_TRUE(view->fortuneParticle->gameObject()->activeSelf());
}

// The screen is indexed [reel][row] and 0 is the wild. There is one at (1, 0), which is a mystery
// cell, and one at (4, 1), which is not.
TEST_F(NorvessaWaterRevealTest, AWildThatLandsOffTheMysteryCellsTurnsWaterAndTheLastReelEndsTheHits) {
    auto spin = Shared<SpinProxy>();
    spin->screenSymbol = {{5, 5, 5}, {0, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 0, 5}};
    auto reels = Shared<ReelProxy>();
    features->SetRoundInfo({{1, 0}}, {});
    // Reel 1's wild is a mystery cell: no hit, and reel 1 is not the last.
    reels->reelRollingInfo.curReelIndex = 1;
    // The message carries no reel, so curReelIndex must name the stopped reel before the
    // broadcast.
    Shared<IListener>()->Broadcast("ReelEvent.ON_SINGLE_REEL_STOP");
    EXPECT_FALSE(Shown(1, 0));
    EXPECT_EQ(done.hits, 0);
    // The last reel's plain wild plays its hit (none to play here, so at once) and ends the wait.
    reels->reelRollingInfo.curReelIndex = 4;
    Shared<IListener>()->Broadcast("ReelEvent.ON_SINGLE_REEL_STOP");
    EXPECT_TRUE(Shown(4, 1));
    EXPECT_EQ(done.hits, 1);
    // Without mystery wilds nothing happens.
    features->SetRoundInfo({}, {});
    Shared<IListener>()->Broadcast("ReelEvent.ON_ALL_REEL_STOP");
    // Still the one from before: a round without mystery wilds has no hits to wait for, so it
    // reports no end.
    EXPECT_EQ(done.hits, 1);
}

TEST_F(NorvessaWaterRevealTest, TheConsoleListsTheWaterWildsByHowTheyCame) {
    std::vector<std::string> lines;
    view->AppendConsoleLines(lines);
    EXPECT_TRUE(lines.empty()) << "no overlay shows";
    features->SetRoundInfo({{2, 1}, {0, 0}}, {{4, 2}});
    // The overlays are raised directly, without a reveal. (1, 0) is in neither list of the round,
    // so it counts as a wild that landed. The text counts from 1, so (2, 1) is printed as reel 3
    // row 2.
    for (const auto& [reel, row] : std::vector<std::pair<size_t, size_t>>{{2, 1}, {4, 2}, {1, 0}})
        view->singleWildViews[reel][row]->ShowView(SymbolViewInfo{});
    view->AppendConsoleLines(lines);
    EXPECT_EQ(lines,
              std::vector<std::string>{"water wilds: mystery reel 3 row 2; extra reel 5 row 3; landed reel 2 row 1"});
    // A round without mystery wilds shows only wilds that landed, whatever the lists still hold.
    features->freeWildCount = 0;
    // Lines are added to what the vector holds, so it is emptied before the second call.
    lines.clear();
    view->AppendConsoleLines(lines);
    // All three overlays are still up but now form one group, listed by reel.
    EXPECT_EQ(lines, std::vector<std::string>{"water wilds: landed reel 2 row 1, reel 3 row 2, reel 5 row 3"});
}

}  // namespace

namespace {

// Norvessa Water's shipped bundle: the lock grid of its Link scene hands its cells the bundle's
// controller, and every state the feature plays on a cell plays for its length before what waits
// for its end goes on.
class NorvessaWaterBundleTest : public slottest::SlotSceneFixture {
protected:
    // Loaded bundles belong to the engine and not to a test, so they are unloaded here and the
    // next test can load the same name again.
    void TearDown() override {
        engine::AssetBundle::UnloadAllAssetBundles(true);
        SlotSceneFixture::TearDown();
    }
    static std::filesystem::path Folder() { return engine::BuildPaths::Content() / "bundles" / "200044"; }
    // The controller the Link scene's lock grid names.
    static std::string GridController() {
        // If the scene cannot be opened, parsing the empty stream throws, and gtest reports that
        // as a failure of the test.
        std::ifstream in(Folder() / "NorvessaLink.scene.json");
        const nlohmann::json scene = nlohmann::json::parse(in);
        std::string name;
        // Visits objects and arrays at every depth, so the grid may sit anywhere in the scene. It
        // is a std::function because it calls itself by name. A later match replaces an earlier
        // one; without a match, or without an asset, the name stays empty and the caller's
        // assertion stops the test.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object() && node.value("type", "") == "Korvane.Slot.LinkLockSymbolControlView")
                name = node["fields"].value("animatorController", nlohmann::json::object()).value("asset", "");
            if (node.is_structured())
                for (const auto& child : node) walk(child);
        };
        walk(scene);
        return name;
    }
};

// Loads the bundle, gives a lock cell the grid's controller and plays each state on it. Each state
// must be the one playing, have a length, and report its end only after that length.
TEST_F(NorvessaWaterBundleTest, EveryAnimationTheFeaturePlaysOnALockCellPlaysForItsLength) {
    engine::Engine::UseManualClock(1.0f / 60);
    // The capture starts before the bundle is loaded and lasts to the end, so a message from any
    // step in between is seen by the last check.
    engine::LogCapture log;
    auto bundle = engine::AssetBundle::LoadFromMemory(engine::BundleWriter::FromFolder(Folder()).Build(), "200044");
    const std::string name = GridController();
    ASSERT_FALSE(name.empty()) << "the lock grid names a controller";
    const auto controller = bundle->LoadAsset<engine::RuntimeAnimatorController>(name);
    ASSERT_TRUE(controller);
    const auto prefab = bundle->LoadAsset<engine::GameObject>("LockCell");
    ASSERT_TRUE(prefab);
    engine::GameObject* cellObject = engine::Object::Instantiate(*prefab);
    auto* cell = cellObject->GetComponent<LinkLockSymbolView>();
    ASSERT_TRUE(cell && cell->animator()) << "the lock cell has an animator";
    cell->SetRuntimeAnimatorController(controller);  // as the grid does with each cell

    // The grid's own states, as its defaults name them.
    engine::GameObject* gridObject = engine::GameObject::Create("Grid");
    // The grid is never shown; it is created only so that the default state names can be read from
    // its fields.
    gridObject->SetActive(false);
    const auto* grid = gridObject->AddComponent<LinkLockSymbolControlView>();
    for (const std::string& state :
         {grid->link_SymbolC2Hit, grid->link_SymbolC2Lock, grid->link_Mini, grid->link_Minor, grid->link_Major,
          grid->link_Grand, std::string(AnimationName::link_SymbolC3), std::string(AnimationName::link_SymbolC2Plus),
          std::string(AnimationName::link_SymbolC3Plus)}) {
        SCOPED_TRACE(state);
        bool ended = false;
        // The callback writes to a local of this pass, so the clip is run to its end before the
        // pass is over.
        cell->PlayAnimation(state, 0.0f, [&](SymbolView*) { ended = true; });
        const engine::AnimatorStateInfo playing = cell->animator()->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(playing.IsName(state));
        EXPECT_GT(playing.length, 0.0f);
        EXPECT_FALSE(ended) << "its end waits for the clip";
        // The extra 0.1 s, six frames, leaves room for the end to be noticed a little after the
        // clip's length.
        engine::Engine::RunFor(playing.length + 0.1f);
        EXPECT_TRUE(ended);
    }
    // Catches a state name the controller does not know, which is reported in the log.
    for (const engine::LogRecord& record : log.Records())
        EXPECT_EQ(record.message.find("no animation state"), std::string::npos) << record.message;
    engine::Object::DestroyImmediate(cellObject);
    engine::Object::DestroyImmediate(gridObject);
}

// In the Link scene a locked cell's foreground fades out and its ball picture shows the symbol.
TEST_F(NorvessaWaterBundleTest, TheLockCellsBallShowsTheLockedSymbolOnceTheLinkSceneFadesItsForeground) {
    slottest::ExpectTheLockCellsBallShowsTheLockedSymbol(Folder(), "200044");
}

// The free scene's water wild plays its reveal and hit states for their lengths (the hits of a
// round wait for their ends), and each waterfall's loop has a length to draw its phase from.
TEST_F(NorvessaWaterBundleTest, TheFreeScenesWaterWildAndWaterfallsPlayTheirStates) {
    // The states are timed against the clock, so it is moved by hand as in the other fixtures.
    engine::Engine::UseManualClock(1.0f / 60);
    engine::LogCapture log;
    auto bundle = engine::AssetBundle::LoadFromMemory(engine::BundleWriter::FromFolder(Folder()).Build(), "200044");
    std::ifstream in(Folder() / "NorvessaFree.scene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::string overlayName;
    std::vector<std::string> fallControllers;
    // Looks at one object's components at a time, since a waterfall's controller is named by an
    // Animator on the same object and not by the waterfall itself.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object() && node.contains("components")) {
            // The Animator may come before or after the waterfall in the list, so both facts are
            // gathered first and joined after the loop. A waterfall without a controller still
            // adds an empty name, which keeps the count of waterfalls right.
            bool fall = false;
            std::string controller;
            for (const auto& component : node["components"]) {
                const std::string type = component.value("type", "");
                const auto fields = component.value("fields", nlohmann::json::object());
                if (type == "Korvane.Slot.Norvessa_Water.FreeWildView")
                    overlayName = fields["symbolPrefab"].value("asset", "");
                if (type == "Korvane.Slot.Norvessa_Water.FreeWaterFallView") fall = true;
                if (type == "engine.Animator")
                    controller = fields.value("runtimeAnimatorController", nlohmann::json::object()).value("asset", "");
            }
            if (fall) fallControllers.push_back(controller);
        }
        if (node.is_structured())
            for (const auto& child : node) walk(child);
    };
    walk(scene);
    ASSERT_FALSE(overlayName.empty()) << "the mystery view names its overlay";
    // The names are collected from the scene, so the loop over them further down would check
    // nothing if the search found none.
    ASSERT_EQ(fallControllers.size(), 5u) << "a waterfall over each reel";

    const auto prefab = bundle->LoadAsset<engine::GameObject>(overlayName);
    ASSERT_TRUE(prefab);
    engine::GameObject* overlayObject = engine::Object::Instantiate(*prefab);
    auto* overlay = overlayObject->GetComponent<WinSymbolView_Norvessa_Water>();
    ASSERT_TRUE(overlay && overlay->animator());
    // The same check as for the lock cells: the state is playing, has a length, and its end is
    // reported once that time has passed.
    for (const char* state : {AnimationName::free_showWildAnimation, AnimationName::free_showExtraWildAnimation,
                              AnimationName::free_SymbolWWHit}) {
        SCOPED_TRACE(state);
        bool ended = false;
        overlay->PlayAnimation(state, 0.0f, [&](SymbolView*) { ended = true; });
        const engine::AnimatorStateInfo playing = overlay->animator()->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(playing.IsName(state));
        EXPECT_GT(playing.length, 0.0f);
        engine::Engine::RunFor(playing.length + 0.1f);
        EXPECT_TRUE(ended);
    }
    for (const std::string& name : fallControllers) {
        SCOPED_TRACE(name);
        // The waterfall is rebuilt from just an animator and the view. The animator has its
        // controller before the view is added, so the view can find the clip from the start.
        engine::GameObject* fallObject = engine::GameObject::Create("Fall");
        auto* animator = fallObject->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(bundle->LoadAsset<engine::RuntimeAnimatorController>(name));
        auto* fall = fallObject->AddComponent<FreeWaterFallView>();
        // A length of 0 would leave no range from which to draw a starting phase.
        EXPECT_GT(fall->ClipLength(AnimationName::free_waterFallAnimation), 0.0f);
        engine::Object::DestroyImmediate(fallObject);
    }
    // As above, an unknown state name would show in the log even if the other checks let it
    // through.
    for (const engine::LogRecord& record : log.Records())
        EXPECT_EQ(record.message.find("no animation state"), std::string::npos) << record.message;
    engine::Object::DestroyImmediate(overlayObject);
}

}  // namespace
