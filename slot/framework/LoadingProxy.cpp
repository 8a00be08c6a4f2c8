/*
 * Stores the progress before announcing it, because the broadcast carries no value and a listener
 * has to read Progress(), while the lobby gets the value as an argument.
 */
#include "slot/framework/LoadingProxy.h"

#include "app/bridge/GameBridge.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void LoadingProxy::SetProgress(float value) {
    progress_ = value;
    if (listener) listener->Broadcast(ON_PROGRESS_UPDATE);
    GameBridge::Instance()->OnGameToLobbyTrigger(SlotGameToLobbyUpdate::ON_LOADING_UPDATE, {engine::Any(value)});
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LoadingProxy, "Korvane.Slot.LoadingProxy") {
    type.Field("listener", &Korvane::Slot::LoadingProxy::listener, {{"inject"}});
}
