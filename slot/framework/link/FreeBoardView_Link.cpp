/*
 * Shows the feature's three boards with their sounds and reports when the start and completion
 * boards are done. The mediator calls the Show methods, and the view answers through
 * onStartBoardComplete and onCompleteBoardComplete. A board ends either by its group's callback or
 * by a timer, and a done flag lets just the first of them report. Injection happens in Awake
 * because OnEnable already needs the mediator.
 */
#include "slot/framework/link/FreeBoardView_Link.h"

#include "core/Injector.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/link/FreeBoardViewMediator_Link.h"
#include "ui/effects/SoundBehavior.h"

namespace Korvane::Slot {

void FreeBoardView_Link::Awake() { Injector::Inject(this); }

void FreeBoardView_Link::Start() {
    for (const auto* group : {&startGroup, &completeGroup, &waitClickGroup})
        if (*group) (*group)->SetVisible(false);
}

void FreeBoardView_Link::OnEnable() {
    if (mediator) mediator->Register(this);
}

// Paired with OnEnable, so the mediator holds the view just while it is enabled.
void FreeBoardView_Link::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// The board timers are targeted at this view, so this cancels those still pending.
void FreeBoardView_Link::OnDestroy() { engine::Tweens::Kill(this); }

void FreeBoardView_Link::HideGroup(const engine::Ref<FreeBoardGroup>& group) {
    if (!group) return;
    if (group->isAnimation) group->StopAnimation();
    group->SetVisible(false);
}

void FreeBoardView_Link::PlayMusic() {
    if (!soundService) return;
    // PlayBGM may give back nothing, in which case there is nothing to fade.
    if (const auto music = soundService->PlayBGM(freeGameBGM)) music->Fade(0, 1, 0.5f);
}

void FreeBoardView_Link::ShowStartBoard(const std::string& boardLabel,
                                        const std::shared_ptr<engine::Sprite>& background) {
    // Cleared first, because with no start group OnStartComplete runs directly from here and would
    // return early on an old flag.
    startDone_ = false;
    // Without a start sound the music begins with the board. With one, the music waits for
    // OnStartComplete, so the two do not overlap.
    if (startBoardSound.empty())
        PlayMusic();
    else if (soundService)
        soundService->PlayFX(startBoardSound, Sound::Channel::Effets);
    if (!startGroup) return OnStartComplete();
    const auto started = engine::WeakBind(this, &FreeBoardView_Link::OnStartComplete);
    FreeBoardGroup::Callback done;
    // When the board is to be kept, done stays empty and the group has nothing to call at its end.
    if (!keepStartBoardShowing) done = started;
    startGroup->PlayBoard(boardLabel, background, std::move(done));
    // A group without animation is ended by time. With the default of 3, OnStartComplete runs
    // three seconds after the board appears, even if keepStartBoardShowing left done empty.
    if (!startGroup->isAnimation) engine::Tweens::DelayedCall(startBoardDuration, started).SetTarget(this);
}

void FreeBoardView_Link::OnStartComplete() {
    // The group's callback and the timer can both arrive for a board without animation; the second
    // is dropped here.
    if (startDone_) return;
    startDone_ = true;
    if (startGroup) startGroup->SetVisible(false);
    if (soundService) {
        if (!startBoardSound.empty()) soundService->StopFX(startBoardSound, Sound::Channel::Effets);
        // Music already playing, for instance started by ShowStartBoard, is not restarted.
        if (!soundService->IsPlayBGM()) PlayMusic();
    }
    if (onStartBoardComplete) onStartBoardComplete();
}

void FreeBoardView_Link::ShowWaitClickBoard(const std::string& boardLabel,
                                            const std::shared_ptr<engine::Sprite>& background) {
    if (waitClickGroup) waitClickGroup->PlayBoard(boardLabel, background, {});
}

void FreeBoardView_Link::ShowCompleteBoard(int64_t winCredit, const std::shared_ptr<engine::Sprite>& background) {
    completeDone_ = false;
    if (!freeGameCompleteSound.empty() && soundService) {
        // The music gives way to the completion sound. Without such a sound it plays on under the
        // board and OnCompleteComplete stops it.
        soundService->StopBGM();
        soundService->PlayFX(freeGameCompleteSound, Sound::Channel::Effets);
    }
    if (!completeGroup) return OnCompleteComplete();
    // WeakBind ties the callback to the view's lifetime, as both the group and the timer may hold
    // it for longer.
    const auto completed = engine::WeakBind(this, &FreeBoardView_Link::OnCompleteComplete);
    completeGroup->PlayBoard(CustomStringExtension::ToCredit(winCredit), background, completed);
    // An animated group is expected to call completed itself; the others need this timer, and
    // completeDone_ absorbs a double call.
    if (!completeGroup->isAnimation) engine::Tweens::DelayedCall(completeBoardDuration, completed).SetTarget(this);
}

void FreeBoardView_Link::OnCompleteComplete() {
    if (completeDone_) return;
    completeDone_ = true;
    if (freeGameCompleteSound.empty() && soundService) soundService->StopBGM();
    if (onCompleteBoardComplete) onCompleteBoardComplete();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeBoardView_Link, "Korvane.Slot.FreeBoardView_Link") {
    using Korvane::Slot::FreeBoardView_Link;
    type.Base<engine::Behaviour>()
        .Field("startBoardSound", &FreeBoardView_Link::startBoardSound)
        .Field("freeGameBGM", &FreeBoardView_Link::freeGameBGM)
        .Field("freeGameCompleteSound", &FreeBoardView_Link::freeGameCompleteSound)
        .Field("needShowStartBoard", &FreeBoardView_Link::needShowStartBoard)
        .Field("delayTimeWithoutStartBoard", &FreeBoardView_Link::delayTimeWithoutStartBoard)
        .Field("startGroup", &FreeBoardView_Link::startGroup)
        .Field("completeGroup", &FreeBoardView_Link::completeGroup)
        .Field("waitClickGroup", &FreeBoardView_Link::waitClickGroup)
        .Field("ignoreWaitForClick", &FreeBoardView_Link::ignoreWaitForClick)
        .Field("startBoardDuration", &FreeBoardView_Link::startBoardDuration)
        .Field("completeBoardDuration", &FreeBoardView_Link::completeBoardDuration)
        .Field("mediator", &FreeBoardView_Link::mediator, {{"inject"}})
        .Field("soundService", &FreeBoardView_Link::soundService, {{"inject"}})
        .Field("keepStartBoardShowing", &FreeBoardView_Link::keepStartBoardShowing);
}
