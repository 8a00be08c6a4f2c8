/*
 * Runs one sample reply through the same two steps as a real one, first the envelope and then the
 * spin entity inside it, and then reports the job complete.
 */
#include "slot/framework/parsers/WarmUpJsonConvertorCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/ErrorBoundary.h"
#include "net/DataStruct/RecordMapping.h"
#include "net/IRequest.h"
#include "net/IResponse.h"
#include "slot/framework/protocol/SpinResponseRecords.h"

namespace Korvane::Slot {

void WarmUpJsonConvertorCmd::Execute(engine::Behaviour*) {
    if (warmUpString) {
        // A parse error is contained here and becomes a warning, so a bad sample does not stop
        // start-up.
        const std::optional<std::string> failure = engine::Contain([&] {
            IResponse envelope;
            from_json(lobbyrecord::Json::parse(warmUpString->text()), envelope);
            envelope.GetEntity<Protocol::SpinResponseEntity>();
        });
        if (failure && logger) logger->LogWarning("The warm-up reply does not parse: " + *failure);
    }
    // Outside the check, so a missing sample completes the job too.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WarmUpJsonConvertorCmd, "Korvane.Slot.WarmUpJsonConvertorCmd") {
    type.Base<Korvane::ICommand>().Field("warmUpString", &Korvane::Slot::WarmUpJsonConvertorCmd::warmUpString);
}
