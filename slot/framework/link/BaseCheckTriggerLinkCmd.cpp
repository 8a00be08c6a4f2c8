/*
 * Decides after the win display whether a spin leads into the Link feature. Execute asks for the
 * value symbols to be locked, and OnFirstLockCompleted, called by message or directly, requests
 * the Link scene and closes the job. With no feature to play, the Base scene runs the inherited
 * step and other scenes just close the job.
 */
#include "slot/framework/link/BaseCheckTriggerLinkCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

// The two request names are virtual, so a derived command can send other messages while Execute
// keeps its order.
const char* BaseCheckTriggerLinkCmd::FirstLockRequest() const { return LinkEvent::REQUEST_FIRST_LOCK; }
const char* BaseCheckTriggerLinkCmd::ParseLockRequest() const { return LinkEvent::REQUEST_PARSE_LOCK_SYMBOL; }

void BaseCheckTriggerLinkCmd::Execute(engine::Behaviour* host) {
    // A result whose feature is already complete does not start it a second time.
    if (linkProxy->extendGameResult && !linkProxy->isLinkComplete) {
        if (!listener) return;
        listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
        // The lock grid answers with ON_FIRST_LOCK_COMPLETED; without one the feature starts at once.
        if (!listener->Broadcast(FirstLockRequest())) OnFirstLockCompleted();
        listener->Broadcast(ParseLockRequest());
        return;
    }
    if (gameStateProxy->curScene == GameScene::Base) return BaseAfterShowWinCmd::Execute(host);
    SetisJobComplete(true);
}

void BaseCheckTriggerLinkCmd::OnFirstLockCompleted() {
    // A completion message that arrives after the job is closed must not request the scene change
    // again.
    if (isJobComplete()) return;
    // The hook runs before the screen is copied, so symbols an override changes in
    // spinProxy->screenSymbol are carried into the feature.
    BeforeFeatureStart();
    linkProxy->refreshScreenSymbol = spinProxy->screenSymbol;
    gameStateProxy->RequestChangeScene(GameScene::Link);
    if (autoPlayProxy && autoPlayProxy->optionInfo.stopWhenBonusTrigger) autoPlayProxy->SetisAutoPlaying(false);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseCheckTriggerLinkCmd, "Korvane.Slot.BaseCheckTriggerLinkCmd") {
    using Korvane::Slot::BaseCheckTriggerLinkCmd;
    type.Base<Korvane::Slot::BaseAfterShowWinCmd>()
        .Field("spinProxy", &BaseCheckTriggerLinkCmd::spinProxy, {{"inject"}})
        .Field("reelProxy", &BaseCheckTriggerLinkCmd::reelProxy, {{"inject"}})
        .Field("autoPlayProxy", &BaseCheckTriggerLinkCmd::autoPlayProxy, {{"inject"}})
        .Field("linkProxy", &BaseCheckTriggerLinkCmd::linkProxy, {{"inject"}})
        .Method("OnFirstLockCompleted", &BaseCheckTriggerLinkCmd::OnFirstLockCompleted,
                {MessageListenerAttribute(Korvane::Slot::LinkEvent::ON_FIRST_LOCK_COMPLETED)});
}
