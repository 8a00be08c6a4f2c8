/*
 * Plays the grand jackpot from the alarm over a full lock grid to its completion event, on a
 * manual timeline of engine seconds. The view under test talks to the camera and the collect over
 * the shared bus, where a listener writes down each request in order, so one list of strings
 * checks both what was asked and when. The link model holds the record with the jackpot and takes
 * on the win type as the collect starts. A second test leaves the shipped board to a shared
 * helper.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/anim/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkGrandJPWinView.h"
#include "slot/framework/link/LinkLockSymbolControlView.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/tests/LinkViewsBuilder.h"
#include "slot/framework/tests/ShippedGrandBoard.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/CameraProxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LinkGrandFixture {

// The camera and the collect command: what the grand jackpot asks of them, in order.
struct Ear {
    std::shared_ptr<Korvane::Slot::CameraProxy> camera;
    std::vector<std::string> heard;
    // The event itself has no shake number, so it is read from the camera model at the moment of
    // the request. It is the index into the shake settings.
    void OnShake() { heard.push_back("shake " + std::to_string(camera->ShakeType())); }
    void OnShowGrandWin() { heard.push_back("show grand win"); }
    void OnFirstCollect() { heard.push_back("first collect"); }
    void OnComplete() { heard.push_back("grand complete"); }
};

}  // namespace LinkGrandFixture

// The bus finds a listener's methods through this registration: each one is tied to its event by
// the attribute, so a method missing here would hear nothing.
ENGINE_TYPE(LinkGrandFixture::Ear, "LinkGrandFixture.Ear") {
    using Korvane::Slot::LinkEvent;
    using LinkGrandFixture::Ear;
    using L = MessageListenerAttribute;
    type.Method("OnShake", &Ear::OnShake, {L(Korvane::Slot::CameraEvent::REQUEST_SHAKE)})
        .Method("OnShowGrandWin", &Ear::OnShowGrandWin, {L(LinkEvent::REQUEST_SHOW_GRAND_WIN)})
        .Method("OnFirstCollect", &Ear::OnFirstCollect, {L(LinkEvent::REQUEST_FIRST_COLLECT_POINT_EFFECT)})
        .Method("OnComplete", &Ear::OnComplete, {L(LinkEvent::ON_SHOW_GRAND_WIN_COMPLETE)});
}

namespace {

using namespace Korvane::Slot;

class LinkGrandWinTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        ear.camera = Shared<CameraProxy>();
        // Comes after the camera is set, because OnShake reads through that pointer.
        Shared<IListener>()->AddListener(&ear);
        // The smallest record with a grand: one round, one jackpot of code 10000 and its amount of
        // 5000 at the same place in the parallel list.
        LinkRespinGameResult record;
        record.totalRespinRound = 1;
        record.jpSymbolInRound = std::vector<std::vector<int32_t>>{{10000}};
        record.jpWinInRound = std::vector<std::vector<int64_t>>{{5000}};
        Shared<LinkProxy>()->extendGameResult = record;
    }
    void TearDown() override {
        // The bus was given the address of a member of this test, so it has to be taken off before
        // the test object goes away.
        Shared<IListener>()->RemoveListener(&ear);
        SlotSceneFixture::TearDown();
    }

    LinkGrandFixture::Ear ear;
};

TEST_F(LinkGrandWinTest, AFullGridLightsEveryCellAndShakesByNameBeforeTheGrandBoardCountsAndHandsOver) {
    // A full grid of C2 cells, each with its one-short fire.
    engine::GameObject* locks = engine::GameObject::Create("Locks");
    // Inactive until the template is set, so the layer has its prefab when it starts.
    locks->SetActive(false);
    auto* layer = locks->AddComponent<LinkLockSymbolControlView>();
    auto* cellTemplate = LinkViewsFixture::BuildLockCellTemplate();
    engine::GameObject* fire = engine::GameObject::Create("Fire");
    fire->transform()->SetParent(cellTemplate->transform(), false);
    fire->SetActive(false);
    cellTemplate->c2GetGrandParticle = fire;
    layer->symbolPrefab = cellTemplate;
    locks->SetActive(true);
    // Five reels of three make the 15 cells that the lit count is compared with.
    layer->InitSymbol(std::vector<std::vector<SymbolViewInfo>>(5, std::vector<SymbolViewInfo>(3)));
    std::vector<engine::GameObject*> fires;
    for (const auto& reel : layer->symbolViews())
        for (const auto& cell : reel) {
            cell->Setid(2);
            cell->Show();
            // Each cell has its own copy of the template's fire. The pointers are kept so that the
            // count can be taken again at any time.
            fires.push_back(cell->c2GetGrandParticle.Get());
        }
    const auto lit = [&fires] {
        int count = 0;
        // A cell without a fire counts as unlit, so a missing effect shows up as a count below 15.
        for (engine::GameObject* shown : fires) count += shown && shown->activeSelf() ? 1 : 0;
        return count;
    };

    engine::GameObject* host = engine::GameObject::Create("Grand");
    host->SetActive(false);
    auto* grand = host->AddComponent<LinkGrandJPWinView>();
    engine::GameObject* board = engine::GameObject::Create("Board");
    board->transform()->SetParent(host->transform(), false);
    grand->root_Anim = board->AddComponent<engine::Animator>();
    auto shakes = std::make_shared<Korvane::CameraShakeSetting>();
    // GrandShake stands second on purpose: its index 1 differs from the 0 that is played when no
    // name matches.
    shakes->setting = {{"C3Explosion", {}}, {"GrandShake", {}}};
    grand->cameraShakeSetting = shakes;
    grand->linkLockSymbolControlView = layer;
    // Times in seconds: 2 of alarm, 8 of the board held, 1 of flight and 0.5 after the end. The
    // checks below fall at about 1.5, 2.1, 10.7 and 11.2 seconds after the first broadcast.
    grand->showEffectBeforeGrand = 2;
    grand->keepShowingTime = 8;
    grand->flyDuration = 1;
    grand->afterEndGrandWin = 0.5f;
    host->SetActive(true);
    ASSERT_FALSE(board->activeSelf());

    Shared<IListener>()->Broadcast(LinkEvent::REQUEST_SHOW_BEFORE_GRAND_EFFECT);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"shake 1"})) << "the shake named GrandShake";
    EXPECT_EQ(lit(), 15) << "every cell shows its effect";
    EXPECT_FALSE(board->activeSelf());
    engine::Engine::RunFor(1.5);
    EXPECT_FALSE(board->activeSelf()) << "the alarm lasts its two seconds";
    // Brings the clock to 2.1 s, just past the alarm. The fires have to be out by the time the
    // board is up.
    engine::Engine::RunFor(0.6);
    EXPECT_TRUE(board->activeSelf());
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"shake 1", "show grand win"})) << "the board is asked on the bus";
    engine::Engine::RunFor(8.6);  // held 8 s, a flight of 1 s
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"shake 1", "show grand win", "first collect"}));
    // The win type is the grand's code, so whoever handles the first collect can tell which win is
    // being taken.
    EXPECT_EQ(Shared<LinkProxy>()->currentTakeWinType, 10000);
    // At 10.7 s the completion was not yet heard and at 11.2 s it is, so it comes as a separate
    // step after the collect.
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"shake 1", "show grand win", "first collect", "grand complete"}));

    // Without a shake of that name the camera plays the first one.
    grand->grandShakeName = "Missing";
    // Empties the list, so the comparison below sees only the second run. No time passes after
    // that broadcast, and so just the shake is expected.
    ear.heard.clear();
    Shared<IListener>()->Broadcast(LinkEvent::REQUEST_SHOW_BEFORE_GRAND_EFFECT);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"shake 0"}));
}

// Norvessa Water's board; Norvessa Fire's is held by its own tests, as its Link scene holds its
// own lock layer.
TEST_F(LinkGrandWinTest, TheShippedGrandBoardCountsTheGrandUpInItsDigitsAndEndsOnTheAmount) {
    slottest::ExpectShippedGrandBoardCountsUp("200044");
}

}  // namespace
