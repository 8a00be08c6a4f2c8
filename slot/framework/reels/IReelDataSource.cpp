/*
 * Registers the reel data interface with the reflection system by name, without fields.
 */
#include "slot/framework/reels/IReelDataSource.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::IReelDataSource, "Korvane.Slot.IReelDataSource") {}
