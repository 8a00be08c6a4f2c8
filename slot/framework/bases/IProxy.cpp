/*
 * Names a model's logger after its class at Setup and registers the two fields that the container
 * fills by injection.
 */
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/bases/LoggerContext.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

void IProxy::Setup() { NameLoggerAfter(logger, this); }

}  // namespace Korvane

ENGINE_TYPE(Korvane::IProxy, "Korvane.IProxy") {
    type.Implements<ZentIoC::ISetup>()
        .Field("logger", &Korvane::IProxy::logger, {{"inject-as-value"}})
        .Field("listener", &Korvane::IProxy::listener, {{"inject"}});
}
