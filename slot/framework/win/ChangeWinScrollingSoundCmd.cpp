/*
 * Overwrites the two count-up sound names on the low win levels held by the injected
 * ScrollingProxy, then completes its job within the same call. The levels are edited in place, so
 * the new names outlast the command.
 */
#include "slot/framework/win/ChangeWinScrollingSoundCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void ChangeWinScrollingSoundCmd::Execute(engine::Behaviour*) {
    if (scrollingProxy && scrollingProxy->baseScrollingSetting) {
        for (auto& level : scrollingProxy->baseScrollingSetting->settings) {
            // The bound is exclusive: with underMultiple at 20, a level at 19 changes and one at
            // 20 keeps its sounds.
            if (!(level.multiple < underMultiple)) continue;
            level.scrollingSoundName = scrollingSoundName;
            level.scrollingEndSoundName = scrollingEndSoundName;
        }
    }
    // Completes even when there is no setting to change.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ChangeWinScrollingSoundCmd, "Korvane.Slot.ChangeWinScrollingSoundCmd") {
    using Korvane::Slot::ChangeWinScrollingSoundCmd;
    type.Base<Korvane::ICommand>()
        .Field("scrollingProxy", &ChangeWinScrollingSoundCmd::scrollingProxy, {{"inject"}})
        .Field("scrollingSoundName", &ChangeWinScrollingSoundCmd::scrollingSoundName)
        .Field("scrollingEndSoundName", &ChangeWinScrollingSoundCmd::scrollingEndSoundName)
        .Field("underMultiple", &ChangeWinScrollingSoundCmd::underMultiple);
}
