/*
 * Registers the enum's value names and the component's two fields for reflection, with Behaviour
 * as the base type, under their engine names.
 */
#include "engine/network/NetworkView.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_ENUM(engine::NetworkStateSynchronization, "engine.NetworkStateSynchronization",
            {{0, "Off"}, {1, "ReliableDeltaCompressed"}, {2, "Unreliable"}});
ENGINE_TYPE(engine::NetworkView, "engine.NetworkView") {
    type.Base<engine::Behaviour>()
        .Field("observed", &engine::NetworkView::observed)
        .Field("stateSynchronization", &engine::NetworkView::stateSynchronization);
}
