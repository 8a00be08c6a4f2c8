/*
 * Feeds the developer panel and keeps its running credit. Init data fills the credit and the
 * request fields and sets isSetup, which CheckAutoPlay requires; each base game spin result then
 * subtracts the bet, may stop auto-play and lists the round's numbers, and the take-win message
 * adds the win. With credit 1000, a bet of 100 and a win of 250, the panel shows 900 and then
 * 1150. Scene and state changes drive the skip button and the automatic repeat.
 */
#include "slot/framework/ui/SetNextRoundRNGMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/BalanceProxyEvent.h"
#include "slot/framework/state/GameStateProxyEvent.h"
#include "slot/framework/ui/SetNextRoundRNGView.h"

namespace Korvane::Slot {

namespace {
// The listener attributes below subscribe by these strings, so they must equal the names that are
// broadcast.
constexpr const char* ON_INIT_DATA_SETUP = "InitProxyEvent.ON_INIT_DATA_SETUP";
constexpr const char* ON_SPIN_DATA_SETUP = "SpinProxyEvent.ON_SPIN_DATA_SETUP";
}  // namespace

// Any missing link on the way to the result counts as a win of 0.
int64_t SetNextRoundRNGMediator::PlayerTotalWin() const {
    return spinProxy && spinProxy->entity && spinProxy->entity->spinResult
               ? spinProxy->entity->spinResult->playerTotalWin
               : 0;
}

bool SetNextRoundRNGMediator::IsInBaseGame() const {
    return gameStateProxy && gameStateProxy->curScene == GameScene::Base;
}

void SetNextRoundRNGMediator::SetStartParameter() {
    if (!view || !view->rngData) return;
    view->credit = balanceProxy ? balanceProxy->Credit() : 0;
    view->RefreshCredit();
    RNGSetterDataForMath& data = *view->rngData;
    data.gameID = initProxy ? initProxy->gameID : std::string();
    // Without the network proxy, the address fields keep their earlier values.
    if (networkProxy) {
        data.gameServerIP = networkProxy->host;
        data.gameServerPort = std::to_string(networkProxy->port);
    }
    // The login's member id names the player to the developer service; the stored account's
    // password never leaves the device.
    data.memberID = slotAgentProxy ? slotAgentProxy->LobbyToGameData().memberID : std::string();
    // Reached only with a view and its rngData present; until then spin results are ignored by
    // CheckAutoPlay.
    isSetup = true;
}

void SetNextRoundRNGMediator::CheckAutoPlay() {
    // The three helpers below use the view unchecked and rely on this test. Spins outside the base
    // game leave the credit alone.
    if (!view || !isSetup || !IsInBaseGame()) return;
    // The bet must come off first, since the auto-play check looks at what remains for the next
    // bet.
    SubSpinBet();
    CheckWhetherSwitchAutoPlayButton();
    ShowCurrentRoundRNG();
}

void SetNextRoundRNGMediator::SubSpinBet() {
    view->credit -= balanceProxy ? balanceProxy->TotalBet() : 0;
    view->RefreshCredit();
}

void SetNextRoundRNGMediator::CheckWhetherSwitchAutoPlayButton() {
    const int64_t win = PlayerTotalWin();
    const int64_t totalBet = balanceProxy ? balanceProxy->TotalBet() : 0;
    // The win is not yet in the credit, so it is added for the comparison only. With 50 left and a
    // bet of 100, a win of 30 stops auto-play, while a win of 50 lets it go on.
    if (view->credit + win < totalBet && autoPlayProxy) autoPlayProxy->SetisAutoPlaying(false);
}

void SetNextRoundRNGMediator::ShowCurrentRoundRNG() {
    std::string text = "Current Round RNG : ";
    // Each number is followed by a separator, the last one too: 3 and 17 give "3, 17, ".
    if (spinProxy)
        for (int32_t number : spinProxy->rngInfo) text += std::to_string(number) + ", ";
    if (view->resultText) view->resultText->SetText(text);
}

void SetNextRoundRNGMediator::takeWin() {
    if (!view) return;
    view->credit += PlayerTotalWin();
    view->RefreshCredit();
}

void SetNextRoundRNGMediator::ChangeSkipButtonState() {
    if (!view || !gameStateProxy) return;
    // Passes true in the free and link scenes and false in any other.
    view->ChangeSkipButtonState(gameStateProxy->curScene == GameScene::Free ||
                                gameStateProxy->curScene == GameScene::Link);
}

void SetNextRoundRNGMediator::AutoRepeat() {
    if (!view || !gameStateProxy) return;
    // Runs on each state change, but presses the button only on idle in the base game with repeat
    // on.
    if (IsInBaseGame() && gameStateProxy->curState == GameState::Idle && view->repeat()) view->OnButtonClick();
}

void SetNextRoundRNGMediator::SkipFeature() {
    // Asks for the state's jobs to be skipped before requesting FeatureComplete; each step works
    // without the other's target.
    if (listener) listener->Broadcast(GameStateProxyEvent::REQUEST_SKIP_STATE_JOBS);
    if (gameStateProxy) gameStateProxy->RequestChangeState(GameState::FeatureComplete);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SetNextRoundRNGMediator, "Korvane.Slot.SetNextRoundRNGMediator") {
    using Korvane::Slot::GameStateProxyEvent;
    using Korvane::Slot::SetNextRoundRNGMediator;
    type.Base<Korvane::IMediator>()
        .Field("initProxy", &SetNextRoundRNGMediator::initProxy, {{"inject"}})
        .Field("spinProxy", &SetNextRoundRNGMediator::spinProxy, {{"inject"}})
        .Field("networkProxy", &SetNextRoundRNGMediator::networkProxy, {{"inject"}})
        .Field("balanceProxy", &SetNextRoundRNGMediator::balanceProxy, {{"inject"}})
        .Field("gameStateProxy", &SetNextRoundRNGMediator::gameStateProxy, {{"inject"}})
        .Field("autoPlayProxy", &SetNextRoundRNGMediator::autoPlayProxy, {{"inject"}})
        .Field("slotAgentProxy", &SetNextRoundRNGMediator::slotAgentProxy, {{"inject"}})
        .Method("SetStartParameter", &SetNextRoundRNGMediator::SetStartParameter,
                {MessageListenerAttribute(Korvane::Slot::ON_INIT_DATA_SETUP)})
        .Method("CheckAutoPlay", &SetNextRoundRNGMediator::CheckAutoPlay,
                {MessageListenerAttribute(Korvane::Slot::ON_SPIN_DATA_SETUP)})
        .Method("takeWin", &SetNextRoundRNGMediator::takeWin,
                {MessageListenerAttribute(Korvane::Slot::BalanceProxyEvent::ON_TAKE_WIN)})
        .Method("ChangeSkipButtonState", &SetNextRoundRNGMediator::ChangeSkipButtonState,
                {MessageListenerAttribute(GameStateProxyEvent::ON_SCENE_CHANGE)})
        .Method("AutoRepeat", &SetNextRoundRNGMediator::AutoRepeat,
                {MessageListenerAttribute(GameStateProxyEvent::ON_STATE_CHANGE)});
}
