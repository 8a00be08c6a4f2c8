/*
 * Shows the free game's multipliers, first as a picture that turns between rounds and then as a
 * closing board of three figures. A request message reaches MultiplyViewMediator, which either
 * answers at once or starts the view's tweens; the view's last step calls the mediator back, and
 * that broadcasts completion. The answer is sent even when nothing changes, because a command
 * waits for it. For the board, the mediator joins the figures with bars and the group splits them
 * again into labels revealed in turn.
 */
#include "slot/games/Crullen/MultiplierViews.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Crullen/FeatureEvent.h"

#include <bit>

namespace Korvane::Slot::Crullen {

// The picture.

void MultiplyView::Awake() {
    Injector::Inject(this);
    // Taken before any tween runs, since each pulse and OnDisable return the picture to this
    // scale.
    if (multiplierImage) orginalScale = multiplierImage->transform()->localScale();
}

void MultiplyView::OnEnable() {
    // Picture 0 stands for x1 and agrees with the currentMultiply of 1 that registering sets in
    // the mediator.
    ShowPicture(0);
    if (maxMultiplierText) maxMultiplierText->SetActive(false);
    if (mediator) mediator->Register(this);
}

void MultiplyView::OnDisable() {
    // A killed tween can leave the picture between two sizes, so the scale is put back by hand.
    engine::Tweens::Kill(this);
    if (multiplierImage) multiplierImage->transform()->SetLocalScale(orginalScale);
    if (mediator) mediator->Deregister(this);
    // A change cut short still ends, so the round waiting for it goes on.
    if (changing_) ReportEnd();
}

void MultiplyView::ShowPicture(int32_t index) {
    // The index is kept even when no sprite matches it, because the console line is worked out
    // from it.
    shownIndex_ = index;
    if (multiplierImage && index >= 0 && index < PictureCount())
        multiplierImage->SetSprite(multiplySprites[static_cast<size_t>(index)]);
}

// Works in two tweens: the picture grows to featureScale times its size, then turn swaps the
// sprite and shrinks it back, and settle waits kReportDelay before the report. With the default
// durations that is 0.2 + 0.2 + 0.2, about 0.6 seconds.
void MultiplyView::SetMultiplier(int32_t index) {
    engine::Log::Warning("MultiplyView", "<color=blue>Set Index : " + std::to_string(index) + "</color>");
    // Set ahead of the early exit too, as ReportEnd does nothing while the flag is down.
    changing_ = true;
    if (!multiplierImage) {
        ShowPicture(index);
        ReportEnd();
        return;
    }
    engine::Transform* picture = multiplierImage->transform();
    // The callbacks receive the view through WeakBind instead of capturing this, and every tween
    // carries the view as its target so that the Kill in OnDisable finds it.
    const auto settle = engine::WeakBind(this, [index](MultiplyView& view) {
        // With six sprites the last index is 5, and 5 + 1 == 6 brings up the maximum text.
        if (view.maxMultiplierText && index + 1 == view.PictureCount()) view.maxMultiplierText->SetActive(true);
        engine::Tweens::DelayedCall(kReportDelay, engine::WeakBind(&view, &MultiplyView::ReportEnd)).SetTarget(&view);
    });
    const auto turn = engine::WeakBind(this, [index, settle](MultiplyView& view) {
        if (view.soundService) view.soundService->PlayFX(FeatureSound::MULTIPLIER);
        view.ShowPicture(index);
        // The image may have gone while the first tween ran; going straight to settle still gets
        // the end reported.
        if (!view.multiplierImage) return settle();
        engine::TweenScale(view.multiplierImage->transform(), view.orginalScale, view.scaleDuration)
            .OnComplete(settle)
            .SetTarget(&view);
    });
    engine::TweenScale(picture, orginalScale * featureScale, scaleDuration).OnComplete(turn).SetTarget(this);
}

void MultiplyView::ReportEnd() {
    // The flag lets one report through per change, whether the delayed call or OnDisable comes
    // first.
    if (!changing_) return;
    changing_ = false;
    if (mediator) mediator->OnMultiplierComplete();
}

void MultiplyView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::string line = "multiplier: x" + std::to_string(int64_t{1} << shownIndex_) + " this round";
    if (maxMultiplierText && maxMultiplierText->activeSelf()) line += " (the highest)";
    if (mediator && mediator->featureProxy)
        line +=
            ", the free game's win x" + std::to_string(mediator->featureProxy->GetFreeGameMultiplier()) + " at its end";
    lines.push_back(std::move(line));
}

// Its mediator.

int32_t MultiplyViewMediator::PictureOf(int32_t multiplier) {
    // The bit width less one is the whole base-2 logarithm: 8 has four bits and gives picture 3, 1
    // gives picture 0. Zero and negative values also give picture 0.
    return multiplier < 1 ? 0 : std::bit_width(static_cast<uint32_t>(multiplier)) - 1;
}

void MultiplyViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
    // The view starts again from its first picture.
    if (view) currentMultiply = 1;
}

void MultiplyViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void MultiplyViewMediator::SetMultiplier() {
    const int32_t multiplier =
        featureProxy ? featureProxy->GetRoundMultiplier() : FeatureExtendInfoForFreeGameResult::kNoRoundOdds;
    // With no multiplier, the same multiplier or no view there is nothing to animate, so the
    // waiting command is released at once.
    if (multiplier == FeatureExtendInfoForFreeGameResult::kNoRoundOdds || multiplier == currentMultiply || !view) {
        OnMultiplierComplete();
        return;
    }
    const int32_t picture = PictureOf(multiplier);
    // Five sprites cover x1 to x16; 32 gives picture 5 and is turned away. currentMultiply then
    // keeps the value of the picture still shown.
    if (picture >= view->PictureCount()) {
        if (logger)
            logger->LogError("No picture for the multiplier " + std::to_string(multiplier) + "; the picture stays");
        OnMultiplierComplete();
        return;
    }
    // Stored before the view is called, because a view without an image reports its end within
    // that call.
    currentMultiply = multiplier;
    view->SetMultiplier(picture);
}

void MultiplyViewMediator::OnMultiplierComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_MULTIPLIER_COMPLETE);
}

// The complete board.

void CrullenFreeBoardCompleteGroup::Awake() {
    FreeBoardGroup::Awake();
    Injector::Inject(this);
}

void CrullenFreeBoardCompleteGroup::PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>&,
                                              Callback callback) {
    SetVisible(true);
    SetText(text);
    // A board played again stops the sequence still running, so that two of them do not reveal the
    // same labels.
    if (showing_) StopCoroutine(showing_);
    showing_ = StartCoroutine(ShowLabels(std::move(callback)));
}

void CrullenFreeBoardCompleteGroup::SetText(const std::string& text) {
    // An empty text leaves the labels as they are, both their words and their visibility.
    if (text.empty()) return;
    std::vector<std::string> parts;
    size_t from = 0;
    // Cuts at each bar: "100|2|200" yields "100" and "2" in the loop, and the rest, "200", is
    // added after it. A text without a bar becomes a single part.
    for (size_t bar; (bar = text.find('|', from)) != std::string::npos; from = bar + 1)
        parts.push_back(text.substr(from, bar - from));
    parts.push_back(text.substr(from));
    const engine::Ref<engine::Text>* labels[] = {&beforeMultiplyLabel, &multiplierLabel, &afterMultiplyLabel};
    for (size_t i = 0; i < 3; ++i) {
        engine::Text* label = labels[i]->Get();
        if (!label) continue;
        // Labels beyond the parts given are blanked and parts beyond the third are ignored. Each
        // label is then hidden until ShowLabels reveals it.
        label->SetText(i < parts.size() ? parts[i] : std::string());
        label->gameObject()->SetActive(false);
    }
}

// Reveals the labels one showLabelDelay apart: at the default 0.5 they appear at about 0, 0.5 and
// 1 second. The callback follows the end of the result sound, or comes at about 1.5 seconds when
// there is none.
engine::Coroutine CrullenFreeBoardCompleteGroup::ShowLabels(Callback callback) {
    const auto show = [](const engine::Ref<engine::Text>& label) {
        if (label) label->gameObject()->SetActive(true);
    };
    if (soundService) soundService->PlayFX(showLabelSound);
    show(beforeMultiplyLabel);
    co_yield engine::WaitForSecondsRealtime(showLabelDelay);
    if (soundService) soundService->PlayFX(showLabelSound);
    show(multiplierLabel);
    co_yield engine::WaitForSecondsRealtime(showLabelDelay);
    std::shared_ptr<SoundBehavior> result = soundService ? soundService->PlayFX(resultSound) : nullptr;
    // Without the result sound the board ends with its last figure, as the sound would have.
    const bool silent = !result || result == soundService->nullSoundBehavior;
    // The handler holds its own copy of the callback, since the sound may outlast this coroutine.
    if (!silent)
        result->RemoveOnComplete().OnComplete([callback](SoundBehavior& sound) {
            // Detached before calling back, so that a later completion of the same sound object
            // does not end the board twice.
            sound.RemoveOnComplete();
            if (callback) callback();
        });
    show(afterMultiplyLabel);
    co_yield engine::WaitForSecondsRealtime(showLabelDelay);
    // Cleared before the callback, which may play the board again: clearing afterwards would lose
    // the new sequence's handle.
    showing_ = {};
    if (silent && callback) callback();
}

void CrullenFreeBoardView::ShowCompleteBoard_Crullen(const std::string& label, int64_t winCredit) {
    if (!freeGameCompleteSound.empty() && soundService) {
        soundService->StopBGM();
        soundService->PlayFX(freeGameCompleteSound);
    }
    ShowCompleteBoardLabel(label, winCredit, nullptr);
}

// A win of 1500 at multiplier 4 gives the figures 1500, 4 and 6000, the first and last in credit
// format. The bars and the order must match what SetText splits.
std::string CrullenFreeBoardViewMediator::CompleteLabel(int64_t win, int32_t multiplier) {
    return CustomStringExtension::ToCredit(win) + "|" + std::to_string(multiplier) + "|" +
           CustomStringExtension::ToCredit(TimesFreeGameOdds(win, multiplier));
}

void CrullenFreeBoardViewMediator::Register(IView* registered) {
    FreeBoardViewMediator::Register(registered);
    KeepView(crullenView, registered);
}

void CrullenFreeBoardViewMediator::Deregister(IView* leaving) {
    ForgetView(crullenView, leaving);
    FreeBoardViewMediator::Deregister(leaving);
}

void CrullenFreeBoardViewMediator::ShowCompleteBoard() {
    if (logger)
        logger->LogWarning("<color=yellow>Get REQUEST_SHOW_COMPLETE_BOARD : CrullenFreeBoardViewMediator</color>");
    // Without the Crullen view the base class shows its own board, with no multiplier figures from
    // here.
    if (!crullenView) {
        FreeBoardViewMediator::ShowCompleteBoard();
        return;
    }
    // Missing proxies count as a win of 0 and a multiplier of 1, so the board still appears and
    // can finish.
    const int64_t win = balanceProxy ? balanceProxy->Win() : 0;
    const int32_t multiplier = featureProxy ? featureProxy->GetFreeGameMultiplier() : 1;
    if (sonudService) sonudService->StopBGM();
    crullenView->ShowCompleteBoard_Crullen(CompleteLabel(win, multiplier), win);
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::MultiplyView, "Korvane.Slot.Crullen.MultiplyView") {
    using Korvane::Slot::Crullen::MultiplyView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &MultiplyView::mediator, {{"inject"}})
        .Field("soundService", &MultiplyView::soundService, {{"inject"}})
        .Field("multiplySprites", &MultiplyView::multiplySprites)
        .Field("multiplierImage", &MultiplyView::multiplierImage)
        .Field("featureScale", &MultiplyView::featureScale)
        .Field("scaleDuration", &MultiplyView::scaleDuration)
        .Field("maxMultiplierText", &MultiplyView::maxMultiplierText);
}

// The method entry is what brings the request message to SetMultiplier.
ENGINE_TYPE(Korvane::Slot::Crullen::MultiplyViewMediator, "Korvane.Slot.Crullen.MultiplyViewMediator") {
    using Korvane::Slot::Crullen::MultiplyViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &MultiplyViewMediator::featureProxy, {{"inject"}})
        .Method("SetMultiplier", &MultiplyViewMediator::SetMultiplier,
                {MessageListenerAttribute(Korvane::Slot::Crullen::FeatureEvent::REQUEST_MULTIPLIER)});
}

ENGINE_TYPE(Korvane::Slot::Crullen::CrullenFreeBoardCompleteGroup,
            "Korvane.Slot.Crullen.CrullenFreeBoardCompleteGroup") {
    using Korvane::Slot::Crullen::CrullenFreeBoardCompleteGroup;
    type.Base<Korvane::Slot::FreeBoardGroup>()
        .Field("showLabelDelay", &CrullenFreeBoardCompleteGroup::showLabelDelay)
        .Field("showLabelSound", &CrullenFreeBoardCompleteGroup::showLabelSound)
        .Field("resultSound", &CrullenFreeBoardCompleteGroup::resultSound)
        .Field("beforeMultiplyLabel", &CrullenFreeBoardCompleteGroup::beforeMultiplyLabel)
        .Field("multiplierLabel", &CrullenFreeBoardCompleteGroup::multiplierLabel)
        .Field("afterMultiplyLabel", &CrullenFreeBoardCompleteGroup::afterMultiplyLabel)
        .Field("soundService", &CrullenFreeBoardCompleteGroup::soundService, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Crullen::CrullenFreeBoardView, "Korvane.Slot.Crullen.CrullenFreeBoardView") {
    type.Base<Korvane::Slot::FreeBoardView>();
}

ENGINE_TYPE(Korvane::Slot::Crullen::CrullenFreeBoardViewMediator, "Korvane.Slot.Crullen.CrullenFreeBoardViewMediator") {
    using Korvane::Slot::Crullen::CrullenFreeBoardViewMediator;
    // crullenView is not listed because Register fills it and Deregister clears it.
    type.Base<Korvane::Slot::FreeBoardViewMediator>()
        .Field("featureProxy", &CrullenFreeBoardViewMediator::featureProxy, {{"inject"}})
        .Field("sonudService", &CrullenFreeBoardViewMediator::sonudService, {{"inject"}});
}
