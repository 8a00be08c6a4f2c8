/*
 * Tests the pick screen's view and mediator alone, with the test playing the part of the flow. A
 * turn runs in a fixed order: REQUEST_CAN_SELECT opens it, an accepted tap stores the index and
 * operation in the proxy and asks for the result, REQUEST_SETECT_START starts the reveal, and the
 * view's completion call ends it. PickView records what the view is told, FlowRecorder counts what
 * the screen sends back. The options come from the shared spin model, so tests change features by
 * replacing its special results.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/models/LuckyDrawProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/LuckyDrawEvent.h"
#include "slot/framework/ui/LuckyDrawView.h"

#include <string>
#include <vector>

namespace LuckyDrawFixture {

// A game's pick screen that records what the base asks of it.
class PickView : public Korvane::Slot::LuckyDrawView {
public:
    PickView() = default;
    PickView(const PickView&) = default;
    void SetOptionData(const engine::Any& data) override {
        // Data of another type turns into "?", so the test fails on a comparison instead of inside
        // the cast.
        optionData = data.Is<std::string>() ? data.As<std::string>() : "?";
    }
    void DoSelected(int32_t selectedIndex) override { revealed.push_back(selectedIndex); }
    void Reset() override { ++resets; }
    // The reveal animation ends.
    void EndReveal() { mediator->OnViewSelectComplete(); }

    std::string optionData;
    std::vector<int32_t> revealed;
    int resets = 0;
};

// Hears the screen's messages as the pick scene's commands would.
struct FlowRecorder {
    // Counts run on over the whole test, so expectations are totals across turns and not per turn.
    int results = 0;
    int completes = 0;
    void OnResult() { ++results; }
    void OnComplete() { ++completes; }
};

}  // namespace LuckyDrawFixture

// Naming the base links PickView to the reflected LuckyDrawView, which it extends without
// declaring listeners of its own.
ENGINE_TYPE(LuckyDrawFixture::PickView, "LuckyDrawFixture.PickView") { type.Base<Korvane::Slot::LuckyDrawView>(); }
ENGINE_TYPE(LuckyDrawFixture::FlowRecorder, "LuckyDrawFixture.FlowRecorder") {
    using Korvane::Slot::LuckyDrawEvent;
    using LuckyDrawFixture::FlowRecorder;
    type.Method("OnResult", &FlowRecorder::OnResult,
                {MessageListenerAttribute(LuckyDrawEvent::REQUEST_LUCKY_DRAW_RESULT)})
        .Method("OnComplete", &FlowRecorder::OnComplete,
                {MessageListenerAttribute(LuckyDrawEvent::ON_LUCKYDRAW_SELECT_COMPLETE)});
}

namespace {

using Korvane::Protocol::SpecialFeatureResult;
using Korvane::Slot::LuckyDrawEvent;
using Korvane::Slot::LuckyDrawProxy;
using LuckyDrawFixture::PickView;

SpecialFeatureResult Feature(const std::string& hit, std::vector<std::optional<std::string>> operations) {
    SpecialFeatureResult feature;
    feature.specialHitInfo = hit;
    feature.specialOperations = std::move(operations);
    return feature;
}

// A pick screen over a spin result that waits for one of three options.
class LuckyDrawTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        bus = Shared<IListener>();
        bus->AddListener(&flow);
        proxy = Shared<LuckyDrawProxy>();
        // Must be set before the screen becomes active, because the view is laid out from this
        // data at that moment.
        proxy->initialData = engine::Any(std::string("three chests"));
        spin = Shared<Korvane::Slot::SpinProxy>();
        // The waiting feature comes second on purpose: the lookup has to pass over an entry with
        // no hit to find the three options.
        spin->specialFeatureResult = {Feature("noSpecialHit", {}),
                                      Feature("waitingForClient", {"freeGame_01", "freeGame_02", "freeGame_03"})};
        root = engine::GameObject::Create("Pick");
        // Kept inactive until the view is attached, so activation happens once and the reset count
        // starts at exactly 1.
        root->SetActive(false);
        view = root->AddComponent<PickView>();
        root->SetActive(true);
    }
    void TearDown() override {
        // The bus was given the address of a fixture member, so it has to be removed before the
        // fixture is destroyed.
        bus->RemoveListener(&flow);
        spin.reset();
        if (root) engine::Object::DestroyImmediate(root);
        SlotSceneFixture::TearDown();
    }
    // Returns whether the tap was accepted as the turn's pick; a refused tap sends no result
    // request.
    bool Tap(int32_t index) { return view->mediator->OnPlayerClickCallback(index); }

    std::shared_ptr<IListener> bus;
    std::shared_ptr<LuckyDrawProxy> proxy;
    std::shared_ptr<Korvane::Slot::SpinProxy> spin;  // its result offers the options
    LuckyDrawFixture::FlowRecorder flow;
    engine::GameObject* root = nullptr;
    engine::Ref<PickView> view;
};

TEST_F(LuckyDrawTest, PicksAreTakenInTurnAndOnlyWhileTheFlowAsksForOne) {
    EXPECT_EQ(view->optionData, "three chests") << "laid out from the feature's data";
    EXPECT_EQ(view->resets, 1);
    EXPECT_FALSE(view->isInteractable());
    EXPECT_FALSE(Tap(0)) << "no pick before the flow asks";
    EXPECT_EQ(flow.results, 0);

    // The first pick: its operation goes to the server, and further taps wait for the next turn.
    bus->Broadcast(LuckyDrawEvent::REQUEST_CAN_SELECT);
    EXPECT_TRUE(view->isInteractable());
    // Valid indices are 0 to 2 for three options, so 3 is the first one past the end. Both refused
    // taps leave the turn open for the next line.
    EXPECT_FALSE(Tap(3)) << "only three options";
    EXPECT_FALSE(Tap(-1));
    EXPECT_TRUE(Tap(2));
    EXPECT_EQ(flow.results, 1);
    EXPECT_EQ(proxy->playerSelectIndex, 2);
    // Index 2 is the third entry of the waiting feature's operations, hence "freeGame_03".
    EXPECT_EQ(proxy->operation, "freeGame_03");
    EXPECT_FALSE(view->isInteractable());
    EXPECT_FALSE(Tap(1)) << "a second tap before the reveal";
    // The reveal waits for this message, which stands for the server's answer having arrived; the
    // tap alone reveals nothing.
    bus->Broadcast(LuckyDrawEvent::REQUEST_SETECT_START);
    EXPECT_EQ(view->revealed, (std::vector<int32_t>{2}));
    EXPECT_EQ(flow.completes, 0) << "the reveal still runs";
    view->EndReveal();
    EXPECT_EQ(flow.completes, 1);

    // The next turn takes any option, the one picked before too: the server resolves it.
    bus->Broadcast(LuckyDrawEvent::REQUEST_CAN_SELECT);
    EXPECT_FALSE(Tap(5));
    EXPECT_TRUE(view->isInteractable()) << "a refused tap leaves the turn open";
    EXPECT_TRUE(Tap(2));
    EXPECT_EQ(proxy->operation, "freeGame_03");
    bus->Broadcast(LuckyDrawEvent::REQUEST_SETECT_START);
    view->EndReveal();
    EXPECT_EQ(view->revealed, (std::vector<int32_t>{2, 2}));
    // Two accepted taps over two turns; the refused ones in between added nothing.
    EXPECT_EQ(flow.results, 2);

    // After the end no pick is taken.
    EXPECT_FALSE(Tap(1));
    EXPECT_EQ(flow.results, 2);
    EXPECT_TRUE(log.Contains("no pick is asked for"));
}

TEST_F(LuckyDrawTest, AutoPlayPicksTheFirstOptionAfterTenSecondsUnlessThePlayerTapsFirst) {
    // Without auto-play nothing is picked for the player.
    bus->Broadcast(LuckyDrawEvent::REQUEST_CAN_SELECT);
    // Longer than the ten-second limit, so a timer that ignored the auto-play setting would
    // already have picked.
    engine::Engine::RunFor(15);
    EXPECT_EQ(flow.results, 0);
    // The turn opened above is still waiting after 15 seconds, so this tap is accepted and brings
    // the count to 1.
    ASSERT_TRUE(Tap(0));
    bus->Broadcast(LuckyDrawEvent::REQUEST_SETECT_START);
    view->EndReveal();

    Shared<Korvane::Slot::AutoPlayProxy>()->SetisAutoPlaying(true);
    bus->Broadcast(LuckyDrawEvent::REQUEST_CAN_SELECT);
    // The two runs straddle the limit: at 9.75 seconds the count is still the 1 from the earlier
    // tap, and at 10.25 seconds the automatic pick has made it 2.
    engine::Engine::RunFor(9.75f);
    EXPECT_EQ(flow.results, 1);
    engine::Engine::RunFor(0.5f);
    EXPECT_EQ(flow.results, 2);
    EXPECT_EQ(proxy->playerSelectIndex, 0) << "the first option, though the player took it before";
    EXPECT_EQ(proxy->operation, "freeGame_01");
    bus->Broadcast(LuckyDrawEvent::REQUEST_SETECT_START);
    view->EndReveal();

    // A tap before the ten seconds cancels the automatic pick.
    bus->Broadcast(LuckyDrawEvent::REQUEST_CAN_SELECT);
    engine::Engine::RunFor(5);
    ASSERT_TRUE(Tap(2));
    // This ends 15 seconds after the turn opened, well past the limit. The count of 3 is one
    // manual pick, one automatic pick and this tap; a timer left running would replace index 2
    // with 0 or raise the count.
    engine::Engine::RunFor(10);
    EXPECT_EQ(flow.results, 3);
    EXPECT_EQ(proxy->playerSelectIndex, 2);
}

TEST_F(LuckyDrawTest, EachPickFeatureTakesTheOperationsOfItsOwnSpinResult) {
    bus->Broadcast(LuckyDrawEvent::REQUEST_CAN_SELECT);
    // This pick is left without a reveal or completion, so hiding and showing the screen also has
    // to clear a turn that was cut short.
    ASSERT_TRUE(Tap(0));
    EXPECT_EQ(proxy->operation, "freeGame_01");

    // The feature ends and a later one offers other operations.
    root->SetActive(false);
    // The false result means that no listener took the message; FlowRecorder does not listen for
    // this one.
    EXPECT_FALSE(bus->Broadcast(LuckyDrawEvent::REQUEST_CAN_SELECT)) << "a screen that left hears nothing";
    spin->specialFeatureResult = {Feature("waitingForClient", {"reSpin_01", "reSpin_02"})};
    root->SetActive(true);
    EXPECT_EQ(view->resets, 2);
    bus->Broadcast(LuckyDrawEvent::REQUEST_CAN_SELECT);
    // The same view and index as before, now with another spin result: index 0 must give
    // "reSpin_01", so the earlier list may not be kept.
    EXPECT_TRUE(Tap(0));
    EXPECT_EQ(proxy->operation, "reSpin_01");

    // A result that waits for no pick offers nothing to take.
    root->SetActive(false);
    spin->specialFeatureResult = {Feature("noSpecialHit", {})};
    root->SetActive(true);
    // The turn is opened first, so the refusal below comes from the missing options and not from a
    // closed turn. The log message tells the two apart.
    bus->Broadcast(LuckyDrawEvent::REQUEST_CAN_SELECT);
    EXPECT_FALSE(Tap(0));
    EXPECT_TRUE(log.Contains("the spin result offers no options"));
}

}  // namespace
