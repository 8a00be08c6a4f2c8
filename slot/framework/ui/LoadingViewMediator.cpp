/*
 * Passes loading progress and the game version from their proxies to the loading bar. Both
 * handlers run on bus messages that serve as signals here: the value is read from the proxy at
 * that moment, and nothing happens while the view or the proxy is absent.
 */
#include "slot/framework/ui/LoadingViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxyEvent.h"
#include "slot/framework/ui/LoadingView.h"

namespace Korvane::Slot {

// Without the proxy the answer is false, which leaves the view's own canvas switched on.
bool LoadingViewMediator::IsRelease() const { return slotAgentProxy && slotAgentProxy->IsRelease(); }

void LoadingViewMediator::SetProgress() {
    if (view && loadingProxy) view->SetProgress(loadingProxy->Progress());
}

void LoadingViewMediator::OnGameVersionSetup() {
    if (view && slotAgentProxy) view->SetVersion(slotAgentProxy->GameVersion());
}

}  // namespace Korvane::Slot

// The progress message calls SetProgress and the version message calls OnGameVersionSetup.
ENGINE_TYPE(Korvane::Slot::LoadingViewMediator, "Korvane.Slot.LoadingViewMediator") {
    using Korvane::Slot::LoadingViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("loadingProxy", &LoadingViewMediator::loadingProxy, {{"inject"}})
        .Field("slotAgentProxy", &LoadingViewMediator::slotAgentProxy, {{"inject"}})
        .Method("SetProgress", &LoadingViewMediator::SetProgress,
                {MessageListenerAttribute(Korvane::Slot::LoadingProxy::ON_PROGRESS_UPDATE)})
        .Method("OnGameVersionSetup", &LoadingViewMediator::OnGameVersionSetup,
                {MessageListenerAttribute(Korvane::Slot::SlotAgentProxyEvent::ON_GAME_VERSION_SETUP)});
}
