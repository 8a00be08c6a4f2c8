/*
 * Splits its job over two messages: Execute asks for the locked symbols to be parsed, and the
 * later spin data message completes the job.
 */
#include "slot/framework/link/LinkExtendDataParserCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"

namespace Korvane::Slot {

void LinkExtendDataParserCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(LinkEvent::REQUEST_PARSE_LOCK_SYMBOL);
}

// The only place the job is completed. Execute leaves it open, so the flow waits here until the
// spin data has been set up.
void LinkExtendDataParserCmd::OnSpinDataSetup() { SetisJobComplete(true); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkExtendDataParserCmd, "Korvane.Slot.LinkExtendDataParserCmd") {
    using Korvane::Slot::LinkExtendDataParserCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &LinkExtendDataParserCmd::spinProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &LinkExtendDataParserCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
