/*
 * Plays the archer's show at one row of the fifth reel. PlayHeroStart places the figure, hides the
 * reel symbol beneath it and starts the first clip; calls from the animation then lead through the
 * hold and the shot to Hide, which reports the end and brings the symbol back. Every report goes
 * through the mediator, and the steps still animate without one.
 */
#include "slot/games/Zellarine/HeroAndBowView.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Zellarine/FeatureEvent.h"
#include "slot/games/Zellarine/HeroAndBowMediator.h"

#include <algorithm>

namespace Korvane::Slot::Zellarine {
namespace {

constexpr const char* ARCHER_STATE = "Free_SymbolC201_Archer";

}  // namespace

void HeroAndBowView::Awake() { TakeAnimator(); }

void HeroAndBowView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void HeroAndBowView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void HeroAndBowView::CheckShowPosition(int32_t row) {
    // Counts down from Origin, so rows do not add up over calls. With the default Origin, row 2
    // gives y = 3.38 - 4.62 = -1.24.
    transform()->SetLocalPosition(Origin + engine::Vector3(0, -ROW_HEIGHT * static_cast<float>(row), 0));
}

void HeroAndBowView::Show() { gameObject()->SetActive(true); }

void HeroAndBowView::PlayHeroStart(int32_t row) {
    CheckShowPosition(row);
    Show();
    Attach();
    if (mediator) mediator->HideOriginC2();
    Play(heroStartClip);
}

void HeroAndBowView::PlayHeroHoldThenShot() {
    // Read before the two broadcasts, so nothing they set off can change which shooting state is
    // picked.
    const int32_t count = mediator ? mediator->GetNewLockSymbolCount() : 0;
    if (mediator) {
        mediator->PlayHeroHolding();
        mediator->PlayFireBird();
    }
    PlayZellarineShootArrow(count);
}

void HeroAndBowView::PlayZellarineShootArrow(int32_t count) {
    // No shooting state without a wild to drop; the list holds one, two, and three or more.
    if (count < 1 || zellarineShoot.empty()) return;
    // With three states, a count of 2 takes index 1 and a count of 5 is held to index 2.
    Play(
        zellarineShoot[static_cast<size_t>(std::min<int32_t>(count, static_cast<int32_t>(zellarineShoot.size())) - 1)]);
}

void HeroAndBowView::PlayHeroShot() {
    if (mediator) mediator->PlayHeroShot();
    Play(heroShotClip);
    if (soundService) soundService->PlayFX(FeatureSound::Falling_Symbol_Sound);
}

void HeroAndBowView::Hide() {
    // The end is announced before ShowOriginC2 clears isFirstShoot, so during this broadcast the
    // flag still tells whether this was the first show.
    if (mediator) mediator->CompleleHeroAnimation();
    gameObject()->SetActive(false);
    if (mediator) mediator->ShowOriginC2();
}

void HeroAndBowView::CompleleHeroAnimation() {
    if (mediator) mediator->CompleleHeroAnimation();
}

// Unlike PlayHeroStart, this leaves the reel's symbol visible and plays a fixed state instead of a
// clip set on the object.
void HeroAndBowView::playHeroAndBow(int32_t row) {
    CheckShowPosition(row);
    Show();
    Attach();
    Play(ARCHER_STATE);
}

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::HeroAndBowView, "Korvane.Slot.Zellarine.HeroAndBowView") {
    using V = Korvane::Slot::Zellarine::HeroAndBowView;
    // The methods registered by name are the animation's entry points; renaming one here breaks
    // the clips that call it.
    type.Base<Korvane::Slot::Zellarine::AnimatedShowPart>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("heroStartClip", &V::heroStartClip)
        .Field("heroHoldClip", &V::heroHoldClip)
        .Field("heroShotClip", &V::heroShotClip)
        .Field("zellarineShoot", &V::zellarineShoot)
        .Field("Origin", &V::Origin)
        .Method("PlayHeroHoldThenShot", &V::PlayHeroHoldThenShot)
        .Method("PlayHeroShot", &V::PlayHeroShot)
        .Method("Hide", &V::Hide)
        .Method("CompleleHeroAnimation", &V::CompleleHeroAnimation);
}
