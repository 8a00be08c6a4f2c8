/*
 * Ties a command's place on the bus to its run: DoReset clears the completion flag and binds,
 * while completion and Sleep unbind, except that Sleep leaves a persistent command bound. Setup
 * has to run before the first DoReset, because Bind does nothing until injection has supplied the
 * listener.
 */
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/bases/LoggerContext.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

ICommand::ICommand(const ICommand& other)
    : ZentIoC::ISetup(other),
      isPersistent(other.isPersistent),
      isLazy(other.isLazy),
      listener(other.listener),
      logger(other.logger),
      _isJobComplete(other._isJobComplete) {}

ICommand& ICommand::operator=(const ICommand& other) {
    if (this == &other) return *this;
    // The old binding can be removed only through the old listener, which is overwritten below.
    if (bound_ && listener != other.listener) Unbind();
    ZentIoC::ISetup::operator=(other);
    isPersistent = other.isPersistent;
    isLazy = other.isLazy;
    listener = other.listener;
    logger = other.logger;
    _isJobComplete = other._isJobComplete;
    return *this;
}

ICommand::~ICommand() {
    if (listener && bound_) listener->RemoveListener(bound_);
}

void ICommand::Setup() {
    Injector::Inject(this);
    NameLoggerAfter(logger, this);
}

void ICommand::DoReset() {
    // A persistent command may still be bound from its last run, so that binding goes before Bind
    // adds a new one.
    if (isPersistent) Unbind();
    _isJobComplete = false;
    Bind();
}

void ICommand::Sleep() {
    if (!isPersistent) Unbind();
}

bool ICommand::isJobComplete() {
    // Sets the flag directly, not through SetisJobComplete, so looking at a lazy command does not
    // unbind its handlers.
    if (isLazy) _isJobComplete = true;
    return _isJobComplete;
}

void ICommand::SetisJobComplete(bool value) {
    _isJobComplete = value;
    if (value) Unbind();
}

void ICommand::Bind() {
    if (!listener) return;
    bound_ = engine::TypedObjectOf(this);
    listener->AddListener(bound_);
}

void ICommand::Unbind() {
    if (listener) listener->RemoveListener(this);
    bound_ = {};
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::ICommand, "Korvane.ICommand") {
    type.Implements<ZentIoC::ISetup>()
        .Field("isPersistent", &Korvane::ICommand::isPersistent)
        .Field("isLazy", &Korvane::ICommand::isLazy)
        .Field("listener", &Korvane::ICommand::listener, {{"inject"}})
        .Field("logger", &Korvane::ICommand::logger, {{"inject-as-value"}});
}
