/*
 * Feeds the multiplier display from the feature proxy and answers the two raise requests sent by
 * the round's commands. The frame appears when the start board closes or a free game resumes, and
 * goes when the complete board is requested. Both raises go through Raise, which plays the sound,
 * changes the picture, runs the animation and then broadcasts the completion message the command
 * waits for.
 */
#include "slot/games/Yestrin/MultiplierViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Yestrin/FeatureEvent.h"
#include "slot/games/Yestrin/FeatureSound.h"

#include <string>

namespace Korvane::Slot::Yestrin {

// The display starts hidden whenever a view registers, until a board or a resume shows it.
void MultiplierViewMediator::AfterRegister() {
    if (view) view->HideFrame();
}

void MultiplierViewMediator::OnStartBoardComplete() {
    if (!view) return;
    view->ShowFrame();
    // Passing true shows the number unlit, since this is the standing value and not a raise.
    view->SetMultiplierSprite(featureProxy ? featureProxy->currentOdds : 1, true);
}

void MultiplierViewMediator::OnFreeGameResume() {
    if (!view || !featureProxy || !spinProxy || !recoveryProxy) return;
    // The saved round index tells the proxy how far the game had got. With no presented round the
    // display starts at x1, unlit; otherwise it shows that round's multiplier lit.
    const auto presented = featureProxy->Resume(*spinProxy, recoveryProxy->recoveryInfo.freeResultIndex);
    view->ShowFrame();
    view->SetMultiplierSprite(presented ? presented->multiplier : 1, !presented);
}

void MultiplierViewMediator::OnCompleteBoardShow() {
    if (view) view->HideFrame();
}

void MultiplierViewMediator::RequestPlayMultiplier() {
    const int32_t odds = featureProxy ? featureProxy->currentOdds : 1;
    Raise(odds, odds == 8 ? FeatureSound::ADD_8X : FeatureSound::ADD_X, FeatureEvent::ON_PLAY_MULTIPLIER_COMPLETE);
}

// Takes the multiplier from InitOdd(), the call PowerBonusFeatureCmd makes itself when its chili
// request goes unanswered.
void MultiplierViewMediator::RequestPlayPowerMultiplier() {
    Raise(featureProxy ? featureProxy->InitOdd() : 1, FeatureSound::ADD_X,
          FeatureEvent::ON_PLAY_POWER_MULTIPLIER_COMPLETE);
}

void MultiplierViewMediator::Raise(int32_t multiplier, const char* sound, const char* done) {
    const auto end = [this, done] {
        if (listener) listener->Broadcast(done);
    };
    if (soundService) soundService->PlayFX(sound);
    // Without a view there is no clip to wait for, so completion is sent at once and the waiting
    // command can finish.
    if (!view) return end();
    // A multiplier without a picture is only logged: the old number stays, and the animation still
    // runs so that the completion message is sent.
    if (!view->SetMultiplierSprite(multiplier, false) && logger)
        logger->LogError("No picture for the multiplier " + std::to_string(multiplier) + "; the display stays");
    view->PlayMultiplierAnimation(end);
}

}  // namespace Korvane::Slot::Yestrin

ENGINE_TYPE(Korvane::Slot::Yestrin::MultiplierViewMediator, "Korvane.Slot.Yestrin.MultiplierViewMediator") {
    using Korvane::Slot::FreeBoardEvent;
    using Korvane::Slot::Yestrin::FeatureEvent;
    using Korvane::Slot::Yestrin::MultiplierViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &MultiplierViewMediator::featureProxy, {{"inject"}})
        .Field("soundService", &MultiplierViewMediator::soundService, {{"inject"}})
        .Field("spinProxy", &MultiplierViewMediator::spinProxy, {{"inject"}})
        .Field("recoveryProxy", &MultiplierViewMediator::recoveryProxy, {{"inject"}})
        .Method("OnStartBoardComplete", &MultiplierViewMediator::OnStartBoardComplete,
                {MessageListenerAttribute(FreeBoardEvent::ON_START_BOARD_COMPLETE)})
        .Method("OnFreeGameResume", &MultiplierViewMediator::OnFreeGameResume,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)})
        .Method("OnCompleteBoardShow", &MultiplierViewMediator::OnCompleteBoardShow,
                {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD)})
        .Method("RequestPlayMultiplier", &MultiplierViewMediator::RequestPlayMultiplier,
                {MessageListenerAttribute(FeatureEvent::REQUEST_PLAY_MULTIPLIER)})
        .Method("RequestPlayPowerMultiplier", &MultiplierViewMediator::RequestPlayPowerMultiplier,
                {MessageListenerAttribute(FeatureEvent::REQUEST_PLAY_POWER_MULTIPLIER)});
}
