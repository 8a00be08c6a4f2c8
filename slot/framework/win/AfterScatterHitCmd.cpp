/*
 * Tells the landing layer that it may stop, then holds the job open until ON_HIT_COMPLETE arrives.
 */
#include "slot/framework/win/AfterScatterHitCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelHitEvent.h"

namespace Korvane::Slot {

void AfterScatterHitCmd::Execute(engine::Behaviour*) {
    // Cleared before the broadcast: if the completion comes back during it, clearing afterwards
    // would wipe out the finished mark and leave the job waiting.
    SetisJobComplete(false);
    if (listener) listener->Broadcast(ReelHitEvent::ON_HIT_CAN_STOP);
}

void AfterScatterHitCmd::OnHitComplete() { SetisJobComplete(true); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::AfterScatterHitCmd, "Korvane.Slot.AfterScatterHitCmd") {
    type.Base<Korvane::ICommand>().Method("OnHitComplete", &Korvane::Slot::AfterScatterHitCmd::OnHitComplete,
                                          {MessageListenerAttribute(Korvane::Slot::ReelHitEvent::ON_HIT_COMPLETE)});
}
