/*
 * Registers CameraProxy for reflection under its IProxy base, with no fields.
 */
#include "slot/framework/ui/CameraProxy.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::CameraProxy, "Korvane.Slot.CameraProxy") { type.Base<Korvane::IProxy>(); }
