#include "slot/framework/link/BaseCheckTriggerLinkCmd.h"

#include "app/bridge/GameEvent.h"
#include "core/MessageListenerAttribute.h"
#include "core/MessageRequest.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/win/WinEvent.h"
#include "slot/framework/win/WinProxy.h"

namespace Korvane::Slot {

namespace {
constexpr int32_t kNoticeLayout = 3;  // one button
}

void BaseCheckTriggerLinkCmd::Execute(engine::Behaviour*) {
    if (linkProxy->extendGameResult && !linkProxy->isLinkComplete) {
        if (!listener) return;
        listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
        // The lock grid answers with ON_FIRST_LOCK_COMPLETED; without one the feature starts at once.
        if (!listener->Broadcast(LinkEvent::REQUEST_FIRST_LOCK)) OnFirstLockCompleted();
        listener->Broadcast(LinkEvent::REQUEST_PARSE_LOCK_SYMBOL);
        return;
    }
    SetisJobComplete(true);
    if (gameStateProxy->curScene != GameScene::Base) return;
    if (recoveryProxy->isReplay) {
        const LanguageService* language = LanguageService::Instance();
        const std::string text = language ? language->GetContent(replayOverLangID, false) : std::string();
        slotAgentProxy->BroadcastEvent(
            GameEvent::ON_MESSAGE_POPUP,
            engine::Any(MessageRequest(text, engine::Delegate<void(int32_t)>::Bind(this, &BaseCheckTriggerLinkCmd::OnReplayOver),
                                       kNoticeLayout)));
        return;
    }
    if (winProxy->haveWin) balanceProxy->TakeWin();
    gameStateProxy->RequestChangeState(GameState::Idle);
}

void BaseCheckTriggerLinkCmd::OnFirstLockCompleted() {
    if (isJobComplete()) return;
    linkProxy->refreshScreenSymbol = spinProxy->screenSymbol;
    gameStateProxy->RequestChangeScene(GameScene::Link);
    if (autoPlayProxy && autoPlayProxy->optionInfo.stopWhenBonusTrigger) autoPlayProxy->SetisAutoPlaying(false);
    SetisJobComplete(true);
}

void BaseCheckTriggerLinkCmd::OnReplayOver(int32_t) {
    recoveryProxy->isReplay = false;
    slotAgentProxy->BroadcastEvent(GameEvent::REQUEST_GAMECLOSE, engine::Any());
    slotAgentProxy->LobbyToGameData().replaySeq.clear();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseCheckTriggerLinkCmd, "Korvane.Slot.BaseCheckTriggerLinkCmd") {
    using Korvane::Slot::BaseCheckTriggerLinkCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &BaseCheckTriggerLinkCmd::spinProxy, {{"inject"}})
        .Field("reelProxy", &BaseCheckTriggerLinkCmd::reelProxy, {{"inject"}})
        .Field("gameStateProxy", &BaseCheckTriggerLinkCmd::gameStateProxy, {{"inject"}})
        .Field("autoPlayProxy", &BaseCheckTriggerLinkCmd::autoPlayProxy, {{"inject"}})
        .Field("linkProxy", &BaseCheckTriggerLinkCmd::linkProxy, {{"inject"}})
        .Field("recoveryProxy", &BaseCheckTriggerLinkCmd::recoveryProxy, {{"inject"}})
        .Field("slotAgentProxy", &BaseCheckTriggerLinkCmd::slotAgentProxy, {{"inject"}})
        .Field("winProxy", &BaseCheckTriggerLinkCmd::winProxy, {{"inject"}})
        .Field("balanceProxy", &BaseCheckTriggerLinkCmd::balanceProxy, {{"inject"}})
        .Method("OnFirstLockCompleted", &BaseCheckTriggerLinkCmd::OnFirstLockCompleted,
                {MessageListenerAttribute(Korvane::Slot::LinkEvent::ON_FIRST_LOCK_COMPLETED)});
}
