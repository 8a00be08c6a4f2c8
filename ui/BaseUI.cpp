#include "ui/BaseUI.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(BaseUI, "BaseUI") { type.Base<engine::Behaviour>(); }
