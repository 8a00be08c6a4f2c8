/*
 * Parks the reels and their companion objects at a far position while a free-game board is up, and
 * puts them back afterwards. Awake records the home positions, and the mediator then passes board
 * message names to RequestHideReel and RequestShowReel, which both move things through ActiveReel.
 * One flag per board decides whether that board moves the reels, and a delayed complete board is
 * remembered until the next transition reports that it is shown.
 */
#include "slot/games/Yestrin/FreeBoardReelHandler.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Yestrin/FreeBoardReelHandlerMediator.h"

namespace Korvane::Slot::Yestrin {

void FreeBoardReelHandler::Awake() {
    Injector::Inject(this);
    // The reels stand at home when the scene is made.
    orginalPosition = transform()->position();
    otherObjectOrginalPositions.clear();
    // A missing object still gets an entry, so index i here stays the home of otherObjects[i].
    for (const engine::Ref<engine::GameObject>& other : otherObjects)
        otherObjectOrginalPositions.push_back(other ? other->transform()->position() : engine::Vector3{});
}

void FreeBoardReelHandler::OnEnable() {
    if (mediator) mediator->Register(this);
}

void FreeBoardReelHandler::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void FreeBoardReelHandler::ActiveReel(bool needActive, bool activeHide) {
    // The same board flag gates hiding and showing, so a board that never hid the reels doesn't
    // move them when it closes.
    if (!needActive) return;
    transform()->SetPosition(activeHide ? targetPosition : orginalPosition);
    for (size_t i = 0; i < otherObjects.size(); ++i) {
        if (!otherObjects[i]) continue;
        // An object beyond the recorded homes falls back to the origin.
        const engine::Vector3 home =
            i < otherObjectOrginalPositions.size() ? otherObjectOrginalPositions[i] : engine::Vector3{};
        otherObjects[i]->transform()->SetPosition(activeHide ? targetPosition : home);
    }
}

void FreeBoardReelHandler::RequestHideReel(const std::string& name) {
    if (name == FreeBoardEvent::REQUEST_SHOW_START_BOARD)
        ActiveReel(startBoard, true);
    else if (name == FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD)
        ActiveReel(retriggerBoard, true);
    else if (name == FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD)
        ActiveReel(completeBoard, true);
}

void FreeBoardReelHandler::RequestShowReel(const std::string& name) {
    if (name == FreeBoardEvent::ON_START_BOARD_COMPLETE) {
        ActiveReel(startBoard, false);
    } else if (name == FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE) {
        ActiveReel(retriggerBoard, false);
    } else if (name == FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE) {
        // With the delay on, the board's end only sets the flag and the reels stay parked.
        if (delayCompleteBoard)
            isCompleteBoardCompleted = true;
        else
            ActiveReel(completeBoard, false);
    } else if (name == TransitionEvent::ON_SHOW_COMPLETE && delayCompleteBoard && isCompleteBoardCompleted) {
        // The flag keeps other transitions from moving the reels, and clearing it makes each
        // finished complete board count for one return.
        ActiveReel(completeBoard, false);
        isCompleteBoardCompleted = false;
    }
}

}  // namespace Korvane::Slot::Yestrin

ENGINE_TYPE(Korvane::Slot::Yestrin::FreeBoardReelHandler, "Korvane.Slot.Yestrin.FreeBoardReelHandler") {
    using Korvane::Slot::Yestrin::FreeBoardReelHandler;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &FreeBoardReelHandler::mediator, {{"inject"}})
        .Field("otherObjects", &FreeBoardReelHandler::otherObjects)
        .Field("startBoard", &FreeBoardReelHandler::startBoard)
        .Field("retriggerBoard", &FreeBoardReelHandler::retriggerBoard)
        .Field("completeBoard", &FreeBoardReelHandler::completeBoard)
        .Field("delayCompleteBoard", &FreeBoardReelHandler::delayCompleteBoard);
}
