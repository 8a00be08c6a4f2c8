/*
 * Handles the spin's extend data for the link feature. Normally the framework's command reads the
 * record, and OnRecordRead then installs the proxy's two hooks on the link proxy. With dummy data
 * the hits alone decide.
 */
#include "slot/games/NorvessaFire/ExtendDataParserCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/FeatureProxy.h"

namespace Korvane::Slot::Norvessa_Fire {

const char* ExtendDataParserCmd::ResetRequest() const { return FeatureEvent::RESET_SYMBOL_LOCK_STATE; }

void ExtendDataParserCmd::OnRecordRead() {
    // This also forgets the last feature's locks, so the new feature's first round is not compared
    // with them.
    featureProxy->InitFeatureFunctionForLinkProxy();
    featureProxy->InitFeatureCompleteFunctionForLinkProxy();
}

void ExtendDataParserCmd::OnSpinDataSetup() {
    // Without a proxy the normal path is taken.
    if (!featureProxy || !featureProxy->useDummyData) return BaseLinkExtendDataCmd::OnSpinDataSetup();
    for (const Protocol::SpecialFeatureResult& hit : spinProxy->specialFeatureResult)
        if (hit.specialHitInfo && *hit.specialHitInfo == Protocol::SpecialHitInfo::reSpin_01)
            linkProxy->isLinkComplete = false;
    // The base handler is skipped on this path, so the job must be marked complete here.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Norvessa_Fire

ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::ExtendDataParserCmd, "Korvane.Slot.Norvessa_Fire.ExtendDataParserCmd") {
    using Korvane::Slot::Norvessa_Fire::ExtendDataParserCmd;
    type.Base<Korvane::Slot::BaseLinkExtendDataCmd>()
        .Field("featureProxy", &ExtendDataParserCmd::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &ExtendDataParserCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
