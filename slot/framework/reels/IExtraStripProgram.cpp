#include "slot/framework/reels/IExtraStripProgram.h"

#include "engine/reflect/TypeBuilder.h"

// A scene names a game's program by its type in the reel view's onSlowExtraProgram.
ENGINE_TYPE(Korvane::Slot::IExtraStripProgram, "Korvane.Slot.IExtraStripProgram") {}
