/*
 * Registers the wheel record's holder with the reflection system as a proxy.
 */
#include "slot/games/Corvellin/FeatureProxy_Corvellin.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Corvellin::FeatureProxy_Corvellin, "Korvane.Slot.Corvellin.FeatureProxy_Corvellin") {
    type.Base<Korvane::IProxy>();
}
