/*
 * Draws the multiplier display and runs its raise animation. SetMultiplierSprite picks the
 * pictures, then PlayMultiplierAnimation stores the caller's callback and plays the clip.
 * EndAnimation hands that callback back once, whether the clip finished or the view was disabled
 * first.
 */
#include "slot/games/Yestrin/MultiplierView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Yestrin/FeatureClip.h"
#include "slot/games/Yestrin/MultiplierViewMediator.h"

namespace Korvane::Slot::Yestrin {

void MultiplierView::Awake() { Injector::Inject(this); }

void MultiplierView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void MultiplierView::OnDisable() {
    // A raise cut short still ends, so the round waiting for it goes on.
    EndAnimation();
    // Deregistering comes after EndAnimation, because the stored callback reports through the
    // mediator.
    if (mediator) mediator->Deregister(this);
}

void MultiplierView::SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

void MultiplierView::ShowFrame() {
    SetShown(frameSprite, true);
    SetShown(numberSprite, true);
}

void MultiplierView::HideFrame() {
    SetShown(numberSprite, false);
    SetShown(numberlightSprite, false);
    SetShown(frameSprite, false);
}

bool MultiplierView::FrameShown() const { return frameSprite && frameSprite->gameObject()->activeSelf(); }

bool MultiplierView::SetMultiplierSprite(int32_t multiply, bool isStart) {
    // Widened to 64 bits so that subtracting 1 can't overflow. A multiplier of 5 uses entry 4; 0
    // gives -1 and is refused before any state changes.
    const int64_t entry = int64_t{multiply} - 1;
    if (entry < 0 || entry >= static_cast<int64_t>(multiplierNumbers.size())) return false;
    const auto at = static_cast<size_t>(entry);
    shownMultiplier_ = multiply;
    if (numberSprite) numberSprite->SetSprite(multiplierNumbers[at]);
    // The lit list may be shorter than the plain one; the lit image then keeps its earlier
    // picture.
    if (numberlightSprite && at < multiplierLightNumbers.size())
        numberlightSprite->SetSprite(multiplierLightNumbers[at]);
    // A start value shows unlit. A raise turns the lit picture on here, and
    // PlayMultiplierAnimation turns it off again as its clip begins.
    SetShown(numberlightSprite, !isStart);
    return true;
}

void MultiplierView::PlayMultiplierAnimation(std::function<void()> callback) {
    SetShown(numberlightSprite, false);
    animationEnd_ = std::move(callback);
    PlayThen(symbolView.Get(), FeatureClip::MULIPLIER_START, engine::WeakBind(this, &MultiplierView::EndAnimation));
}

void MultiplierView::EndAnimation() {
    if (!animationEnd_) return;
    if (symbolView) symbolView->StopAnimation();
    std::function<void()> end = std::move(animationEnd_);
    // Emptied before the call, so a second end finds nothing to do and a callback that starts
    // another raise keeps its new callback.
    animationEnd_ = nullptr;
    end();
}

void MultiplierView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (!FrameShown()) return;
    std::string line = "multiplier: x" + std::to_string(shownMultiplier_);
    // The power bonus is told once the display has shown its multiplier.
    const int32_t initial = mediator && mediator->featureProxy ? mediator->featureProxy->usedInitOdd : 1;
    // With a bonus start of 3 and the display still at 1, the line is just "multiplier: x1"; from
    // x3 on the bonus is added. An initial value of 1 means there was no bonus.
    if (initial > 1 && shownMultiplier_ >= initial)
        line += " (the power bonus started it at x" + std::to_string(initial) + ")";
    lines.push_back(std::move(line));
}

}  // namespace Korvane::Slot::Yestrin

ENGINE_TYPE(Korvane::Slot::Yestrin::MultiplierView, "Korvane.Slot.Yestrin.MultiplierView") {
    using Korvane::Slot::Yestrin::MultiplierView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &MultiplierView::mediator, {{"inject"}})
        .Field("symbolView", &MultiplierView::symbolView)
        .Field("frameSprite", &MultiplierView::frameSprite)
        .Field("numberSprite", &MultiplierView::numberSprite)
        .Field("numberlightSprite", &MultiplierView::numberlightSprite)
        .Field("multiplierNumbers", &MultiplierView::multiplierNumbers)
        .Field("multiplierLightNumbers", &MultiplierView::multiplierLightNumbers);
}
