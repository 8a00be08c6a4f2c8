/*
 * Reports the end of the huge bird's flight to the bus and records it in the shared FeatureProxy.
 */
#include "slot/games/Zellarine/HugeBirdMediator.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Zellarine/FeatureEvent.h"

namespace Korvane::Slot::Zellarine {

// The two steps are independent: without a listener the flag is still set, and without the proxy
// the finish is still broadcast.
void HugeBirdMediator::FinishHugeBirdAnimation() {
    if (listener) listener->Broadcast(FeatureEvent::ON_FINISH_SHOW_HUGE_FIRE_BIRD);
    if (featureProxy) featureProxy->showHugeBird = true;
}

void HugeBirdMediator::Show() {
    if (view) view->Show();
}

void HugeBirdMediator::Hide() {
    if (view) view->Hide();
}

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::HugeBirdMediator, "Korvane.Slot.Zellarine.HugeBirdMediator") {
    using M = Korvane::Slot::Zellarine::HugeBirdMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("soundService", &M::soundService, {{"inject"}});
}
