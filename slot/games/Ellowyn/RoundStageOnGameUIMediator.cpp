#include "slot/games/Ellowyn/RoundStageOnGameUIMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ellowyn/FeatureEvent.h"
#include "slot/games/Ellowyn/RoundStageOnGameUIView.h"

namespace Korvane::Slot::Ellowyn {

void RoundStageOnGameUIMediator::ChangeRoundStageOnGameUI() {
    if (view) view->NextStage();
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::RoundStageOnGameUIMediator, "Korvane.Slot.Ellowyn.RoundStageOnGameUIMediator") {
    using Korvane::Slot::Ellowyn::RoundStageOnGameUIMediator;
    type.Base<Korvane::IMediator>().Method(
        "ChangeRoundStageOnGameUI", &RoundStageOnGameUIMediator::ChangeRoundStageOnGameUI,
        {MessageListenerAttribute(Korvane::Slot::Ellowyn::FeatureEvent::ON_CHANGE_ROUND_INFO_TO_NEXT_LEVEL_COMPLETED)});
}
