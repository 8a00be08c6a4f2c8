/*
 * Registers the component and implements Reset, which silences the NetworkView on the same object
 * and does nothing when there is none.
 */
#include "ui/widgets/Repeater.h"

#include "engine/network/NetworkView.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Repeater, "Repeater") {
    type.Base<engine::Behaviour>().Field("partnerID", &Repeater::partnerID).Method("Reset", &Repeater::Reset);
}

void Repeater::Reset() {
    if (auto* view = GetComponent<engine::NetworkView>()) {
        view->observed = nullptr;
        view->stateSynchronization = engine::NetworkStateSynchronization::Off;
    }
}
