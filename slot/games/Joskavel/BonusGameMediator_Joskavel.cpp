/*
 * Runs a bonus wheel between the message bus and its view. A start message opens the wheel; the
 * view reports when it is ready, and a spin press or a replay's timer then starts the spin. The
 * view reports back once the wheel has settled and again once the board has closed, and a
 * completion message goes out. Should the view be gone at the start or at the end of the spin,
 * that message is sent at once.
 */
#include "slot/games/Joskavel/BonusGameMediator_Joskavel.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Joskavel/FeatureEvent_Joskavel.h"

namespace Korvane::Slot::Joskavel {

void BonusGameMediator_Joskavel::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void BonusGameMediator_Joskavel::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
    // The delayed replay press holds a bare pointer to this mediator and has no use without a
    // view, so it is cancelled once the view is gone.
    if (!view && replay_) replay_.Kill();
}

void BonusGameMediator_Joskavel::PlaySuperFX(const std::string& name) {
    if (soundService) soundService->PlaySuperFX(name);
}

void BonusGameMediator_Joskavel::OnBonusStart() {
    isWaiting = false;
    // Without its view the wheel cannot show: the base game goes on rather than wait for it.
    if (!view) return OnBonusComplete();
    if (soundService) {
        soundService->PlayBGM(view->Sound_BonusBGM);
        soundService->PlayFX(view->sound_BonusWheel);
    }
    view->ResetView();
    view->PlayReelFadeInAnimation();
}

void BonusGameMediator_Joskavel::OnReelWaiting() {
    // Must be set before the replay press is scheduled, as OnStartButtonClick ignores presses
    // while it is false. A replay presses by itself after one second.
    isWaiting = true;
    if (recoveryProxy && recoveryProxy->isReplay)
        replay_ = engine::Tweens::DelayedCall(
            1, [this] { OnStartButtonClick(); }, false);
}

void BonusGameMediator_Joskavel::OnStartButtonClick() {
    // Spin presses reach this method from the bus at other times too, so only one made while the
    // wheel waits counts. Clearing the flag makes a second press do nothing.
    if (!isWaiting || !view) return;
    isWaiting = false;
    PlaySuperFX(view->sound_BonusSpin);
    if (slotAgentProxy) slotAgentProxy->GameToLobbyData().isGamePlaying = true;
    // Without a result from the server a default one is used, and without a balance the bet is 0,
    // so the wheel can still run through to its end.
    const BonusGameResult_Joskavel result =
        featureProxy && featureProxy->bonusGameResult ? *featureProxy->bonusGameResult : BonusGameResult_Joskavel();
    BonusGameView_Joskavel::BonusBoardData board;
    board.multiplier = result.odds;
    board.totalBet = balanceProxy ? balanceProxy->TotalBet() : 0;
    view->StartSpin(result, board, [this] { OnSpinDamping(); });
}

void BonusGameMediator_Joskavel::OnSpinDamping() {
    if (view) PlaySuperFX(view->sound_BonusSpinStop);
}

void BonusGameMediator_Joskavel::OnSpinComplete() {
    if (soundService) soundService->StopBGM();
    if (!view) return OnBonusComplete();
    PlaySuperFX(view->Sound_BonusResult);
    view->ShowCompleteBoard();
}

void BonusGameMediator_Joskavel::OnBonusComplete() {
    if (listener) listener->Broadcast(FeatureEvent_Joskavel::OnBonusComplete);
}

}  // namespace Korvane::Slot::Joskavel

ENGINE_TYPE(Korvane::Slot::Joskavel::BonusGameMediator_Joskavel, "Korvane.Slot.Joskavel.BonusGameMediator_Joskavel") {
    using Korvane::Slot::Joskavel::BonusGameMediator_Joskavel;
    // Only the start and the spin press come from the bus. The other steps are called directly by
    // the view.
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &BonusGameMediator_Joskavel::featureProxy, {{"inject"}})
        .Field("balanceProxy", &BonusGameMediator_Joskavel::balanceProxy, {{"inject"}})
        .Field("soundService", &BonusGameMediator_Joskavel::soundService, {{"inject"}})
        .Field("recoveryProxy", &BonusGameMediator_Joskavel::recoveryProxy, {{"inject"}})
        .Field("slotAgentProxy", &BonusGameMediator_Joskavel::slotAgentProxy, {{"inject"}})
        .Method("OnBonusStart", &BonusGameMediator_Joskavel::OnBonusStart,
                {MessageListenerAttribute(Korvane::Slot::Joskavel::FeatureEvent_Joskavel::OnBonusStart)})
        .Method("OnStartButtonClick", &BonusGameMediator_Joskavel::OnStartButtonClick,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SPIN_DOWN)});
}
