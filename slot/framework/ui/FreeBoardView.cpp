/*
 * Shows the boards of a free game and runs a completion callback when each one is over. An
 * animated board ends through its group's callback, a still one through a BoardDelay coroutine,
 * and both paths meet in OnStartComplete, OnRetriggerComplete or OnCompleteComplete. Those stop
 * the leftover wait before they call the handler that the mediator has set. A single delayed call,
 * shared by the start board and the wait-for-click board, stands in for the player's press. A
 * missing start, retrigger or complete group counts as finished at once, so the game flow does not
 * stall.
 */
#include "slot/framework/ui/FreeBoardView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"

#include <utility>

namespace Korvane::Slot {

namespace {

void Hide(const engine::Ref<FreeBoardGroup>& group) {
    if (group) group->SetVisible(false);
}

}  // namespace

void FreeBoardView::Awake() { Injector::Inject(this); }

// Registration follows the enabled state, so the mediator must already be injected, which Awake
// does.
void FreeBoardView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void FreeBoardView::OnDisable() {
    if (mediator) mediator->Deregister(this);
    // A hidden view presses nothing for the player.
    ResetDelayPlayShowTriggerTween();
}

void FreeBoardView::Start() {
    HideStartGroup();
    HideRetriggerGroup();
    HideCompleteGroup();
    HideWaitClickGroup();
}

void FreeBoardView::OnDestroy() { ResetDelayPlayShowTriggerTween(); }

// Does nothing when no press is pending, so callers need not check first.
void FreeBoardView::ResetDelayPlayShowTriggerTween() {
    if (_delayPlayShowTriggerTween) _delayPlayShowTriggerTween.Kill();
    _delayPlayShowTriggerTween = {};
}

// Only one press can be pending: a new request replaces the old one, whichever board asked for it.
void FreeBoardView::DelayPlayShow(float delayTime, Callback callback) {
    ResetDelayPlayShowTriggerTween();
    _delayPlayShowTriggerTween = engine::Tweens::DelayedCall(delayTime, [this, callback = std::move(callback)] {
        // Cleared before the callback, because the callback may schedule the next press. Without a
        // start board, OnSetPlayShowTrigger leads through OnStartComplete to the wait-for-click
        // board, which under auto play calls DelayPlayShow again.
        _delayPlayShowTriggerTween = {};
        if (callback) callback();
    });
}

void FreeBoardView::OnSetPlayShowTrigger() {
    if (startGroup) startGroup->SetPlayShowTrigger();
    // Stopping the music here also lets OnStartComplete bring in the free-game music, which it
    // starts only when none is playing.
    if (soundService && soundService->IsPlayBGM()) soundService->StopBGM();
    if (soundService && !startButtonSound.empty()) soundService->PlayFX(startButtonSound);
    // Without a start board nothing else would ever start the free game.
    if (!needShowStartBoard) OnStartComplete();
}

// Ends the music and cancels the pending automatic press, but does not finish the board: that is
// left to the animation, the timer or a call to OnStartComplete.
void FreeBoardView::OnClickFreeGameStart() {
    if (soundService && soundService->IsPlayBGM()) soundService->StopBGM();
    if (soundService && !startButtonSound.empty()) soundService->PlayFX(startButtonSound);
    ResetDelayPlayShowTriggerTween();
}

// Each board kind has its own slot, so restarting one wait leaves the others running. On an
// inactive view the old wait is still stopped, but no new one starts.
void FreeBoardView::StartDelay(engine::CoroutineHandle& slot, float seconds, Callback callback) {
    StopDelay(slot);
    if (isActiveAndEnabled()) slot = StartCoroutine(BoardDelay(seconds, std::move(callback)));
}

void FreeBoardView::StopDelay(engine::CoroutineHandle& slot) {
    if (slot) StopCoroutine(slot);
    slot = {};
}

void FreeBoardView::ShowStartBoard(const std::string& boardLabel, const std::shared_ptr<engine::Sprite>& background) {
    if (!startGroup) {
        // A scene without the board still starts its free game.
        OnStartComplete();
        return;
    }
    startGroup->SetVisible(true);
    // With keepStartBoardShowing an animated board gets an empty callback and stays up when its
    // animation ends; OnStartComplete, registered by name below, then has to be called from
    // elsewhere.
    startGroup->PlayBoard(
        boardLabel, background, keepStartBoardShowing ? FreeBoardGroup::Callback{} : [this] { OnStartComplete(); });
    if (!startGroup->isAnimation) StartDelay(startDelay_, startBoardDuration, [this] { OnStartComplete(); });
}

void FreeBoardView::ShowRetriggerBoard(const std::string& boardLabel,
                                       const std::shared_ptr<engine::Sprite>& background) {
    if (!retriggerGroup) {
        OnRetriggerComplete();
        return;
    }
    // Shown before PlayBoard, since the group starts its animation wait only while active.
    retriggerGroup->SetVisible(true);
    retriggerGroup->PlayBoard(boardLabel, background, [this] { OnRetriggerComplete(); });
    if (!retriggerGroup->isAnimation)
        StartDelay(retriggerDelay_, retriggerBoardDuration, [this] { OnRetriggerComplete(); });
}

void FreeBoardView::ShowCompleteBoard(int64_t winCredit, const std::shared_ptr<engine::Sprite>& background) {
    ShowCompleteBoardLabel(CustomStringExtension::ToCredit(winCredit), winCredit, background);
}

void FreeBoardView::ShowCompleteBoardLabel(const std::string& label, int64_t winCredit,
                                           const std::shared_ptr<engine::Sprite>& background) {
    // Set before the missing-group exit below, because OnCompleteComplete reports nothing unless a
    // showing is pending.
    completePending_ = true;
    // Without a board of its own a free game that won nothing shows the usual one, with 0.
    const engine::Ref<FreeBoardGroup>& group =
        winCredit == 0 && completeGroup_NoFreeWin ? completeGroup_NoFreeWin : completeGroup;
    if (!group) {
        OnCompleteComplete();
        return;
    }
    group->SetVisible(true);
    // A win of 0 picks completeGroup_NoFreeWin if the scene has one; a win of 500 always picks
    // completeGroup. The board stays visible after it reports, until HideCompleteGroup is called.
    group->PlayBoard(label, background, [this] { OnCompleteComplete(); });
    if (!group->isAnimation) StartDelay(completeDelay_, completeBoardDuration, [this] { OnCompleteComplete(); });
}

void FreeBoardView::OnClickButtonCompleteBoard() { OnCompleteComplete(); }

void FreeBoardView::PlayCompleteBoardSound() {
    if (!soundService) return;
    soundService->StopBGM();
    if (!freeGameCompleteSound.empty()) soundService->PlayFX(freeGameCompleteSound);
}

void FreeBoardView::PlayStartBoardSound() {
    if (soundService && !startBoardSound.empty()) soundService->PlayFX(startBoardSound);
}

void FreeBoardView::HideStartGroup() { Hide(startGroup); }
void FreeBoardView::HideRetriggerGroup() { Hide(retriggerGroup); }

void FreeBoardView::HideCompleteGroup() {
    Hide(completeGroup);
    Hide(completeGroup_NoFreeWin);
}

void FreeBoardView::HideWaitClickGroup() { Hide(waitClickGroup); }

void FreeBoardView::ShowWaitClickBoard(const std::string& boardLabel,
                                       const std::shared_ptr<engine::Sprite>& background) {
    if (!waitClickGroup) return;
    waitClickGroup->SetVisible(true);
    waitClickGroup->PlayBoard(boardLabel, background, {});
}

// Waits, then calls back; StopDelay on the slot that holds it cancels the call.
engine::Coroutine FreeBoardView::BoardDelay(float seconds, Callback callback) {
    co_yield Waiter::WaitForSeconds(seconds);
    if (callback) callback();
}

// Reached from the animation, the timer, the automatic press or a missing start group. The handler
// comes last because it may schedule the automatic tap on the wait-for-click board, which the
// reset above it would otherwise cancel.
void FreeBoardView::OnStartComplete() {
    StopDelay(startDelay_);
    // The free game has started: a start still to be pressed for the player would stop its music.
    ResetDelayPlayShowTriggerTween();
    HideStartGroup();
    if (soundService) {
        if (!startBoardSound.empty()) soundService->StopFX(startBoardSound);
        if (!soundService->IsPlayBGM() && !freeGameBGM.empty())
            if (auto music = soundService->PlayBGM(freeGameBGM)) music->Fade(0, 1, 0.5f);
    }
    if (onStartBoardComplete) onStartBoardComplete();
}

void FreeBoardView::OnRetriggerComplete() {
    StopDelay(retriggerDelay_);
    HideRetriggerGroup();
    if (onRetriggerBoardComplete) onRetriggerBoardComplete();
}

void FreeBoardView::OnCompleteComplete() {
    StopDelay(completeDelay_);
    // The button and the end of the board can both arrive here. If the player presses after 1
    // second of a 3-second board, that press reports; an animation callback arriving later finds
    // nothing pending and is ignored.
    if (!completePending_) return;
    completePending_ = false;
    if (onCompleteBoardComplete) onCompleteBoardComplete();
}

void FreeBoardView::OnClickScreen() {
    // Taps count only while the wait-for-click board is really on screen. The click message hides
    // that board, so a second tap sends nothing.
    if (waitClickGroup && waitClickGroup->gameObject()->activeInHierarchy() && mediator)
        mediator->SendClickScreenEvent();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeBoardView, "Korvane.Slot.FreeBoardView") {
    using Korvane::Slot::FreeBoardView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("startBoardSound", &FreeBoardView::startBoardSound)
        .Field("freeGameBGM", &FreeBoardView::freeGameBGM)
        .Field("freeGameCompleteSound", &FreeBoardView::freeGameCompleteSound)
        .Field("startButtonSound", &FreeBoardView::startButtonSound)
        .Field("needShowStartBoard", &FreeBoardView::needShowStartBoard)
        .Field("delayTimeWithoutStartBoard", &FreeBoardView::delayTimeWithoutStartBoard)
        .Field("startGroup", &FreeBoardView::startGroup)
        .Field("retriggerGroup", &FreeBoardView::retriggerGroup)
        .Field("completeGroup", &FreeBoardView::completeGroup)
        .Field("completeGroup_NoFreeWin", &FreeBoardView::completeGroup_NoFreeWin)
        .Field("waitClickGroup", &FreeBoardView::waitClickGroup)
        .Field("ignoreWaitForClick", &FreeBoardView::ignoreWaitForClick)
        .Field("startBoardDuration", &FreeBoardView::startBoardDuration)
        .Field("retriggerBoardDuration", &FreeBoardView::retriggerBoardDuration)
        .Field("completeBoardDuration", &FreeBoardView::completeBoardDuration)
        .Field("mediator", &FreeBoardView::mediator, {{"inject"}})
        .Field("soundService", &FreeBoardView::soundService, {{"inject"}})
        .Field("keepStartBoardShowing", &FreeBoardView::keepStartBoardShowing)
        .Method("OnClickFreeGameStart", &FreeBoardView::OnClickFreeGameStart)
        .Method("OnClickButtonCompleteBoard", &FreeBoardView::OnClickButtonCompleteBoard)
        .Method("OnStartComplete", &FreeBoardView::OnStartComplete)
        .Method("PlayStartBoardSound", &FreeBoardView::PlayStartBoardSound)
        .Method("PlayCompleteBoardSound", &FreeBoardView::PlayCompleteBoardSound);
}
