/*
 * Draws the free round's multiplier as one of a row of sprites and reports to the mediator when a
 * change has ended. There are two ways in: SetMultiplier pulses the picture and reports later,
 * while ShowMultiplier sets it at once and reports nothing. The changing_ flag links the tween
 * callbacks with OnDisable, so a started change is reported once however it ends.
 */
#include "slot/games/Crullen/MultiplyView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Crullen/FeatureSound.h"
#include "slot/games/Crullen/MultiplyViewMediator.h"

namespace Korvane::Slot::Crullen {

void MultiplyView::Awake() {
    Injector::Inject(this);
    if (multiplierImage) orginalScale = multiplierImage->transform()->localScale();
}

void MultiplyView::OnEnable() {
    // The mediator may still hold an earlier multiplier at this point; it compares shownIndex with
    // that value to notice that the picture went back.
    ShowPicture(0);
    if (maxMultiplierText) maxMultiplierText->SetActive(false);
    if (mediator) mediator->Register(this);
}

void MultiplyView::OnDisable() {
    engine::Tweens::Kill(this);
    // An interrupted pulse would otherwise leave the picture enlarged at the next enable.
    if (multiplierImage) multiplierImage->transform()->SetLocalScale(orginalScale);
    if (mediator) mediator->Deregister(this);
    // A change cut short still ends, so the round waiting for it goes on.
    if (changing_) ReportEnd();
}

void MultiplyView::ShowPicture(int32_t index) {
    shownIndex_ = index;
    if (multiplierImage && index >= 0 && index < PictureCount())
        multiplierImage->SetSprite(multiplySprites[static_cast<size_t>(index)]);
}

void MultiplyView::SetMultiplier(int32_t index) {
    engine::Log::Warning("MultiplyView", "<color=blue>Set Index : " + std::to_string(index) + "</color>");
    changing_ = true;
    if (!multiplierImage) {
        // With no image there is nothing to tween, so the index is recorded and the end reported
        // before the call returns.
        ShowPicture(index);
        ReportEnd();
        return;
    }
    engine::Transform* picture = multiplierImage->transform();
    const auto settle = engine::WeakBind(this, [index](MultiplyView& view) {
        if (view.maxMultiplierText && index + 1 == view.PictureCount()) view.maxMultiplierText->SetActive(true);
        engine::Tweens::DelayedCall(kReportDelay, engine::WeakBind(&view, &MultiplyView::ReportEnd)).SetTarget(&view);
    });
    const auto turn = engine::WeakBind(this, [index, settle](MultiplyView& view) {
        if (view.soundService) view.soundService->PlayFX(FeatureSound::MULTIPLIER);
        view.ShowPicture(index);
        // The chain must reach settle even if the image vanished, as only settle schedules the
        // report.
        if (!view.multiplierImage) return settle();
        engine::TweenScale(view.multiplierImage->transform(), view.orginalScale, view.scaleDuration)
            .OnComplete(settle)
            .SetTarget(&view);
    });
    engine::TweenScale(picture, orginalScale * featureScale, scaleDuration).OnComplete(turn).SetTarget(this);
}

void MultiplyView::ShowMultiplier(int32_t index) {
    ShowPicture(index);
    // Switches the text off as well as on: with six sprites index 5 shows it and index 4 hides it.
    if (maxMultiplierText) maxMultiplierText->SetActive(index + 1 == PictureCount());
}

void MultiplyView::ReportEnd() {
    if (!changing_) return;
    // Lowered before the mediator is called, so a new change started from that call keeps its own
    // flag.
    changing_ = false;
    if (mediator) mediator->OnMultiplierComplete();
}

void MultiplyView::AppendConsoleLines(std::vector<std::string>& lines) const {
    // Turns the index back into its multiplier: index 3 gives 1 << 3, printed as x8.
    std::string line = "multiplier: x" + std::to_string(int64_t{1} << shownIndex_) + " this round";
    if (maxMultiplierText && maxMultiplierText->activeSelf()) line += " (the highest)";
    if (mediator && mediator->featureProxy)
        line +=
            ", the free game's win x" + std::to_string(mediator->featureProxy->GetFreeGameMultiplier()) + " at its end";
    lines.push_back(std::move(line));
}

// Its mediator.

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
