/*
 * Gives one sword its sprite and round labels through SetLook, and plays clips on the same symbol
 * view.
 */
#include "slot/games/Brevanor/UISword.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Brevanor {

void UISword::SetLook(Look look, const std::shared_ptr<engine::Sprite>& sprite, bool on, bool off) {
    // Recorded even when there is no symbol view, so look() still tells the stage's state to the
    // console lines of UISwordView.
    look_ = look;
    if (symbolView) {
        // A clip still running is stopped first, so the new look does not begin under the old
        // animation.
        symbolView->StopAnimation();
        symbolView->SetForeground(sprite);
    }
    if (roundOnTMP) roundOnTMP->SetActive(on);
    if (roundOffTMP) roundOffTMP->SetActive(off);
}

void UISword::SetLightSword() { SetLook(Look::Light, lightSword, true, false); }

void UISword::SetShadowSword() { SetLook(Look::Shadow, shadowSword, false, true); }

void UISword::SetUnActiveRoundSword() { SetLook(Look::Inactive, unactiveRoundSword, false, false); }

// A clip leaves look_ unchanged: an inactive sword playing its add clip still reports Inactive
// until a setter is called.
void UISword::PlayAnimation(const std::string& clip, std::function<void()> callback) {
    PlayThen(symbolView.Get(), clip, std::move(callback));
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::UISword, "Korvane.Slot.Brevanor.UISword") {
    using Korvane::Slot::Brevanor::UISword;
    type.Base<engine::Behaviour>()
        .Field("symbolView", &UISword::symbolView)
        .Field("unactiveRoundSword", &UISword::unactiveRoundSword)
        .Field("lightSword", &UISword::lightSword)
        .Field("shadowSword", &UISword::shadowSword)
        .Field("roundOnTMP", &UISword::roundOnTMP)
        .Field("roundOffTMP", &UISword::roundOffTMP);
}
