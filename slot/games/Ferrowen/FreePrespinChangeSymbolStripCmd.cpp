/*
 * Registers the command that reacts to the feature-data message on top of FreeStripCutCmd, with
 * FeatureProxy injected.
 */
#include "slot/games/Ferrowen/FreePrespinChangeSymbolStripCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ferrowen/FeatureEvent.h"

ENGINE_TYPE(Korvane::Slot::Ferrowen::FreePrespinChangeSymbolStripCmd,
            "Korvane.Slot.Ferrowen.FreePrespinChangeSymbolStripCmd") {
    using Korvane::Slot::Ferrowen::FreePrespinChangeSymbolStripCmd;
    // FeatureWinInfoParser listens to the same message, so neither handler should count on the
    // other having run first.
    type.Base<Korvane::Slot::FreeStripCutCmd>()
        .Field("featureProxy", &FreePrespinChangeSymbolStripCmd::featureProxy, {{"inject"}})
        .Method("OnFeatureDataComplete", &FreePrespinChangeSymbolStripCmd::OnFeatureDataComplete,
                {MessageListenerAttribute(Korvane::Slot::Ferrowen::FeatureEvent::ON_FEATURE_DATA_COMPLETE)});
}
