#include "slot/framework/autoplay/AutoPlayProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayProxyEvent.h"

namespace Korvane::Slot {

void AutoPlayProxy::SetisAutoPlaying(bool value) {
    if (value == _isAutoPlaying) return;
    _isAutoPlaying = value;
    if (slotAgentProxy) slotAgentProxy->GameToLobbyData().isHanging = value;
    if (listener) listener->Broadcast(AutoPlayProxyEvent::ON_AUTO_PLAY_STATE_CHANGE);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::AutoPlayProxy, "Korvane.Slot.AutoPlayProxy") {
    using Korvane::Slot::AutoPlayProxy;
    type.Base<Korvane::IProxy>().Field("slotAgentProxy", &AutoPlayProxy::slotAgentProxy, {{"inject"}});
}
