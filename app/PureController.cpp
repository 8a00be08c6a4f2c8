/*
 * Registers PureController for reflection under BaseUIStage, adding no fields or methods.
 */
#include "app/PureController.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(PureController, "PureController") { type.Base<BaseUIStage>(); }
