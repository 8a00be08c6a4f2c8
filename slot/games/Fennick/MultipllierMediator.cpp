/*
 * Keeps curMultiplier in line with the free rounds' records and passes it to the panel.
 * Registering in the free scene and resuming a free game set the number without animation; an
 * update request animates it if it changed. That request is answered with
 * FEATURE_UPDATA_MULTIPLIER_COMPLETE, directly or through the view once its animation ends, and
 * SpinUpdateMultiplierCmd waits for the answer.
 */
#include "slot/games/Fennick/MultipllierMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/games/Fennick/FeatureModel.h"

#include <algorithm>
#include <string>

namespace Korvane::Slot::Fennick {

void MultipllierMediator::AfterRegister() {
    if (view && gameStateProxy && gameStateProxy->curScene == GameScene::Free) OnFreeGameInit();
}

void MultipllierMediator::OnFreeGameInit() {
    std::string error;
    const std::optional<FeatureExtendInfo_Fennick> first = featureProxy->GetFirstRoundInfo(error);
    if (!first && logger) logger->LogError("The reply's first free round " + error + "; the panel shows 1");
    curMultiplier = first ? first->multiper : 1;
    if (view) view->UpdateMultiplier(curMultiplier);
}

void MultipllierMediator::OnFreeGameResume() {
    if (!featureProxy || !recoveryProxy) return;
    std::string error;
    // A freeResultIndex of 3 reads index 2, logged as round 3. An index of 0 has no round before
    // it and is held at 0, the first round.
    const int32_t before = std::max(recoveryProxy->recoveryInfo.freeResultIndex - 1, 0);
    const std::optional<FeatureExtendInfo_Fennick> shown = featureProxy->GetRoundInfo(before, error);
    // Unlike OnFreeGameInit, which falls back to 1, a failed read here leaves both curMultiplier
    // and the panel as they were.
    if (!shown) {
        if (logger) logger->LogError("The reply's free round " + std::to_string(before + 1) + " " + error);
        return;
    }
    curMultiplier = shown->multiper;
    if (view) view->UpdateMultiplier(curMultiplier);
}

void MultipllierMediator::CheckNeedUpdate() {
    // With no record stored the current value is compared with itself, so the request completes at
    // once.
    const int32_t multiplier = featureProxy->CurrentInfo() ? featureProxy->CurrentInfo()->multiper : curMultiplier;
    if (multiplier == curMultiplier || !view) {
        curMultiplier = multiplier;
        UpdateComplete();
        return;
    }
    // Stored before the view is called, so a repeated request for the same number completes
    // without playing again.
    curMultiplier = multiplier;
    view->UpdateMultiplier(multiplier, true);
}

void MultipllierMediator::UpdateComplete() {
    if (listener) listener->Broadcast(FeatureEvent_Fennick::FEATURE_UPDATA_MULTIPLIER_COMPLETE);
}

}  // namespace Korvane::Slot::Fennick

ENGINE_TYPE(Korvane::Slot::Fennick::MultipllierMediator, "Korvane.Slot.Fennick.MultipllierMediator") {
    using Korvane::Slot::Fennick::MultipllierMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &MultipllierMediator::featureProxy, {{"inject"}})
        .Field("soundService", &MultipllierMediator::soundService, {{"inject"}})
        .Field("gameStateProxy", &MultipllierMediator::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &MultipllierMediator::recoveryProxy, {{"inject"}})
        .Method("OnFreeGameResume", &MultipllierMediator::OnFreeGameResume,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)})
        .Method("CheckNeedUpdate", &MultipllierMediator::CheckNeedUpdate,
                {MessageListenerAttribute(Korvane::Slot::Fennick::FeatureEvent_Fennick::FEATURE_UPDATA_MULTIPLIER)});
}
