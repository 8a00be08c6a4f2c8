/*
 * Passes show and hide requests down to the kept view and sends the view's button taps out as UI
 * events through the listener.
 */
#include "slot/framework/ui/GambleUIViewMediator.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/ui/GambleUIView.h"

namespace Korvane::Slot {

// With no view kept the request is dropped, not saved for a later one.
void GambleUIViewMediator::Show() {
    if (view) view->Show();
}

void GambleUIViewMediator::Hide() {
    if (view) view->Hide();
}

void GambleUIViewMediator::OnGambleDown() {
    if (listener) listener->Broadcast(UIEvent::ON_GAMBLE_DOWN);
}

void GambleUIViewMediator::OnTakeWinDown() {
    if (listener) listener->Broadcast(UIEvent::ON_GAMBLE_TAKE_WIN_DOWN);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GambleUIViewMediator, "Korvane.Slot.GambleUIViewMediator") {
    type.Base<Korvane::IMediator>();
}
