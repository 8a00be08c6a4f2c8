/*
 * Registers the cut command so that the feature-data-complete message runs CutStrips. The proxy
 * must hold the round's cut before that message goes out, because RoundCut reads it from there.
 */
#include "slot/games/Larrowen/FreePrespinChangeWildStripCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/flows/FeatureProxyEvent.h"

ENGINE_TYPE(Korvane::Slot::Larrowen::FreePrespinChangeWildStripCmd,
            "Korvane.Slot.Larrowen.FreePrespinChangeWildStripCmd") {
    using Korvane::Slot::Larrowen::FreePrespinChangeWildStripCmd;
    // Without an injected proxy RoundCut gives 0.
    type.Base<Korvane::Slot::FreeStripCutCmd>()
        .Field("featureProxy", &FreePrespinChangeWildStripCmd::featureProxy, {{"inject"}})
        .Method("OnFeatureDataComplete", &FreePrespinChangeWildStripCmd::OnFeatureDataComplete,
                {MessageListenerAttribute(Korvane::Slot::FeatureProxyEvent::ON_FEATURE_DATA_COMPLETE)});
}
