/*
 * Registers the start board command with the framework's flow command as its base, adding just the
 * injected feature proxy.
 */
#include "slot/games/Sabrethil/FreeBoardFeatureStartCmd_200041.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeBoardFeatureStartCmd_200041,
            "Korvane.Slot.Sabrethil.FreeBoardFeatureStartCmd_200041") {
    using Korvane::Slot::Sabrethil::FreeBoardFeatureStartCmd_200041;
    type.Base<Korvane::Slot::FreeBoardFeatureStartFlowCmd>().Field(
        "featureProxy", &FreeBoardFeatureStartCmd_200041::featureProxy, {{"inject"}});
}
