/*
 * Turns the flow's messages into updates of the free game's board and answers with a completion
 * message. Numbers come from the proxies, and the view only shows them. Taking off a round and
 * adding to the next stage answer at once, while a stage change answers when the view calls
 * OnChangeRoundInfoToNextLevelEnd. Where there is no view the answers are still sent, so the flow
 * does not stall.
 */
#include "slot/games/Ellowyn/RoundInfoMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/games/Ellowyn/FeatureEvent.h"
#include "slot/games/Ellowyn/RoundInfoView.h"

#include <string>

namespace Korvane::Slot::Ellowyn {

// Publishes where the next-stage label stands, x and y only, for users of the feature proxy. It is
// measured once here, so a label moved later is not followed.
void RoundInfoMediator::AfterRegister() {
    if (!view) return;
    if (view->nextStageRound) {
        const engine::Vector3 at = view->nextStageRound->transform()->position();
        featureProxy->numberNextStageRoundPos = {at.x, at.y};
    }
}

int32_t RoundInfoMediator::GetRemainRound() const {
    switch (featureProxy->scatterPosition.size()) {
        case 3: return 10;
        case 4: return 15;
        case 5: return 20;
        default: break;
    }
    // Any other count is logged and gets the ten rounds of three scatters.
    if (logger) logger->LogError("ERROR : Scatter Count Is Out of Range");
    return 10;
}

// The board opens at odds 1 with nothing collected, and the zero is set without the scale
// animation.
void RoundInfoMediator::SetStartParameter() {
    if (!view) return;
    view->SetRemainRound(GetRemainRound());
    view->SetOdds(1);
    view->SetNextStageRound(0, false);
}

void RoundInfoMediator::SubRemainRound() {
    // The remainder is worked out anew from the round info, not counted down, so a repeated
    // message does no harm: 10 in total at round 3 shows 7. Without round info a default one is
    // used.
    const Protocol::RoundInfo round = spinProxy->roundInfo.value_or(Protocol::RoundInfo());
    if (view) view->SetRemainRound(round.totalRound - round.roundNumber);
    if (listener) listener->Broadcast(FeatureEvent::ON_SUB_REMAIN_ROUND_COMPLETED);
}

void RoundInfoMediator::AddNextRound() {
    if (view) view->SetNextStageRound(featureProxy->NextStageRound(), true);
    // Sent right after the text is set, without waiting for the label's scale animation.
    if (listener) listener->Broadcast(FeatureEvent::ON_ADD_NEXT_STAGE_ROUND_COMPLETED);
}

// Each stage doubles the odds: 2 leads to 4, and missing round info counts as 1 and leads to 2.
// The collected rounds become the new remainder. The end is not announced here when a view exists,
// because its animation has to finish first.
void RoundInfoMediator::ChangeRoundInfoToNextLevel() {
    const int32_t odds = featureProxy->currentFreeGameRoundInfo ? featureProxy->currentFreeGameRoundInfo->odds : 1;
    if (view)
        view->PlayPlusToRemainAnimation(featureProxy->nextBonusCount, odds * 2);
    else
        OnChangeRoundInfoToNextLevelEnd();
}

// Restores the board directly, with no stage animation. The win is set before the refresh message,
// so a listener that reads the balance then finds the restored amount.
void RoundInfoMediator::OnFreeGameResume() {
    if (!featureProxy || !recoveryProxy) return;
    const FeatureProxy::ResumedScreen screen = featureProxy->ResumedFrom(recoveryProxy->recoveryInfo.freeResultIndex);
    if (view) view->ShowStage(screen.odds, screen.collected);
    if (balanceProxy) balanceProxy->SetWin(screen.win);
    if (listener) listener->Broadcast(UIEvent::REFRESH_CBW);
}

// Called directly by the view or by ChangeRoundInfoToNextLevel. The background request goes out
// before the completion message, so it is already made when the waiting flow moves on.
void RoundInfoMediator::OnChangeRoundInfoToNextLevelEnd() {
    if (!listener) return;
    listener->Broadcast(FeatureEvent::REQUEST_CHANGE_FREE_GAME_BACKGROUND);
    listener->Broadcast(FeatureEvent::ON_CHANGE_ROUND_INFO_TO_NEXT_LEVEL_COMPLETED);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::RoundInfoMediator, "Korvane.Slot.Ellowyn.RoundInfoMediator") {
    using Korvane::Slot::Ellowyn::FeatureEvent;
    using Korvane::Slot::Ellowyn::RoundInfoMediator;
    // Only the message-driven methods are registered with a listener; the end of a stage change
    // arrives as a plain call.
    type.Base<Korvane::IMediator>()
        .Field("spinProxy", &RoundInfoMediator::spinProxy, {{"inject"}})
        .Field("featureProxy", &RoundInfoMediator::featureProxy, {{"inject"}})
        .Field("recoveryProxy", &RoundInfoMediator::recoveryProxy, {{"inject"}})
        .Field("balanceProxy", &RoundInfoMediator::balanceProxy, {{"inject"}})
        .Method("SetStartParameter", &RoundInfoMediator::SetStartParameter,
                {MessageListenerAttribute(FeatureEvent::REQUEST_SET_START_PARAMETER)})
        .Method("SubRemainRound", &RoundInfoMediator::SubRemainRound,
                {MessageListenerAttribute(FeatureEvent::REQUEST_SUB_REMAIN_ROUND)})
        .Method("AddNextRound", &RoundInfoMediator::AddNextRound,
                {MessageListenerAttribute(FeatureEvent::REQUEST_ADD_NEXT_STAGE_ROUND)})
        .Method("ChangeRoundInfoToNextLevel", &RoundInfoMediator::ChangeRoundInfoToNextLevel,
                {MessageListenerAttribute(FeatureEvent::REQUEST_CHANGE_ROUND_INFO_TO_NEXT_LEVEL)})
        .Method("OnFreeGameResume", &RoundInfoMediator::OnFreeGameResume,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)});
}
