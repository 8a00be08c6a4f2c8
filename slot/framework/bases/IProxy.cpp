#include "slot/framework/bases/IProxy.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

void IProxy::Setup() {
    if (logger) logger->SetContext(engine::TypedObjectOf(this).type->FullName());
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::IProxy, "Korvane.IProxy") {
    type.Implements<ZentIoC::ISetup>()
        .Field("logger", &Korvane::IProxy::logger, {{"inject-as-value"}})
        .Field("listener", &Korvane::IProxy::listener, {{"inject"}});
}
