/*
 * Clears the reel proxy's pending refresh screen and completes within the same Execute call. The
 * null check lets the job complete even when there is no proxy to clear.
 */
#include "slot/games/Quastel/SetRefreshSymbolNullCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Quastel {

void SetRefreshSymbolNullCmd::Execute(engine::Behaviour*) {
    if (reelProxy) reelProxy->refreshScreenSymbol.reset();
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::SetRefreshSymbolNullCmd, "Korvane.Slot.Quastel.SetRefreshSymbolNullCmd") {
    using Korvane::Slot::Quastel::SetRefreshSymbolNullCmd;
    type.Base<Korvane::ICommand>().Field("reelProxy", &SetRefreshSymbolNullCmd::reelProxy, {{"inject"}});
}
