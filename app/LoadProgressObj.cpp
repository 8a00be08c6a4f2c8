#include "app/LoadProgressObj.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(LoadProgressObj, "LoadProgressObj") { type.Base<engine::Behaviour>(); }
