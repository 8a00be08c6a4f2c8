/*
 * Shows the row of swords and the added-round title, and puts their state into words for the
 * console. The mediator is injected in Awake, and the view registers with it while enabled. The
 * mediator then drives the swords and starts each added number, and the view answers with
 * OnAddRoundNumberComplete when that number ends.
 */
#include "slot/games/Brevanor/UISwordView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Brevanor/FeatureClip.h"

namespace Korvane::Slot::Brevanor {

void UISwordView::Awake() { Injector::Inject(this); }

void UISwordView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void UISwordView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// Turns an index outside the row into null, so callers may pass a stage that has no sword: with
// five swords, 0 to 4 are valid, while -1 and 5 give null.
UISword* UISwordView::Sword(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= swords.size()) return nullptr;
    return swords[static_cast<size_t>(index)].Get();
}

void UISwordView::PlayRoundTitle() {
    if (!roundView) return;
    roundView->Show();
    roundView->PlayAnimation(FeatureClip::UI_ADD_ROUND, 0);
}

void UISwordView::PlayAddRoundNumber(const std::string& clip) {
    // Set before the clip starts, because a number that cannot play completes inside PlayThen. The
    // mediator may then start the next number or clear this one, and a later assignment would
    // overwrite that with the old clip.
    addedNumber_ = clip;
    if (roundNumberView) roundNumberView->Show();
    // A number that cannot play ends at once, so the presentation still completes.
    PlayThen(roundNumberView.Get(), clip, [this] {
        if (mediator) mediator->OnAddRoundNumberComplete();
    });
}

// With no sword at the index the callback still runs, at once, so whatever waits for the clip goes
// on.
void UISwordView::PlaySwordAddAnimation(int32_t index, const std::string& clip, std::function<void()> callback) {
    if (UISword* sword = Sword(index))
        sword->PlayAnimation(clip, std::move(callback));
    else if (callback)
        callback();
}

// Lights indexes 0 to count - 1 and leaves the rest as they are; a count of 3 touches swords 0, 1
// and 2.
void UISwordView::ShowUISword(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        if (UISword* sword = Sword(i)) sword->SetLightSword();
}

void UISwordView::SetShadowSword(int32_t index) {
    if (UISword* sword = Sword(index)) sword->SetShadowSword();
}

void UISwordView::SetAvtiveRoundSword(int32_t index) {
    if (UISword* sword = Sword(index)) sword->SetUnActiveRoundSword();
}

void UISwordView::HideRoundView() {
    // An empty name also ends the "stage added" console line.
    addedNumber_.clear();
    if (roundView) roundView->Hide();
    if (roundNumberView) roundNumberView->Hide();
}

void UISwordView::HideSword() {
    for (const auto& sword : swords)
        if (sword) sword->SetUnActiveRoundSword();
}

void UISwordView::AppendConsoleLines(std::vector<std::string>& lines) const {
    int32_t lit = 0;
    int32_t granted = 0;
    std::string looks;
    for (const auto& sword : swords) {
        // An empty slot in the row is reported as inactive, so the list of looks keeps one entry
        // per slot.
        const UISword::Look look = sword ? sword->look() : UISword::Look::Inactive;
        lit += look == UISword::Look::Light;
        // A shadow counts as granted but not as lit, so one lit sword and three shadows read
        // "stage 1 of 4".
        granted += look != UISword::Look::Inactive;
        looks += std::string(looks.empty() ? "" : ", ") + (look == UISword::Look::Light    ? "lit"
                                                           : look == UISword::Look::Shadow ? "to come"
                                                                                           : "-");
    }
    // With no stage granted nothing is written, not even an added number.
    if (granted == 0) return;
    lines.push_back("stage " + std::to_string(lit) + " of " + std::to_string(granted) + " (swords: " + looks + ")");
    const std::string prefix = "Free_FeatureAddRound";
    // Matches the prefix only at the very start of the clip name: "Free_FeatureAddRound4" gives
    // "4", and a clip named otherwise gives no line.
    if (addedNumber_.rfind(prefix, 0) == 0) lines.push_back("stage added: " + addedNumber_.substr(prefix.size()));
}

std::optional<std::string> UISwordView::ConsoleWinWords(const WinInfo& win, const SpinProxy& spin,
                                                        GameScene scene) const {
    // The free game's only win of the feature is its scatters'.
    if (scene != GameScene::Free || !win.specialHitInfo) return std::nullopt;
    // The count is the number of winning positions, so three positions read "3 scatters".
    const std::string scatters = std::to_string(win.winSymbolPos.size()) + " scatters";
    return spin.isMaxTrigger() ? scatters + ", every stage granted" : scatters + " add a stage";
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::UISwordView, "Korvane.Slot.Brevanor.UISwordView") {
    using Korvane::Slot::Brevanor::UISwordView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &UISwordView::mediator, {{"inject"}})
        .Field("swords", &UISwordView::swords)
        .Field("roundView", &UISwordView::roundView)
        .Field("roundNumberView", &UISwordView::roundNumberView);
}
