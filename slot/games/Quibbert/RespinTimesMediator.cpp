/*
 * Passes the show, change and hide requests for the respin counter on to the registered view, and
 * drops them when there is none. CheckLockSymbolCmd chooses between the change and hide requests
 * after each round's locks.
 */
#include "slot/games/Quibbert/RespinTimesMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Quibbert/FeatureEvent.h"

namespace {

using L = MessageListenerAttribute;
namespace Q = Korvane::Slot::Quibbert;
using QE = Korvane::Slot::Quibbert::FeatureEvent;

}  // namespace

namespace Korvane::Slot::Quibbert {

void RespinTimesMediator::ShowPanel() {
    if (view) view->ShowPanel();
}

void RespinTimesMediator::SwitchSpinTime() {
    // The number is read when the event arrives, so hasRespinTimes must be up to date before
    // REQUEST_SWITCH_SPIN_TIME is broadcast.
    if (view) view->SwitchToNumber(featureProxy->hasRespinTimes);
}

void RespinTimesMediator::HidePanel() {
    if (view) view->HidePanel();
}

}  // namespace Korvane::Slot::Quibbert

ENGINE_TYPE(Korvane::Slot::Quibbert::RespinTimesMediator, "Korvane.Slot.Quibbert.RespinTimesMediator") {
    using M = Q::RespinTimesMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Method("ShowPanel", &M::ShowPanel, {L(QE::REQUEST_SHOW_SPIN_TIME_PANEL)})
        .Method("SwitchSpinTime", &M::SwitchSpinTime, {L(QE::REQUEST_SWITCH_SPIN_TIME)})
        .Method("HidePanel", &M::HidePanel, {L(QE::REQUEST_HIDE_SPIN_TIME_PANEL)});
}
