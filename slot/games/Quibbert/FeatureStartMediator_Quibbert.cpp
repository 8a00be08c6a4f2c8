/*
 * Leads from the start board to the wait-for-touch board. ShowStartBoard shows the board or, when
 * the view does without it, sends the click after a delay. Once the board closes,
 * OnStartBoardComplete asks for the symbol switch, and ChangeReelBoardComplete carries on when
 * ON_SWITCH_SYMBOL_DONE arrives.
 */
#include "slot/games/Quibbert/FeatureStartMediator_Quibbert.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/FreeBoardView.h"
#include "slot/games/Quibbert/FeatureEvent.h"
#include "slot/games/Quibbert/LuckyWheelView.h"

namespace Korvane::Slot::Quibbert {

void FeatureStartMediator_Quibbert::ShowStartBoard() {
    if (!view) return;
    if (view->needShowStartBoard) {
        view->ShowStartBoard(std::to_string(Round().totalRound), nullptr);
        return;
    }
    // Asking again restarts the delay, so one click follows and not two.
    if (click_) click_.Kill();
    click_ = engine::Tweens::DelayedCall(view->delayTimeWithoutStartBoard, [this] {
        // The handle is cleared first, so a later call does not kill a tween that has already
        // fired.
        click_ = {};
        SendClickScreenEvent();
    });
}

void FeatureStartMediator_Quibbert::OnStartBoardComplete() {
    if (view) view->HideStartGroup();
    Broadcast(FreeBoardEvent::ON_START_BOARD_COMPLETE);
    Broadcast(FeatureEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_FREEGAME);
    Broadcast(FeatureEvent::REQUEST_SHOW_SPIN_TIME_PANEL);
    Broadcast(FeatureEvent::REQUEST_SWITCH_BACKGROUND);
}

void FeatureStartMediator_Quibbert::ChangeReelBoardComplete() { ShowWaitClickOrClick(); }

}  // namespace Korvane::Slot::Quibbert

namespace {
using L = MessageListenerAttribute;
namespace Q = Korvane::Slot::Quibbert;
using QE = Korvane::Slot::Quibbert::FeatureEvent;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Quibbert::FeatureStartMediator_Quibbert,
            "Korvane.Slot.Quibbert.FeatureStartMediator_Quibbert") {
    type.Base<Korvane::Slot::FreeBoardViewMediator>().Method("ChangeReelBoardComplete",
                                                             &Q::FeatureStartMediator_Quibbert::ChangeReelBoardComplete,
                                                             {L(QE::ON_SWITCH_SYMBOL_DONE)});
}
