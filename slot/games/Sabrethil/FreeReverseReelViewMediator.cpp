/*
 * Applies the round's reel directions to FreeReverseReelView once the setup is complete, and by a
 * random draw also asks for the reverse sound. The more reels are reversed, the more draws let it
 * sound. A reset event turns every reel back through the same view.
 */
#include "slot/games/Sabrethil/FreeReverseReelViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "slot/games/Sabrethil/FeatureEvent.h"

namespace Korvane::Slot::Sabrethil {

// Of the draws 0 to 9, seven (3 to 9) sound when all reels are reversed, four (6 to 9) from three
// reels up, and one (9) below that. The full count is tested first, because it would otherwise
// fall under the three-reel case.
bool FreeReverseReelViewMediator::SoundsAt(int32_t reversed, int32_t draw) {
    if (reversed >= FeatureProxy_Sabrethil::kReels) return draw >= 3;
    if (reversed >= 3) return draw >= 6;
    return draw >= 9;
}

void FreeReverseReelViewMediator::SetReverse() {
    if (!view || !gameStateProxy || gameStateProxy->curScene != GameScene::Free) return;
    // A refused record (fewer directions than reels) leaves every reel in its normal direction.
    const RoundRecord& record = featureProxy->freeExtendInfo;
    int32_t reversed = 0;
    // Every reel is set one way or the other, so a reel left reversed by the round before turns
    // back here.
    for (int32_t index = 0; index < FeatureProxy_Sabrethil::kReels; ++index) {
        if (record && record->IsReversed(static_cast<size_t>(index))) {
            view->OnReelViewReverse(index);
            ++reversed;
        } else {
            view->OnReelViewPositive(index);
        }
    }
    // The draw comes before the listener check, so each setup in the free game takes one random
    // number whether or not anyone listens.
    if (SoundsAt(reversed, engine::Random::Global().Next(0, 10)) && listener)
        listener->Broadcast(FeatureEvent::ON_REVERSE_REEL_SOUND);
}

// Has no scene check, unlike SetReverse, so reels can also be turned back once the free game is no
// longer the current scene.
void FreeReverseReelViewMediator::OnReverseViewReset() {
    if (view) view->OnReverseViewReset();
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeReverseReelViewMediator,
            "Korvane.Slot.Sabrethil.FreeReverseReelViewMediator") {
    using Korvane::Slot::Sabrethil::FeatureEvent;
    using Korvane::Slot::Sabrethil::FreeReverseReelViewMediator;
    // SetReverse depends on this event order: the record must be filled before
    // ON_REVERSE_REEL_SETUP_COMPLETE is sent, as it is read at that moment.
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &FreeReverseReelViewMediator::featureProxy, {{"inject"}})
        .Field("spinProxy", &FreeReverseReelViewMediator::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &FreeReverseReelViewMediator::gameStateProxy, {{"inject"}})
        .Method("SetReverse", &FreeReverseReelViewMediator::SetReverse,
                {MessageListenerAttribute(FeatureEvent::ON_REVERSE_REEL_SETUP_COMPLETE)})
        .Method("OnReverseViewReset", &FreeReverseReelViewMediator::OnReverseViewReset,
                {MessageListenerAttribute(FeatureEvent::ON_REVERSE_VIEW_RESET)});
}
