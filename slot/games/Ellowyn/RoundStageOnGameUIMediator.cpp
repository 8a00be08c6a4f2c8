/*
 * Keeps the bottom bar's stage number in step with the free game by turning two messages into
 * calls on the view. A stage change adds one to the number shown, while a resume sets it outright,
 * to the stage featureProxy works out from the recovered result index. With no view registered,
 * both messages are dropped.
 */
#include "slot/games/Ellowyn/RoundStageOnGameUIMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/games/Ellowyn/FeatureEvent.h"
#include "slot/games/Ellowyn/RoundStageOnGameUIView.h"

namespace Korvane::Slot::Ellowyn {

void RoundStageOnGameUIMediator::ChangeRoundStageOnGameUI() {
    if (view) view->NextStage();
}

// After a resume in stage 3 the next stage change shows 4, since the view counts on from the
// number set here.
void RoundStageOnGameUIMediator::OnFreeGameResume() {
    if (view && featureProxy && recoveryProxy)
        view->ShowStage(featureProxy->ResumedFrom(recoveryProxy->recoveryInfo.freeResultIndex).stage);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::RoundStageOnGameUIMediator, "Korvane.Slot.Ellowyn.RoundStageOnGameUIMediator") {
    using Korvane::Slot::Ellowyn::RoundStageOnGameUIMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &RoundStageOnGameUIMediator::featureProxy, {{"inject"}})
        .Field("recoveryProxy", &RoundStageOnGameUIMediator::recoveryProxy, {{"inject"}})
        .Method("ChangeRoundStageOnGameUI", &RoundStageOnGameUIMediator::ChangeRoundStageOnGameUI,
                {MessageListenerAttribute(
                    Korvane::Slot::Ellowyn::FeatureEvent::ON_CHANGE_ROUND_INFO_TO_NEXT_LEVEL_COMPLETED)})
        .Method("OnFreeGameResume", &RoundStageOnGameUIMediator::OnFreeGameResume,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)});
}
