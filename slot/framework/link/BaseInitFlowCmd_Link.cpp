/*
 * Adds the last spin's locked values to the first screen of the Base scene. The override reads the
 * machine's last result, hands its lock screen and multiples to linkProxy, and then runs the
 * inherited step, which is reached even when there is no result or it cannot be read.
 */
#include "slot/framework/link/BaseInitFlowCmd_Link.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/protocol/ProtocolJson.h"

#include <exception>

namespace Korvane::Slot {

void BaseInitFlowCmd_Link::RefreshScreenSymbolByStripPos() {
    // The conditional yields a new optional, not a reference into the entity; binding it to a
    // const reference keeps that copy alive to the end of the method.
    const auto& lastText = initProxy->entity ? initProxy->entity->machineLastResult : std::nullopt;
    if (lastText && !lastText->empty()) {
        std::optional<Protocol::SpinResult> last;
        try {
            last = Protocol::FromJsonText<Protocol::SpinResult>(*lastText);
        } catch (const std::exception&) {
            // The framework's step reports the unreadable result.
        }
        std::string error;
        const std::optional<LinkRespinGameResult> record =
            last && last->baseGameResult
                ? LinkRespinGameResult::Read(last->baseGameResult->extendInfoForbaseGameResult, &error)
                : std::nullopt;
        // Both parts are needed, so a record with just one of them leaves linkProxy as it was and
        // is logged.
        if (record && record->initLockScreen && record->initScreenMultiple)
            linkProxy->SetInitGameData(*record->initLockScreen, *record->initScreenMultiple);
        else if (last && logger)
            logger->LogWarning("The machine's last result shows no values: " +
                               (error.empty() ? std::string("no record") : error));
    }
    BaseInitFlowCmd::RefreshScreenSymbolByStripPos();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseInitFlowCmd_Link, "Korvane.Slot.BaseInitFlowCmd_Link") {
    using Korvane::Slot::BaseInitFlowCmd_Link;
    type.Base<Korvane::Slot::BaseInitFlowCmd>().Field("linkProxy", &BaseInitFlowCmd_Link::linkProxy, {{"inject"}});
}
