/*
 * Turns game messages into what Yestrin does beside the reels. A request flies one chili from each
 * usable cell, the arrivals count chiliCount down, and the last one picks a reaction by
 * multiplier; when the reaction's clip ends, the idle clip starts and the completion message goes
 * out. Both kinds of request share chiliCount and chilies_, so one presentation has to end before
 * the next begins. With no view or no usable cell the completion message goes out at once, so
 * whoever waits for it can go on.
 */
#include "slot/games/Yestrin/SmallYestrinViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Yestrin/FeatureClip.h"
#include "slot/games/Yestrin/FeatureEvent.h"
#include "slot/games/Yestrin/FeatureSound.h"

namespace Korvane::Slot::Yestrin {

// Yestrin stays hidden until the start board completes or a free game resumes.
void SmallYestrinViewMediator::AfterRegister() {
    if (view) view->Hide();
}

void SmallYestrinViewMediator::OnSymbolSetup() {
    if (view && reelProxy) view->InitSymbol(reelProxy->allSymbols);
}

void SmallYestrinViewMediator::OnStartBoardComplete() {
    if (!view) return;
    view->Show();
    view->PlayIdleClip(FeatureClip::YESTRIN_IDLE);
}

// Resume is asked with the index of the last free result, and what it returns decides whether
// there is a presentation to restore.
void SmallYestrinViewMediator::OnFreeGameResume() {
    if (!view || !featureProxy || !spinProxy || !recoveryProxy) return;
    const auto presented = featureProxy->Resume(*spinProxy, recoveryProxy->recoveryInfo.freeResultIndex);
    view->Show();
    if (!presented) return view->PlayIdleClip(FeatureClip::YESTRIN_IDLE);
    // Only the idle clip of the reaction is used here, so a resumed game plays neither the sound
    // nor the reaction clip again. A chili raise to 8 resumes with the eight-multiplier idle, any
    // other presentation with the ordinary one.
    const Reaction reaction = presented->power ? PowerReaction(presented->multiplier)
                                               : ChiliReaction(presented->multiplier, presented->chilies);
    view->PlayIdleClip(reaction.idle);
    view->ShowCaught(presented->chilies, presented->power, presented->multiplier);
}

void SmallYestrinViewMediator::OnCompleteBoardShow() {
    if (view) view->Hide();
}

// The tests run from the strongest case down and the first match wins. Two chilies to 8 give the
// eight-multiplier reaction, two to 3 give fire, one to 5 gives the pant, one to 3 spicy 2 and one
// to 2 spicy 1.
SmallYestrinViewMediator::Reaction SmallYestrinViewMediator::ChiliReaction(int32_t odds, int32_t chilies) {
    if (odds == 8)
        return {FeatureSound::YESTRIN_EIGHT_MULTIPLIER, FeatureClip::YESTRIN_EIGHT_MULTIPLIER,
                FeatureClip::YESTRIN_EIGHT_MULTIPLIER_IDLE};
    // The chili test is for exactly two: three chilies that reach 4 fall through to the pant.
    if (chilies == 2 || odds >= 6)
        return {FeatureSound::YESTRIN_FIRE, FeatureClip::YESTRIN_FIRE, FeatureClip::YESTRIN_IDLE};
    if (odds >= 4) return {FeatureSound::YESTRIN_PANT, FeatureClip::YESTRIN_PANT, FeatureClip::YESTRIN_IDLE};
    if (odds == 3) return {FeatureSound::YESTRIN_SPICY_2, FeatureClip::YESTRIN_SPICY_2, FeatureClip::YESTRIN_IDLE};
    return {FeatureSound::YESTRIN_SPICY_1, FeatureClip::YESTRIN_SPICY_1, FeatureClip::YESTRIN_IDLE};
}

// Any multiplier other than 3 breathes fire, and even 8 goes back to the ordinary idle.
SmallYestrinViewMediator::Reaction SmallYestrinViewMediator::PowerReaction(int32_t initOdds) {
    if (initOdds == 3) return {FeatureSound::YESTRIN_SPICY_2, FeatureClip::YESTRIN_SPICY_2, FeatureClip::YESTRIN_IDLE};
    return {FeatureSound::YESTRIN_FIRE, FeatureClip::YESTRIN_FIRE, FeatureClip::YESTRIN_IDLE};
}

// A cell carries its reel in x and its row in y. The order is kept, and with no view the result is
// empty.
std::vector<engine::Vector2> SmallYestrinViewMediator::Flyable(const std::vector<engine::Vector2>& cells) const {
    std::vector<engine::Vector2> flyable;
    for (const engine::Vector2& cell : cells) {
        if (view && view->HasCell(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y))) {
            flyable.push_back(cell);
        } else if (logger) {
            logger->LogError("No reel cell " + std::to_string(static_cast<int32_t>(cell.x)) + "," +
                             std::to_string(static_cast<int32_t>(cell.y)) + " for a chili to fly from");
        }
    }
    return flyable;
}

void SmallYestrinViewMediator::RequestGetChili() {
    const std::vector<engine::Vector2> cells =
        Flyable(featureProxy ? featureProxy->GetChiliPositions() : std::vector<engine::Vector2>{});
    // Counts the flyable cells alone, since a cell that cannot fly would never report an arrival
    // and the count would not reach 0. It is set before the first flight starts. chilies_ keeps
    // the total for the reaction, because chiliCount has run down by then.
    chilies_ = chiliCount = static_cast<int32_t>(cells.size());
    // A raise with no chili on screen has nothing to fly: the display shows it at once.
    if (cells.empty() || !view) {
        chiliCount = 0;
        if (listener) listener->Broadcast(FeatureEvent::ON_GET_CHILI_COMPLETE);
        return;
    }
    PlaySound(FeatureSound::CHILI_FLY);
    for (const engine::Vector2& cell : cells)
        view->PlayFlyChili(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y));
}

// Works as RequestGetChili does, with the power bonus's cells and its own completion message.
void SmallYestrinViewMediator::RequestGetPowerChili() {
    const std::vector<engine::Vector2> cells =
        Flyable(featureProxy ? featureProxy->GetPowerChiliPositions() : std::vector<engine::Vector2>{});
    chilies_ = chiliCount = static_cast<int32_t>(cells.size());
    if (cells.empty() || !view) {
        chiliCount = 0;
        if (listener) listener->Broadcast(FeatureEvent::ON_GET_POWER_CHILI_COMPLETE);
        return;
    }
    PlaySound(FeatureSound::CHILI_FLY);
    for (const engine::Vector2& cell : cells)
        view->PlayPowerFlyChili(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y));
}

void SmallYestrinViewMediator::OnChiliFlyComplete() {
    // With three in flight the count goes 3, 2, 1 and the third arrival goes on to the reaction.
    // An arrival with nothing outstanding is ignored, so the count stays at 0 or above.
    if (chiliCount <= 0 || --chiliCount > 0) return;
    React(ChiliReaction(featureProxy ? featureProxy->currentOdds : 1, chilies_), FeatureEvent::ON_GET_CHILI_COMPLETE);
}

void SmallYestrinViewMediator::OnPowerChiliFlyComplete() {
    if (chiliCount <= 0 || --chiliCount > 0) return;
    // The number of chilies plays no part here; the multiplier the bonus started with decides
    // alone.
    React(PowerReaction(featureProxy ? featureProxy->usedInitOdd : 1), FeatureEvent::ON_GET_POWER_CHILI_COMPLETE);
}

// The callback holds done as a bare pointer until the clip ends, so it must point to text that
// lives that long, as the event constants do.
void SmallYestrinViewMediator::React(const Reaction& reaction, const char* done) {
    PlaySound(reaction.sound);
    const std::string idle = reaction.idle;
    const auto end = [this, idle, done] {
        // The view is tested again because this may run much later than the call. The idle clip
        // starts before the message, so listeners act on a Yestrin who has finished reacting.
        if (view) view->PlayIdleClip(idle);
        if (listener) listener->Broadcast(done);
    };
    if (!view) return end();
    view->PlayClip(reaction.clip, end);
}

void SmallYestrinViewMediator::PlaySound(const char* name) {
    if (soundService) soundService->PlayFX(name);
}

}  // namespace Korvane::Slot::Yestrin

// Lists the injected models and the messages that reach the handlers. The two arrival methods have
// no entry, so no message triggers them.
ENGINE_TYPE(Korvane::Slot::Yestrin::SmallYestrinViewMediator, "Korvane.Slot.Yestrin.SmallYestrinViewMediator") {
    using Korvane::Slot::FreeBoardEvent;
    using Korvane::Slot::Yestrin::FeatureEvent;
    using Korvane::Slot::Yestrin::SmallYestrinViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &SmallYestrinViewMediator::featureProxy, {{"inject"}})
        .Field("reelProxy", &SmallYestrinViewMediator::reelProxy, {{"inject"}})
        .Field("soundService", &SmallYestrinViewMediator::soundService, {{"inject"}})
        .Field("spinProxy", &SmallYestrinViewMediator::spinProxy, {{"inject"}})
        .Field("recoveryProxy", &SmallYestrinViewMediator::recoveryProxy, {{"inject"}})
        .Method("OnSymbolSetup", &SmallYestrinViewMediator::OnSymbolSetup,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnStartBoardComplete", &SmallYestrinViewMediator::OnStartBoardComplete,
                {MessageListenerAttribute(FreeBoardEvent::ON_START_BOARD_COMPLETE)})
        .Method("OnFreeGameResume", &SmallYestrinViewMediator::OnFreeGameResume,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)})
        .Method("OnCompleteBoardShow", &SmallYestrinViewMediator::OnCompleteBoardShow,
                {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD)})
        .Method("RequestGetChili", &SmallYestrinViewMediator::RequestGetChili,
                {MessageListenerAttribute(FeatureEvent::REQUEST_GET_CHIHI)})
        .Method("RequestGetPowerChili", &SmallYestrinViewMediator::RequestGetPowerChili,
                {MessageListenerAttribute(FeatureEvent::REQUEST_GET_POWER_CHIHI)});
}
