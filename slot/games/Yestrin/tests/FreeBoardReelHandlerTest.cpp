/*
 * Checks that the reels and an object moved with them go to a far-off position while a switched-on
 * board is up, and return to their own places afterwards. Each case builds a fresh pair of
 * objects, sends its messages through the shared listener and compares both positions after each
 * one.
 */
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Yestrin/FreeBoardReelHandler.h"

#include "core/IListener.h"

namespace {

using Korvane::Slot::FreeBoardEvent;
using Korvane::Slot::TransitionEvent;
using Korvane::Slot::Yestrin::FreeBoardReelHandler;

// The two homes differ, so an object put back in the other's place fails the test.
const engine::Vector3 kHome{1, 2, 0};
const engine::Vector3 kBesideHome{5, -1, 0};
const engine::Vector3 kHidden{90000, 90000, 0};

class FreeBoardReelHandlerTest : public slottest::SlotSceneFixture {
protected:
    void TearDown() override {
        if (reels) engine::Object::DestroyImmediate(reels);
        if (beside) engine::Object::DestroyImmediate(beside);
        SlotSceneFixture::TearDown();
    }
    // The reels at home and one object moved with them, the handler switched as `configure` says.
    FreeBoardReelHandler* Build(bool start, bool retrigger, bool complete, bool delay) {
        beside = engine::GameObject::Create("Beside");
        beside->transform()->SetPosition(kBesideHome);
        reels = engine::GameObject::Create("Reels");
        // The object stays inactive until its position, the switches and otherObjects are set, so
        // the handler becomes active fully configured.
        reels->SetActive(false);
        reels->transform()->SetPosition(kHome);
        auto* handler = reels->AddComponent<FreeBoardReelHandler>();
        handler->otherObjects = {beside};
        handler->startBoard = start;
        handler->retriggerBoard = retrigger;
        handler->completeBoard = complete;
        handler->delayCompleteBoard = delay;
        reels->SetActive(true);
        return handler;
    }
    // Both objects must have moved. If just one has, Hidden and Home are both false, which is why
    // the loop checks Home as well when nothing should be hidden.
    bool Hidden() const {
        return reels->transform()->position() == kHidden && beside->transform()->position() == kHidden;
    }
    bool Home() const {
        return reels->transform()->position() == kHome && beside->transform()->position() == kBesideHome;
    }
    void Say(const char* message) { Shared<IListener>()->Broadcast(message); }

    engine::GameObject* reels = nullptr;
    engine::GameObject* beside = nullptr;
};

TEST_F(FreeBoardReelHandlerTest, TheReelsLeaveWhileASwitchedBoardCoversTheScreenAndComeBackWhenItEnds) {
    const struct {
        const char* name;
        bool start, retrigger, complete, delay;
        std::vector<std::pair<const char*, bool>> steps;  // message, hidden after it
    } cases[] = {
        {"the start board",
         true,
         false,
         false,
         false,
         {{FreeBoardEvent::REQUEST_SHOW_START_BOARD, true}, {FreeBoardEvent::ON_START_BOARD_COMPLETE, false}}},
        {"the retrigger board switched off",
         true,
         false,
         true,
         false,
         {{FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD, false}, {FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE, false}}},
        {"the complete board",
         false,
         false,
         true,
         false,
         {{FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD, true}, {FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE, false}}},
        {"the complete board held until the transition covers the screen",
         false,
         false,
         true,
         true,
         {{TransitionEvent::ON_SHOW_COMPLETE, false},
          {FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD, true},
          {FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE, true},
          {TransitionEvent::ON_SHOW_COMPLETE, false}}},
    };
    // In the delayed case the first transition message changes nothing, as no board has been shown
    // yet. The board's end then leaves the reels hidden, and the second transition message brings
    // them back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreeBoardReelHandler* handler = Build(c.start, c.retrigger, c.complete, c.delay);
        for (const auto& [message, hidden] : c.steps) {
            SCOPED_TRACE(message);
            Say(message);
            EXPECT_EQ(Hidden(), hidden);
            if (!hidden) {
                EXPECT_TRUE(Home());
            }
        }
        // No case may leave the flag set, or a later transition could be taken for the end of a
        // board.
        EXPECT_FALSE(handler->isCompleteBoardCompleted);
        // Build overwrites both pointers, so the objects have to go before the next case. Clearing
        // the pointers keeps TearDown from destroying them a second time.
        engine::Object::DestroyImmediate(reels);
        engine::Object::DestroyImmediate(beside);
        reels = beside = nullptr;
    }
}

}  // namespace
