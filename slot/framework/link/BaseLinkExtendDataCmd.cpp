/*
 * Handles the hold-and-spin side of a spin reply. Execute asks for the last spin's symbol locks to
 * be reset, then the command stays open until ON_SPIN_DATA_SETUP calls OnSpinDataSetup. That
 * handler turns the reply's extendInfo into a record on linkProxy, tells listeners the link data
 * is ready and completes the job.
 */
#include "slot/framework/link/BaseLinkExtendDataCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

const char* BaseLinkExtendDataCmd::ResetRequest() const { return LinkEvent::REQUEST_RESET_SYMBOL_LOCK_STATE; }

void BaseLinkExtendDataCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(ResetRequest());
}

void BaseLinkExtendDataCmd::OnSpinDataSetup() {
    std::string error;
    if (std::optional<LinkRespinGameResult> record = LinkRespinGameResult::Read(spinProxy->extendInfo, &error)) {
        linkProxy->SetExtendData(std::move(*record));
        // Runs after SetExtendData, so an override finds the new record already in linkProxy.
        OnRecordRead();
    } else {
        if (logger) logger->LogError(error);
        // Drops the record of an earlier spin, which would otherwise be taken for this one's.
        // Marking the link complete keeps code that tests isLinkComplete from treating a feature
        // as still to be played.
        linkProxy->extendGameResult.reset();
        linkProxy->isLinkComplete = true;
    }
    // Both branches reach these broadcasts, so a listener must expect extendGameResult to be
    // empty. The jackpot event goes out in the base scene but not in a free one.
    if (listener) {
        listener->Broadcast(LinkEvent::ON_LINK_DATA_SETUP);
        if (gameStateProxy->curScene == GameScene::Base) listener->Broadcast(LinkEvent::ON_JP_DATA_SETUP);
    }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseLinkExtendDataCmd, "Korvane.Slot.BaseLinkExtendDataCmd") {
    using Korvane::Slot::BaseLinkExtendDataCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &BaseLinkExtendDataCmd::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &BaseLinkExtendDataCmd::gameStateProxy, {{"inject"}})
        .Field("linkProxy", &BaseLinkExtendDataCmd::linkProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &BaseLinkExtendDataCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
