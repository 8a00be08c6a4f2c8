/*
 * Shows the free game's rounds left, odds and rounds collected for the next stage, and plays the
 * change from one stage to the next. PlayPlusToRemainAnimation starts a change, delayed calls then
 * swap the numbers while a clip plays, and OnAnimationOddsZoomCompleted ends it through the
 * mediator. The clip's events, FinishChange and OnDisable can each bring about that end, and
 * changing_ lets just one of them through. The caption methods test nowOdds, so it has to be set
 * before they run.
 */
#include "slot/games/Ellowyn/RoundInfoView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ellowyn/RoundInfoMediator.h"

namespace Korvane::Slot::Ellowyn {

namespace {

// A label that is not set is skipped, so a board may lack any of them.
void Show(const engine::Ref<engine::Text>& label, bool on) {
    if (label) label->gameObject()->SetActive(on);
}

bool Shown(const engine::Ref<engine::Text>& label) { return label && label->gameObject()->activeSelf(); }

}  // namespace

void RoundInfoView::Awake() { Injector::Inject(this); }

// Brings back the normal captions but leaves the numbers as they are; those come from the
// mediator.
void RoundInfoView::OnEnable() {
    if (mediator) mediator->Register(this);
    if (symbolView) symbolView->StopAnimation();
    ResetLastRoundObject();
}

void RoundInfoView::OnDisable() {
    // The pending steps of a stage change target this view, so they are dropped before the change
    // is ended by hand below. The mediator pointer is still held after Deregister, which lets that
    // end reach it.
    engine::Tweens::Kill(this);
    if (mediator) mediator->Deregister(this);
    // A stage change cut short still ends, so the round waiting for it goes on.
    if (changing_) OnAnimationOddsZoomCompleted();
}

void RoundInfoView::ResetLastRoundObject() {
    Show(nextStageRound, true);
    Show(nextStageRoundText, true);
    Show(lastStageText, false);
}

// Jumps straight to a stage. The order matters: nowOdds first, as the last two calls test it, and
// the reset before them, as it would undo the last stage's captions.
void RoundInfoView::ShowStage(int32_t stageOdds, int32_t collected) {
    nowOdds = stageOdds;
    SetOdds(stageOdds);
    SetNextStageRound(collected, false);
    ResetLastRoundObject();
    DisableNextStageRoundByAnimation();
    ChangeTextToFinalRoundByAnimation();
}

void RoundInfoView::SetRemainRound(int32_t value) {
    if (remainRound) remainRound->SetText(std::to_string(value));
}

void RoundInfoView::SetOdds(int32_t value) {
    if (odds) odds->SetText(std::to_string(value) + "X");
}

void RoundInfoView::SetNextStageRound(int32_t value, bool isAnimation) {
    if (!nextStageRound) return;
    nextStageRound->SetText(std::to_string(value));
    if (!isAnimation) return;
    engine::Transform* label = nextStageRound->transform();
    engine::Tweens::Kill(label);
    const engine::Vector3 rest = label->localScale();
    // Depth keeps its own scale; only x and y grow.
    const engine::Vector3 big{nextRoundBigScale.x, nextRoundBigScale.y, rest.z};
    // Copied to a local so that the completion callback holds no pointer to this view.
    const float small = nextRoundTimeBecomeSmall;
    // Both halves target the label, so the Kill above stops whichever one is running when the next
    // number arrives.
    engine::TweenScale(label, big, nextRoundTimeBecomeBig)
        .OnComplete([label, rest, small] { engine::TweenScale(label, rest, small).SetTarget(label); })
        .SetTarget(label);
}

// With a trigger delay of 0.5, a remain delay of 1 and an odds delay of 0.4, the clip starts and
// the collected number drops to 0 at 0.5 seconds, the new remainder shows at 1.5 and the new odds
// at 1.9.
void RoundInfoView::PlayPlusToRemainAnimation(int32_t remain, int32_t nextOdds) {
    // Set at once although the odds label changes later, so clip events and the odds sound already
    // work with the new stage.
    nowOdds = nextOdds;
    changing_ = true;
    oddsShown_ = clipEnded_ = false;
    if (soundService) soundService->PlayFX(SOUND_CHANGE_TO_NEXT_STAGE);
    const auto start = engine::WeakBind(this, [remain](RoundInfoView& view) {
        view.SetNextStageRound(0, false);
        const auto remainDone = engine::WeakBind(&view, [remain](RoundInfoView& v) { v.SetRemainRound(remain); });
        engine::Tweens::DelayedCall(view.animationDelayForRemain, remainDone).SetTarget(&view);
        const auto oddsDone = engine::WeakBind(&view, [](RoundInfoView& v) {
            if (v.soundService) v.soundService->PlayFX(v.GetOddsSound());
            v.SetOdds(v.nowOdds);
            v.oddsShown_ = true;
            v.FinishChange();
        });
        // Counted from the start of the clip like the remainder, hence the sum of both delays.
        engine::Tweens::DelayedCall(view.animationDelayForRemain + view.animationDelayForOdds, oddsDone)
            .SetTarget(&view);
        const auto clipDone = engine::WeakBind(&view, [](RoundInfoView& v) {
            v.clipEnded_ = true;
            v.FinishChange();
        });
        // Without a clip its part counts as done immediately, and the change then ends when the
        // odds are shown.
        if (view.symbolView)
            view.symbolView->PlayAnimation(STAGE_CHANGE_ANIMATION, 0, [clipDone](SymbolView*) { clipDone(); });
        else
            clipDone();
    });
    engine::Tweens::DelayedCall(delayTriggerChangeRoundAnimationTime, start).SetTarget(this);
}

// Called once by the odds step and once by the clip's end, in either order; the later call does
// the work. If the clip's events have already ended the change, changing_ is false and nothing is
// repeated.
void RoundInfoView::FinishChange() {
    // The clip's events turn the captions and end the change; a clip that cannot play, or one
    // without those events, ends it once it and the odds are done.
    if (!changing_ || !oddsShown_ || !clipEnded_) return;
    // The captions turn before the mediator hears of the end, so the board is complete when the
    // flow goes on.
    DisableNextStageRoundByAnimation();
    ChangeTextToFinalRoundByAnimation();
    OnAnimationOddsZoomCompleted();
}

// Doubling from 1 reaches 2, 4, 8 and 16. Any other value is logged and gets the sound for 2.
std::string RoundInfoView::GetOddsSound() const {
    switch (nowOdds) {
        case 2: return SOUND_X2;
        case 4: return SOUND_X4;
        case 8: return SOUND_X8;
        case 16: return SOUND_X16;
        default: break;
    }
    engine::Log::Error("RoundInfoView", "nowOdds is on error!");
    return SOUND_X2;
}

// Does nothing before the last stage, so a clip may call it at each change.
void RoundInfoView::DisableNextStageRoundByAnimation() {
    if (nowOdds == kLastOdds) Show(nextStageRound, false);
}

// Hides the number as well, so the captions come out right even if
// DisableNextStageRoundByAnimation was not called.
void RoundInfoView::ChangeTextToFinalRoundByAnimation() {
    if (nowOdds != kLastOdds) return;
    Show(nextStageRound, false);
    Show(nextStageRoundText, false);
    Show(lastStageText, true);
}

void RoundInfoView::OnAnimationOddsZoomCompleted() {
    if (!changing_) return;
    // Cleared before the call out, so a second end triggered from within it returns early.
    changing_ = false;
    if (mediator) mediator->OnChangeRoundInfoToNextLevelEnd();
}

// Reads the labels themselves, so it reports what is on the board, for example "free game: 7
// rounds left at 2X, 3 collected for the next stage". A missing label reads "?".
void RoundInfoView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::string line = "free game: " + (remainRound ? remainRound->text() : std::string("?")) + " rounds left at " +
                       (odds ? odds->text() : std::string("?"));
    if (Shown(lastStageText))
        line += ", the last stage";
    else if (Shown(nextStageRound))
        line += ", " + nextStageRound->text() + " collected for the next stage";
    lines.push_back(std::move(line));
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::RoundInfoView, "Korvane.Slot.Ellowyn.RoundInfoView") {
    using Korvane::Slot::Ellowyn::RoundInfoView;
    // The methods registered at the end are the ones the stage clip's events reach by name, so
    // renaming one here also affects the clip.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &RoundInfoView::mediator, {{"inject"}})
        .Field("soundService", &RoundInfoView::soundService, {{"inject"}})
        .Field("symbolView", &RoundInfoView::symbolView)
        .Field("odds", &RoundInfoView::odds)
        .Field("remainRound", &RoundInfoView::remainRound)
        .Field("nextStageRound", &RoundInfoView::nextStageRound)
        .Field("nextStageRoundText", &RoundInfoView::nextStageRoundText)
        .Field("lastStageText", &RoundInfoView::lastStageText)
        .Field("nextRoundBigScale", &RoundInfoView::nextRoundBigScale)
        .Field("nextRoundTimeBecomeBig", &RoundInfoView::nextRoundTimeBecomeBig)
        .Field("nextRoundTimeBecomeSmall", &RoundInfoView::nextRoundTimeBecomeSmall)
        .Field("delayTriggerChangeRoundAnimationTime", &RoundInfoView::delayTriggerChangeRoundAnimationTime)
        .Field("animationDelayForRemain", &RoundInfoView::animationDelayForRemain)
        .Field("animationDelayForOdds", &RoundInfoView::animationDelayForOdds)
        .Method("DisableNextStageRoundByAnimation", &RoundInfoView::DisableNextStageRoundByAnimation)
        .Method("ChangeTextToFinalRoundByAnimation", &RoundInfoView::ChangeTextToFinalRoundByAnimation)
        .Method("OnAnimationOddsZoomCompleted", &RoundInfoView::OnAnimationOddsZoomCompleted);
}
