/*
 * Works out which swords are lit and which are shadows, and runs the presentation of added stages.
 * For the latter, roundQueue holds the numbers still to be shown: the request plays the first, and
 * each OnAddRoundNumberComplete from the view plays the next. When the queue is empty the title is
 * hidden and the completion event is broadcast. After a resume the swords are rebuilt from the
 * recorded rounds instead of the current stage.
 */
#include "slot/games/Brevanor/UISwordViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/games/Brevanor/FeatureClip.h"
#include "slot/games/Brevanor/FeatureEvent.h"
#include "slot/games/Brevanor/FeatureSound.h"
#include "slot/games/Brevanor/UISwordView.h"

#include <algorithm>

namespace Korvane::Slot::Brevanor {

void UISwordViewMediator::AfterRegister() {
    // Numbers left from an interrupted presentation must not be played on a newly registered view.
    roundQueue = {};
    if (!view) return;
    view->HideRoundView();
    view->HideSword();
}

void UISwordViewMediator::RequestShowRoundUISword() {
    if (!view || !featureProxy) return;
    const int32_t played = featureProxy->CurrentStage();
    // The stage in play is lit too, hence the + 1. With CurrentStage 1 and TotalState 4, swords 0
    // and 1 are lit and 2 and 3 become shadows.
    view->ShowUISword(played + 1);
    for (int32_t i = played + 1; i < featureProxy->TotalState(); ++i) view->SetShadowSword(i);
}

void UISwordViewMediator::OnFreeGameResume() {
    if (!view || !featureProxy || !featureProxy->spinProxy || !recoveryProxy) return;
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords(featureProxy->spinProxy->entity);
    const int32_t resumed = recoveryProxy->recoveryInfo.freeResultIndex;
    // Index of the last round before the resumed one, held within the list: with 10 records,
    // resuming at 3 gives 2, at 12 gives 9, and at 0 gives -1, meaning no round came before.
    const int32_t before = std::min(resumed, static_cast<int32_t>(records.size())) - 1;
    // The round before it tells the stages played and those granted and added so far; before the
    // first round, the first record tells those the trigger granted.
    const FreeRecord& told =
        before >= 0 ? records[static_cast<size_t>(before)] : (records.empty() ? FreeRecord() : records.front());
    // Without a record to tell from, the swords stay as they are.
    if (!told) return;
    const int32_t played = before >= 0 ? told->currentStage : 0;
    // Stages added by the earlier round count as granted: totalStage 3 and addStage 1 give 4.
    // Before the first round addStage is left out, since that record's round has not been played
    // yet.
    const int32_t stages = told->totalStage + (before >= 0 ? told->addStage : 0);
    view->ShowUISword(played + 1);
    for (int32_t i = played + 1; i < stages; ++i) view->SetShadowSword(i);
}

void UISwordViewMediator::RequestShowSwordRoundFeature() {
    const int32_t added = featureProxy ? featureProxy->AddStage() : 0;
    // Nothing added: nothing to announce, and the presentation is over at once.
    if (!view || added <= 0) {
        ShowSwordRoundFeatureComplete();
        return;
    }
    // featureProxy needs no test here, as added is above 0 only when it exists.
    const int32_t total = featureProxy->TotalState();
    roundQueue = {};
    for (int32_t i = 0; i < added; ++i) {
        // Numbers count from 1 and sword indexes from 0: with a total of 3 and 2 added, the queue
        // gets 4 and 5 while swords 3 and 4 play.
        roundQueue.push(total + i + 1);
        const int32_t sword = total + i;
        // The sword turns to a shadow only when its clip ends, or at once if it cannot play. The
        // view is tested again because it may have gone by then.
        view->PlaySwordAddAnimation(sword, FeatureClip::GetUISwordClipName(sword), [this, sword] {
            if (view) view->SetShadowSword(sword);
        });
        // One sound serves the whole batch, chosen by the last number, which is 5 in that case.
        if (i == added - 1 && soundService) soundService->PlayFX(FeatureSound::GetBonusRoundSound(total + i + 1));
    }
    view->PlayRoundTitle();
    const int32_t first = roundQueue.front();
    // Taken off before the number plays, because a number that cannot play calls
    // OnAddRoundNumberComplete at once, and that would otherwise find the same number at the front
    // and show it again.
    roundQueue.pop();
    view->PlayAddRoundNumber(FeatureClip::GetUIRoundClipName(first));
}

void UISwordViewMediator::OnAddRoundNumberComplete() {
    if (view && !roundQueue.empty()) {
        const int32_t next = roundQueue.front();
        roundQueue.pop();
        view->PlayAddRoundNumber(FeatureClip::GetUIRoundClipName(next));
        return;
    }
    ShowSwordRoundFeatureComplete();
}

// Reached after the last number or directly when nothing was added. The event goes out even
// without a view, so a listener waiting for it is not held up.
void UISwordViewMediator::ShowSwordRoundFeatureComplete() {
    if (view) view->HideRoundView();
    if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_SWORD_ROUND_FEATURE_COMPLETE);
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::UISwordViewMediator, "Korvane.Slot.Brevanor.UISwordViewMediator") {
    using Korvane::Slot::Brevanor::FeatureEvent;
    using Korvane::Slot::Brevanor::UISwordViewMediator;
    using L = MessageListenerAttribute;
    // OnAddRoundNumberComplete is not bound to a message, because the view calls it directly.
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &UISwordViewMediator::featureProxy, {{"inject"}})
        .Field("soundService", &UISwordViewMediator::soundService, {{"inject"}})
        .Field("recoveryProxy", &UISwordViewMediator::recoveryProxy, {{"inject"}})
        .Method("OnFreeGameResume", &UISwordViewMediator::OnFreeGameResume,
                {L(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)})
        .Method("RequestShowRoundUISword", &UISwordViewMediator::RequestShowRoundUISword,
                {L(FeatureEvent::REQUEST_SHOW_CURRENT_ROUND_UI_SWORD)})
        .Method("RequestShowSwordRoundFeature", &UISwordViewMediator::RequestShowSwordRoundFeature,
                {L(FeatureEvent::REQUEST_SHOW_SWORD_ROUND_FEATURE)});
}
