/*
 * Plays the free game's background animation and music for the stage a round reports.
 * ChangeBackground turns the round's currentStage into a pair of names, and Play records the
 * background and starts both. Awake needs to run first, since it injects the services and sets the
 * starting background, and the view is registered with its mediator just while it is enabled.
 */
#include "slot/games/Ellowyn/FreeGameBackgroundView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "slot/games/Ellowyn/FreeGameBackgroundMediator.h"

namespace Korvane::Slot::Ellowyn {

void FreeGameBackgroundView::Awake() {
    Injector::Inject(this);
    // The first background is set here without music; a BGM starts when Play runs.
    shown_ = BACKGROUND_LV1;
    if (symbolView) symbolView->PlayAnimation(BACKGROUND_LV1, 0);
}

void FreeGameBackgroundView::OnEnable() {
    // Paired with the Deregister in OnDisable, so the mediator is not left registered with a
    // disabled view.
    if (mediator) mediator->Register(this);
}

void FreeGameBackgroundView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void FreeGameBackgroundView::Play(const char* background, const char* music) {
    // Recorded before the null checks, so the console line names the requested background even
    // when no symbolView is set.
    shown_ = background;
    if (symbolView) symbolView->PlayAnimation(background, 0);
    if (soundService) soundService->PlayBGM(music);
}

void FreeGameBackgroundView::ChangeBackground(const FeatureExtendInfoForFreeGameResult* round) {
    // A null round counts as stage 0 and so plays BACKGROUND_LV1 with its music.
    switch (round ? round->currentStage : 0) {
        case 0: Play(BACKGROUND_LV1, BACKGROUND_SOUND_LV1); break;
        case 1: Play(BACKGROUND_LV2, BACKGROUND_SOUND_LV2); break;
        case 3: Play(BACKGROUND_LV3, BACKGROUND_SOUND_LV3); break;
        case 4:
            engine::Log::Error("FreeGameBackgroundView",
                               "YOU SHOULD NOT PASS : The Current Stage is Max, there's no animation I can play");
            break;
        default: break;
    }
}

void FreeGameBackgroundView::AppendConsoleLines(std::vector<std::string>& lines) const {
    lines.push_back("free background: " + shown_);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::FreeGameBackgroundView, "Korvane.Slot.Ellowyn.FreeGameBackgroundView") {
    using Korvane::Slot::Ellowyn::FreeGameBackgroundView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("featureProxy", &FreeGameBackgroundView::featureProxy, {{"inject"}})
        .Field("mediator", &FreeGameBackgroundView::mediator, {{"inject"}})
        .Field("soundService", &FreeGameBackgroundView::soundService, {{"inject"}})
        .Field("symbolView", &FreeGameBackgroundView::symbolView);
}
