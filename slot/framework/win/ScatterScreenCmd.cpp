/*
 * Registers the shared base of the scatter commands by name, with its symbol settings as plain
 * fields and its four proxies marked for injection.
 */
#include "slot/framework/win/ScatterScreenCmd.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::ScatterScreenCmd, "Korvane.Slot.ScatterScreenCmd") {
    using Korvane::Slot::ScatterScreenCmd;
    // Until scatterID is set it stays 0, and IsContainScatter then matches symbol 0.
    type.Base<Korvane::ICommand>()
        .Field("wildCanBeScatter", &ScatterScreenCmd::wildCanBeScatter)
        .Field("isSequence", &ScatterScreenCmd::isSequence)
        .Field("scatterID", &ScatterScreenCmd::scatterID)
        .Field("wildID", &ScatterScreenCmd::wildID)
        .Field("reelProxy", &ScatterScreenCmd::reelProxy, {{"inject"}})
        .Field("spinProxy", &ScatterScreenCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &ScatterScreenCmd::winProxy, {{"inject"}})
        .Field("gameStateProxy", &ScatterScreenCmd::gameStateProxy, {{"inject"}});
}
