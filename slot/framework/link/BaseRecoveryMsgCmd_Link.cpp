/*
 * Rewrites the recovery message when a spin has won a jackpot worth naming. On ON_SPIN_DATA_SETUP
 * it takes the jackpot name from linkProxy and the current situation from recoveryProxy, formats
 * them into a localized text and stores that text back in recoveryProxy. Execute does nothing, so
 * the work hangs on the event alone. When a precondition fails, the message already in
 * recoveryProxy stays as it was.
 */
#include "slot/framework/link/BaseRecoveryMsgCmd_Link.h"

#include "core/MessageListenerAttribute.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"

namespace Korvane::Slot {

void BaseRecoveryMsgCmd_Link::OnSpinDataSetup() {
    // Set before the checks because each early return below must still leave the command finished.
    SetisJobComplete(true);
    // A replay leaves the message alone.
    if (recoveryProxy->isReplay) return;
    const std::string jackpot = linkProxy->GetJackpotForRecoveryMsg();
    if (jackpot.empty()) return;
    const std::optional<RecoveryProxy::RecoverySituation> situation = recoveryProxy->CurrentSituation();
    // Without a situation there is no kind or amount to put in the text.
    if (!situation) return;
    const RecoveryProxy& texts = *recoveryProxy;
    // The values after the template go in this order: game name, hall name, situation kind,
    // jackpot text, amount as credit. The jackpot text is itself formatted first: a name such as
    // Grand is put into the jackpotTypeLangID text, and the result becomes the fourth value.
    recoveryInfo.recoveryMsg =
        texts.Formatted(texts.Text(RecoveryProxy::recoveryMsgJackpotLangID), texts.Text(initProxy->gameID),
                        slotAgentProxy->LobbyToGameData().hallName, situation->kind,
                        texts.Formatted(texts.Text(RecoveryProxy::jackpotTypeLangID), jackpot),
                        CustomStringExtension::ToCredit(situation->amount));
    // Only the message changes: the record of the spin in progress keeps its scene, round and sequence.
    recoveryProxy->recoveryInfo.recoveryMsg = recoveryInfo.recoveryMsg;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseRecoveryMsgCmd_Link, "Korvane.Slot.BaseRecoveryMsgCmd_Link") {
    using Korvane::Slot::BaseRecoveryMsgCmd_Link;
    type.Base<Korvane::ICommand>()
        .Field("recoveryProxy", &BaseRecoveryMsgCmd_Link::recoveryProxy, {{"inject"}})
        .Field("spinProxy", &BaseRecoveryMsgCmd_Link::spinProxy, {{"inject"}})
        .Field("balanceProxy", &BaseRecoveryMsgCmd_Link::balanceProxy, {{"inject"}})
        .Field("initProxy", &BaseRecoveryMsgCmd_Link::initProxy, {{"inject"}})
        .Field("linkProxy", &BaseRecoveryMsgCmd_Link::linkProxy, {{"inject"}})
        .Field("slotAgentProxy", &BaseRecoveryMsgCmd_Link::slotAgentProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &BaseRecoveryMsgCmd_Link::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
