#include "slot/framework/flows/GambleSpinFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/GambleProxyEvent.h"

namespace Korvane::Slot {

void GambleSpinFlowCmd::Execute(engine::Behaviour*) {
    gambleViewMediator->ShowBankerCard(gambleResultProxy->entity->playInfo.value_or(std::vector<int32_t>{}));
}

void GambleSpinFlowCmd::OnBankerShowComplete() {
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::RollComplete);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GambleSpinFlowCmd, "Korvane.Slot.GambleSpinFlowCmd") {
    using Korvane::Slot::GambleSpinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &GambleSpinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("gambleViewMediator", &GambleSpinFlowCmd::gambleViewMediator, {{"inject"}})
        .Field("gambleResultProxy", &GambleSpinFlowCmd::gambleResultProxy, {{"inject"}})
        .Method("OnBankerShowComplete", &GambleSpinFlowCmd::OnBankerShowComplete,
                {MessageListenerAttribute(Korvane::Slot::GambleProxyEvent::ON_BANKER_SHOW_COMPLETE)});
}
