/*
 * Connects the free game's events to FreeMultipleView: a multiplier update plays the animated
 * rise, while the start board and a resumed game set the label directly. Completion goes out as
 * ON_MULTIPLE_UPDATE_COMPLETE, also when an update cannot be played.
 */
#include "slot/games/Sabrethil/FreeMultipleViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Sabrethil/FeatureEvent.h"

namespace Korvane::Slot::Sabrethil {

void FreeMultipleViewMediator::OnMultipleUpdate() {
    // Completion is broadcast even with no view or round data, so whatever waits for the update
    // can go on.
    if (!view || !spinProxy || !spinProxy->roundInfo) return OnMultiplesUpdateComplete();
    view->PlayUpdate(spinProxy->roundInfo->roundNumber);
}

// A new free game starts from "1x", whatever the label held before.
void FreeMultipleViewMediator::OnShowStartBoard() {
    if (view) view->ShowMultiple(1);
}

void FreeMultipleViewMediator::OnFreeGameResume() {
    if (!view || !spinProxy || !recoveryProxy) return;
    const Protocol::FreeGameResult* free = spinProxy->FreeResult();
    // The round before the one to resume: index 3 reads entry 2, and if its roundNumber is 2 the
    // label shows "3x". Index 0 gives -1, which means no round came before, so the label shows
    // "1x".
    const int32_t before = recoveryProxy->recoveryInfo.freeResultIndex - 1;
    if (!free || !free->freeGameOneRoundResult || before < 0 ||
        static_cast<size_t>(before) >= free->freeGameOneRoundResult->size())
        return view->ShowMultiple(1);
    const auto& round = (*free->freeGameOneRoundResult)[static_cast<size_t>(before)].roundInfo;
    // Each round's update showed its number plus one.
    view->ShowMultiple(round ? round->roundNumber + 1 : 1);
}

void FreeMultipleViewMediator::OnMultiplesUpdateComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_MULTIPLE_UPDATE_COMPLETE);
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeMultipleViewMediator, "Korvane.Slot.Sabrethil.FreeMultipleViewMediator") {
    using Korvane::Slot::Sabrethil::FeatureEvent;
    using Korvane::Slot::Sabrethil::FreeMultipleViewMediator;
    // The listener attributes are what tie the three methods to their events; a method without one
    // is reached only by a direct call.
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &FreeMultipleViewMediator::featureProxy, {{"inject"}})
        .Field("spinProxy", &FreeMultipleViewMediator::spinProxy, {{"inject"}})
        .Field("soundService", &FreeMultipleViewMediator::soundService, {{"inject"}})
        .Field("recoveryProxy", &FreeMultipleViewMediator::recoveryProxy, {{"inject"}})
        .Method("OnMultipleUpdate", &FreeMultipleViewMediator::OnMultipleUpdate,
                {MessageListenerAttribute(FeatureEvent::ON_MULTIPLE_UPDATE)})
        .Method("OnShowStartBoard", &FreeMultipleViewMediator::OnShowStartBoard,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_START_BOARD)})
        .Method("OnFreeGameResume", &FreeMultipleViewMediator::OnFreeGameResume,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)});
}
