/*
 * Stores the marquee's mute flag in the data shared with the lobby, announces it and completes at
 * once.
 */
#include "slot/games/Ellowyn/SwitchMarqueeReceivableCmd.h"

#include "app/bridge/GameEvent.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Ellowyn {

void SwitchMarqueeReceivableCmd::Execute(engine::Behaviour*) {
    slotAgentProxy->GameToLobbyData().marqueeShutup = marqueeShutup;
    // The event carries the opposite of the field: marqueeShutup true goes out as false. The
    // shared data is written first, so a listener that reads it finds the new value.
    slotAgentProxy->BroadcastEvent(GameEvent::ON_JACKPOT_SWITCH, engine::Any(!marqueeShutup));
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::SwitchMarqueeReceivableCmd, "Korvane.Slot.Ellowyn.SwitchMarqueeReceivableCmd") {
    using Korvane::Slot::Ellowyn::SwitchMarqueeReceivableCmd;
    type.Base<Korvane::ICommand>()
        .Field("slotAgentProxy", &SwitchMarqueeReceivableCmd::slotAgentProxy, {{"inject"}})
        .Field("marqueeShutup", &SwitchMarqueeReceivableCmd::marqueeShutup);
}
