/*
 * Plays one board: text, sounds and music start together in Play, and a coroutine then times the
 * end. That end either completes the board at once or shows the click object and waits for
 * OnSpinDown; both ways finish in OnComplete, which calls the stored callback. Sounds run on a
 * separate track with their own completion, which may start the music but doesn't hold up the
 * board's end. Awake has to run before Play, because it injects the services and sets aside the
 * animator controller that Play puts back.
 */
#include "slot/framework/ui/Board.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "slot/framework/ui/FreeBoardExtendViewMediator.h"

#include <utility>

namespace Korvane::Slot {

void Board::Awake() {
    Injector::Inject(this);
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!animator) return;
    animatorController = animator->runtimeAnimatorController();
    // With no controller the animator has nothing to run, so the board stays still until Play
    // restores it.
    animator->SetRuntimeAnimatorController(nullptr);
}

void Board::Play(const std::string& text, Callback callBack) {
    // An empty callBack keeps the one from an earlier Play, and OnComplete doesn't clear it, so a
    // replay without a callback reports to the same receiver.
    if (callBack) callback = std::move(callBack);
    SetText(text);
    SoundProcess();
    if (playBoard.isAnimation) {
        if (animator) {
            animator->SetRuntimeAnimatorController(animatorController);
            animator->SetTrigger("play");
        }
        // A replay cancels the pending end of the earlier one, otherwise the callback could come
        // twice.
        if (callBackCoroutine) StopCoroutine(callBackCoroutine);
        callBackCoroutine = {};
        // An inactive board starts no timer and so doesn't complete by itself. It has to be made
        // visible before Play. Without an animator the length is 0 and the end follows the zero
        // wait.
        if (isActiveAndEnabled()) {
            const float length = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
            callBackCoroutine = StartCoroutine(CallBackDelay(length));
        }
    } else {
        if (delayBoardCoroutine) StopCoroutine(delayBoardCoroutine);
        delayBoardCoroutine = {};
        if (isActiveAndEnabled()) delayBoardCoroutine = StartCoroutine(BoardDelay());
    }
}

engine::Coroutine Board::CallBackDelay(float seconds) {
    co_yield Waiter::WaitForSeconds(seconds);
    // Cleared before completing, because the callback may call Play again, which would otherwise
    // stop the coroutine it is running in.
    callBackCoroutine = {};
    OnPlayComplete();
}

engine::Coroutine Board::BoardDelay() {
    co_yield Waiter::WaitForSeconds(playBoard.skipDuration);
    delayBoardCoroutine = {};
    OnPlayComplete();
}

void Board::OnPlayComplete() {
    if (!playBoard.onOverWaitClick) {
        OnComplete();
        return;
    }
    if (click) click->SetActive(true);
    isWaitClick = true;
    if (mediator) mediator->SendOnWaitClickBoardShow();
}

void Board::OnComplete() {
    // Reset before the callback runs, so a further tap, or one sent from inside the callback, is
    // ignored by OnSpinDown.
    isWaitClick = false;
    if (callback) callback();
}

void Board::OnSpinDown() {
    if (!playBoard.onOverWaitClick || !isWaitClick) return;
    if (click) click->SetActive(false);
    OnComplete();
}

void Board::SetVisible(bool show) {
    engine::Log::Info("Board", gameObject()->name() + "SetVisible :" + (show ? "True" : "False"));
    gameObject()->SetActive(show);
}

void Board::SetText(const std::string& text) {
    // Empty text leaves the label as it is; it doesn't blank it.
    if (!text.empty() && label) label->Settext(text);
}

void Board::PlayEffect(const std::string& sound, std::function<void()> ended) {
    std::shared_ptr<SoundBehavior> handle = soundService ? soundService->PlayFX(sound) : nullptr;
    // The null test comes first: a handle exists only if soundService does, which makes the
    // comparison with nullSoundBehavior valid.
    if (!handle || handle == soundService->nullSoundBehavior || !handle->audioSource()) {
        ended();
        return;
    }
    // On the kill, which both the end and a stop go through, the source still plays, so the next
    // sound takes another pooled source rather than the one being released.
    handle->OnKill([ended = std::move(ended)](SoundBehavior&) { ended(); });
}

void Board::SoundProcess() {
    if (soundService) {
        if (soundControl.bgmPlayOrder == PlayBGMType::StopBGM) soundService->StopBGM();
        if (soundControl.bgmPlayOrder == PlayBGMType::Together) soundService->PlayBGM(soundControl.bgmSound);
    }
    // Has to precede the sounds, because PlayEffect may call its ended function before returning,
    // and that call already counts.
    curSoundPlayedCount = 0;
    const std::vector<std::string>& sounds = soundControl.boardSounds;
    switch (soundControl.playBoardSoundType) {
        case PlayBoardSoundType::AfterPrevious:
            if (!sounds.empty()) OnSoundQueue(std::string(), sounds, -1);
            break;
        case PlayBoardSoundType::Together:
            for (const std::string& sound : sounds)
                PlayEffect(sound,
                           engine::WeakBind(this, [sound](Board& board) { board.CheckSoundPlayComplete(sound); }));
            break;
        case PlayBoardSoundType::None: break;
    }
}

void Board::CheckSoundPlayComplete(const std::string&) {
    // Counts endings, not names, so a sound listed twice counts twice. With three sounds, one of
    // them without a clip, the count is 1 at once and the third ending completes the set.
    ++curSoundPlayedCount;
    if (curSoundPlayedCount == static_cast<int32_t>(soundControl.boardSounds.size())) OnSoundPlayComplete();
}

// The sound at curIndex has ended (none has played yet at -1): the next one plays while the
// board is on screen.
void Board::OnSoundQueue(const std::string&, const std::vector<std::string>& sounds, int32_t curIndex) {
    const int32_t next = curIndex + 1;
    // With two sounds the index runs -1, 0, 1: the calls play sound 0, play sound 1, then
    // complete. The first sound skips the visibility test. A board hidden midway drops the
    // remaining sounds but still completes, so the music can follow.
    if (next >= static_cast<int32_t>(sounds.size()) || (next > 0 && !gameObject()->activeInHierarchy())) {
        OnSoundPlayComplete();
        return;
    }
    const std::string sound = sounds[static_cast<size_t>(next)];
    // The lambda carries its own copy of the list, so changing soundControl meanwhile doesn't
    // disturb a running queue.
    PlayEffect(sound, engine::WeakBind(
                          this, [sound, sounds, next](Board& board) { board.OnSoundQueue(sound, sounds, next); }));
}

void Board::OnSoundPlayComplete() {
    if (soundService && soundControl.bgmPlayOrder == PlayBGMType::AfterFXSound)
        soundService->PlayBGM(soundControl.bgmSound);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::Board, "Korvane.Slot.Board") {
    using Korvane::Slot::Board;
    type.Base<engine::Behaviour>()
        .Field("soundService", &Board::soundService, {{"inject"}})
        .Field("mediator", &Board::mediator, {{"inject"}})
        .Field("animator", &Board::animator)
        .Field("label", &Board::label)
        .Field("click", &Board::click);
}
