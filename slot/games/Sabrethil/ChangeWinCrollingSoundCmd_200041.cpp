/*
 * Overwrites the rolling and end sound names of the table's entries below the big-win multiple,
 * then reports completion. The entries are edited in place through the proxy's shared table, so
 * the new names stay there after the command ends.
 */
#include "slot/games/Sabrethil/ChangeWinCrollingSoundCmd_200041.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Sabrethil {

std::shared_ptr<WinScrollingSetting> ChangeWinCrollingSoundCmd_200041::Table() const {
    return scrollingProxy ? scrollingProxy->baseScrollingSetting : nullptr;
}

void ChangeWinCrollingSoundCmd_200041::Execute(engine::Behaviour*) {
    if (const std::shared_ptr<WinScrollingSetting> table = Table())
        for (WinScrollingSetting::ScrollingSetting& entry : table->settings) {
            // The bound is exclusive: an entry at 19.5 takes the new sounds, while one at exactly
            // 20 keeps its own.
            if (entry.multiple >= kBigWinMultiple) continue;
            entry.scrollingSoundName = scrollingSoundName;
            entry.scrollingEndSoundName = scrollingEndSoundName;
        }
    // Reached even when the table is null, so a missing proxy doesn't hold up completion.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::ChangeWinCrollingSoundCmd_200041,
            "Korvane.Slot.Sabrethil.ChangeWinCrollingSoundCmd_200041") {
    using Korvane::Slot::Sabrethil::ChangeWinCrollingSoundCmd_200041;
    type.Base<Korvane::ICommand>()
        .Field("scrollingProxy", &ChangeWinCrollingSoundCmd_200041::scrollingProxy, {{"inject"}})
        .Field("scrollingSoundName", &ChangeWinCrollingSoundCmd_200041::scrollingSoundName)
        .Field("scrollingEndSoundName", &ChangeWinCrollingSoundCmd_200041::scrollingEndSoundName);
}
