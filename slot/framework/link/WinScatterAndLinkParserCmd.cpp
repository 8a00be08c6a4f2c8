/*
 * Ends the job at once on a respin trigger, without reading the win, and inherits the rest of the
 * scatter parse.
 */
#include "slot/framework/link/WinScatterAndLinkParserCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void WinScatterAndLinkParserCmd::TriggerRespin(const WinInfo&) { SetisJobComplete(true); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinScatterAndLinkParserCmd, "Korvane.Slot.WinScatterAndLinkParserCmd") {
    type.Base<Korvane::Slot::WinScatterParserCmd>();
}
