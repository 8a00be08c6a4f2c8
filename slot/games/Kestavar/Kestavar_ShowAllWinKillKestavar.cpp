/*
 * Starts the death of the hit figures with ON_DEATH_TIME and leaves the job open. The state can go
 * on only when ON_DEATH_COMPELET reaches OnDeathComplete, which completes the job.
 */
#include "slot/games/Kestavar/Kestavar_ShowAllWinKillKestavar.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Kestavar/Feature_Round1_Kestavar.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_ShowAllWinKillKestavar::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(Feature_Round1_Kestavar::ON_DEATH_TIME);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_ShowAllWinKillKestavar,
            "Korvane.Slot.Kestavar.Kestavar_ShowAllWinKillKestavar") {
    using Korvane::Slot::Kestavar::Kestavar_ShowAllWinKillKestavar;
    // This binding is what ends the job: Execute itself never completes it.
    type.Base<Korvane::ICommand>().Method(
        "OnDeathComplete", &Kestavar_ShowAllWinKillKestavar::OnDeathComplete,
        {MessageListenerAttribute(Korvane::Slot::Kestavar::Feature_Round1_Kestavar::ON_DEATH_COMPELET)});
}
