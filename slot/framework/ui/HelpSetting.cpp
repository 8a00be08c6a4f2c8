#include "slot/framework/ui/HelpSetting.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::HelpSetting, "Korvane.Slot.HelpSetting") { type.Base<ISetting>(); }
