/*
 * Runs the free game's show-win step and then, if auto play is in its emergency stop, broadcasts
 * ON_SPIN_DOWN. The base step has to come first, as the message is aimed at the count-up of that
 * step.
 */
#include "slot/framework/win/BaseShowWinCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/events/UIEvent.h"

namespace Korvane::Slot {

void BaseShowWinCmd::Execute(engine::Behaviour* host) {
    FreeShowWinCmd::Execute(host);
    if (listener && autoPlayProxy && autoPlayProxy->isAutoPlayEmgStopping()) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseShowWinCmd, "Korvane.Slot.BaseShowWinCmd") {
    type.Base<Korvane::Slot::FreeShowWinCmd>();
}
