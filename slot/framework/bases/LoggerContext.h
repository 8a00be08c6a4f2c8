#pragma once

#include "core/ILogger.h"
#include "engine/reflect/TypeRegistry.h"

#include <memory>

namespace Korvane {

// Names `logger` after the registered class of `owner`, as every slot object's set-up does.
template <class T>
void NameLoggerAfter(const std::shared_ptr<ZentIoC::ILogger>& logger, T* owner) {
    if (logger) logger->SetContext(engine::TypedObjectOf(owner).type->FullName());
}

}  // namespace Korvane
