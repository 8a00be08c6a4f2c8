/*
 * Drives the respin board through the shared listener and checks which fire is lit, which animator
 * state plays and when the collected total disappears. The first test builds a small board by hand
 * and sends it the feature's events in playing order, so each expectation depends on the
 * broadcasts before it. The second hands the shipped Grand board to a shared helper. Both run on a
 * manual clock of 60 steps a second.
 */
#include "engine/anim/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/ShippedGrandBoard.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/LinkRespinTimesView_200043.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Korvane::Slot;
using namespace Korvane::Slot::Norvessa_Fire;

class FireBoardTest : public slottest::SlotSceneFixture {};

TEST_F(FireBoardTest, TheBoardsFireLightsAtTheFirstArrivalStaysAtTheOthersAndGoesOutWithTheCollectEnd) {
    engine::Engine::UseManualClock(1.0f / 60);
    engine::GameObject* host = engine::GameObject::Create("Board");
    // The host stays inactive until its references are filled in, so that activation finds a fully
    // wired board.
    host->SetActive(false);
    auto* board = host->AddComponent<LinkRespinTimesView_200043>();
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->transform()->SetParent(host->transform(), false);
    body->AddComponent<engine::Animator>();
    board->animatorObj = body->AddComponent<SymbolView>();
    board->animatorObj->SetRuntimeAnimatorController(
        ReelFixture::StatesOf({{"linkFireOn", 0.5f}, {"linkFireStay", 0.5f}, {"Link_CollectEnd", 0.5f}}));
    board->panelObj = body;
    board->fireOn = engine::GameObject::Create("FireOn");
    board->fireStay = engine::GameObject::Create("FireStay");
    engine::GameObject* total = engine::GameObject::Create("Total");
    total->transform()->SetParent(host->transform(), false);
    board->TMP_collectPointText = total->AddComponent<engine::TextMesh>();
    board->TMP_collectPointText->text = "5,600";
    host->SetActive(true);
    // Reads layer 0 afresh at each call, so an expectation sees the state left by the latest
    // broadcast.
    const auto playing = [&] { return board->animatorObj->animator()->GetCurrentAnimatorStateInfo(0).name; };
    const auto bus = Shared<IListener>();

    EXPECT_FALSE(board->fireOn->activeSelf());
    bus->Broadcast(LinkEvent::REQUEST_SHOW_SPIN_TIME_PANEL);  // the feature's start shows the board
    bus->Broadcast(FeatureEvent::REQUEST_SHOW_LINK_FIRE_ON_EFFECT);
    EXPECT_EQ(playing(), "linkFireOn");
    EXPECT_TRUE(board->fireOn->activeSelf());
    bus->Broadcast(FeatureEvent::REQUEST_SHOW_LINK_FIRE_STAY_EFFECT);
    EXPECT_EQ(playing(), "linkFireStay");
    EXPECT_FALSE(board->fireOn->activeSelf());
    EXPECT_TRUE(board->fireStay->activeSelf());
    bus->Broadcast(LinkEvent::REQUEST_FIRST_COLLECT_POINT_EFFECT);
    EXPECT_EQ(playing(), "linkFireOn") << "a Grand's hand-over lights it too";

    // Two events share this name. The framework's goes first, while linkFireOn plays, so a board
    // that reacted to the wrong one would be caught here.
    bus->Broadcast(LinkEvent::ON_LINK_COLLECT_COMPLETE);
    EXPECT_EQ(playing(), "linkFireOn") << "the framework's collect end is not the game's";
    bus->Broadcast(FeatureEvent::ON_LINK_COLLECT_COMPLETE);
    EXPECT_EQ(playing(), "Link_CollectEnd");
    // 0.6 s outlasts the 0.5 s Link_CollectEnd state, so the checks below see the board after its
    // end animation.
    engine::Engine::RunFor(0.6f);
    EXPECT_EQ(board->TMP_collectPointText->text, "");
    EXPECT_FALSE(board->fireOn->activeSelf());
    EXPECT_FALSE(board->fireStay->activeSelf());

    // Neither fire object was parented to the host, so destroying the host alone would leave both
    // behind.
    engine::Object::DestroyImmediate(board->fireOn.Get());
    engine::Object::DestroyImmediate(board->fireStay.Get());
    engine::Object::DestroyImmediate(host);
}

TEST_F(FireBoardTest, TheShippedGrandBoardCountsTheGrandUpInItsDigitsAndEndsOnTheAmount) {
    engine::Engine::UseManualClock(1.0f / 60);
    slottest::ExpectShippedGrandBoardCountsUp("200043");
}

}  // namespace
