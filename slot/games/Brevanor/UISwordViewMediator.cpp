#include "slot/games/Brevanor/UISwordViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Brevanor/FeatureClip.h"
#include "slot/games/Brevanor/FeatureEvent.h"
#include "slot/games/Brevanor/FeatureSound.h"
#include "slot/games/Brevanor/UISwordView.h"

namespace Korvane::Slot::Brevanor {

void UISwordViewMediator::AfterRegister() {
    roundQueue = {};
    if (!view) return;
    view->HideRoundView();
    view->HideSword();
}

void UISwordViewMediator::RequestShowRoundUISword() {
    if (!view || !featureProxy) return;
    const int32_t played = featureProxy->CurrentStage();
    view->ShowUISword(played + 1);
    for (int32_t i = played + 1; i < featureProxy->TotalState(); ++i) view->SetShadowSword(i);
}

void UISwordViewMediator::RequestShowSwordRoundFeature() {
    const int32_t added = featureProxy ? featureProxy->AddStage() : 0;
    // Nothing added: nothing to announce, and the presentation is over at once.
    if (!view || added <= 0) {
        ShowSwordRoundFeatureComplete();
        return;
    }
    const int32_t total = featureProxy->TotalState();
    roundQueue = {};
    for (int32_t i = 0; i < added; ++i) {
        roundQueue.push(total + i + 1);
        const int32_t sword = total + i;
        view->PlaySwordAddAnimation(sword, FeatureClip::GetUISwordClipName(sword), [this, sword] {
            if (view) view->SetShadowSword(sword);
        });
        if (i == added - 1 && soundService) soundService->PlayFX(FeatureSound::GetBonusRoundSound(total + i + 1));
    }
    view->PlayRoundTitle();
    const int32_t first = roundQueue.front();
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

void UISwordViewMediator::ShowSwordRoundFeatureComplete() {
    if (view) view->HideRoundView();
    if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_SWORD_ROUND_FEATURE_COMPLETE);
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::UISwordViewMediator, "Korvane.Slot.Brevanor.UISwordViewMediator") {
    using Korvane::Slot::Brevanor::FeatureEvent;
    using Korvane::Slot::Brevanor::UISwordViewMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &UISwordViewMediator::featureProxy, {{"inject"}})
        .Field("soundService", &UISwordViewMediator::soundService, {{"inject"}})
        .Method("RequestShowRoundUISword", &UISwordViewMediator::RequestShowRoundUISword,
                {L(FeatureEvent::REQUEST_SHOW_CURRENT_ROUND_UI_SWORD)})
        .Method("RequestShowSwordRoundFeature", &UISwordViewMediator::RequestShowSwordRoundFeature,
                {L(FeatureEvent::REQUEST_SHOW_SWORD_ROUND_FEATURE)});
}
