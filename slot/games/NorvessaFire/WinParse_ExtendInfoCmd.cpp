#include "slot/games/NorvessaFire/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/FeatureProxy.h"

#include <exception>

namespace Korvane::Slot::Norvessa_Fire {

void WinParse_ExtendInfoCmd::SetExtendData() {
    FeatureExtendInfoForFreeGameResult record;
    const lobbyrecord::Json& extend = spinProxy->extendInfo;
    try {
        // The record comes as its JSON text or as the object.
        if (extend.is_string())
            from_json(lobbyrecord::Json::parse(extend.get<std::string>()), record);
        else if (extend.is_object())
            from_json(extend, record);
        else if (logger)
            logger->LogError("The spin's extendInfo is missing; no wild carries a multiplier");
    } catch (const std::exception& e) {
        if (logger)
            logger->LogError("The spin's extendInfo is unreadable (" + std::string(e.what()) +
                             "); no wild carries a multiplier");
        record = FeatureExtendInfoForFreeGameResult();
    }
    featureProxy->SetRoundInfo(std::move(record));
    SetisJobComplete(true);
}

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
