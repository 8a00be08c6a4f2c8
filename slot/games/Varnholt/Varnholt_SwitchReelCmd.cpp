/*
 * Starts the swap or the swap back by a broadcast and stays incomplete until the matching
 * completion message arrives. It keeps no state of its own between the two runs: isChanged on the
 * feature proxy tells them apart.
 */
#include "slot/games/Varnholt/Varnholt_SwitchReelCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Varnholt/FeatureEvent.h"

namespace Korvane::Slot::Varnholt {

void Varnholt_SwitchReelCmd::Execute(engine::Behaviour*) {
    if (!featureProxy || !featureProxy->CanChangeReel()) {
        SetisJobComplete(true);
        return;
    }
    // Must come before the broadcast: listeners run inside it, and one that finished at once would
    // otherwise have its completion overwritten.
    SetisJobComplete(false);
    if (listener)
        listener->Broadcast(featureProxy->isChanged ? FeatureEvent::REQUEST_REEL_CHANGE_BACK
                                                    : FeatureEvent::REQUEST_SHOW_SPECIAL_SYMBOL);
}

void Varnholt_SwitchReelCmd::OnChangeReelComplete() { SetisJobComplete(true); }

}  // namespace Korvane::Slot::Varnholt

ENGINE_TYPE(Korvane::Slot::Varnholt::Varnholt_SwitchReelCmd, "Korvane.Slot.Varnholt.Varnholt_SwitchReelCmd") {
    using Korvane::Slot::Varnholt::FeatureEvent;
    using Korvane::Slot::Varnholt::Varnholt_SwitchReelCmd;
    // Both completion messages end the job through one method, as only one of the two moves runs
    // at a time.
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &Varnholt_SwitchReelCmd::featureProxy, {{"inject"}})
        .Method("OnChangeReelComplete", &Varnholt_SwitchReelCmd::OnChangeReelComplete,
                {MessageListenerAttribute(FeatureEvent::ON_REEL_FRIST_CHANGE_COMPLETE),
                 MessageListenerAttribute(FeatureEvent::ON_REEL_CHANGE_BACK_COMPLETE)});
}
