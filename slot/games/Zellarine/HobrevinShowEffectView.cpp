/*
 * Starts the archer and the huge bird and plays the sounds that go with them. Calls come in from
 * the mediator and, for the two methods registered by name, from outside the C++ code. The
 * archer's row and the choice of start sound are read from the shared FeatureProxy at the moment
 * of the call. The bird's end goes back through a mediator as a broadcast, and showHugeBird is
 * then set in the proxy.
 */
#include "slot/games/Zellarine/HobrevinShowEffectView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Zellarine/FeatureEvent.h"
#include "slot/games/Zellarine/HobrevinShowEffectMediator.h"

#include <cstdint>

namespace Korvane::Slot::Zellarine {
// Injection comes first. A part whose object or component is absent stays null, and later calls
// skip it.
void HobrevinShowEffectView::Awake() {
    Injector::Inject(this);
    if (Hero) heroAndBowView = Hero->GetComponent<HeroAndBowView>();
    if (Arrow) arrowView = Arrow->GetComponent<ArrowAnimationView>();
    if (HugeBirdEffect) hugeBirdView = HugeBirdEffect->GetComponent<HugeBirdView>();
}

void HobrevinShowEffectView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void HobrevinShowEffectView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// The arrow starts at the first moment of the archer's start clip, which calls its PlayArrowStart.
void HobrevinShowEffectView::PlayHeroAtFirstTimeEnterFreeGame() {
    if (heroAndBowView) heroAndBowView->PlayHeroStart(HeroAndBowView::ENTRY_ROW);
    if (soundService) soundService->PlayFX(FeatureSound::Hobrevin_Start_SOUND01);
}

void HobrevinShowEffectView::playHeroAndBow() {
    // Three or more new wilds take the second sound: a count of 2 plays SOUND01, a count of 3
    // plays SOUND02. Without the proxy the first sound plays.
    const bool many = featureProxy && featureProxy->numberOfNewLockedSymbol > 2;
    if (soundService)
        soundService->PlayFX(many ? FeatureSound::Hobrevin_Start_SOUND02 : FeatureSound::Hobrevin_Start_SOUND01);
    // The archer stands at the row held in c2Pos; -1 stands in when there is no proxy to ask.
    if (heroAndBowView) heroAndBowView->PlayHeroStart(featureProxy ? featureProxy->c2Pos : -1);
}

void HobrevinShowEffectView::PlayHeroHolding() {
    if (heroAndBowView) heroAndBowView->PlayHeroHoldThenShot();
}

void HobrevinShowEffectView::PlayFireBird() {
    if (soundService) soundService->PlayFX(FeatureSound::FireBird_Fly_Sound);
}

// With a bird, the end is reported by HugeBirdView::Hide through its own mediator.
void HobrevinShowEffectView::PlayHugeBirdAnimation() {
    if (soundService) soundService->PlayFX(FeatureSound::Huge_FireBird_Sound);
    if (hugeBirdView) {
        hugeBirdView->PlayHugeBirdAnimation();
    } else if (mediator) {
        // Without the bird the show still ends.
        FinishHugeBird();
    }
}

// The broadcast goes out before the flag is set, so a listener that runs inside the call still
// sees the previous value of showHugeBird.
void HobrevinShowEffectView::FinishHugeBird() {
    if (mediator) mediator->FinishHugeBird();
    if (featureProxy) featureProxy->showHugeBird = true;
}

void HobrevinShowEffectView::Show() { gameObject()->SetActive(true); }

void HobrevinShowEffectView::Hide() { gameObject()->SetActive(false); }

// An empty state means the part is not playing, and it then adds no line.
void HobrevinShowEffectView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (heroAndBowView)
        if (std::string state = heroAndBowView->PlayingState(); !state.empty()) lines.push_back("archer: " + state);
    if (arrowView)
        if (std::string state = arrowView->PlayingState(); !state.empty()) lines.push_back("arrow: " + state);
    if (hugeBirdView)
        if (std::string state = hugeBirdView->PlayingState(); !state.empty()) lines.push_back("huge bird: " + state);
}

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::HobrevinShowEffectView, "Korvane.Slot.Zellarine.HobrevinShowEffectView") {
    using V = Korvane::Slot::Zellarine::HobrevinShowEffectView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("featureProxy", &V::featureProxy, {{"inject"}})
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("Hero", &V::Hero)
        .Field("Arrow", &V::Arrow)
        .Field("HugeBirdEffect", &V::HugeBirdEffect)
        .Method("PlayHeroHolding", &V::PlayHeroHolding)
        .Method("FinishHugeBird", &V::FinishHugeBird);
}
