/*
 * Turns the scrolling start and end messages into calls on the registered view. The level is
 * looked up from the balance's win multiple once, when scrolling starts.
 */
#include "slot/framework/win/WinEmitterViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/win/WinEmitterView.h"

namespace Korvane::Slot {

void WinEmitterViewMediator::OnShowWinStart() {
    if (!view || !scrollingProxy || !balanceProxy) return;
    // With no setting for the multiple nothing plays; a setting whose emitterType is -1 reaches
    // the view, which ignores it.
    if (const auto* level = scrollingProxy->GetScrollingSetting(balanceProxy->WinMultiple()))
        view->Play(level->emitterType);
}

// Needs only the view, so the effects are stopped even when the proxies are unset.
void WinEmitterViewMediator::OnShowWinComplete() {
    if (view) view->StopAll();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinEmitterViewMediator, "Korvane.Slot.WinEmitterViewMediator") {
    using Korvane::Slot::WinEmitterViewMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("scrollingProxy", &WinEmitterViewMediator::scrollingProxy, {{"inject"}})
        .Field("balanceProxy", &WinEmitterViewMediator::balanceProxy, {{"inject"}})
        .Method("OnShowWinStart", &WinEmitterViewMediator::OnShowWinStart,
                {L(Korvane::Slot::UIEvent::ON_SCROLLING_START)})
        .Method("OnShowWinComplete", &WinEmitterViewMediator::OnShowWinComplete,
                {L(Korvane::Slot::UIEvent::ON_SCROLLING_END)});
}
