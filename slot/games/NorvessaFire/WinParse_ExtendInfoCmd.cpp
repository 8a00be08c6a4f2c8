/*
 * Brings a spin's extra data into the game at the moment it is needed. One command parses the
 * multiplier wilds when the spin data are set up and stores them in the feature model. The other
 * asks by broadcast for the lock symbols to be parsed. Both mark their job complete as the last
 * step, after the model or the listeners have had the data.
 */
#include "slot/games/NorvessaFire/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/FeatureProxy.h"

#include <optional>
#include <string>

namespace Korvane::Slot::Norvessa_Fire {

// Runs on the spin data event rather than through Execute, which is empty in this command.
void WinParse_ExtendInfoCmd::SetExtendData() {
    std::string error;
    std::optional<FeatureExtendInfoForFreeGameResult> record =
        Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(spinProxy->extendInfo, error);
    if (!record && logger) logger->LogError("The spin's extendInfo " + error + "; no wild carries a multiplier");
    // The model is written even when reading failed: the default record replaces the previous
    // round's, so old wilds cannot carry over.
    featureProxy->SetRoundInfo(record.value_or(FeatureExtendInfoForFreeGameResult()));
    SetisJobComplete(true);
}

// The job completes with or without a listener, so a sequence waiting for this command is not held
// up.
void LinkExtendDataParserCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_PARSE_LOCK_SYMBOL);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Norvessa_Fire

ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::WinParse_ExtendInfoCmd, "Korvane.Slot.Norvessa_Fire.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Norvessa_Fire::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &WinParse_ExtendInfoCmd::winProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Method("SetExtendData", &WinParse_ExtendInfoCmd::SetExtendData,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LinkExtendDataParserCmd,
            "Korvane.Slot.Norvessa_Fire.LinkExtendDataParserCmd") {
    type.Base<Korvane::ICommand>();
}
