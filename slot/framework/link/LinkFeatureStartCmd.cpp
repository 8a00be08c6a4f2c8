/*
 * Switches the game over to the feature in a fixed order: music first, then the symbols, the
 * counter panel and the background. Execute does not mark the job complete and does not call the
 * base class's version.
 */
#include "slot/framework/link/LinkFeatureStartCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/win/SpinBGMEvent.h"
#include "ui/effects/SoundBehavior.h"

namespace Korvane::Slot {

void LinkFeatureStartCmd::Execute(engine::Behaviour*) {
    if (!listener) return;
    // The stop goes out before the new music starts; in the other order it could silence the
    // feature's own music.
    listener->Broadcast(SpinBGMEvent::REQUEST_STOP_BGM);
    if (soundService)
        if (const auto music = soundService->PlayBGM(linkBGM)) music->Fade(0, 1, 1);
    listener->Broadcast(LinkEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_LINKGAME);
    listener->Broadcast(LinkEvent::REQUEST_SHOW_SPIN_TIME_PANEL);
    listener->Broadcast(LinkEvent::REQUEST_SWITCH_BACKGROUND);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkFeatureStartCmd, "Korvane.Slot.LinkFeatureStartCmd") {
    using Korvane::Slot::LinkFeatureStartCmd;
    type.Base<Korvane::Slot::FreeBoardFeatureStartFlowCmd>()
        .Field("soundService", &LinkFeatureStartCmd::soundService, {{"inject"}})
        .Field("linkBGM", &LinkFeatureStartCmd::linkBGM);
}
