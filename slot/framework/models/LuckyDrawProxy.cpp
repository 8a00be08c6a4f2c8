/*
 * Registers LuckyDrawProxy with its base type alone, exposing no fields.
 */
#include "slot/framework/models/LuckyDrawProxy.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::LuckyDrawProxy, "Korvane.Slot.LuckyDrawProxy") { type.Base<Korvane::IProxy>(); }
