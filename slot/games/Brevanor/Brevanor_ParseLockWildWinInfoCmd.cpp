/*
 * Keeps its state open until the feature data message arrives, then completes without touching the
 * wins. Execute is empty, so the listener attribute registered below is what lets the state end:
 * without it OnSpinDataSetup would not be called by the message.
 */
#include "slot/games/Brevanor/Brevanor_ParseLockWildWinInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Brevanor/FeatureEvent.h"

ENGINE_TYPE(Korvane::Slot::Brevanor::Brevanor_ParseLockWildWinInfoCmd,
            "Korvane.Slot.Brevanor.Brevanor_ParseLockWildWinInfoCmd") {
    using Korvane::Slot::Brevanor::Brevanor_ParseLockWildWinInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &Brevanor_ParseLockWildWinInfoCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &Brevanor_ParseLockWildWinInfoCmd::featureProxy, {{"inject"}})
        .Field("winProxy", &Brevanor_ParseLockWildWinInfoCmd::winProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &Brevanor_ParseLockWildWinInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::Brevanor::FeatureEvent::ON_FEATURE_DATA_COMPLETE)});
}
