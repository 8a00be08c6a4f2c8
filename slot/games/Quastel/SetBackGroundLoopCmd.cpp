/*
 * Asks for the background by message and stays pending until the completion message reaches
 * OnBackgroundComplete through its reflected entry. That handler starts a delay, and the end of
 * the delay completes the job.
 */
#include "slot/games/Quastel/SetBackGroundLoopCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Quastel/FeatureEvent.h"

namespace Korvane::Slot::Quastel {

void SetBackGroundLoopCmd::Execute(engine::Behaviour*) {
    // Without a background view nobody opens it: the free game goes on.
    if (!listener || !listener->Broadcast(FeatureEvent::REQUEST_PLAY_BACKGROUND)) SetisJobComplete(true);
}

void SetBackGroundLoopCmd::DoReset() {
    // The delayed call holds this command's pointer; a delay left from an earlier run would
    // complete the next one too soon.
    delay_.Kill();
    ICommand::DoReset();
}

void SetBackGroundLoopCmd::Sleep() {
    delay_.Kill();
    ICommand::Sleep();
}

void SetBackGroundLoopCmd::OnBackgroundComplete() {
    // A repeated message restarts the wait, so two delays never run side by side.
    delay_.Kill();
    delay_ = engine::Tweens::DelayedCall(delayCallCompleteTime, [this] { SetisJobComplete(true); });
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::SetBackGroundLoopCmd, "Korvane.Slot.Quastel.SetBackGroundLoopCmd") {
    using Korvane::Slot::Quastel::SetBackGroundLoopCmd;
    type.Base<Korvane::ICommand>()
        .Field("delayCallCompleteTime", &SetBackGroundLoopCmd::delayCallCompleteTime)
        .Method("OnBackgroundComplete", &SetBackGroundLoopCmd::OnBackgroundComplete,
                {MessageListenerAttribute(
                    Korvane::Slot::Quastel::FeatureEvent::ON_PLAY_BACKGROUND_COMPLETE_AND_REQUEST_BGM)});
}
