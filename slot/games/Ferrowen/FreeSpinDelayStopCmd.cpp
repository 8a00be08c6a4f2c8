/*
 * Registers the command's type with the engine, deriving it from FreeDelayStopCmd and marking
 * featureProxy for injection, the source of both round cuts.
 */
#include "slot/games/Ferrowen/FreeSpinDelayStopCmd.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Ferrowen::FreeSpinDelayStopCmd, "Korvane.Slot.Ferrowen.FreeSpinDelayStopCmd") {
    using Korvane::Slot::Ferrowen::FreeSpinDelayStopCmd;
    type.Base<Korvane::Slot::FreeDelayStopCmd>().Field("featureProxy", &FreeSpinDelayStopCmd::featureProxy,
                                                       {{"inject"}});
}
