/*
 * Plays Corvellin's multiplier wheel and its slow-stop effect in small hand-built scenes, on a
 * manual clock that moves only when a test runs the engine. The wheel tests feed a free round's
 * reply through the parse command, start AfterScatter and then step through rise, pick, spin,
 * flight and label, checking the view and the command at each stop. Rounds come from the game's
 * own math, and some tests overwrite the landing to reach a chosen value. The effect tests
 * broadcast reel notices instead and look at what is shown after each stop. Both fixtures share
 * models and a bus with the code under test, so what they set up has to be undone in TearDown.
 */
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SceneStateCommands.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/HangingBehavior.h"
#include "slot/framework/win/WinScatterSlowMotionCmd.h"
#include "slot/games/Corvellin/Commands.h"
#include "slot/games/Corvellin/FeatureEvent.h"
#include "slot/games/Corvellin/HitSlowEffectView.h"
#include "slot/games/Corvellin/MultiplierLevel.h"
#include "slot/games/Corvellin/MultiplierView.h"
#include "tools/devserver/slotmath/mechanics/FreeMultiplier.h"
#include "tools/devserver/slotmath/mechanics/WheelTurn.h"

#include <algorithm>
#include <functional>

namespace CorvellinFixture {

// Hears the camera shake the wheel asks for.
struct ShakeWatcher {
    int32_t shakes = 0;
    void OnShake() { ++shakes; }
};

}  // namespace CorvellinFixture

// The attribute ties OnShake to the REQUEST_SHAKE message, which is why adding the watcher to the
// bus is enough to count shakes.
ENGINE_TYPE(CorvellinFixture::ShakeWatcher, "CorvellinFixture.ShakeWatcher") {
    type.Method("OnShake", &CorvellinFixture::ShakeWatcher::OnShake,
                {MessageListenerAttribute(Korvane::Slot::CameraEvent::REQUEST_SHAKE)});
}

namespace {

// Where a free round's multiplier wheel landed, -1 where it did not turn.
int32_t WheelIndex(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::WheelTurn>().index;
}

using namespace Korvane::Slot::Corvellin;
using Korvane::Slot::GameScene;
using slottest::sample::FreeRoundPlayed;

const slotmath::SlotGame& Corvellin() { return slottest::sample::TitleGame("200008.json"); }

// These lengths go into the animator states built in SetUp and into the waits of the tests, so the
// two stay in step. The waits add a small margin, such as 0.01 s, to get past the end of a clip.
constexpr float kEnter = 1.0f;
constexpr float kSpin = 4.0f;
constexpr float kUpdateNumber = 0.5f;
constexpr int32_t kItems = 8;

// Parenting matters for cleanup too: what hangs below root goes when TearDown destroys root.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
}

// Corvellin's free board with its multiplier wheel of eight items, the round's commands and the
// models they share; the wheel's clips have the lengths above.
class CorvellinWheelTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Time advances in steps of a sixtieth of a second, and only through RunFor or RunUntil,
        // so the waits below do not depend on the speed of the machine.
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = "200008";
        gameState->curScene = GameScene::Free;
        features = Shared<FeatureProxy_Corvellin>();
        bus = Shared<IListener>();
        for (Korvane::ICommand* command : Commands()) command->Setup();
        bus->AddListener(&shakes);

        root = engine::GameObject::Create("Wheel");
        // Root stays inactive until its fields are filled. Awake looks for the HangingBehavior on
        // the prompt, and if it ran earlier it would find no prompt and the auto play timer would
        // pick nothing.
        root->SetActive(false);
        view = root->AddComponent<MultiplierView>();
        view->backGround = Child(root, "BackGround");
        view->tMP_PickMonkeyFace = Child(root, "Prompt");
        view->backGround->SetActive(false);
        view->tMP_PickMonkeyFace->SetActive(false);
        // Sits on the prompt object itself, where Awake looks for it with GetComponent.
        hanging = view->tMP_PickMonkeyFace->AddComponent<Korvane::Slot::HangingBehavior>();
        engine::GameObject* wheel = Child(root, "WheelAnim");
        wheel->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
            ReelFixture::StatesOf({{MultiplierView::ENTER, kEnter}, {MultiplierView::SPIN, kSpin}}));
        view->wheelAnimator = wheel->AddComponent<Korvane::Slot::SequenceView>();
        view->spriteRenderGroup = wheel->AddComponent<SpriteRenderGroup>();
        for (int32_t i = 0; i < kItems; ++i) {
            engine::GameObject* at = Child(wheel, "Item" + std::to_string(i));
            // Items stand apart in a row at height 5, and the label is placed at height -5, so the
            // landed copy has a real distance to fly.
            at->transform()->SetPosition({static_cast<float>(i), 5, 0});
            auto* item = at->AddComponent<MultiplierItem>();
            item->multiplierText = Child(at, "Text")->AddComponent<engine::Text>();
            // Just the first three items carry a face and have an arrow, matching the indexes 0 to
            // 2 that OnMonkeyFaceClick accepts.
            if (i < MultiplierView::kFaces) {
                engine::GameObject* face = Child(at, "Face");
                face->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(ReelFixture::StatesOf(
                    {{MultiplierView::ITEM_SELECTED, 0.5f}, {MultiplierView::ITEM_NOT_SELECTED, 0.5f}}));
                face->AddComponent<Korvane::Slot::SymbolView>();
                item->monkeyFace = face;
                view->arrows.push_back(Child(root, "Arrow" + std::to_string(i)));
                view->arrows.back()->SetActive(false);
            }
            view->items.push_back(item);
            // Renderers are pushed in item order, so the renderer at an index belongs to the item
            // at that index.
            view->spriteRenderGroup->spriteRenderersInChildren.push_back(at->AddComponent<engine::SpriteRenderer>());
        }
        view->multiplierText_UI = Child(root, "Label")->AddComponent<engine::Text>();
        view->multiplierText_UI->transform()->SetPosition({0, -5, 0});
        engine::GameObject* effect = Child(root, "LabelEffect");
        effect->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
            ReelFixture::StatesOf({{MultiplierView::UPDATE_NUMBER, kUpdateNumber}}));
        view->multiplierText_UIAnimator = effect->AddComponent<Korvane::Slot::SymbolView>();
        // Level n uses materials[n - 1], and the level test relies on that offset.
        for (int32_t level = 1; level <= 3; ++level) materials.push_back(std::make_shared<engine::Material>());
        view->multiplierMaterial01_UI = materials[0];
        view->multiplierMaterial02_UI = materials[1];
        view->multiplierMaterial03_UI = materials[2];
        wheel->SetActive(false);
        root->SetActive(true);
    }
    void TearDown() override {
        // The checks for null let TearDown run after a SetUp that stopped early.
        if (bus) bus->RemoveListener(&shakes);
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        // Destroyed at once rather than at the end of a frame, so the view's OnDestroy has stopped
        // its tweens before the shared models are released.
        if (root) engine::Object::DestroyImmediate(root);
        // Fresh commands replace the used ones, and the shared pointers are dropped, before the
        // base fixture takes its models down.
        parse = {};
        afterScatter = {};
        recoveryCmd = {};
        features.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    // One list serves both Setup and Sleep, so a command added here is also put to sleep.
    std::vector<Korvane::ICommand*> Commands() { return {&parse, &afterScatter, &recoveryCmd}; }

    // The round's data arrive, then its AfterScatter state runs.
    void PlayRound(const FreeRoundPlayed& played) {
        // Rounds count from 1 and the index from 0, so round 3 is played as index 2.
        spin->SetfreeResultIndex(static_cast<int32_t>(played.round) - 1);
        // The parse command is reset before the data are set because SetData is what sets it
        // going; it is not executed here. AfterScatter follows, since it needs the parsed record.
        parse.DoReset();
        spin->SetData(Reply(played.spin));
        afterScatter.DoReset();
        afterScatter.Execute(nullptr);
    }
    // A round of the math whose wheel lands on a multiplier `wanted` accepts.
    static FreeRoundPlayed WheelRound(const std::function<bool(int32_t)>& wanted) {
        // Rounds whose wheel did not turn are passed over first, so even a filter that accepts
        // everything yields a round with a wheel.
        return slottest::sample::FindFreeRound(Corvellin(), [&](const slotmath::FreeRound& round) {
            return WheelIndex(round) >= 0 && wanted(round.multiplier);
        });
    }
    // The same round with its record's landing changed.
    static FreeRoundPlayed Landing(FreeRoundPlayed played, int32_t odds, int32_t index) {
        // The round is taken by value and only its reply is changed. The math's own record keeps
        // the old multiplier, so callers compare with the odds they passed in, not with
        // Round().multiplier.
        played.spin = slottest::sample::WithFreeRound(played.spin, played.round, [&](auto& round) {
            round["extendInfoForFreeGameResult"]["BonusOdds"] = odds;
            round["extendInfoForFreeGameResult"]["BonusOddsIndex"] = index;
        });
        return played;
    }
    std::string ItemText(int32_t item) const { return view->items[static_cast<size_t>(item)]->multiplierText->text(); }
    std::string Label() const { return view->multiplierText_UI->text(); }
    bool Active(const engine::Ref<engine::GameObject>& object) const { return object && object->activeSelf(); }

    std::shared_ptr<FeatureProxy_Corvellin> features;
    std::shared_ptr<IListener> bus;
    WinParse_ExtendInfoCmd_Corvellin parse;
    AfterScatterCmd_Corvellin afterScatter;
    FreeInitRecoveryCmd_Corvellin recoveryCmd;
    CorvellinFixture::ShakeWatcher shakes;
    engine::GameObject* root = nullptr;
    engine::Ref<MultiplierView> view;
    engine::Ref<Korvane::Slot::HangingBehavior> hanging;
    std::vector<std::shared_ptr<engine::Material>> materials;
};

TEST_F(CorvellinWheelTest, WhileAutoPlayRunsThePromptsTimerPicksAFaceOnceItsDelayHasPassed) {
    // 1 is left out because it equals the multiplier already shown and would skip the flight, and
    // 32 because it would ask for a camera shake.
    const FreeRoundPlayed played = WheelRound([](int32_t odds) { return odds > 1 && odds < 32; });
    PlayRound(played);
    engine::Engine::RunFor(kEnter + hanging->delayTime + 1);
    EXPECT_FALSE(view->isClicked) << "without auto play the wheel waits for the player";
    // A pick by hand ends the first wheel, so the second one starts from a finished round.
    view->OnMonkeyFaceClick(0);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return afterScatter.isJobComplete(); }, engine::RunLimit::Seconds(30)));
    // The round completes before the wheel's fade does: flight and label take about 1.15 s after
    // the stop, the fade 2 s. This wait lets the fade end before the next wheel.
    engine::Engine::RunFor(view->WheelApphaFadeOutDuration);

    const auto autoPlay = Shared<Korvane::Slot::AutoPlayProxy>();
    autoPlay->SetisAutoPlaying(true);
    // The first wheel left curMultiplier at this round's value. Without going back to 1, the same
    // round would take the path without a flight.
    view->curMultiplier = 1;
    PlayRound(played);
    // The timer counts from the prompt's appearance at the end of the rise. This stops 0.1 s short
    // of its delay, and the next step goes 0.1 s past it.
    engine::Engine::RunFor(kEnter + hanging->delayTime - 0.1);
    EXPECT_FALSE(view->isClicked) << "the player has the timer's delay to pick";
    engine::Engine::RunFor(0.2);
    EXPECT_TRUE(view->isClicked);
    EXPECT_FALSE(Active(view->tMP_PickMonkeyFace));
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return afterScatter.isJobComplete(); }, engine::RunLimit::Seconds(30)))
        << "the picked wheel plays to its end";
    EXPECT_EQ(Label(), MultiplierText(played.Round().multiplier, 60));
    // The proxy is shared, so the flag is put back rather than left on for whoever reads it next.
    autoPlay->SetisAutoPlaying(false);
}

TEST_F(CorvellinWheelTest, TheWheelPlacesTheCycleFromThePickedFaceAndLandsOnTheServersMultiplier) {
    const FreeRoundPlayed played = WheelRound([](int32_t odds) { return odds > 1 && odds < 32; });
    const slotmath::FreeRound& round = played.Round();
    const std::vector<int32_t>& cycle = Corvellin().Math().parameters.Find<slotmath::FreeMultiplier>()->wheel;
    const auto length = static_cast<int32_t>(cycle.size());
    // The target computed below has no wrap of its own. With 8 values the largest is face 2 plus
    // 21 % 8, which is 7 and still a valid item.
    ASSERT_EQ(length, kItems);
    for (int32_t face = 0; face < MultiplierView::kFaces; ++face) {
        SCOPED_TRACE("face " + std::to_string(face));
        // Put back for each face, because the pass before left both the value and the label at the
        // round's multiplier.
        view->curMultiplier = 1;
        view->SetMultiplierText_UI_Value(1);
        PlayRound(played);
        ASSERT_TRUE(parse.isJobComplete());
        EXPECT_FALSE(afterScatter.isJobComplete()) << "the round waits for its wheel";
        EXPECT_EQ(recovery->recoveryInfo.extraInfo, std::to_string(round.multiplier)) << "kept before the wheel turns";
        EXPECT_TRUE(Active(view->backGround));
        EXPECT_FALSE(Active(view->tMP_PickMonkeyFace)) << "the prompt waits for the wheel to rise";
        view->OnMonkeyFaceClick(face);
        EXPECT_FALSE(view->isClicked) << "a tap while the wheel rises is no pick";

        engine::Engine::RunFor(kEnter + 0.01);
        EXPECT_TRUE(Active(view->tMP_PickMonkeyFace));
        view->OnMonkeyFaceClick(face);
        // The second tap is on another face, wrapping from 2 to 0, so accepting it would change
        // startItemIndex and be noticed.
        view->OnMonkeyFaceClick((face + 1) % MultiplierView::kFaces);
        EXPECT_EQ(view->startItemIndex, face) << "a second tap is ignored";
        for (int32_t arrow = 0; arrow < MultiplierView::kFaces; ++arrow)
            EXPECT_EQ(Active(view->arrows[static_cast<size_t>(arrow)]), arrow == face);

        engine::Engine::RunFor(MultiplierView::kPickToSpinSeconds + 0.01);
        // For face 0 this is 5, for face 1 it is 6 and for face 2 it is 7.
        const int32_t target = face + MultiplierView::totalPassCount % length;
        EXPECT_EQ(view->targetPosition, target);
        // If the wheel landed on index 3 and the target is 5, item 5 shows cycle value 3, item 7
        // value 5 and item 0 value 6. Items write their x at size 10, the label at size 60.
        for (int32_t i = 0; i < length; ++i)
            EXPECT_EQ(ItemText((target + i) % kItems),
                      MultiplierText(cycle[static_cast<size_t>((WheelIndex(round) + i) % length)], 10))
                << "item " << (target + i) % kItems;

        engine::Engine::RunFor(kSpin);
        ASSERT_TRUE(view->tempObj) << "the landed item's copy flies";
        EXPECT_EQ(view->tempObj->multiplierText->text(), MultiplierText(round.multiplier, 10));
        EXPECT_FALSE(view->items[static_cast<size_t>(target)]->gameObject()->activeSelf());
        // A frame or so of the fade may already have run when this is read, which the tolerance of
        // 0.02 allows for.
        EXPECT_NEAR(view->spriteRenderGroup->spriteRenderersInChildren[0]->color.a, view->WheelAlphaStartValue, 0.02)
            << "then fading";
        EXPECT_EQ(Label(), MultiplierText(1, 60));

        // Idle time and flight come to 0.65 s with the defaults. The extra 0.05 s covers the
        // frames on which one step hands over to the next.
        engine::Engine::RunFor(view->WheelIdleForItemMoveDuration + view->WheelItemMoveToUIDuration + 0.05);
        EXPECT_FALSE(view->tempObj) << "the copy is gone on arrival";
        EXPECT_EQ(Label(), MultiplierText(round.multiplier, 60));
        EXPECT_EQ(view->curMultiplier, round.multiplier);
        EXPECT_FALSE(afterScatter.isJobComplete()) << "the label's effect plays first";

        engine::Engine::RunFor(kUpdateNumber + 0.01);
        EXPECT_TRUE(afterScatter.isJobComplete());
        EXPECT_FALSE(Active(view->backGround));
        EXPECT_TRUE(view->items[static_cast<size_t>(target)]->gameObject()->activeSelf());
        // The fade is still running when the round completes, and the alpha returns to 1 only at
        // its end.
        engine::Engine::RunFor(view->WheelApphaFadeOutDuration);
        EXPECT_FLOAT_EQ(view->spriteRenderGroup->spriteRenderersInChildren[0]->color.a, 1.0f);
        EXPECT_EQ(shakes.shakes, 0);
    }
}

TEST_F(CorvellinWheelTest, LandingOnTheShownMultiplierCompletesTwoSecondsAfterTheStopWithoutAFlight) {
    const FreeRoundPlayed played = WheelRound([](int32_t odds) { return odds > 1 && odds < 32; });
    view->curMultiplier = played.Round().multiplier;
    // The label is set apart from curMultiplier on purpose, so that a rewrite of its text on this
    // path can show up.
    view->SetMultiplierText_UI_Value(7);
    PlayRound(played);
    engine::Engine::RunFor(kEnter + 0.01);
    view->PikMonkeyFaceForAutoSpin();
    EXPECT_TRUE(view->isClicked);
    engine::Engine::RunFor(MultiplierView::kPickToSpinSeconds + kSpin + 0.01);
    ASSERT_TRUE(view->tempObj);
    // Checked on both sides of the 2 s wait: 0.1 s before it ends and, after the next step, 0.1 s
    // past it.
    engine::Engine::RunFor(view->WheelApphaFadeOutDuration - 0.1);
    EXPECT_FALSE(afterScatter.isJobComplete());
    EXPECT_TRUE(view->tempObj) << "the copy stays where it landed";
    engine::Engine::RunFor(0.2);
    EXPECT_TRUE(afterScatter.isJobComplete());
    EXPECT_FALSE(view->tempObj);
    EXPECT_EQ(Label(), MultiplierText(7, 60)) << "the label is left as it was";
    EXPECT_EQ(shakes.shakes, 0);
}

TEST_F(CorvellinWheelTest, TheHighestMultiplierShakesTheCameraBeforeTheLabelChanges) {
    const std::vector<int32_t>& cycle = Corvellin().Math().parameters.Find<slotmath::FreeMultiplier>()->wheel;
    // find returns the end when the wheel has no 32, which makes highest equal to the size, and
    // the assertion below then stops the test.
    const auto highest = static_cast<int32_t>(std::find(cycle.begin(), cycle.end(), 32) - cycle.begin());
    ASSERT_LT(highest, static_cast<int32_t>(cycle.size()));
    // The starting round only supplies a valid wheel. Its landing is then moved to the 32 and its
    // place in the cycle, so the record agrees with itself.
    PlayRound(Landing(WheelRound([](int32_t odds) { return odds > 1; }), 32, highest));
    engine::Engine::RunFor(kEnter + 0.01);
    view->OnMonkeyFaceClick(0);
    engine::Engine::RunFor(MultiplierView::kPickToSpinSeconds + kSpin + 0.01);
    EXPECT_EQ(shakes.shakes, 1);
    // Longer than the fade, the flight and the label's clip would need, so an unchanged label
    // shows that the run is really waiting.
    engine::Engine::RunFor(3);
    EXPECT_EQ(Label(), MultiplierText(1, 60)) << "nothing moves while the camera shakes";
    EXPECT_TRUE(view->tempObj);
    // Stands in for the camera's answer, which lets the run go on to MultiplierUpdate.
    bus->Broadcast(Korvane::Slot::CameraEvent::ON_SHAKE_COMPLETE);
    engine::Engine::RunFor(view->WheelIdleForItemMoveDuration + view->WheelItemMoveToUIDuration + kUpdateNumber + 0.1);
    EXPECT_EQ(Label(), MultiplierText(32, 60));
    EXPECT_EQ(view->multiplierText_UI->material(), materials[2]);
    EXPECT_TRUE(afterScatter.isJobComplete());
}

// Every value the math file's wheel holds, from each of the three faces, on a bus where no game
// camera answers the shake the highest value asks for: the wheel does not wait for one.
TEST_F(CorvellinWheelTest, EveryFaceOfTheMathsWheelPlaysToItsEndFromEveryPickWithoutACamera) {
    // With the watcher gone, nothing in this fixture listens for the shake request.
    bus->RemoveListener(&shakes);
    const std::vector<int32_t>& cycle = Corvellin().Math().parameters.Find<slotmath::FreeMultiplier>()->wheel;
    const FreeRoundPlayed played = WheelRound([](int32_t odds) { return odds > 1; });
    for (size_t index = 0; index < cycle.size(); ++index) {
        const int32_t odds = cycle[index];
        for (int32_t face = 0; face < MultiplierView::kFaces; ++face) {
            SCOPED_TRACE("value " + std::to_string(odds) + " at " + std::to_string(index) + ", face " +
                         std::to_string(face));
            // Starting from 1 gives other values the full flight. A cycle value of 1 would take
            // the path without a flight and still end with the label at 1, so the checks below
            // hold for both.
            view->curMultiplier = 1;
            view->SetMultiplierText_UI_Value(1);
            PlayRound(Landing(played, odds, static_cast<int32_t>(index)));
            ASSERT_FALSE(afterScatter.isJobComplete());
            engine::Engine::RunFor(kEnter + 0.01);
            view->OnMonkeyFaceClick(face);
            // The limit turns a wheel that hangs into a failure with a message, instead of a test
            // that runs on.
            ASSERT_TRUE(
                engine::Engine::RunUntil([&] { return afterScatter.isJobComplete(); }, engine::RunLimit::Seconds(30)))
                << "the wheel never ends";
            EXPECT_EQ(Label(), MultiplierText(odds, 60));
            EXPECT_EQ(view->curMultiplier, odds);
            EXPECT_FALSE(Active(view->backGround));
            EXPECT_FALSE(view->tempObj);
            EXPECT_EQ(recovery->recoveryInfo.extraInfo, std::to_string(odds));
            // The loop starts another wheel on the same view, so the fade of this one is played
            // out first.
            engine::Engine::RunFor(view->WheelApphaFadeOutDuration);
        }
    }
    // Added back because TearDown removes it again. The count is still 0, as requests made in
    // between did not reach the watcher.
    bus->AddListener(&shakes);
    EXPECT_EQ(shakes.shakes, 0);
}

TEST_F(CorvellinWheelTest, MultipliersTakeTheLookOfTheirLevel) {
    // The values sit on both sides of each border: 10 and 11 between levels 1 and 2, 30 and 31
    // between levels 2 and 3.
    const struct {
        int32_t multiplier;
        size_t material;
    } cases[] = {{1, 0}, {10, 0}, {11, 1}, {30, 1}, {31, 2}, {32, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier);
        view->SetMultiplierText_UI_Value(c.multiplier);
        EXPECT_EQ(view->multiplierText_UI->material(), materials[c.material]);
        EXPECT_EQ(MultiplierLevel(c.multiplier), static_cast<int32_t>(c.material) + 1);
    }
    EXPECT_EQ(MultiplierText(5, 60), "5<size=60>x");
    EXPECT_EQ(MultiplierText(12, 10), "12<size=10>x");
}

TEST_F(CorvellinWheelTest, ARoundWithoutAWheelOrWithARecordThatDoesNotFitGoesOnAtOnce) {
    // A round that does have a wheel is used, so skipping it can come only from the replaced
    // record.
    const FreeRoundPlayed played = WheelRound([](int32_t) { return true; });
    // The landing case uses index 2 on a wheel of two values, the first index past the valid 0 and
    // 1. The last case has a wheel and a valid index but a multiplier of 0, which is refused as
    // well.
    const struct {
        const char* name;
        lobbyrecord::Json extend;
        const char* error;  // empty: none is logged
    } cases[] = {
        {"none", nullptr, ""},
        {"no wheel", lobbyrecord::Json::parse(R"({"IsHitBonusFlag":false,"BonusOdds":3,"BonusCycleData":[2,3]})"), ""},
        {"text that is no JSON", "{IsHitBonusFlag", "cannot be read"},
        {"a landing past the wheel",
         lobbyrecord::Json::parse(R"({"IsHitBonusFlag":true,"BonusOdds":3,"BonusOddsIndex":2,"BonusCycleData":[2,3]})"),
         "lands on value 2 of a wheel of 2"},
        {"an empty wheel",
         lobbyrecord::Json::parse(R"({"IsHitBonusFlag":true,"BonusOdds":3,"BonusOddsIndex":0,"BonusCycleData":[]})"),
         "of a wheel of 0"},
        {"no multiplier",
         lobbyrecord::Json::parse(R"({"IsHitBonusFlag":true,"BonusOdds":0,"BonusOddsIndex":0,"BonusCycleData":[0]})"),
         "lands on the multiplier 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        FreeRoundPlayed changed = played;
        changed.spin = slottest::sample::WithFreeRound(played.spin, played.round, [&](auto& round) {
            // The replacement and the reply are different JSON types, so the value crosses over as
            // text.
            round["extendInfoForFreeGameResult"] = nlohmann::ordered_json::parse(c.extend.dump());
        });
        PlayRound(changed);
        EXPECT_TRUE(parse.isJobComplete());
        // No engine time has passed since PlayRound, so this proves that the command finished
        // inside Execute and waited for no wheel.
        EXPECT_TRUE(afterScatter.isJobComplete());
        EXPECT_FALSE(Active(view->backGround));
        EXPECT_FALSE(features->isHitBonusFlag());
        if (*c.error)
            EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error));
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(CorvellinWheelTest, ARestartTakesTheMultiplierBackFromTheRecoveryTextWhenItIsOne) {
    // Empty text means 1 without an error. A number must be at least 1, fill the whole text and
    // fit in 32 bits, so "0", "-2", "7x" and "99999999999" are logged and leave 1.
    const struct {
        const char* text;
        int32_t shown;
        bool error;
    } cases[] = {{"", 1, false}, {"7", 7, false}, {"32", 32, false}, {"abc", 1, true},
                 {"0", 1, true}, {"-2", 1, true}, {"7x", 1, true},   {"99999999999", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        log.Clear();
        // Switching root off and on runs OnEnable, which clears the value the case before has
        // left.
        root->SetActive(false);
        root->SetActive(true);
        EXPECT_EQ(Label(), MultiplierText(1, 60)) << "the board shows 1 whenever it is enabled";
        recovery->isRecoverySpin = true;
        recovery->recoveryInfo.extraInfo = c.text;
        recoveryCmd.DoReset();
        recoveryCmd.Execute(nullptr);
        EXPECT_TRUE(recoveryCmd.isJobComplete());
        EXPECT_EQ(view->curMultiplier, c.shown);
        EXPECT_EQ(Label(), MultiplierText(c.shown, 60));
        EXPECT_EQ(log.Contains("is no multiplier", engine::LogLevel::Error), c.error);
    }
    // With the flag off, the "9" in the text must be ignored, so the value from OnEnable stays.
    recovery->isRecoverySpin = false;
    recovery->recoveryInfo.extraInfo = "9";
    root->SetActive(false);
    root->SetActive(true);
    recoveryCmd.DoReset();
    recoveryCmd.Execute(nullptr);
    EXPECT_TRUE(recoveryCmd.isJobComplete());
    EXPECT_EQ(view->curMultiplier, 1) << "a spin played now takes nothing from the record";
}

TEST_F(CorvellinWheelTest, ASpriteGroupStopsAtItsFirstMissingRenderer) {
    auto& renderers = view->spriteRenderGroup->spriteRenderersInChildren;
    // Removes just the renderer component and not its item. The list keeps its length, with an
    // entry at index 2 that now tests as empty.
    engine::Object::DestroyImmediate(renderers[2].Get());
    view->spriteRenderGroup->SetSpriteRenderAlpha(0.25f);
    EXPECT_FLOAT_EQ(renderers[1]->color.a, 0.25f);
    // Index 3 still exists but comes after the gap, so it keeps its full alpha.
    EXPECT_FLOAT_EQ(renderers[3]->color.a, 1.0f);
}

// The slow-stop effect over the fourth reel, with the reels' stop notices played to it.
class HitSlowEffectTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        engine::Engine::UseManualClock(1.0f / 60);
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        prefabHost = engine::GameObject::Create("Effect");
        prefabHost->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
            ReelFixture::StatesOf({{"SlowEffect", 1}}));
        auto* prefab = prefabHost->AddComponent<Korvane::Slot::SymbolView>();
        host = engine::GameObject::Create("HitSlowEffect");
        // Inactive until effectPrefab is set, so the view does not start without the prefab it
        // copies.
        host->SetActive(false);
        view = host->AddComponent<HitSlowEffectView>();
        view->effectPrefab = prefab;
        host->SetActive(true);
        // Five reels of three cells, 2 apart across and 1 apart down. The top cell of reel 3 is
        // therefore at x 6 and y 3, which is where the effect is expected.
        reels->allSymbols.assign(5, {});
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 3; ++row)
                reels->allSymbols[static_cast<size_t>(reel)].push_back({{reel * 2.0f, 3.0f - row}, "", 0});
        // Sent once the cells are filled and the view is active, because the view makes its
        // effects from those cells on this notice.
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    }
    void TearDown() override {
        for (auto* object : {host, prefabHost})
            if (object) engine::Object::DestroyImmediate(object);
        reels.reset();
        bus.reset();
        SlotSceneFixture::TearDown();
    }

    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    engine::GameObject* host = nullptr;
    engine::GameObject* prefabHost = nullptr;
    engine::Ref<HitSlowEffectView> view;
};

TEST_F(HitSlowEffectTest, TheEffectShowsOverTheFourthReelFromTheThirdsStopToItsOwnWhenTwoScattersAreDown) {
    // The pool has a slot for each reel, though the loop below finds an effect in slot 3 alone.
    ASSERT_EQ(view->effectPool.size(), 5u);
    for (int32_t reel = 0; reel < 5; ++reel) EXPECT_EQ(view->Effect(reel) != nullptr, reel == 3) << "reel " << reel;
    EXPECT_EQ(view->Effect(3)->transform()->position().x, 6.0f) << "over the reel's top cell";
    EXPECT_EQ(view->Effect(3)->transform()->position().y, 3.0f);
    // The base scene's own slow-motion rule, as its Prespin list makes it.
    const slottest::SceneStateMachines base("200008/CorvellinBase.scene.json");
    const auto slowMotion = base.Find<Korvane::Slot::WinScatterSlowMotionCmd>(Korvane::Slot::GameState::Prespin);
    ASSERT_TRUE(slowMotion);
    // Setup lets the command answer the spin data notice broadcast in each case, and the Sleep
    // after the loop ends that.
    slowMotion->Setup();
    auto spin = Shared<Korvane::Slot::SpinProxy>();
    constexpr int32_t SC = 1;
    // The filler symbols 5, 6 and 7 are never the scatter, so the scatters on a screen are exactly
    // the reels listed, each in the middle row.
    const auto screen = [](std::vector<int32_t> scatterReels) {
        Korvane::Slot::SpinProxy::Grid grid(5, std::vector<int32_t>{5, 6, 7});
        for (int32_t reel : scatterReels) grid[static_cast<size_t>(reel)][1] = SC;
        return grid;
    };
    // Scatters on reels 0 and 1 slow reels 2 and 3, yet the effect still appears only after reel 2
    // has stopped, since it belongs to reel 3. Scatters on reels 3 and 4 come too late to slow any
    // reel.
    const struct {
        const char* name;
        Korvane::Slot::SpinProxy::Grid screen;
        std::vector<bool> slow;
        std::vector<bool> shown;  // after each reel's stop, reels 0 to 4
    } cases[] = {
        {"scatters on the first and third reels",
         screen({0, 2}),
         {false, false, false, true, false},
         {false, false, true, false, false}},
        {"scatters on the first two",
         screen({0, 1}),
         {false, false, true, true, false},
         {false, false, true, false, false}},
        {"scatters on the fourth and fifth",
         screen({3, 4}),
         {false, false, false, false, false},
         {false, false, false, false, false}},
        {"one scatter", screen({1}), {false, false, false, false, false}, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags are cleared by hand so that a reel slowed in the case before cannot pass for a
        // result of this one.
        reels->reelRollingInfo.needSlowMotion.assign(5, false);
        spin->screenSymbol = c.screen;
        slowMotion->DoReset();
        bus->Broadcast(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP);
        EXPECT_TRUE(slowMotion->isJobComplete());
        EXPECT_EQ(reels->reelRollingInfo.needSlowMotion, c.slow);
        for (int32_t reel = 0; reel < 5; ++reel) {
            // The index is set before the notice, as the stop message itself carries no reel.
            reels->reelRollingInfo.curReelIndex = reel;
            bus->Broadcast(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_STOP);
            EXPECT_EQ(view->Effect(3)->gameObject()->activeSelf(), c.shown[static_cast<size_t>(reel)])
                << "after reel " << reel;
        }
    }
    slowMotion->Sleep();
    // A repeated setup notice must reuse the pool; a second effect would raise the child count to
    // 2.
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    EXPECT_EQ(host->transform()->childCount(), 1) << "the effects are made once";
}

}  // namespace
