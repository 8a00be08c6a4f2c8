/*
 * Registers the free spin's delayed stop and its injected proxy, from which it reads the first
 * round's cut and the current one.
 */
#include "slot/games/Larrowen/FreeSpinDelayStopCmd.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Larrowen::FreeSpinDelayStopCmd, "Korvane.Slot.Larrowen.FreeSpinDelayStopCmd") {
    using Korvane::Slot::Larrowen::FreeSpinDelayStopCmd;
    type.Base<Korvane::Slot::FreeDelayStopCmd>().Field("featureProxy", &FreeSpinDelayStopCmd::featureProxy,
                                                       {{"inject"}});
}
