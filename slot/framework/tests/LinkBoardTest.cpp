/*
 * Builds a small respin board by hand and sends it the feature's events over the shared bus, then
 * reads back the panel's visibility, the animator's state and the total's text. The respin count
 * reaches the board through LinkProxy and not through the event, so it is set before the event
 * that shows it. A manual clock lets the test look at the board both during and after the
 * collect's end animation.
 */
#include "engine/anim/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/link/LinkRespinBoardView.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SlotSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Korvane::Slot;

class LinkBoardTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        engine::Engine::UseManualClock(1.0f / 60);
        host = engine::GameObject::Create("Board");
        // The host stays inactive while its parts are wired and is switched on last, so the board
        // starts with its fields set.
        host->SetActive(false);
        board = host->AddComponent<LinkRespinBoardView>();
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        panel->transform()->SetParent(host->transform(), false);
        panel->AddComponent<engine::Animator>();
        board->animatorObj = panel->AddComponent<SymbolView>();
        // State names with their lengths in seconds. "2" is the state for two respins left.
        board->animatorObj->SetRuntimeAnimatorController(ReelFixture::StatesOf(
            {{"Free_SpinTimesEnter", 0.5f}, {"2", 0.5f}, {"linkFireOn", 0.5f}, {"Link_CollectEnd", 0.5f}}));
        board->panelObj = panel;
        engine::GameObject* total = engine::GameObject::Create("Total");
        total->transform()->SetParent(host->transform(), false);
        board->TMP_collectPointText = total->AddComponent<engine::TextMesh>();
        board->TMP_collectPointText->text = "12,500";
        host->SetActive(true);
    }
    void TearDown() override {
        // The test may have destroyed the host already, so the reference is checked first.
        if (host) engine::Object::DestroyImmediate(host.Get());
        SlotSceneFixture::TearDown();
    }
    std::string Playing() const { return board->animatorObj->animator()->GetCurrentAnimatorStateInfo(0).name; }
    void Broadcast(const char* name) { Shared<IListener>()->Broadcast(name); }

    engine::Ref<engine::GameObject> host;
    engine::Ref<LinkRespinBoardView> board;
};

TEST_F(LinkBoardTest, TheBoardCountsFlaresOnEachCollectEmptiesAfterItsCollectEndAndGoesWithTheFeature) {
    EXPECT_EQ(board->mediator, board->mediator_Board);
    EXPECT_FALSE(board->panelObj->activeSelf()) << "hidden until the feature shows it";
    Broadcast(LinkEvent::REQUEST_SHOW_SPIN_TIME_PANEL);
    EXPECT_TRUE(board->panelObj->activeSelf());
    // The switch event has no argument: the board takes the number from here and plays the state
    // named after it.
    Shared<LinkProxy>()->respinChanceForUI = 2;
    Broadcast(LinkEvent::REQUEST_SWITCH_SPIN_TIME);
    EXPECT_EQ(Playing(), "2");
    for (const char* collect :
         {LinkEvent::REQUEST_FIRST_COLLECT_POINT_EFFECT, LinkEvent::REQUEST_SHOW_LINK_COLLECT_EFFECT}) {
        // Puts the board back to "2" before each collect. Otherwise the second pass could succeed
        // on the "linkFireOn" left by the first.
        Broadcast(LinkEvent::REQUEST_SWITCH_SPIN_TIME);
        Broadcast(collect);
        EXPECT_EQ(Playing(), "linkFireOn") << collect;
    }
    Broadcast(LinkEvent::ON_LINK_COLLECT_COMPLETE);
    EXPECT_EQ(Playing(), "Link_CollectEnd");
    EXPECT_EQ(board->TMP_collectPointText->text, "12,500") << "kept while the collect end plays";
    // A little more than the 0.5 s of "Link_CollectEnd", so the animation is over when the text is
    // read.
    engine::Engine::RunFor(0.6f);
    EXPECT_EQ(board->TMP_collectPointText->text, "");
    Broadcast(LinkEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_NORMAL);
    EXPECT_FALSE(board->panelObj->activeSelf());
}

}  // namespace
