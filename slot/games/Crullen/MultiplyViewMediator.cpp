#include "slot/games/Crullen/MultiplyViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/games/Crullen/FeatureEvent.h"

#include <algorithm>
#include <bit>

namespace Korvane::Slot::Crullen {

int32_t MultiplyViewMediator::PictureOf(int32_t multiplier) {
    return multiplier < 1 ? 0 : std::bit_width(static_cast<uint32_t>(multiplier)) - 1;
}

void MultiplyViewMediator::SetMultiplier() {
    const int32_t multiplier =
        featureProxy ? featureProxy->GetRoundMultiplier() : FeatureExtendInfoForFreeGameResult::kNoRoundOdds;
    // The multiplier last shown stays from one free game to the next, while the view starts each
    // again from its first picture: a next free game whose first multiplier is the last one shown
    // still turns the picture to it.
    const bool shown = multiplier == currentMultiply && view && view->shownIndex() == PictureOf(multiplier);
    if (multiplier == FeatureExtendInfoForFreeGameResult::kNoRoundOdds || shown || !view) {
        OnMultiplierComplete();
        return;
    }
    const int32_t picture = PictureOf(multiplier);
    if (picture >= view->PictureCount()) {
        if (logger)
            logger->LogError("No picture for the multiplier " + std::to_string(multiplier) + "; the picture stays");
        OnMultiplierComplete();
        return;
    }
    currentMultiply = multiplier;
    view->SetMultiplier(picture);
}

void MultiplyViewMediator::OnFreeGameResume() {
    if (!view || !featureProxy || !spinProxy || !recoveryProxy) return;
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    // Each round read the next one's multiplier ahead; one that reads none left the picture.
    int32_t multiplier = 1;
    for (int32_t index =
             std::min<int32_t>(recoveryProxy->recoveryInfo.freeResultIndex, static_cast<int32_t>(records.size()) - 1);
         index >= 1; --index) {
        const FreeRecord& record = records[static_cast<size_t>(index)];
        if (record && record->roundOdds != FeatureExtendInfoForFreeGameResult::kNoRoundOdds) {
            multiplier = record->roundOdds;
            break;
        }
    }
    const int32_t picture = std::min(PictureOf(multiplier), view->PictureCount() - 1);
    currentMultiply = multiplier;
    view->ShowMultiplier(std::max(picture, 0));
}

void MultiplyViewMediator::OnMultiplierComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_MULTIPLIER_COMPLETE);
}

// The complete board.

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::MultiplyViewMediator, "Korvane.Slot.Crullen.MultiplyViewMediator") {
    using Korvane::Slot::Crullen::MultiplyViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &MultiplyViewMediator::featureProxy, {{"inject"}})
        .Field("spinProxy", &MultiplyViewMediator::spinProxy, {{"inject"}})
        .Field("recoveryProxy", &MultiplyViewMediator::recoveryProxy, {{"inject"}})
        .Method("SetMultiplier", &MultiplyViewMediator::SetMultiplier,
                {MessageListenerAttribute(Korvane::Slot::Crullen::FeatureEvent::REQUEST_MULTIPLIER)})
        .Method("OnFreeGameResume", &MultiplyViewMediator::OnFreeGameResume,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)});
}
