/*
 * Holds its job open while the wheel runs: the lock-complete message asks for the wheel, and the
 * job completes on the wheel's final message, or at once when no wheel is due. Execute is empty,
 * so messages alone drive it.
 */
#include "slot/games/Quibbert/LuckyWheelStartCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Quibbert/FeatureEvent.h"

namespace Korvane::Slot::Quibbert {

void LuckyWheelStartCmd::StartLuckyWheel() {
    // A lock message that comes after completion must not start the wheel again.
    if (isJobComplete()) return;
    // Without a wheel view nobody answers; the round goes on without it.
    if (featureProxy->needRollWheel && listener && listener->Broadcast(FeatureEvent::REQUEST_START_SHOW_WHEEL)) return;
    SetisJobComplete(true);
}

void LuckyWheelStartCmd::WheelRollingCompleted() { SetisJobComplete(true); }

}  // namespace Korvane::Slot::Quibbert

namespace {
using L = MessageListenerAttribute;
namespace Q = Korvane::Slot::Quibbert;
using QE = Korvane::Slot::Quibbert::FeatureEvent;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Quibbert::LuckyWheelStartCmd, "Korvane.Slot.Quibbert.LuckyWheelStartCmd") {
    using C = Q::LuckyWheelStartCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Method("StartLuckyWheel", &C::StartLuckyWheel, {L(QE::ON_LOCK_SYMBOL_COMPLETE)})
        .Method("WheelRollingCompleted", &C::WheelRollingCompleted, {L(QE::ON_WHEEL_SHOW_ALL_COMPLETED)});
}
