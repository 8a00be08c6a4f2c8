/*
 * Registers the mediator's logger as an injected field and sets the logger's context from the
 * object's runtime class.
 */
#include "ui/core/ViewControllerMediator.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ViewControllerMediator, "ViewControllerMediator") {
    type.Field("logger", &ViewControllerMediator::logger, {{"inject-as-value"}});
}

void ViewControllerMediator::Setup() {
    if (!logger) return;
    // typeid(*this) yields the most derived class, so a subclass gets its own name; the fixed name
    // covers a null lookup.
    const engine::TypeInfo* info = engine::TypeRegistry::Of(typeid(*this));
    logger->SetContext(info ? info->FullName() : "ViewControllerMediator");
}
