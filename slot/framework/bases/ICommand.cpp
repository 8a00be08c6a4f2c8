#include "slot/framework/bases/ICommand.h"
#include "slot/framework/bases/LoggerContext.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

void ICommand::Setup() {
    Injector::Inject(this);
    NameLoggerAfter(logger, this);
}

void ICommand::DoReset() {
    if (isPersistent) Unbind();
    _isJobComplete = false;
    Bind();
}

void ICommand::Sleep() {
    if (!isPersistent) Unbind();
}

bool ICommand::isJobComplete() {
    if (isLazy) _isJobComplete = true;
    return _isJobComplete;
}

void ICommand::SetisJobComplete(bool value) {
    _isJobComplete = value;
    if (value) Unbind();
}

void ICommand::Bind() {
    if (listener) listener->AddListener(this);
}

void ICommand::Unbind() {
    if (listener) listener->RemoveListener(this);
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::ICommand, "Korvane.ICommand") {
    type.Implements<ZentIoC::ISetup>()
        .Field("isPersistent", &Korvane::ICommand::isPersistent)
        .Field("isLazy", &Korvane::ICommand::isLazy)
        .Field("listener", &Korvane::ICommand::listener, {{"inject"}})
        .Field("logger", &Korvane::ICommand::logger, {{"inject-as-value"}});
}
