/*
 * Holds the free spin until the full-lock effect has played, in rounds where FeatureProxy reports
 * every reel as locked. In other rounds the job completes as soon as it is executed.
 */
#include "slot/games/Ferrowen/FerrowenFreeSpinFullLockEffectCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ferrowen/FeatureEvent.h"

namespace Korvane::Slot::Ferrowen {

void FerrowenFreeSpinFullLockEffectCmd::Execute(engine::Behaviour*) {
    // isAllLock needs the value 2 on every reel, so a round in which the last reel is just locking
    // passes straight through. When it is true, the job stays open until the effect's message
    // arrives.
    if (!featureProxy || !featureProxy->isAllLock) SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::FerrowenFreeSpinFullLockEffectCmd,
            "Korvane.Slot.Ferrowen.FerrowenFreeSpinFullLockEffectCmd") {
    using Korvane::Slot::Ferrowen::FerrowenFreeSpinFullLockEffectCmd;
    type.Base<Korvane::ICommand>()
        .Field("autoSpinDataSetup", &FerrowenFreeSpinFullLockEffectCmd::autoSpinDataSetup)
        .Field("gameStateProxy", &FerrowenFreeSpinFullLockEffectCmd::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &FerrowenFreeSpinFullLockEffectCmd::featureProxy, {{"inject"}})
        .Method("OnAllLockSymbolEffectComplete", &FerrowenFreeSpinFullLockEffectCmd::OnAllLockSymbolEffectComplete,
                {MessageListenerAttribute(Korvane::Slot::Ferrowen::FeatureEvent::ON_FULL_LOCK_SYMBOL_EFFECT_COMPLETE)});
}
