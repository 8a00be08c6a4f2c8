/*
 * Fills the feature model with the record of the round whose spin data has arrived, then announces
 * that the feature data is complete. The base scene takes the model's base record, and any other
 * scene looks its record up by free-round index. Execute does nothing, since the work and the
 * completion of the job hang on the spin-data message.
 */
#include "slot/games/Ellowyn/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/flows/FeatureProxyEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/protocol/ExtendRecord.h"

namespace Korvane::Slot::Ellowyn {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    if (gameStateProxy->curScene == GameScene::Base) {
        featureProxy->SetBaseGameCurrentRoundInfo(featureProxy->BaseRecord());
    } else {
        const auto& records = featureProxy->FreeRoundRecords();
        const int32_t taken = spinProxy->freeResultIndex();
        std::optional<FeatureExtendInfoForFreeGameResult> record;
        // An index inside the list takes the record held there; any other falls back to the spin's
        // own extendInfo.
        if (taken >= 0 && taken < static_cast<int32_t>(records.size())) {
            record = records[static_cast<size_t>(taken)];
        } else {
            std::string error;
            record = Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(spinProxy->extendInfo, error);
            // A failed read is logged and the empty record is still passed on, so the message and
            // the completion below are not held up.
            if (!record && logger) logger->LogError("The free round's extendInfo " + error);
        }
        featureProxy->SetFreeGameCurrentRoundInfo(std::move(record));
    }
    // Sent once the model is filled, so listeners read the new round.
    if (listener) listener->Broadcast(FeatureProxyEvent::ON_FEATURE_DATA_COMPLETE);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::WinParse_ExtendInfoCmd, "Korvane.Slot.Ellowyn.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Ellowyn::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &WinParse_ExtendInfoCmd::gameStateProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
