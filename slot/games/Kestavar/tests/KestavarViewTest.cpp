/*
 * Runs Kestavar's round 1 and round 2 views on a clock the tests move by hand, and checks what
 * they show and report at computed moments. The fixture supplies the feature and reel proxies and
 * a message bus; views are either put together on bare hosts or taken out of the shipped scene. A
 * test calls a view or broadcasts a feature message, runs the engine for some seconds or frames,
 * then reads active flags, positions, colours and the counters in ViewsHeard. Those counters are
 * tied to messages only by the type registration at the end. Expected times lie between two
 * events, so changing a delay usually moves several checks.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/tests/ShippedSceneParts.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/tests/TestHosts.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/TextBoardLabel.h"
#include "slot/games/Kestavar/FeatureProxy.h"
#include "slot/games/Kestavar/FeatureSound.h"
#include "slot/games/Kestavar/Feature_Round1_Kestavar.h"
#include "slot/games/Kestavar/Feature_Round2_Kestavar.h"
#include "slot/games/Kestavar/KestavarLockWildView.h"
#include "slot/games/Kestavar/KestavarLockWildViewMediator.h"
#include "slot/games/Kestavar/KestavarR1_FreeBoradGroup.h"
#include "slot/games/Kestavar/KestavarRound2LockWildView.h"
#include "slot/games/Kestavar/KestavarRound2LockWildViewMediator.h"
#include "slot/games/Kestavar/KestavarRound2StartView.h"
#include "slot/games/Kestavar/KestavarTakeScrollView.h"
#include "slot/games/Kestavar/Kestavar_JumpInMove.h"
#include "slot/games/Kestavar/Kestavar_JumpOutMove.h"
#include "slot/games/Kestavar/Kestavar_R1_TMP_View.h"
#include "slot/games/Kestavar/Kestavar_R2StartViewGroup.h"
#include "slot/games/Kestavar/Kestavar_Round1_ScrollRoot.h"
#include "slot/games/Kestavar/Kestavar_TakeScrollMove.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using namespace Korvane::Slot::Kestavar;

// Hears what the views report on the bus; it answers the big message as the message line does.
struct ViewsHeard {
    // Shares the fixture's bus, so the answer goes out where the views listen. When it is null the
    // request is still counted but gets no answer.
    std::shared_ptr<IListener> bus;
    // These only grow. A test that runs several cases on one fixture sets the ones it reads back
    // to zero itself.
    int bigMessages = 0, shotsCounted = 0, figuresLanded = 0, shakes = 0, roundInfo = 0, scrollsTaken = 0;
    // The completion goes out from inside the request's own handler, so whatever waits for it is
    // not held up in scenes that have no message line.
    void OnBigActive() {
        ++bigMessages;
        if (bus) bus->Broadcast(Feature_Round1_Kestavar::ON_SHOW_BIGACTIVE_COMPLETE);
    }
    void OnShotsCounted() { ++shotsCounted; }
    void OnLanded() { ++figuresLanded; }
    void OnShake() { ++shakes; }
    void OnRoundInfo() { ++roundInfo; }
    void OnScrollsTaken() { ++scrollsTaken; }
};

// Kestavar's views built in the scene, on the manual clock.
class KestavarViewTest : public slottest::SpinModelFixture {
protected:
    // The base fixture is set up first and torn down last, so everything made here lives within
    // its lifetime.
    void SetUp() override {
        SpinModelFixture::SetUp();
        // A frame is 1/60 s and time passes only when a test runs the engine: 0.1 s is six frames,
        // however long the test itself takes.
        engine::Engine::UseManualClock(1.0f / 60);
        features = Shared<FeatureProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        heard.bus = bus;
        bus->AddListener(&heard);
        // Five reels of three symbols, 2 units apart, with rows going down from y 3 to y 1: reel
        // 2, row 1 stands at (4, 2). Indices count from zero.
        reels->allSymbols.assign(5, {});
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 3; ++row)
                reels->allSymbols[static_cast<size_t>(reel)].push_back({{reel * 2.0f, 3.0f - row}, "Game2", 0});
    }
    // The order matters: the listener leaves while the bus still exists, and the hosts are
    // destroyed while the proxies their components may use are still there. ViewsHeard holds a
    // second reference to the bus, which has to be dropped too or the bus would outlive this call.
    void TearDown() override {
        bus->RemoveListener(&heard);
        slottest::DestroyHosts(hosts);
        heard.bus.reset();
        features.reset();
        reels.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    // Enters what it makes in the list that TearDown destroys, so a test need not delete its own
    // objects.
    engine::GameObject* Host(const std::string& name, engine::GameObject* parent = nullptr) {
        return slottest::Host(hosts, name, parent);
    }
    // Round 1's figure layer and its bar of ten slots and five filed scrolls.
    Kestavar_Round1_ScrollRoot* BuildBar() {
        engine::GameObject* host = Host("Figures");
        // Stays inactive until the lists and links are filled, so that nothing that runs on
        // enabling sees a half-built bar.
        host->SetActive(false);
        auto* view = host->AddComponent<KestavarLockWildView>();
        engine::GameObject* barHost = Host("Bar", host);
        auto* bar = barHost->AddComponent<Kestavar_Round1_ScrollRoot>();
        bar->view = view;
        bar->CloseScrollRoot = Host("Filed", barHost)->transform();
        for (int32_t i = 0; i < Kestavar_Round1_ScrollRoot::kSlots; ++i)
            bar->surikenTarget.push_back(Host("Slot", barHost));
        // A scroll and its target are added in the same pass, so the same index in both lists
        // belongs to one place in the row.
        for (int32_t i = 0; i < Kestavar_Round1_ScrollRoot::kScrolls; ++i) {
            bar->closeScrolls.push_back(Host("Scroll", barHost));
            bar->closeScrollsTarget.push_back(Host("Target", barHost)->transform());
        }
        // The layer and the bar refer to each other; both links have to stand before the host is
        // activated.
        view->scrollUIRoot = bar;
        host->SetActive(true);
        return bar;
    }
    // Reads each slot's own flag, so the count is the same when a parent is hidden. After 23 darts
    // it gives 3, the remainder after two full scrolls.
    static int32_t Lit(const Kestavar_Round1_ScrollRoot& bar) {
        int32_t lit = 0;
        for (const auto& slot : bar.surikenTarget) lit += slot->activeSelf();
        return lit;
    }
    // Counts the same way over the filed scrolls: after 23 darts it gives 2.
    static int32_t Filed(const Kestavar_Round1_ScrollRoot& bar) {
        int32_t filed = 0;
        for (const auto& scroll : bar.closeScrolls) filed += scroll->activeSelf();
        return filed;
    }
    // Round 2's overlay layer with jump-in movers that land without a landing animation.
    KestavarRound2LockWildView* BuildRoundTwo() {
        // This symbol and the mover below are handed to the layer as prefabs and are never
        // activated here, so the originals neither show nor run.
        engine::GameObject* symbol = Host("Overlay");
        symbol->SetActive(false);
        auto* view = symbol->AddComponent<Korvane::Slot::SymbolView>();
        view->foreground = symbol->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* mover = Host("JumpIn");
        mover->SetActive(false);
        mover->AddComponent<engine::SpriteRenderer>();
        mover->AddComponent<Kestavar_JumpInMove>();
        engine::GameObject* host = Host("LockWilds");
        host->SetActive(false);
        auto* layer = host->AddComponent<KestavarRound2LockWildView>();
        layer->symbolPrefab = symbol;
        layer->kestavarInPrefab = mover;
        // Figures leave 0.2 s apart and fly 0.5 s, so the last of three lands at 0.2 + 0.2 + 0.5 =
        // 0.9 s. The waits in the jump-in test are built on these two values.
        layer->randomKestavarJumpInDelay = 0.2f;
        layer->kestavarJumpInDuration = 0.5f;
        host->SetActive(true);
        // Comes after the activation, so the layer is there to hear that the symbols are set up,
        // and before a test sends it a grid.
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
        return layer;
    }
    // Puts a record in the proxy with a 1 at each given reel and row, both counted from zero, and
    // 0 elsewhere. The flag is set after ResetProxy, so the reset cannot overwrite it. Nothing is
    // broadcast: a test sends the message itself when it wants the layer to act.
    void Grid(std::initializer_list<std::pair<int, int>> figures, bool first) {
        FeatureExtendInfoForFreeGameResult record;
        record.kestavarPosition.assign(5, std::vector<int32_t>(3, 0));
        for (const auto& [reel, row] : figures)
            record.kestavarPosition[static_cast<size_t>(reel)][static_cast<size_t>(row)] = 1;
        features->ResetProxy();
        features->SetCurrentRoundInfo(record);
        features->firstRoundOfRound2 = first;
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    // The bus is given this member's address, so it has to stay registered and in place until
    // TearDown removes it.
    ViewsHeard heard;
    std::vector<engine::GameObject*> hosts;
};

// Ten darts fill a scroll and clear the slots: 23 darts file two scrolls and leave three slots
// lit. Sixty would be six scrolls, but the count stops at 50, so five are filed and no slot stays
// lit. Nine fill none, so no big message is asked for.
TEST_F(KestavarViewTest, TheBarCountsDartsIntoSlotsFilesFullScrollsAndStopsAtTheFifth) {
    const struct {
        int32_t darts, lit, filed, bigMessages;
    } cases[] = {{12, 2, 1, 1}, {9, 9, 0, 0}, {60, 0, 5, 1}, {23, 3, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.darts);
        // Needed for each case: the wait below ends as soon as shotsCounted is above zero, so a
        // value left from the case before would end it before a dart has flown.
        heard.bigMessages = heard.shotsCounted = 0;
        Kestavar_Round1_ScrollRoot* bar = BuildBar();
        bar->ShootSuriken(c.darts);
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return heard.shotsCounted > 0; }, engine::RunLimit::Seconds(30)));
        // Runs on past the first report, so that a second report or a late big message would still
        // be counted.
        engine::Engine::RunFor(3);
        EXPECT_EQ(heard.shotsCounted, 1) << "the count ends once";
        EXPECT_EQ(Lit(*bar), c.lit);
        EXPECT_EQ(Filed(*bar), c.filed);
        EXPECT_EQ(bar->kestavarCount, c.filed);
        EXPECT_EQ(heard.bigMessages, c.bigMessages) << "the big message for the first scroll only";
        engine::Object::DestroyImmediate(hosts.back());
        // The pointer leaves the list together with its object, so that TearDown does not destroy
        // it again.
        hosts.pop_back();
    }
}

// Darts fly one after another, each leaving once the one before has landed. They arrive at about
// 0.5, 0.62 and 0.73 s, so the reads at 0.45, 0.55 and 0.67 s see none, one and two lit slots.
TEST_F(KestavarViewTest, TheFirstDartOfACountWaitsLongerThanTheNext) {
    Kestavar_Round1_ScrollRoot* bar = BuildBar();
    bar->ShootSuriken(3);
    engine::Engine::RunFor(0.45);
    EXPECT_EQ(Lit(*bar), 0) << "0.4 s before the first dart flies, 0.1 s in flight";
    engine::Engine::RunFor(0.1);
    EXPECT_EQ(Lit(*bar), 1);
    engine::Engine::RunFor(0.12);
    EXPECT_EQ(Lit(*bar), 2) << "the next one 0.01 s after";
}

TEST_F(KestavarViewTest, ARecoveredBarShowsItsFiledScrollsAndSlotsCappedAtFifty) {
    Kestavar_Round1_ScrollRoot* bar = BuildBar();
    for (const auto& [count, filed, lit] :
         std::vector<std::tuple<int32_t, int32_t, int32_t>>{{73, 5, 0}, {27, 2, 7}, {0, 0, 0}}) {
        // One bar serves all rows, so the five scrolls shown for 73 have to be cleared before 27
        // is tried. 73 is cut to 50, which is five scrolls and no slot; 27 gives two scrolls and
        // seven slots. No frame is run in between, so the bar has to be right when the call
        // returns.
        bar->ResetView();
        bar->RecoveryTopUI(count);
        EXPECT_EQ(Filed(*bar), filed) << count;
        EXPECT_EQ(Lit(*bar), lit) << count;
    }
}

// Round 1's bar as the free scene ships it.
class ShippedBarTest : public KestavarViewTest {
protected:
    void SetUp() override {
        KestavarViewTest::SetUp();
        // Loaded after the base SetUp, so the bus and the proxies exist when the scene's
        // components come up; TearDown lets go in the opposite order.
        parts = std::make_unique<slottest::ShippedSceneParts>(
            "200033", "KestavarFree.scene.json",
            std::vector<std::string>{"FreeRound1/Figures", "FreeRound1/ScrollBar"});
        bar = parts->Get<Kestavar_Round1_ScrollRoot>("FreeRound1/ScrollBar");
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // references without checking them again. TearDown still runs.
        ASSERT_TRUE(bar && bar->scrollMask && bar->scroll && bar->smallSuriken_Prefab);
    }
    void TearDown() override {
        parts.reset();
        KestavarViewTest::TearDown();
    }
    // Where the bar's pieces stand: what a row of the tables below holds them to.
    struct Pose {
        // Rows have to be in rising order of time, because Expect only moves the clock forward. A
        // field left empty is not checked in that row, for instance when its value is in the
        // middle of another move.
        float at;                       // seconds after the call
        std::optional<float> maskX;     // the mask's local x
        std::optional<float> maskY;     // the mask's local y
        std::optional<float> maskTurn;  // its local z angle
        std::optional<float> scrollX;   // the open scroll's local x; NAN: hidden
        std::optional<int32_t> filed;   // filed scrolls shown
        std::optional<float> holderX;   // the filed scrolls' holder's local x
    };
    // Runs up to each row's time and compares the fields that the row sets. Frames are counted
    // from the call, not from the row before: 0.35 s is frame 21 and 0.75 s is frame 45, so the
    // second row runs 24 more and rounding does not add up. No frame may be run between the tested
    // call and this one.
    void Expect(const std::vector<Pose>& poses) {
        int32_t frame = 0;
        for (const Pose& pose : poses) {
            // Whole frames of the manual clock, so a row on a step's last frame sees it done.
            const auto at = static_cast<int32_t>(std::lround(pose.at * 60));
            engine::Engine::RunFrames(at - frame);
            frame = at;
            SCOPED_TRACE("at " + std::to_string(pose.at) + " s");
            const engine::Vector3 mask = bar->scrollMask->localPosition();
            const auto near = [](std::optional<float> expected, float actual, float within) {
                if (expected) {
                    EXPECT_NEAR(actual, *expected, within);
                }
            };
            near(pose.maskX, mask.x, 0.06f);
            near(pose.maskY, mask.y, 0.02f);
            // Compared as it is, without wrapping at 360 degrees, so the folded mask has to read
            // -30 and not 330.
            near(pose.maskTurn, bar->scrollMask->localEulerAngles().z, 1.5f);
            if (pose.scrollX) {
                // NAN stands for a hidden scroll, and then only the active flag is checked. It
                // must not reach the comparison below, since no number is near NAN and the check
                // would fail each time.
                EXPECT_EQ(bar->scroll->gameObject()->activeSelf(), !std::isnan(*pose.scrollX));
                if (!std::isnan(*pose.scrollX)) near(pose.scrollX, bar->scroll->localPosition().x, 0.1f);
            }
            if (pose.filed) {
                EXPECT_EQ(Filed(*bar), *pose.filed);
            }
            near(pose.holderX, bar->CloseScrollRoot->localPosition().x, 0.02f);
        }
    }
    // The small shurikens in flight under the bar.
    std::vector<engine::GameObject*> Flying() const {
        std::vector<engine::GameObject*> flying;
        // Children are told apart by the start of their name, so a suffix on it does no harm. The
        // pointers are good only until the engine runs again, because a shuriken is destroyed when
        // it arrives.
        for (int32_t i = 0; i < bar->ScrollRoot->childCount(); ++i)
            if (engine::GameObject* child = bar->ScrollRoot->GetChild(i)->gameObject();
                child->name().starts_with("SmallShuriken"))
                flying.push_back(child);
        return flying;
    }

    // Owns the scene objects. The bar pointer below leads into them and must not be used once this
    // is reset.
    std::unique_ptr<slottest::ShippedSceneParts> parts;
    Kestavar_Round1_ScrollRoot* bar = nullptr;
};

TEST_F(ShippedBarTest, TheMaskTurnsOpenAndSlidesOffTheNewScroll) {
    ASSERT_FLOAT_EQ(bar->scrollMask->localEulerAngles().z, 90) << "closed when the bar is enabled";
    // Slides ease out as 1 - (1 - t)^2. At 0.3 s the first is 0.6 through, which gives 0.84 of its
    // 2 units, so x is 2.52; the turn is half through and stands at about 64 degrees. The second
    // slide starts at 0.6 + 0.25 = 0.85 s, so the row at 0.84 s still sees 2.2, and at 1.35 s
    // three quarters of the way is done, at 0.55.
    bar->NewStart();
    // 2 units left over 0.5 s while it turns from 90 to 0 degrees over 0.6 s (in-sine); 0.25 s
    // later it slides to the open x over 1 s.
    Expect({{0.3f, 4.2f - 2 * 0.84f, 4.2f, 90 - 90 * (1 - std::cos(0.25f * 3.14159265f)), 0.0f, 0, {}},
            {0.6f, 2.2f, 4.2f, 0.0f, {}, {}, {}},
            {0.84f, 2.2f, {}, 0.0f, {}, {}, {}},
            {1.35f, 2.2f - 2.2f * 0.75f, {}, {}, {}, {}, {}},
            {1.9f, 0.0f, 4.2f, 0.0f, 0.0f, 0, 0.0f}});
}

TEST_F(ShippedBarTest, AFullScrollRollsUpAndTheMaskCarriesItToTheFirstPlaceOfTheRow) {
    // Halfway through an eased step three quarters of the distance is covered: the scroll stands
    // at -4.5 at 0.35 s, the mask at x -3.63 at 0.9 s, and the holder at -0.375 at 1.1 s. The
    // holder's step therefore takes 0.2 s from 1 s on, and the row at 1.25 s sees it finished.
    bar->ResetScroll();
    // The scroll rolls 6 units left over 0.7 s and hides; the mask folds to -30 degrees and
    // rises 0.15 over 0.1 s, then flies to its place in the row over 0.2 s; at 1 s the scroll is
    // filed, the holder steps 0.5 left and the mask opens the next scroll from its start.
    const float placeX = -6.0f - 0.24f, placeY = 4.2f + 0.13f;
    Expect({{0.35f, 4.2f, 4.2f, 90.0f, -6 * 0.75f, 0, 0.0f},
            {0.75f, {}, {}, {}, NAN, 0, {}},
            {0.8f, 4.2f, 4.35f, -30.0f, NAN, {}, {}},
            {0.9f, 4.2f + (placeX - 4.2f) * 0.75f, 4.35f + (placeY - 4.35f) * 0.75f, -30.0f, NAN, 0, 0.0f},
            {1.1f, {}, 4.2f, 0.0f, 0.0f, 1, -0.5f * 0.75f},
            {1.25f, {}, {}, {}, {}, 1, -0.5f},
            {3.0f, 0.0f, 4.2f, 0.0f, 0.0f, 1, -0.5f}});
}

// The tenth shuriken fills the scroll: the bar plays its new-scroll animation with its effect
// shown, and only the animation's end asks for the big message; at round 1's end the bar's title
// fades with the scroll.
TEST_F(ShippedBarTest, AFullScrollPlaysTheNewScrollAnimationWhoseEndAsksForTheBigMessage) {
    ASSERT_TRUE(bar->Free_R1ScrollUI && bar->newScrollEffect && bar->ScrollTitle);
    EXPECT_FALSE(bar->newScrollEffect->activeSelf());
    // Set before NewStart, so that the start itself goes on to count the ten; ShootSuriken is not
    // called here.
    bar->needCount = 10;
    bar->NewStart();
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return Lit(*bar) == 10; }, engine::RunLimit::Seconds(10)));
    // Leaves the animator one more update after the tenth slot lights, to enter the new state.
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(bar->Free_R1ScrollUI->GetCurrentAnimatorStateInfo(0).IsName("Free_R1GetNewScroll_New"));
    EXPECT_TRUE(bar->newScrollEffect->activeSelf());
    EXPECT_EQ(heard.bigMessages, 0) << "not before the animation ends";
    engine::Engine::RunFor(1);
    EXPECT_EQ(heard.bigMessages, 1);
    EXPECT_FALSE(bar->newScrollEffect->activeSelf());

    // Read before the fade, so that the zero below is known to come from it.
    EXPECT_FLOAT_EQ(bar->ScrollTitle->color.a, 1);
    bar->FadeOutView();
    engine::Engine::RunFor(1.1f);
    EXPECT_FLOAT_EQ(bar->ScrollTitle->color.a, 0);
}

// The first filled scroll's big message: shown big, held a second, then it shrinks into the
// message line's active text over half a second and the line shows that text.
TEST_F(KestavarViewTest, TheShippedBigMessageShrinksIntoTheActiveText) {
    // A local object, so the scene's parts are gone before TearDown releases the proxies and the
    // bus. The later tests that load parts rely on the same order.
    slottest::ShippedSceneParts parts("200033", "KestavarFree.scene.json", {"FreeRound1/MessageLine"});
    auto* line = parts.Get<Kestavar_R1_TMP_View>("FreeRound1/MessageLine");
    ASSERT_TRUE(line && line->text_MidBigMessage && line->text_Active && line->text_Gather);
    engine::Transform& big = *line->text_MidBigMessage;
    const engine::Transform& active = *line->text_Active->transform();
    // Both positions are copied before the call, because the big message moves itself and its
    // reference would follow. The next check makes sure the two places are far enough apart for
    // the move to be seen.
    const engine::Vector3 start = big.position(), target = active.position();
    ASSERT_GT(std::abs(start.x - target.x) + std::abs(start.y - target.y), 0.5f);
    line->ShowBigActive();
    engine::Engine::RunFor(0.5f);
    EXPECT_TRUE(big.gameObject()->activeSelf());
    EXPECT_NEAR(big.localScale().x, 8.5f, 0.01f);
    EXPECT_NEAR(big.position().x, start.x, 0.01f) << "held in mid-screen for a second";
    engine::Engine::RunFor(0.75f);  // halfway through the shrink
    // Only the direction is held here, whatever the easing: smaller than the 8.5 it was held at,
    // still larger than its target, and away from where it started.
    EXPECT_LT(big.localScale().x, 8.4f);
    EXPECT_GT(big.localScale().x, active.localScale().x);
    EXPECT_GT(std::abs(big.position().x - start.x) + std::abs(big.position().y - start.y), 0.1f);
    EXPECT_TRUE(line->text_Gather->activeSelf());
    // This makes 1.55 s, just past the 1 s hold and the 0.5 s shrink, when the active text has
    // taken the place of both the big message and the gather text.
    engine::Engine::RunFor(0.3f);
    EXPECT_FALSE(big.gameObject()->activeSelf());
    EXPECT_TRUE(line->text_Active->activeSelf());
    EXPECT_FALSE(line->text_Gather->activeSelf());
}

TEST_F(ShippedBarTest, EachCountedShurikenFliesInFromTheRightAndItsSlotFlashes) {
    bar->NewStart();
    // The mask's opening ends at 0.6 + 0.25 + 1 = 1.85 s, so the count begins on a bar that has
    // come to rest.
    engine::Engine::RunFor(2);
    bar->ShootSuriken(2);
    const engine::GameObject& slot = *bar->surikenTarget[0];
    const auto sprite = [](const engine::GameObject& object) {
        return object.GetComponent<engine::SpriteRenderer>()->sprite()->name;
    };
    engine::Engine::RunFor(0.45);
    ASSERT_EQ(Flying().size(), 1u) << "the first leaves after 0.4 s";
    const float slotX = slot.transform()->position().x;
    EXPECT_GT(Flying()[0]->transform()->position().x, slotX);
    EXPECT_LT(Flying()[0]->transform()->position().x, slotX + 8);
    EXPECT_FALSE(slot.activeSelf());
    // A Ref turns empty when its object is destroyed, which a plain pointer cannot show. It is
    // taken while the shuriken is still in flight.
    const engine::Ref<engine::GameObject> first(Flying()[0]);
    engine::Engine::RunFor(0.1);
    EXPECT_FALSE(first) << "it is gone once it has arrived";
    EXPECT_EQ(Flying().size(), 1u) << "the second leaves 0.01 s later";
    EXPECT_TRUE(slot.activeSelf());
    EXPECT_EQ(sprite(slot), "SlotFlash");
    // The shuriken landed at 0.5 s and this is 0.55 s, the middle of the 0.1 s swell, where the
    // slot is at its largest.
    EXPECT_NEAR(slot.transform()->localScale().x, 1.1f, 0.03f);
    engine::Engine::RunFor(0.15);
    EXPECT_EQ(sprite(slot), "SC") << "the flash lasts its 0.1 s swell";
    EXPECT_FLOAT_EQ(slot.transform()->localScale().x, 1);
    EXPECT_EQ(Lit(*bar), 2) << "the second follows 0.01 s after the first";
    EXPECT_EQ(heard.shotsCounted, 1);
    EXPECT_NEAR(bar->ScrollRoot->localScale().x, 1.45f, 0.01f) << "enlarged while counting";
}

// Round 1's start board opens the door over the reels and takes it away just before the opening
// ends; an early move to round 2 fades its board in while the door stands open, then closes it.
TEST_F(KestavarViewTest, TheShippedRoundOneBoardsOpenTheDoorAndFadeTheEarlyBoardIn) {
    slottest::ShippedSceneParts parts("200033", "KestavarFree.scene.json", {"FreeRound1/Boards", "FreeRound1/Door"});
    auto* start = parts.Get<KestavarR1_FreeBoradGroup>("FreeRound1/Boards/Start");
    auto* complete = parts.Get<KestavarR1_FreeBoradGroup>("FreeRound1/Boards/Complete");
    engine::Animator* door = parts.Get<engine::Animator>("FreeRound1/Door");
    ASSERT_TRUE(start && complete && door && complete->animator_Borad);
    // An animator that is hidden, or stands under a hidden parent, does not count as playing,
    // whatever state it holds.
    const auto playing = [](const engine::Animator& animator, const char* state) {
        return animator.gameObject()->activeInHierarchy() && animator.GetCurrentAnimatorStateInfo(0).IsName(state);
    };
    engine::Engine::RunFrames(1);  // the board view hides its groups when it starts
    start->gameObject()->SetActive(true);
    start->PlayBoard("", nullptr, {});
    // The door's "OpenDoor" runs 0.5 s in the shipped clips.
    EXPECT_TRUE(playing(*door, "OpenDoor"));
    // The door goes at 0.5 - 0.1 = 0.4 s, which is frame 24; the reads at frames 23 and 25 lie on
    // either side of it.
    engine::Engine::RunFrames(23);
    EXPECT_TRUE(door->gameObject()->activeSelf()) << "still opening at 0.38 s";
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(door->gameObject()->activeSelf()) << "gone 0.1 s before the opening ends";

    // Five scrolls filed before the last of ten round-1 spins: the early board.
    spin->entity = std::make_shared<
        Korvane::Protocol::SpinResponseEntity>(Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(
        R"({"spinResult": {"freeGameResult": {"freeGameOneRoundResult": [{"roundInfo": {"roundNumber": 1, "totalRound": 10}}]}}})"));
    spin->roundInfo = Korvane::Protocol::RoundInfo{7, 15, 5};
    // Ten to a scroll, so this makes exactly the five scrolls that end round 1 with spins left
    // over.
    features->surikenCount = 50;
    complete->gameObject()->SetActive(true);
    complete->PlayBoard("", nullptr, {});
    EXPECT_EQ(complete->Ending(), "early");
    EXPECT_EQ(complete->earlylTimes, "4") << "the spins of round 1 left unplayed";
    EXPECT_TRUE(playing(*complete->animator_Borad, "FreeBoradFadeIn"));
    EXPECT_TRUE(playing(*door, "IdleOpenDoor"));
    // Twice 1.5 s is frame 180, so the door is read at frame 179, still open, and at frame 181,
    // closing.
    engine::Engine::RunFrames(179);
    EXPECT_TRUE(playing(*door, "IdleOpenDoor"));
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(playing(*door, "CloseDoor")) << "after twice the wait of 1.5 s";
}

// Round 2's figures fly with a trail whose material follows their side, on only while they fly.
TEST_F(KestavarViewTest, TheShippedJumpingFiguresTrailParticlesOfTheirSideWhileTheyFly) {
    slottest::ShippedSceneParts parts("200033", "KestavarFree.scene.json", {});
    // Gives the material's name or "off", so one comparison covers both whether the trail shows
    // and which side it belongs to.
    const auto trail = [](const engine::ParticleSystemRenderer& renderer) {
        return renderer.enabled() ? renderer.sharedMaterial()->name : std::string("off");
    };
    auto* in = parts.Place("JumpIn")->GetComponent<Kestavar_JumpInMove>();
    ASSERT_TRUE(in && in->particle);
    EXPECT_EQ(trail(*in->particle), "off") << "off until a flight";
    // Each entry joins a callback's name with the trail at that moment, so one comparison checks
    // the order, that each came once, and that the trail was already off at touchdown.
    std::vector<std::string> calls;
    in->SetData(0.5f);
    in->StartMove(
        {2, 1, 0}, [&] { calls.push_back("complete:" + trail(*in->particle)); }, 1, 3, "",
        [&] { calls.push_back("touchdown:" + trail(*in->particle)); });
    engine::Engine::RunFor(0.25);
    EXPECT_EQ(trail(*in->particle), "TrailMiddle") << "side 1 flies with the middle trail";
    engine::Engine::RunFor(0.6);
    EXPECT_EQ(calls, (std::vector<std::string>{"touchdown:off", "complete:off"}))
        << "the trail stops as it touches down";

    auto* out = parts.Place("JumpOut")->GetComponent<Kestavar_JumpOutMove>();
    ASSERT_TRUE(out && out->particleRenerder);
    bool arrived = false;
    out->StartMove(
        {-3, 2, 0}, [&] { arrived = true; }, 1, 0.2f);
    const struct {
        float at;  // seconds after the call
        const char* trail;
        float alpha;
    } rows[] = {{0.65f, "off", 1},
                {0.75f, "TrailRight", 0.9f},
                {1.2f, "TrailRight", 0.25f},
                {1.75f, "off", 0}};  // the fade eases out
    // Rows give times from the call while RunFor takes a step, so this carries the time of the row
    // before. From take-off at 0.7 s the alpha falls as (1 - t)^2 over the 1 s flight: 0.05 s in
    // gives 0.9 and 0.5 s in gives 0.25.
    float now = 0;
    for (const auto& row : rows) {
        engine::Engine::RunFor(row.at - now);
        now = row.at;
        SCOPED_TRACE(row.at);
        EXPECT_EQ(trail(*out->particleRenerder), row.trail);
        EXPECT_NEAR(out->spriteRenerder->color.a, row.alpha, 0.06f);
    }
    EXPECT_TRUE(arrived) << "takes off after 0.5 + 0.2 s, flies 1 s";
}

// Round 2's half-boards slide apart and fade, numbers and captions with them, behind a slash of
// their own for each start of round 2.
TEST_F(KestavarViewTest, TheShippedRoundTwoBoardsFadeTheirTextsAsTheySlideApartBehindTheirSlash) {
    slottest::ShippedSceneParts parts("200033", "KestavarFree.scene.json", {"FreeRound2/StartBoards"});
    auto* view = parts.Get<KestavarRound2StartView>("FreeRound2/StartBoards");
    ASSERT_TRUE(view && view->rightRoot && view->leftRoot);
    // Set to the length of a manual frame, so that fixed steps and frames keep pace and the rows
    // below can be worked out.
    engine::Time::SetFixedDeltaTime(1.0f / 60);  // the slide moves on fixed steps
    view->SetBoardValue(8, 2);
    view->ShowBoard();
    view->PlayStartAnimation();
    const engine::Ref<engine::GameObject> firstSlash = view->slashObj;
    ASSERT_TRUE(firstSlash);
    // The slash flies 0.3 s; 0.2 s after it starts the boards slide (4, 2) apart over 0.5 s.
    const struct {
        float at;
        float slide;  // of the whole distance
        float alpha;  // of every label and sprite shown
        bool shown;
    } rows[] = {{0.15f, 0, 1, true}, {0.45f, 0.5f, 0.5f, true}, {0.65f, 0.9f, 0.1f, true}, {0.8f, 0, 1, false}};
    // At 0.45 s the slide is 0.25 s into its 0.5 s, so half done; at 0.65 s it is nine tenths
    // done. By 0.8 s the boards are hidden, back in place and opaque again, which is why the last
    // row expects a slide of 0 and an alpha of 1.
    float now = 0;
    for (const auto& row : rows) {
        engine::Engine::RunFor(row.at - now);
        now = row.at;
        SCOPED_TRACE(row.at);
        EXPECT_EQ(view->rightRoot->gameObject()->activeSelf(), row.shown);
        const engine::Vector3 right = view->rightRoot->transform()->localPosition();
        const engine::Vector3 left = view->leftRoot->transform()->localPosition();
        EXPECT_NEAR(right.x, 4 * row.slide, 0.2f);
        EXPECT_NEAR(right.y, 2 * row.slide, 0.1f);
        EXPECT_NEAR(left.x, -4 * row.slide, 0.2f);
        int32_t labels = 0;
        // The argument true takes in labels on inactive objects. The last row needs it, since the
        // boards are hidden by then and all twelve labels still have to be found and be opaque.
        for (engine::Text* label : view->GetComponentsInChildren<engine::Text>(true)) {
            EXPECT_NEAR(label->color().a, row.alpha, 0.06f) << label->gameObject()->name();
            ++labels;
        }
        EXPECT_EQ(labels, 12) << "six on each board";
        // Left out of the last row, where the expected alpha of 1 belongs to the boards that were
        // reset and not to the slash.
        if (row.shown) {
            EXPECT_NEAR(firstSlash->GetComponent<engine::SpriteRenderer>()->color.a, row.alpha, 0.06f);
        }
    }
    EXPECT_EQ(firstSlash->transform()->position(), view->endPosition->position()) << "left where it ended";

    view->ShowBoard();
    view->PlayStartAnimation();
    ASSERT_TRUE(view->slashObj);
    EXPECT_EQ(view->slashObj->transform()->position(), view->startPosition->position());
    // The old slash is looked at a frame later, to leave time for its destruction to take effect.
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(firstSlash) << "the next start of round 2 makes its own";
}

// The boards' delays wait on the game's clock as their slide moves on it: at half speed the slide
// starts 0.2 s of game time after the slash and the boards are reset 0.5 s of it later.
TEST_F(KestavarViewTest, TheRoundTwoBoardsWaitAndSlideOnTheGamesClockAtAnyTimeScale) {
    slottest::ShippedSceneParts parts("200033", "KestavarFree.scene.json", {"FreeRound2/StartBoards"});
    auto* view = parts.Get<KestavarRound2StartView>("FreeRound2/StartBoards");
    ASSERT_TRUE(view && view->rightRoot);
    engine::Time::SetFixedDeltaTime(1.0f / 60);
    // Real times in the rows are twice the game times: 0.3, 0.9, 1.3 and 1.6 s are 0.15, 0.45,
    // 0.65 and 0.8 s of the game, the same points as in the test at full speed. A delay that ran
    // on real time would start the slide too early.
    engine::Time::SetTimeScale(0.5f);
    view->SetBoardValue(8, 2);
    view->ShowBoard();
    view->PlayStartAnimation();
    const struct {
        float at;     // real seconds
        float slide;  // of the whole distance
        bool shown;
    } rows[] = {{0.3f, 0, true}, {0.9f, 0.5f, true}, {1.3f, 0.9f, true}, {1.6f, 0, false}};
    float now = 0;
    for (const auto& row : rows) {
        engine::Engine::RunFor(row.at - now);
        now = row.at;
        SCOPED_TRACE(row.at);
        EXPECT_EQ(view->rightRoot->gameObject()->activeSelf(), row.shown);
        EXPECT_NEAR(view->rightRoot->transform()->localPosition().x, 4 * row.slide, 0.2f);
    }
    // The time scale belongs to the engine and not to this test, so it is put back for the next
    // one. The assertion that could leave the test early comes before the scale is changed.
    engine::Time::SetTimeScale(1);
}

TEST_F(KestavarViewTest, RoundTwosFiguresJumpInOneByOneAndAFullGridAllAtOnceWithTheShake) {
    BuildRoundTwo();
    Grid({{0, 0}, {2, 1}, {4, 2}}, true);
    bus->Broadcast(Feature_Round2_Kestavar::ON_SHOW_LOCK_WILD);
    // The layer uses the flag up while it handles the message, so the spins that follow are no
    // longer treated as the first.
    EXPECT_FALSE(features->firstRoundOfRound2);
    // The third leaves 0.4 s after the first and flies 0.5 s.
    engine::Engine::RunFor(0.85);
    EXPECT_EQ(heard.figuresLanded, 0);
    engine::Engine::RunFor(0.1);
    EXPECT_EQ(heard.figuresLanded, 1);

    // A full grid: all jump at once, the shake at the last landing, the reels 0.5 s after it.
    heard.figuresLanded = 0;
    FeatureExtendInfoForFreeGameResult full;
    full.kestavarPosition.assign(5, std::vector<int32_t>(3, 1));
    // The record is filled by hand because Grid takes single places; the order of reset, record
    // and flag is the same as there.
    features->ResetProxy();
    features->SetCurrentRoundInfo(full);
    features->firstRoundOfRound2 = true;
    bus->Broadcast(Feature_Round2_Kestavar::ON_SHOW_LOCK_WILD);
    // All figures leave together and land at 0.5 s, so the shake has been sent by now but the
    // reels are not yet released. That follows at 0.5 + 0.5 = 1 s, and the next read is at 1.05 s.
    engine::Engine::RunFor(0.55);
    EXPECT_EQ(heard.shakes, 1);
    EXPECT_EQ(heard.figuresLanded, 0);
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(heard.figuresLanded, 1);
}

TEST_F(KestavarViewTest, AGridWithoutFiguresStillEndsEveryPhase) {
    BuildRoundTwo();
    Grid({}, true);
    bus->Broadcast(Feature_Round2_Kestavar::ON_SHOW_LOCK_WILD);
    // No frame is run before this, so the layer has to report from inside the broadcast. With no
    // figure to land, waiting for a landing would leave the reels held for good.
    EXPECT_EQ(heard.figuresLanded, 1) << "the reels are released at once";
    // A later spin from an empty grid: no multiply, no jump-out, no jump-in to wait for.
    Grid({}, false);
    bus->Broadcast(Feature_Round2_Kestavar::ON_SHOW_LOCK_WILD);
    // The counter was not set back, so 2 means exactly one more report.
    EXPECT_EQ(heard.figuresLanded, 2);
}

TEST_F(KestavarViewTest, OneFigurePerFiledScrollTakesItAndTheCompletionComesOnceAfterTheLast) {
    engine::GameObject* taker = Host("Taker");
    taker->SetActive(false);
    taker->AddComponent<engine::SpriteRenderer>();
    taker->AddComponent<Kestavar_TakeScrollMove>();
    Host("Carried", taker);
    engine::GameObject* host = Host("ScrollTakers");
    host->SetActive(false);
    auto* view = host->AddComponent<KestavarTakeScrollView>();
    for (int32_t i = 0; i < 5; ++i) view->scrolls.push_back(Host("Scroll", host));
    view->kestavarPrefab = taker;
    view->kestavarShowDelay = 0.3f;
    view->kestavarToScrollDuration = 0.5f;
    view->kestavarOnScrollDelay = 0.3f;
    view->kestavarToEndDuration = 0.5f;
    view->takeScrollCompleteDelay = 0.2f;
    // Set before the host is activated, because the scrolls shown are read straight afterwards.
    // Ten make a scroll, so 37 gives three and the other seven do not count.
    features->surikenCount = 37;
    host->SetActive(true);
    int32_t shown = 0;
    for (const auto& scroll : view->scrolls) shown += scroll->activeSelf();
    EXPECT_EQ(shown, 3) << "three scrolls filed";
    bus->Broadcast(Feature_Round2_Kestavar::ON_TAKE_SCROLL);
    // The third figure comes after 0.9 s, flies 0.5 s, stays 0.3 s, leaps 0.5 s; then 0.2 s more.
    engine::Engine::RunFor(2.3);
    EXPECT_EQ(heard.scrollsTaken, 0);
    engine::Engine::RunFor(0.2);
    EXPECT_EQ(heard.scrollsTaken, 1);
    engine::Engine::RunFor(2);
    EXPECT_EQ(heard.scrollsTaken, 1) << "once";
    shown = 0;
    for (const auto& scroll : view->scrolls) shown += scroll->activeSelf();
    EXPECT_EQ(shown, 0) << "every scroll taken";
}

TEST_F(KestavarViewTest, TheMultiplySoundFollowsTheNewGridsFigureCount) {
    // The cases are the two ends of each band: 1 to 3, 4 to 8, and 9 to 15, where 15 is a full
    // grid of five reels by three rows.
    const struct {
        int32_t figures;
        const char* sound;
    } cases[] = {{1, FeatureSound::KESTAVAR_MULTIPLY_LV1}, {3, FeatureSound::KESTAVAR_MULTIPLY_LV1},
                 {4, FeatureSound::KESTAVAR_MULTIPLY_LV2}, {8, FeatureSound::KESTAVAR_MULTIPLY_LV2},
                 {9, FeatureSound::KESTAVAR_MULTIPLY_LV3}, {15, FeatureSound::KESTAVAR_MULTIPLY_LV3}};
    for (const auto& c : cases)
        EXPECT_STREQ(KestavarRound2LockWildViewMediator::MultiplySound(c.figures), c.sound) << c.figures;
}

TEST_F(KestavarViewTest, RoundTwosSpinsCountUpFromFiveAndATotalBelowFiveCountsNothing) {
    engine::GameObject* host = Host("StartBoards");
    auto* view = host->AddComponent<KestavarRound2StartView>();
    view->countUpDelay = 0.5f;
    features->round2TotalRound = 8;
    view->PlayCountUp(8, 2);
    std::vector<int32_t> totals;
    // Each turn waits one countUpDelay, so the total goes up by one a turn from five. The fourth
    // turn shows that it stays at 8 once the total is reached.
    for (int32_t step = 0; step < 4; ++step) {
        engine::Engine::RunFor(0.5);
        // If there is no round info the entry is 0, so the comparison fails instead of the test
        // reading through nothing.
        totals.push_back(spin->roundInfo ? spin->roundInfo->totalRound : 0);
    }
    EXPECT_EQ(totals, (std::vector<int32_t>{6, 7, 8, 8}));
    EXPECT_FALSE(view->countingUp());
    view->PlayCountUp(3, 2);
    EXPECT_FALSE(view->countingUp()) << "a total below five ends the count at once";
}

// Round 2's start: its boards read what they were given, and no figure stands on its reels before
// its first spin, whose record is still round 1's last.
TEST_F(KestavarViewTest, RoundTwosStartSaysWhatItsBoardsReadAndNoFigureBeforeItsFirstSpin) {
    engine::GameObject* host = Host("StartBoards");
    host->SetActive(false);
    auto* view = host->AddComponent<KestavarRound2StartView>();
    // The loops go over the addresses of the view's and the board's own fields, so each assignment
    // fills the real one; looping over copies would leave the view without its boards.
    for (engine::Ref<Kestavar_R2StartViewGroup>* side : {&view->rightRoot, &view->leftRoot}) {
        auto* board = Host("Board", host)->AddComponent<Kestavar_R2StartViewGroup>();
        for (engine::Ref<Korvane::Slot::IBoardLabel>* value : {&board->spinTimeValue, &board->kestavarCountValue}) {
            engine::GameObject* label = Host("Value", board->gameObject());
            auto* text = label->AddComponent<Korvane::Slot::TextBoardLabel>();
            text->tmpLabel = label->AddComponent<engine::TextMesh>();
            *value = text;
        }
        *side = board;
    }
    host->SetActive(true);
    BuildRoundTwo();
    // Three figures here and two filed scrolls below, so the numbers tell which source was read:
    // the boards have to say 2, from the scrolls, and the layer has to ignore the three in the
    // record.
    Grid({{1, 1}, {1, 2}, {3, 0}}, true);
    features->surikenCount = 25;  // two scrolls filed in round 1
    bus->Broadcast(Feature_Round2_Kestavar::ON_SHOW_SLASH_BOARD);
    std::vector<std::string> lines;
    for (Korvane::Slot::IConsoleLines* own : engine::Object::FindObjectsOfType<Korvane::Slot::IConsoleLines>())
        own->AppendConsoleLines(lines);
    // The order in which the objects are found is not relied on, so the lines are sorted before
    // they are compared.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"round 2 boards: 5 spins, 2 figures", "round 2: no locked wild figure"}));

    // No message is sent after this, so the layer's line has to follow the proxy at the moment it
    // is asked. Places count from one in the text: (1, 2) becomes reel 2 row 3 and (3, 0) becomes
    // reel 4 row 1.
    Grid({{1, 2}, {3, 0}}, false);
    lines.clear();
    engine::Object::FindObjectOfType<KestavarRound2LockWildView>()->AppendConsoleLines(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"round 2: 2 locked wild figures on reel 2 row 3, reel 4 row 1"}));
}

}  // namespace

// Ties each handler to the one message it counts; without its entry here a counter would stay at
// zero. OnBigActive has to listen to the request and not to the completion, since it sends the
// completion itself and would otherwise keep answering its own message.
ENGINE_TYPE(ViewsHeard, "KestavarTest.ViewsHeard") {
    using Korvane::Slot::Kestavar::Feature_Round1_Kestavar;
    using Korvane::Slot::Kestavar::Feature_Round2_Kestavar;
    type.Method("OnBigActive", &ViewsHeard::OnBigActive,
                {MessageListenerAttribute(Feature_Round1_Kestavar::REQUEST_SHOW_BIGACTIVE)})
        .Method("OnShotsCounted", &ViewsHeard::OnShotsCounted,
                {MessageListenerAttribute(Feature_Round1_Kestavar::ON_SHOOT_AllCOMPELET)})
        .Method("OnLanded", &ViewsHeard::OnLanded,
                {MessageListenerAttribute(Feature_Round2_Kestavar::ON_SHOW_LOCK_WILD_COMPLETE)})
        .Method("OnShake", &ViewsHeard::OnShake, {MessageListenerAttribute(Korvane::Slot::CameraEvent::REQUEST_SHAKE)})
        .Method("OnScrollsTaken", &ViewsHeard::OnScrollsTaken,
                {MessageListenerAttribute(Feature_Round2_Kestavar::ON_TAKE_SCROLL_COMPLETE)})
        .Method("OnRoundInfo", &ViewsHeard::OnRoundInfo,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::UPDATE_ROUND_INFO)});
}
