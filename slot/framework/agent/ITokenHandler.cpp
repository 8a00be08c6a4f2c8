#include "slot/framework/agent/ITokenHandler.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::ITokenHandler, "Korvane.Slot.ITokenHandler") {
    type.Field("logger", &Korvane::Slot::ITokenHandler::logger, {{"inject-as-value"}});
}
