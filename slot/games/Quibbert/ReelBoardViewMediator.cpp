/*
 * Turns the two symbol-state broadcasts into scene switches on the registered view; the attributes
 * in the type registration tie each event to its method.
 */
#include "slot/games/Quibbert/ReelBoardViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameState.h"
#include "slot/games/Quibbert/FeatureEvent.h"

namespace {

using L = MessageListenerAttribute;
namespace Q = Korvane::Slot::Quibbert;
using QE = Korvane::Slot::Quibbert::FeatureEvent;

}  // namespace

namespace Korvane::Slot::Quibbert {

void ReelBoardViewMediator::SwitchForFreeGame() {
    // With no view registered the request is dropped, and no completion event is sent from here.
    if (view) view->SwitchReelBoard(GameScene::Free);
}

void ReelBoardViewMediator::SwitchForBaseGame() {
    if (view) view->SwitchReelBoard(GameScene::Base);
}

}  // namespace Korvane::Slot::Quibbert

ENGINE_TYPE(Korvane::Slot::Quibbert::ReelBoardViewMediator, "Korvane.Slot.Quibbert.ReelBoardViewMediator") {
    using M = Q::ReelBoardViewMediator;
    // Reflection is told IMediator is the base; the KeptViewMediator layer between them is not
    // named.
    type.Base<Korvane::IMediator>()
        .Method("SwitchForFreeGame", &M::SwitchForFreeGame, {L(QE::REQUEST_SWITCH_SYMBOL_STATE_FOR_FREEGAME)})
        .Method("SwitchForBaseGame", &M::SwitchForBaseGame, {L(QE::REQUEST_SWITCH_SYMBOL_STATE_FOR_BASEGAME)});
}
