/*
 * Registers the start board view for reflection, adding no fields or handlers.
 */
#include "slot/games/Quibbert/FeatureStartView_Quibbert.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Quibbert::FeatureStartView_Quibbert, "Korvane.Slot.Quibbert.FeatureStartView_Quibbert") {
    type.Base<Korvane::Slot::FreeBoardView>();
}
