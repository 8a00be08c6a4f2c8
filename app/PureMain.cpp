/*
 * Registers PureMain for reflection under BaseUIStage, adding no fields or methods.
 */
#include "app/PureMain.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(PureMain, "PureMain") { type.Base<BaseUIStage>(); }
