/*
 * Replays whole free games, from generated or devserver replies, through the game's commands and
 * views, and compares the result with the rounds the slot math played. A reply goes in through
 * TakeBase for the trigger, then StartStage for a stage and TakeRound for each round, and the
 * after-show command decides whether a stage goes on, turns or ends. The views are built by hand
 * with timed animation states on a manual clock, so waits run on simulated time. Their console
 * lines are the main way the tests see the screen.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/anim/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/flows/FreeSpinFlowCmd.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SampleReplies.h"
#include "slot/framework/tests/SceneStateCommands.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/win/WinLineParseCmd.h"
#include "slot/framework/win/WinSymbolView.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Brevanor/Brevanor_FeatureStartCmd.h"
#include "slot/games/Brevanor/Brevanor_FreeAfterShowWinFlowCmd.h"
#include "slot/games/Brevanor/Brevanor_ShowLockWildCmd.h"
#include "slot/games/Brevanor/Brevanor_SpinShowLockWildCmd.h"
#include "slot/games/Brevanor/Brevanor_StageTriggerWinParser.h"
#include "slot/games/Brevanor/FeatureEvent.h"
#include "slot/games/Brevanor/FeatureProxy.h"
#include "slot/games/Brevanor/LockWildView.h"
#include "slot/games/Brevanor/ReelLockWild.h"
#include "slot/games/Brevanor/UISword.h"
#include "slot/games/Brevanor/UISwordView.h"
#include "slot/games/Brevanor/WinParse_ExtendInfoCmd.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/slotmath/mechanics/ReelLocks.h"
#include "tools/devserver/slotmath/mechanics/WildStagesRound.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// The stages a free round keeps for its record.
const slotmath::mechanics::StagesRound& StageWildsOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::StagesRound>();
}

// The reel locks a free round keeps for its record.
const slotmath::mechanics::ReelLocks& Locks(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::ReelLocks>();
}

using namespace Korvane::Slot::Brevanor;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;

// The devserver's seed whose first Brevanor spin triggers, the stages it grants and those played.
constexpr uint64_t kTriggerSeed = 3860;
// Both counts belong to the seed above. Another seed, or a change in the slot math, means finding
// them again.
constexpr int32_t kTriggerStages = 2;
constexpr int32_t kStagesPlayed = 3;

const slotmath::SlotGame& Brevanor() { return slottest::sample::TitleGame("200029.json"); }

// The first spin over seeds 1, 2, ... that `wanted` accepts, its free game the one its own trigger
// starts (the stages its scatter count grants), as the slot server sends it.
slottest::sample::Spin Natural(const std::function<bool(const slotmath::SpinOutcome&)>& wanted) {
    const slotmath::SlotGame& game = Brevanor();
    // Each seed gets its own generator, so the spin found depends on nothing but the seed and the
    // math, and the same test finds the same spin on every run. The search covers seeds 1 to
    // 99,999.
    for (uint64_t seed = 1; seed < 100'000; ++seed) {
        slotmath::SpinRandom random(seed);
        slottest::sample::Spin spin;
        game.Spin(random, {1, 1}, spin.outcome);
        if (!wanted(spin.outcome)) continue;
        const int64_t total = spin.outcome.TotalWin();
        auto result = slotmath::wire::SpinResult(total, slotmath::wire::BaseGameResult(game, spin.outcome),
                                                 slotmath::wire::FeatureGameResult(game, spin.outcome));
        // The first sum takes the bet from 100,000 and adds the win: a bet of 50 that wins 200
        // gives 100,150. The seed in the sequence text tells which spin was found.
        spin.text = slotmath::wire::SpinResponseEntity(std::move(result), "seq-" + std::to_string(seed),
                                                       100'000 - spin.outcome.totalBet + total, 100'000, total)
                        .dump();
        return spin;
    }
    // Throwing ends the test here, with the cause named, where an empty spin would fail later in
    // some unrelated check.
    throw std::runtime_error("no seed plays the spin asked for");
}

// What the free Spin state says to the reels, in order: "spin" (they roll), "stop data" (they may
// stop on the round), "press" (the spin button, which the reels take as a stop).
struct SpinStateHeard {
    std::vector<std::string> heard;
    void OnSpin() { heard.push_back("spin"); }
    void OnStopData() { heard.push_back("stop data"); }
    void OnPress() { heard.push_back("press"); }
};

// The reels a free round's wild block covers, as "reel 1, reel 2" from the left.
std::string Reels(uint32_t locked) {
    // Bit n stands for reel n + 1, so 0b00011 gives "reel 1, reel 2". The wording has to match the
    // lock layer's console line, which is compared with this text as a whole; no locks give an
    // empty text.
    std::string text;
    for (int32_t reel = 0; reel < 5; ++reel)
        if ((locked >> reel) & 1u) text += (text.empty() ? "reel " : ", reel ") + std::to_string(reel + 1);
    return text;
}

// Brevanor's free scene over 5 x 3 cells: the sword wilds' layer, the sword row, and the commands
// of its Prespin, FeatureStart and AfterShowWin, replaying free rounds of a reply.
class BrevanorStagesTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Time moves only as the tests run the engine, in steps of a sixtieth of a second, so the
        // waits below do not depend on the speed of the machine.
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = "200029";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Brevanor()));
        features = Shared<FeatureProxy>();
        bus = Shared<IListener>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        reels->allSymbols.assign(5, {});
        // Reels stand 2 apart and rows go downwards by 1, so reel 4, row 2 lies at (8, 1).
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 3; ++row)
                reels->allSymbols[static_cast<size_t>(reel)].push_back({{reel * 2.0f, 3.0f - row}, "Game2", 0});
        for (Korvane::ICommand* command : Commands()) command->Setup();
        BuildViews();
        // The cells are announced only after BuildViews, so that the sword layer and the sword row
        // already exist when the message goes out.
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    }
    // The commands go to sleep before the views are destroyed, and the shared models are let go
    // before the base fixture takes its own part down. The server exists only in tests that asked
    // for a devserver reply.
    void TearDown() override {
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        for (engine::GameObject* object : hosts) engine::Object::DestroyImmediate(object);
        features.reset();
        bus.reset();
        reels.reset();
        if (server) server->Stop();
        SpinModelFixture::TearDown();
    }
    std::vector<Korvane::ICommand*> Commands() { return {&lines, &parse, &show, &spinShow, &start, &after, &stages}; }

    void BuildViews() {
        // The numbers are the states' lengths in seconds. The waits in the tests are chosen to
        // outlast them: 1 second covers both show (0.6) and disappear (0.4).
        const auto wildStates = ReelFixture::StatesOf({{"Idle", 0}, {"show", 0.6f}, {"disappear", 0.4f}, {"win", 1}});
        engine::GameObject* wildTemplate = engine::GameObject::Create("SwordWild");
        hosts.push_back(wildTemplate);
        // The template stays inactive because it only serves as the prefab for the layer's wilds
        // and must not show up as one itself.
        wildTemplate->SetActive(false);
        auto* wild = wildTemplate->AddComponent<ReelLockWild>();
        engine::GameObject* animation = engine::GameObject::Create("Animation");
        animation->transform()->SetParent(wildTemplate->transform());
        auto* renderer = animation->AddComponent<engine::SpriteRenderer>();
        animation->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(wildStates);
        auto* animationView = animation->AddComponent<Korvane::Slot::WinSymbolView>();
        animationView->foreground = renderer;
        wild->animationView = animationView;
        engine::GameObject* idle = engine::GameObject::Create("Idle");
        idle->transform()->SetParent(wildTemplate->transform());
        wild->wildIdleSprite = idle->AddComponent<engine::SpriteRenderer>();

        engine::GameObject* layer = engine::GameObject::Create("LockWilds");
        hosts.push_back(layer);
        // The layer is inactive while it is put together, so it does not start before its prefab
        // is set. The sword row below is built the same way.
        layer->SetActive(false);
        lockView = layer->AddComponent<LockWildView>();
        lockView->reelLockWildPrefab = wild;
        layer->SetActive(true);

        const auto swordStates = ReelFixture::StatesOf({{"Idle", 0},
                                                        {"Free_FeatureSwordGotRound", 0.8f},
                                                        {"AddRound", 1.6f},
                                                        {"Free_FeatureAddRound4", 0.8f},
                                                        {"Free_FeatureAddRound5", 0.8f},
                                                        {"Free_FeatureAddRound3", 0.8f},
                                                        {"Free_FeatureAddRound2", 0.8f}});
        engine::GameObject* row = engine::GameObject::Create("Swords");
        hosts.push_back(row);
        row->SetActive(false);
        swordView = row->AddComponent<UISwordView>();
        // Builds one animated picture as a child of the given object. All of them share the same
        // set of states, so a sword, the added-round picture and its number can each play any of
        // these animations.
        const auto picture = [&](const std::string& name, engine::GameObject* parent) {
            engine::GameObject* object = engine::GameObject::Create(name);
            object->transform()->SetParent(parent->transform());
            auto* foreground = object->AddComponent<engine::SpriteRenderer>();
            object->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(swordStates);
            auto* view = object->AddComponent<Korvane::Slot::SymbolView>();
            view->foreground = foreground;
            return view;
        };
        // Five swords, one for each stage a free game can have; the index is the stage number less
        // one.
        for (int32_t i = 0; i < 5; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Sword" + std::to_string(i));
            object->transform()->SetParent(row->transform());
            auto* sword = object->AddComponent<UISword>();
            sword->symbolView = picture("Picture", object);
            swordView->swords.emplace_back(sword);
        }
        swordView->roundView = picture("AddRound", row);
        swordView->roundNumberView = picture("AddRoundNumber", row);
        row->SetActive(true);
    }

    // The base round of the reply, as the base scene parses its trigger.
    void TakeBase(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply) {
        // The scene is set before the data go in, so the reply is taken as a base round. The stage
        // parser is then run by hand and leaves the granted stages in the feature model.
        gameState->curScene = GameScene::Base;
        spin->SetData(reply);
        stages.DoReset();
        stages.Execute(nullptr);
    }
    // Free round `index` (from 0) comes in as the free scene's Prespin takes it.
    void TakeRound(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, int32_t index,
                   bool prespinShows = true) {
        gameState->curScene = GameScene::Free;
        // The index is set one short of the wanted round, -1 for round 0, because taking the reply
        // in the free scene moves it on by one.
        spin->SetfreeResultIndex(index - 1);
        // These commands are never executed by hand here: they run from the arrival of the data,
        // so they must be reset before SetData. Leaving out the reset of the show command keeps
        // the Prespin from bringing the wilds in, which leaves them to the Spin state's command.
        lines.DoReset();
        parse.DoReset();
        if (prespinShows) show.DoReset();
        spin->SetData(reply);
    }
    void StartStage() {
        start.DoReset();
        start.Execute(nullptr);
    }
    std::vector<std::string> Console() const {
        std::vector<std::string> lines;
        // The order matters to the callers: front() is the line of standing wilds, at(1) the line
        // of moving ones while they move, and back() the sword row's latest line.
        lockView->AppendConsoleLines(lines);
        swordView->AppendConsoleLines(lines);
        return lines;
    }
    // Replays every free round of `played`, checking each round's new locks, the wilds shown and
    // the stage changes against the server's rounds. The stages played.
    // With `spinState`, the Prespin shows nothing and `spinState(k)` brings round k's wilds in.
    int32_t ReplayFreeGame(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply,
                           const std::vector<slotmath::FreeRound>& rounds,
                           const std::function<void(size_t)>& spinState = {}) {
        int32_t stagesStarted = 1;
        // The first stage is started by the trigger alone, before any round's record has come in,
        // so the total checked next can come only from the base round.
        StartStage();
        const int32_t granted = StageWildsOf(rounds.front()).stagesGranted;
        EXPECT_EQ(features->TotalState(), granted) << "the trigger's stages before any record";
        for (size_t k = 0; k < rounds.size(); ++k) {
            const slotmath::FreeRound& round = rounds[k];
            SCOPED_TRACE("free round " + std::to_string(k + 1));
            TakeRound(reply, static_cast<int32_t>(k), !spinState);
            // The block's reels on its first round, the reel it moves onto after.
            std::vector<int32_t> expected;
            // The stage being played is one more than the stages finished, except on a stage's
            // last round, where the record already counts it as finished. In stage 2, rounds 1 to
            // 3 carry 1 played and round 4 carries 2, and all four give stage 2.
            const int32_t stage = round.roundNumber == round.totalRound ? StageWildsOf(round).stagesPlayed
                                                                        : StageWildsOf(round).stagesPlayed + 1;
            // A stage opens with a block as wide as its number and then gains one reel a round.
            // Stage 2 opens on reels 0 and 1, and its round 3 adds reel 2 + 3 - 2 = 3. Its last
            // round, 4, reaches reel 4, which is why stage n has 6 - n rounds.
            if (round.roundNumber == 1)
                for (int32_t reel = 0; reel < stage; ++reel) expected.push_back(reel);
            else
                expected.push_back(stage + round.roundNumber - 2);
            EXPECT_EQ(features->GetNewLockIndexs(), expected);
            if (spinState) {
                spinState(k);
            } else {
                EXPECT_FALSE(show.isJobComplete()) << "the Prespin waits for the wilds";
                EXPECT_TRUE(
                    engine::Engine::RunUntil([&] { return show.isJobComplete(); }, engine::RunLimit::Seconds(2)));
            }
            // The line is checked against the server's own locks for the round and not against the
            // new reels, so wilds that stood before must still be there.
            EXPECT_EQ(Console().front(), "sword wilds locked on: " + Reels(Locks(round).now));
            after.DoReset();
            after.Execute(nullptr);
            // FeatureStart means another stage follows. The counter must already hold that stage's
            // length, 4 for the second, before the stage is started.
            if (gameState->nextState == GameState::FeatureStart) {
                ++stagesStarted;
                EXPECT_EQ(spin->roundInfo->totalRound, 6 - stagesStarted);
                StartStage();
                // rfind with position 0 is a test for the beginning of the line; the total after
                // "of" is left open because scatters may have raised it.
                EXPECT_EQ(Console().back().rfind("stage " + std::to_string(stagesStarted) + " of ", 0), 0u)
                    << Console().back();
            }
        }
        EXPECT_EQ(gameState->nextState, GameState::FeatureComplete);
        EXPECT_FALSE(features->currentFreeExtendInfo) << "the free game's end clears the model";
        return stagesStarted;
    }

    // The first spin of a fresh player on the devserver seeded to trigger; none when it cannot spin.
    std::shared_ptr<Korvane::Protocol::SpinResponseEntity> DevserverTrigger() {
        // The player database goes into a fresh folder, so no earlier run has left a player or
        // spins behind. The seed then meets this player's first spin.
        devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                              engine::BuildPaths::Bundles(),
                                              0,
                                              engine::testing::FreshFolder("brevanor") / "players.sqlite",
                                              {}};
        // The options are complete before the server is built from them.
        options.slotSeed = kTriggerSeed;
        options.developer = true;  // the level hook opens the title to the player
        server = std::make_unique<devserver::DevServer>(options);
        const int port = server->Start();
        // Both failures, a server that does not start and a spin that gives no reply, come back as
        // null, so the callers assert the reply before using it.
        if (port <= 0) return nullptr;
        const devservertest::SlotPlayer player =
            devservertest::SlotPlayer::SignIn(port, "brevanor", devservertest::SlotPlayer::kEveryTitleLevel);
        const auto text = player.SpinEntity("200029", "brevanor-1");
        if (!text) return nullptr;
        return std::make_shared<Korvane::Protocol::SpinResponseEntity>(
            Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(*text));
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<IListener> bus;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    // A command added here has to be listed in Commands() as well, or it gets neither Setup nor
    // Sleep.
    Korvane::Slot::WinLineParseCmd lines;
    WinParse_ExtendInfoCmd parse;
    Brevanor_ShowLockWildCmd show;
    Brevanor_SpinShowLockWildCmd spinShow;
    Brevanor_FeatureStartCmd start;
    Brevanor_FreeAfterShowWinFlowCmd after;
    Brevanor_WinSpecialStageParser stages;
    // Both views belong to objects in hosts and are gone once TearDown has destroyed those.
    LockWildView* lockView = nullptr;
    UISwordView* swordView = nullptr;
    std::vector<engine::GameObject*> hosts;
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(BrevanorStagesTest, AFreeGameReplaysEveryStageWithItsWildBlockAndSwords) {
    // A trigger of two stages whose scatters add two more.
    const slottest::sample::Spin played = Natural([](const slotmath::SpinOutcome& outcome) {
        // The check for a trigger comes first because a spin without a free game may have no last
        // round to look at. The last round is the one read since it holds the final count of added
        // stages.
        return outcome.triggered && StageWildsOf(outcome.free.rounds.back()).stagesGranted == 2 &&
               StageWildsOf(outcome.free.rounds.back()).stagesAdded == 2;
    });
    const auto reply = Reply(played);
    TakeBase(reply);
    EXPECT_EQ(features->enterFreeGameTotalStage, 2);
    const int32_t stagesPlayed = ReplayFreeGame(reply, played.outcome.free.rounds);
    EXPECT_EQ(stagesPlayed, 4);
    // Four stages of 5, 4, 3 and 2 rounds make 14 rounds, with none lost or repeated where one
    // stage turns into the next.
    EXPECT_EQ(played.outcome.free.rounds.size(), 5u + 4u + 3u + 2u);
}

TEST_F(BrevanorStagesTest, ScattersThatAddAStageLightItsSwordAndAnnounceItsNumber) {
    // One stage granted; the first round whose scatters add the second.
    const slottest::sample::Spin played = Natural([](const slotmath::SpinOutcome& outcome) {
        return outcome.triggered && StageWildsOf(outcome.free.rounds.back()).stagesGranted == 1 &&
               StageWildsOf(outcome.free.rounds.back()).stagesAdded == 1;
    });
    const auto& rounds = played.outcome.free.rounds;
    // The search has no bound of its own: it ends because the last round is known to carry one
    // added stage. TakeRound then goes straight to that round without playing the ones before it.
    size_t adding = 0;
    while (StageWildsOf(rounds[adding]).stagesAdded == 0) ++adding;
    const auto reply = Reply(played);
    TakeBase(reply);
    StartStage();
    EXPECT_EQ(Console().back(), "stage 1 of 1 (swords: lit, -, -, -, -)");
    TakeRound(reply, static_cast<int32_t>(adding));
    bus->Broadcast(FeatureEvent::REQUEST_SHOW_SWORD_ROUND_FEATURE);
    EXPECT_EQ(Console().back(), "stage added: 2");
    // The second sword, index 1, belongs to the added stage. It ends as a shadow and not lit,
    // since stage 2 is granted but has not begun.
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return swordView->swords[1]->look() == UISword::Look::Shadow; },
                                         engine::RunLimit::Seconds(2)));
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return !swordView->roundNumberView->gameObject()->activeSelf(); },
                                         engine::RunLimit::Seconds(2)))
        << "the number's end ends the presentation";
}

// The console's row for a free round's scatter win says how many scatters added a stage, or that
// every stage was granted already; the base game's rows are the framework's.
TEST_F(BrevanorStagesTest, AFreeRoundsScatterWinSaysHowManyScattersAddAStage) {
    Korvane::Slot::WinInfo scatters;
    scatters.lineIndex = -1;
    scatters.specialHitInfo = Korvane::Protocol::SpecialHitInfo::freeGame_01;
    // Three cells on three different reels give the 3 in the expected words.
    for (int32_t reel : {1, 2, 4}) scatters.AddCell(FeatureProxy::kStageScatterID + 1, reel, 0, false);
    Korvane::Slot::SpinProxy round;
    round.entity = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
    round.entity->spinResult.emplace().freeGameResult.emplace().freeGameOneRoundResult.emplace(1);
    // This refers into the round's own entity, so setting the flag further down changes what the
    // view reads on the next call.
    auto& logic = (*round.entity->spinResult->freeGameResult->freeGameOneRoundResult)[0].displayLogicInfo.emplace();
    round.SetfreeResultIndex(0);
    EXPECT_EQ(swordView->ConsoleWinWords(scatters, round, GameScene::Free), "3 scatters add a stage");
    logic.maxTriggerCountFlag = true;
    EXPECT_EQ(swordView->ConsoleWinWords(scatters, round, GameScene::Free), "3 scatters, every stage granted");
    // No words from the view means that the framework's own row is used. That holds in the base
    // scene, and in the free scene for a win without a special hit.
    EXPECT_EQ(swordView->ConsoleWinWords(scatters, round, GameScene::Base), std::nullopt);
    scatters.specialHitInfo.reset();
    EXPECT_EQ(swordView->ConsoleWinWords(scatters, round, GameScene::Free), std::nullopt) << "a win of no feature";
}

TEST_F(BrevanorStagesTest, ARoundWithNothingNewToShowOrABrokenRecordDoesNotHoldThePrespin) {
    const slottest::sample::Spin played =
        slottest::sample::FindFreeGame(Brevanor(), [](const auto& rounds) { return rounds.size() >= 2; });
    using Json = slotmath::wire::Json;
    const auto setLocks = [](Json locks) {
        // The locks are captured by value because the edit runs after setLocks has returned.
        return [locks](Json& round) { round["extendInfoForFreeGameResult"]["lockColumn"] = locks; };
    };
    struct Case {
        const char* what;
        std::function<void(Json&)> first, second;
    };
    const Json reel2 = {false, true, false, false, false};
    const Case cases[] = {
        {"the same locks as the round before", setLocks(reel2), setLocks(reel2)},
        {"a lock missing", setLocks(reel2), setLocks(Json{false, true, false, false})},
        {"no record at all", setLocks(reel2), [](Json& round) { round["extendInfoForFreeGameResult"] = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The inner call edits the first free round and the outer one the second, so each case is
        // a pair of consecutive rounds within one reply.
        const auto reply =
            Reply(slottest::sample::WithFreeRound(slottest::sample::WithFreeRound(played, 0, c.first), 1, c.second));
        features->ResetProxy();
        TakeBase(reply);
        TakeRound(reply, 0);
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return show.isJobComplete(); }, engine::RunLimit::Seconds(2)));
        TakeRound(reply, 1);
        // All three cases end alike: repeated locks, a list of four and a missing record each give
        // no new reel. The command has to complete without an animation to wait for, or the free
        // game would stand still in the Prespin.
        EXPECT_TRUE(features->GetNewLockIndexs().empty());
        EXPECT_TRUE(show.isJobComplete()) << "nothing to show: the Prespin goes on at once";
        // The Spin variant lets the reels stop at once too.
        spinShow.DoReset();
        spinShow.Execute(nullptr);
        EXPECT_TRUE(spinShow.isJobComplete());
    }
}

TEST_F(BrevanorStagesTest, TheSpinButtonDuringTheShowPlacesTheWildsAndStopsTheReelsOnce) {
    const slottest::sample::Spin played =
        slottest::sample::FindFreeGame(Brevanor(), [](const auto& rounds) { return !rounds.empty(); });
    const auto reply = Reply(played);
    TakeBase(reply);
    TakeRound(reply, 0);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return show.isJobComplete(); }, engine::RunLimit::Seconds(2)));
    // The same round is played twice. Forgetting the first pass makes its locks new again, so the
    // Spin command has wilds to move; without the reset it would complete at once and there would
    // be nothing for the press to cut short.
    features->ResetProxy();
    TakeRound(reply, 0, false);
    spinShow.DoReset();
    spinShow.Execute(nullptr);
    EXPECT_FALSE(spinShow.isJobComplete());
    bus->Broadcast(Korvane::Slot::UIEvent::ON_SPIN_DOWN);
    EXPECT_TRUE(spinShow.isJobComplete()) << "the press ends the show at once";
    EXPECT_TRUE(spinShow.emgclicked);
}

// Showing five wilds while four still stand uses up the pool, so some that are on their way out
// must be handed out again. The first check follows the forced placement directly. The second
// comes a second later, past the 0.4 seconds of the disappear animation, whose end must not take
// away a wild that has a new place.
TEST_F(BrevanorStagesTest, AWildHandedOutAgainWhileItDisappearsStaysOnTheReels) {
    // The pool of five: four stand, then five new ones take four disappearing wilds' places.
    lockView->ShowLockWild({0, 1, 2, 3});
    engine::Engine::RunFor(1);
    lockView->ShowLockWild({0, 1, 2, 3, 4});
    lockView->EmgShowLockWild();
    EXPECT_EQ(Console().front(), "sword wilds locked on: reel 1, reel 2, reel 3, reel 4, reel 5");
    engine::Engine::RunFor(1);
    EXPECT_EQ(Console().front(), "sword wilds locked on: reel 1, reel 2, reel 3, reel 4, reel 5");
}

// The reply comes over the devserver while the expected rounds are played here from the same seed,
// so the two agree only if the server's spin and this one draw the same random numbers. The wins
// added up over the replay must equal the free game's total, and the reply's total must be that
// plus the base win.
TEST_F(BrevanorStagesTest, ASpinOnTheDevserverPlaysItsFreeGameToWhatItPays) {
    const auto reply = DevserverTrigger();
    ASSERT_TRUE(reply);
    // The same spin as the devserver's math plays it from the seed.
    slotmath::SpinRandom random(kTriggerSeed);
    slotmath::SpinOutcome outcome;
    Brevanor().Spin(random, {1, 1}, outcome);
    ASSERT_TRUE(outcome.triggered);
    TakeBase(reply);
    EXPECT_EQ(features->enterFreeGameTotalStage, kTriggerStages);
    const int32_t stagesPlayed = ReplayFreeGame(reply, outcome.free.rounds);
    EXPECT_EQ(stagesPlayed, kStagesPlayed);
    EXPECT_EQ(spin->afterAccumulateWinWithoutBaseGameWin, outcome.free.total);
    EXPECT_EQ(reply->spinResult->playerTotalWin, outcome.base.Win() + outcome.free.total);
}

// The bundle's free Spin: the reels roll at once and may stop only once the round's new wilds
// stand; the spin button during the move puts them in place and stops the reels, one press.
TEST_F(BrevanorStagesTest, TheBundlesFreeSpinMovesTheWildsInWhileTheReelsRollAndAPressCutsItShort) {
    const slottest::SceneStateMachines free("200029/BrevanorFree.scene.json");
    EXPECT_FALSE(free.Find<Brevanor_ShowLockWildCmd>(GameState::Prespin)) << "the Prespin does not wait for them";
    const auto flow = free.Find<Korvane::Slot::FreeSpinFlowCmd>(GameState::Spin);
    const auto wilds = free.Find<Brevanor_SpinShowLockWildCmd>(GameState::Spin);
    ASSERT_TRUE(flow && wilds);
    EXPECT_FALSE(flow->autoSpinDataSetup) << "the move, not the spin, lets the reels stop";
    const auto spinCommands = free.Commands(GameState::Spin);
    // These are the commands built from the scene, not the fixture's own members, so they are set
    // up here and put to sleep at the end of each round.
    for (const auto& command : spinCommands) command->Setup();
    const auto reply = DevserverTrigger();
    ASSERT_TRUE(reply);
    slotmath::SpinRandom random(kTriggerSeed);
    slotmath::SpinOutcome outcome;
    Brevanor().Spin(random, {1, 1}, outcome);
    SpinStateHeard said;
    // The listener is a local object, so it has to be removed from the bus before the test
    // returns.
    bus->AddListener(&said);
    constexpr size_t kPressed = 1;
    TakeBase(reply);
    const int32_t stagesPlayed = ReplayFreeGame(reply, outcome.free.rounds, [&](size_t k) {
        // Called after the round's data have come in, so clearing here leaves just what the Spin
        // state itself says in this round.
        said.heard.clear();
        for (const auto& command : spinCommands) {
            command->DoReset();
            command->Execute(nullptr);
        }
        EXPECT_FALSE(wilds->isJobComplete());
        EXPECT_EQ(said.heard, (std::vector<std::string>{"spin"})) << "the reels roll while the wilds move";
        EXPECT_EQ(Console().at(1).rfind("sword wilds moving onto: reel ", 0), 0u) << Console().at(1);
        if (k == kPressed) {
            bus->Broadcast(Korvane::Slot::UIEvent::ON_SPIN_DOWN);
            EXPECT_TRUE(wilds->isJobComplete()) << "the press ends the move at once";
            // The first "press" is the player's, heard while the reels may not stop yet. The
            // command then puts the wilds in place, lets the reels stop and sends a press of its
            // own, so that the player need not press twice.
            EXPECT_EQ(said.heard, (std::vector<std::string>{"spin", "press", "stop data", "press"}));
            bus->Broadcast(Korvane::Slot::UIEvent::ON_SPIN_DOWN);
            // Five is the four from before plus this press itself: no further stop data and no
            // repeated press.
            EXPECT_EQ(said.heard.size(), 5u) << "a second press asks nothing more of the wilds";
            // The first wild's own end comes later and finds the state gone.
            engine::Engine::RunFor(1);
        } else {
            EXPECT_TRUE(engine::Engine::RunUntil([&] { return wilds->isJobComplete(); }, engine::RunLimit::Seconds(2)));
            EXPECT_EQ(said.heard, (std::vector<std::string>{"spin", "stop data"}));
        }
        for (const auto& command : spinCommands) command->Sleep();
    });
    bus->RemoveListener(&said);
    EXPECT_EQ(stagesPlayed, kStagesPlayed);
}

}  // namespace

// Binds the three handlers to their messages, and all write to one list, so the tests can compare
// the order of the messages and not just their number.
ENGINE_TYPE(SpinStateHeard, "BrevanorTest.SpinStateHeard") {
    type.Method("OnSpin", &SpinStateHeard::OnSpin, {MessageListenerAttribute(Korvane::Slot::ReelEvent::REQUEST_SPIN)})
        .Method("OnStopData", &SpinStateHeard::OnStopData,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP)})
        .Method("OnPress", &SpinStateHeard::OnPress, {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SPIN_DOWN)});
}
