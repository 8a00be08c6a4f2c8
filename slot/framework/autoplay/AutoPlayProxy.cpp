/*
 * Loads the auto-play options from the game store at Setup, writes them back whenever the recovery
 * proxy raises its save event, and passes changes of the running flag on to the lobby data and the
 * bus. Injection has to come before Setup: with recoveryProxy still null, no save hook is added.
 */
#include "slot/framework/autoplay/AutoPlayProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayProxyEvent.h"
#include "slot/framework/store/GameDB.h"

namespace Korvane::Slot {

AutoPlayProxy::~AutoPlayProxy() {
    // The delegate is bound to this object, so it has to go before the object does.
    if (recoveryProxy) recoveryProxy->onExecuteDataSave.RemoveAllOf(this);
}

void AutoPlayProxy::Setup() {
    IProxy::Setup();
    optionInfo = GameDB::Read<AutoPlayOptionInfo>();
    if (recoveryProxy) {
        // Removing first keeps a repeated Setup from saving twice per event.
        recoveryProxy->onExecuteDataSave.RemoveAllOf(this);
        recoveryProxy->onExecuteDataSave.Add(engine::Delegate<void()>::Bind(this, &AutoPlayProxy::SaveOptions));
    }
}

void AutoPlayProxy::SaveOptions() { GameDB::Save(optionInfo); }

void AutoPlayProxy::SetisAutoPlaying(bool value) {
    if (value == _isAutoPlay) return;
    // Stored before the broadcast, so a listener that asks isAutoPlaying gets the new value.
    _isAutoPlay = value;
    if (slotAgentProxy) slotAgentProxy->GameToLobbyData().isHanging = value;
    if (listener) listener->Broadcast(AutoPlayProxyEvent::ON_AUTO_PLAY_STATE_CHANGE);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::AutoPlayOptionInfo, "Korvane.Slot.AutoPlayOptionInfo") {}

ENGINE_TYPE(Korvane::Slot::AutoPlayProxy, "Korvane.Slot.AutoPlayProxy") {
    using Korvane::Slot::AutoPlayProxy;
    type.Base<Korvane::IProxy>()
        .Field("recoveryProxy", &AutoPlayProxy::recoveryProxy, {{"inject"}})
        .Field("slotAgentProxy", &AutoPlayProxy::slotAgentProxy, {{"inject"}})
        .Field("isAutoPlayEmgStop", &AutoPlayProxy::isAutoPlayEmgStop);
}
