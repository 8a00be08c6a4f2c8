/*
 * Turns the round saved in the recovery record into featureProxy's freeGameType once the record
 * has been set up. The work hangs on that message, and Execute does nothing.
 */
#include "slot/games/Kestavar/Kestavar_Init_RecoveryCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/RecoveryProxyEvent.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_Init_RecoveryCmd::OnRecoveryDataSetup() {
    const std::string& text = recoveryProxy->recoveryInfo.extraInfo;
    // No text means no saved round, so freeGameType keeps the value it had.
    if (text.empty()) return;
    if (text == "1" || text == "2") {
        // The comparison has already limited the text to one digit, so '2' - '0' gives 2; a text
        // such as "12" falls through to the error.
        featureProxy->freeGameType = text[0] - '0';
        return;
    }
    if (logger) logger->LogError("The recovery record's round \"" + text + "\" is neither 1 nor 2; round 1 resumes");
    featureProxy->freeGameType = 1;
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_Init_RecoveryCmd, "Korvane.Slot.Kestavar.Kestavar_Init_RecoveryCmd") {
    using Korvane::Slot::Kestavar::Kestavar_Init_RecoveryCmd;
    type.Base<Korvane::ICommand>()
        .Field("recoveryProxy", &Kestavar_Init_RecoveryCmd::recoveryProxy, {{"inject"}})
        .Field("featureProxy", &Kestavar_Init_RecoveryCmd::featureProxy, {{"inject"}})
        .Method("OnRecoveryDataSetup", &Kestavar_Init_RecoveryCmd::OnRecoveryDataSetup,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_RECOVERY_DATA_SETUP)});
}
