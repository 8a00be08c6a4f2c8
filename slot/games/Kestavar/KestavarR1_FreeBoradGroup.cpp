/*
 * Plays either round 1's start board or its closing board, as isStartBoard decides. The start
 * board shows the number of free spins while the door opens, then removes the door. The closing
 * board takes one of three forms chosen by Ending: spins left over on an early move to round 2,
 * the total win when there is no round 2, or just the closing door. Each closing form also sets
 * how long freeBoardView keeps the board up, and the delayed steps are dropped when the object is
 * disabled or destroyed.
 */
#include "slot/games/Kestavar/KestavarR1_FreeBoradGroup.h"

#include "core/Injector.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Korvane::Slot::Kestavar {

namespace {
// The door is hidden this long before its opening ends.
constexpr float kDoorEndEarly = 0.1f;
}  // namespace

void KestavarR1_FreeBoradGroup::OnDisable() {
    // Reaches the delayed door closings, which are targeted at this object. The wait for the
    // opening has no target and is stopped through its own handle.
    engine::Tweens::Kill(this);
    StopWaiting();
}

void KestavarR1_FreeBoradGroup::OnDestroy() {
    engine::Tweens::Kill(this);
    StopWaiting();
}

void KestavarR1_FreeBoradGroup::StopWaiting() {
    if (waitForAnimationComplete) waitForAnimationComplete.Kill();
    // The handle is emptied as well, so a finished or killed wait is not killed a second time.
    waitForAnimationComplete = {};
}

void KestavarR1_FreeBoradGroup::WaitForAnimation(std::string_view state, std::function<void()> callback) {
    // One handle means one wait at a time; a new wait replaces the old one, whose callback then
    // does not run.
    StopWaiting();
    float length = 0;
    if (animator_door && animator_door->isInitialized()) {
        const engine::AnimatorStateInfo info = animator_door->GetCurrentAnimatorStateInfo(0);
        // If the animator is missing or in another state, length stays 0 and the callback comes
        // with no delay.
        if (info.IsName(state)) length = info.length;
    }
    // A state of 1.5 seconds waits 1.4, and one shorter than kDoorEndEarly waits 0 instead of a
    // negative time.
    waitForAnimationComplete = engine::Tweens::DelayedCall(
        std::max(length - kDoorEndEarly, 0.0f), engine::WeakBind(this, [callback](KestavarR1_FreeBoradGroup& group) {
            // Cleared before the callback runs, so a wait started inside the callback keeps its
            // handle.
            group.waitForAnimationComplete = {};
            if (callback) callback();
        }));
}

void KestavarR1_FreeBoradGroup::SetNormalTimes(const std::string& text) {
    // Empty text means no new value: the labels and normalTimes keep what they had.
    if (text.empty()) return;
    if (normalTimesLabel) normalTimesLabel->Settext(text);
    if (lable) lable->Settext(text);
    normalTimes = text;
}

void KestavarR1_FreeBoradGroup::SetEarlylTimes(const std::string& text) {
    if (!text.empty()) earlylTimes = text;
}

void KestavarR1_FreeBoradGroup::PlayDoor(const char* state) {
    // Starts the state from its beginning on layer 0, even if the door is already in it.
    if (animator_door && animator_door->isInitialized()) animator_door->Play(state, 0, 0);
}

void KestavarR1_FreeBoradGroup::Play(const std::string& sound) {
    if (soundService && !sound.empty()) soundService->PlayFX(sound, Sound::Channel::Effets);
}

std::string KestavarR1_FreeBoradGroup::Ending() const {
    // An early move is tested before the dart count and so takes precedence. Without a proxy the
    // answer is "no round 2"; exactly kDartsPerScroll darts are enough for "round 2". PlayBoard
    // compares these strings, so both places must change together.
    if (featureProxy && featureProxy->isEarlyToR2()) return "early";
    if (!featureProxy || featureProxy->surikenCount < FeatureProxy::kDartsPerScroll) return "no round 2";
    return "round 2";
}

void KestavarR1_FreeBoradGroup::PlayBoard(const std::string&, const std::shared_ptr<engine::Sprite>&, Callback) {
    // Comes before everything else because the spin total and the ending are read from the
    // injected proxies.
    Injector::Inject(this);
    // The door may still be switched off from an earlier board, and its animator is needed below.
    if (animator_door) animator_door->gameObject()->SetActive(true);
    const int32_t firstTotal =
        featureProxy ? featureProxy->FreeRoundInfo(false).value_or(Protocol::RoundInfo{}).totalRound : 0;
    if (isStartBoard) {
        // A total of 0 is passed as empty text, which SetNormalTimes ignores, so the board does
        // not show "0".
        SetNormalTimes(firstTotal > 0 ? std::to_string(firstTotal) : std::string());
        SetVisible(true);
        PlayDoor("OpenDoor");
        // A zero-time update makes OpenDoor the current state now; otherwise WaitForAnimation
        // could read the previous state and find no length.
        if (animator_door && animator_door->isInitialized()) animator_door->Update(0);
        WaitForAnimation("OpenDoor", engine::WeakBind(this, [](KestavarR1_FreeBoradGroup& group) {
                             if (group.animator_door) group.animator_door->gameObject()->SetActive(false);
                         }));
        return;
    }
    const std::string ending = Ending();
    if (ending == "early") {
        const int32_t number = spinProxy && spinProxy->roundInfo ? spinProxy->roundInfo->roundNumber : 0;
        // The current spin counts as left over: with a total of 10 and round number 8, 10 + 1 - 8
        // gives 3, for spins 8, 9 and 10.
        SetEarlylTimes(std::to_string(firstTotal + 1 - number));
        if (lable) lable->Settext(earlylTimes);
        SetVisible(true);
        if (earlylBorad) earlylBorad->SetActive(true);
        if (normalBorad) normalBorad->SetActive(false);
        if (animator_Borad && animator_Borad->isInitialized()) animator_Borad->Play("FreeBoradFadeIn", 0, 0);
        // The door starts to close after waitCloseDoor * 2, which leaves 2 seconds for it. With
        // waitCloseDoor at 1.5 the board lasts 5 seconds and the door moves at 3.
        if (freeBoardView) freeBoardView->completeBoardDuration = waitCloseDoor * 2 + 2;
        // Holds the door open behind the board until the delayed call closes it.
        PlayDoor("IdleOpenDoor");
        engine::Tweens::DelayedCall(waitCloseDoor * 2, engine::WeakBind(this,
                                                                        [](KestavarR1_FreeBoradGroup& group) {
                                                                            group.Play(group.onR2CompleteSound);
                                                                            group.PlayDoor("CloseDoor");
                                                                        }))
            .SetTarget(this);
    } else if (ending == "no round 2") {
        // The door has no part in this ending.
        if (animator_door) animator_door->gameObject()->SetActive(false);
        SetVisible(true);
        if (freeBoardView) freeBoardView->completeBoardDuration = 3;
        if (earlylBorad) earlylBorad->SetActive(false);
        if (normalBorad) normalBorad->SetActive(true);
        // The label that shows the spin count on the start board carries the free game's win here,
        // without the base game's win.
        SetNormalTimes(
            CustomStringExtension::ToCredit(spinProxy ? spinProxy->afterAccumulateWinWithoutBaseGameWin : 0));
        Play(onNoR2CompleteSound);
    } else {
        if (freeBoardView) freeBoardView->completeBoardDuration = 3;
        if (earlylBorad) earlylBorad->SetActive(false);
        if (normalBorad) normalBorad->SetActive(false);
        // Written directly, because SetNormalTimes would ignore the empty text and leave the old
        // number standing.
        if (lable) lable->Settext("");
        // The door stays out of sight until waitCloseDoor has passed, then appears already
        // closing.
        if (animator_door) animator_door->gameObject()->SetActive(false);
        engine::Tweens::DelayedCall(waitCloseDoor,
                                    engine::WeakBind(this,
                                                     [](KestavarR1_FreeBoradGroup& group) {
                                                         // Activated before PlayDoor, which does nothing
                                                         // while the animator is not initialized.
                                                         if (group.animator_door)
                                                             group.animator_door->gameObject()->SetActive(true);
                                                         group.Play(group.onR2CompleteSound);
                                                         group.PlayDoor("CloseDoor");
                                                     }))
            .SetTarget(this);
    }
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::KestavarR1_FreeBoradGroup, "Korvane.Slot.Kestavar.KestavarR1_FreeBoradGroup") {
    using Korvane::Slot::Kestavar::KestavarR1_FreeBoradGroup;
    using G = KestavarR1_FreeBoradGroup;
    // The spin proxy is registered as "SpinProxy", unlike the member spinProxy; a lookup by name
    // has to use the registered spelling.
    type.Base<Korvane::Slot::FreeBoardGroup>()
        .Field("isStartBoard", &G::isStartBoard)
        .Field("animator_door", &G::animator_door)
        .Field("animator_Borad", &G::animator_Borad)
        .Field("waitCloseDoor", &G::waitCloseDoor)
        .Field("freeBoardView", &G::freeBoardView)
        .Field("featureProxy", &G::featureProxy, {{"inject"}})
        .Field("recoveryProxy", &G::recoveryProxy, {{"inject"}})
        .Field("SpinProxy", &G::spinProxy, {{"inject"}})
        .Field("soundService", &G::soundService, {{"inject"}})
        .Field("onNoR2CompleteSound", &G::onNoR2CompleteSound)
        .Field("onR2CompleteSound", &G::onR2CompleteSound)
        .Field("normalTimesLabel", &G::normalTimesLabel)
        .Field("normalBorad", &G::normalBorad)
        .Field("earlylBorad", &G::earlylBorad);
}
