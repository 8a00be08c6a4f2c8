/*
 * Passes background requests on to the view and broadcasts the completion event once the opening
 * is over. The two Play methods are reached through the message listeners registered at the end,
 * while EndOfStartingPlay is called back by the view.
 */
#include "slot/games/Quastel/BackGroundMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Quastel/BackGroundView.h"
#include "slot/games/Quastel/FeatureEvent.h"

namespace Korvane::Slot::Quastel {

void BackGroundMediator::PlayBackGround() {
    // With no view registered the end is reported at once, so the flow waiting for the completion
    // event is not held up.
    if (view)
        view->SetStartingPlay();
    else
        EndOfStartingPlay();
}

void BackGroundMediator::PlayBackGround2() {
    if (view) view->SetAnimation2();
}

void BackGroundMediator::EndOfStartingPlay() {
    if (listener) listener->Broadcast(FeatureEvent::ON_PLAY_BACKGROUND_COMPLETE_AND_REQUEST_BGM);
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::BackGroundMediator, "Korvane.Slot.Quastel.BackGroundMediator") {
    using Korvane::Slot::Quastel::BackGroundMediator;
    using Korvane::Slot::Quastel::FeatureEvent;
    type.Base<Korvane::IMediator>()
        .Method("PlayBackGround", &BackGroundMediator::PlayBackGround,
                {MessageListenerAttribute(FeatureEvent::REQUEST_PLAY_BACKGROUND)})
        .Method("PlayBackGround2", &BackGroundMediator::PlayBackGround2,
                {MessageListenerAttribute(FeatureEvent::REQUEST_SET_BACKGOUND_ANIMATION_2)});
}
