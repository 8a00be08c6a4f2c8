/*
 * Puts a mediator on the bus when a view registers and takes it off when one deregisters. The view
 * passed in is ignored here, so a subclass that needs it has to store it.
 */
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/LoggerContext.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

void IMediator::Deregister(IView*) {
    if (listener) listener->RemoveListener(this);
}

void IMediator::Register(IView*) {
    if (listener) listener->AddListener(this);
}

void IMediator::Setup() { NameLoggerAfter(logger, this); }

}  // namespace Korvane

ENGINE_TYPE(Korvane::IView, "Korvane.IView") {}
ENGINE_TYPE(Korvane::IViewContainer, "Korvane.IViewContainer") {}
ENGINE_TYPE(Korvane::IMediator, "Korvane.IMediator") {
    type.Implements<Korvane::IViewContainer>()
        .Implements<ZentIoC::ISetup>()
        .Field("logger", &Korvane::IMediator::logger, {{"inject-as-value"}})
        .Field("listener", &Korvane::IMediator::listener, {{"inject"}});
}
