/*
 * Shows the spins collected for the next bout and plays the flights that raise them.
 * PlayScatterFly sets remaining_ and starts a coroutine that launches one pooled symbol per
 * position; each tween ends in OnScatterArrived, which adds 1 to the count and takes 1 off
 * remaining_. When remaining_ reaches 0, ReportFlightsEnd tells the mediator, whose message
 * releases the waiting command. An empty, inactive or disabled view must report too, or that
 * command would go on waiting.
 */
#include "slot/games/Hesperyn/NextRoundCountView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Hesperyn/NextRoundCountViewMediator.h"

#include <algorithm>

namespace Korvane::Slot::Hesperyn {

void NextRoundCountView::Awake() { Injector::Inject(this); }

void NextRoundCountView::OnEnable() {
    // A count from before the view was disabled is dropped; the next feature data message writes
    // the current one.
    SetnextRoundSpinTimes(0);
    if (mediator) mediator->Register(this);
}

void NextRoundCountView::OnDisable() {
    if (mediator) mediator->Deregister(this);
    // Finds the flights by the target each sequence was given in PlayScatter, so no arrival is
    // counted after this. The mediator pointer outlives Deregister, which lets the report below
    // still go out.
    engine::Tweens::Kill(this);
    playing_ = {};
    // Flights cut short still end, so the spin waiting for them goes on.
    if (remaining_ > 0) ReportFlightsEnd();
}

void NextRoundCountView::OnDestroy() { engine::Tweens::Kill(this); }

void NextRoundCountView::SetnextRoundSpinTimes(int32_t value) {
    nextRoundSpinTimes_ = value;
    if (nextRoundLabel) nextRoundLabel->SetText(std::to_string(value));
}

// For a count of 0 or more the formula already stays within 1 to 5: 7 gives 7 / 2 + 1 = 4. The
// clamp matters for a negative count, where -3 would give 0.
int32_t NextRoundCountView::CollectSoundNumber(int32_t count) { return std::clamp(count % 10 / 2 + 1, 1, 5); }

void NextRoundCountView::PlayScatterFly(const std::vector<engine::Vector2>& scatterPos) {
    // An earlier coroutine holds its own positions and would go on launching them beside the new
    // ones.
    if (playing_) StopCoroutine(playing_);
    playing_ = {};
    remaining_ = static_cast<int32_t>(scatterPos.size());
    // A disabled view runs no flights, so both cases report at once instead of leaving the spin to
    // wait.
    if (remaining_ == 0 || !isActiveAndEnabled()) return ReportFlightsEnd();
    playing_ = StartCoroutine(PlayScatter(scatterPos));
}

// Takes the oldest pooled symbol whose Ref still holds one and drops empty entries on the way. A
// new copy is made when the pool runs out; null means there is no template either.
SymbolView* NextRoundCountView::GetSymbolView() {
    while (!symbolViewPool.empty()) {
        engine::Ref<SymbolView> pooled = symbolViewPool.front();
        symbolViewPool.pop_front();
        if (pooled) return pooled.Get();
    }
    return symbolView ? engine::Object::Instantiate(*symbolView.Get(), transform()) : nullptr;
}

// The positions are taken by value: the coroutine lives on across its waits, when the caller's
// vector may have been refilled for another spin.
engine::Coroutine NextRoundCountView::PlayScatter(std::vector<engine::Vector2> scatterPos) {
    const SymbolSetting* scatterSetting = symbolSettingCollection ? symbolSettingCollection->Find(kScatter) : nullptr;
    for (const engine::Vector2& at : scatterPos) {
        SymbolView* scatter = GetSymbolView();
        if (!scatter) {
            // Without a template nothing flies; the count still rises.
            OnScatterArrived(nullptr);
        } else {
            if (scatterSetting) scatter->SetForeground(scatterSetting->foreground);
            scatter->transform()->SetPosition({at.x, at.y, 0});
            scatter->Show();
            scatter->SetLayer(scatterLayer);
            scatter->SetSortingOrder(scatterOrder);
            scatter->transform()->SetLocalScale({1, 1, 1});
            const engine::Vector3 target =
                scatterFlyTargetPos ? scatterFlyTargetPos->position() : transform()->position();
            // The callback keeps a Ref, not the raw pointer. If it is empty on arrival,
            // OnScatterArrived gets null and still counts the flight.
            engine::Ref<SymbolView> flying(scatter);
            engine::Tweens::Sequence()
                .Append(engine::TweenMove(scatter->transform(), target, scatterFlyDuration))
                .Join(engine::TweenScale(scatter->transform(), scatterScaleTarget, scatterFlyDuration))
                .OnComplete(
                    engine::WeakBind(this, [flying](NextRoundCountView& view) { view.OnScatterArrived(flying.Get()); }))
                .SetTarget(this);
        }
        // Launches are spaced by the interval and do not wait for arrivals. With both times at 0.5
        // s, three scatters start at 0, 0.5 and 1 s and arrive at about 0.5, 1 and 1.5 s.
        co_yield engine::WaitForSecondsRealtime(scatterFlyInterval);
    }
    playing_ = {};
}

void NextRoundCountView::OnScatterArrived(SymbolView* scatter) {
    // An arrival after the end was reported must neither raise the count nor report again.
    if (remaining_ <= 0) return;
    // Taken before the count rises: an arrival at count 2 plays sound 2 and leaves the label at 3.
    const int32_t number = CollectSoundNumber(nextRoundSpinTimes_);
    if (scatter) {
        scatter->Hide();
        symbolViewPool.push_back(scatter);
    }
    SetnextRoundSpinTimes(nextRoundSpinTimes_ + 1);
    if (soundService) soundService->PlayFX(collectSoundClipPrefix + std::to_string(number));
    if (extraRoundBoardAnimator) extraRoundBoardAnimator->SetTrigger(collectTrigger);
    if (--remaining_ == 0) ReportFlightsEnd();
}

void NextRoundCountView::ReportFlightsEnd() {
    // Zeroed before the message goes out, so a listener that starts new flights in response keeps
    // their number.
    remaining_ = 0;
    if (mediator) mediator->CompleteScatterFly();
}

// In bout 2 with 1 spin collected and 2 flights left the line reads "bout 2 of 3, 1 spin collected
// for the next bout (2 more on the way)". Bout 3 names no count, as no bout follows it.
void NextRoundCountView::AppendConsoleLines(std::vector<std::string>& lines) const {
    const int32_t bout = mediator && mediator->featureProxy ? mediator->featureProxy->currentBout() : 0;
    const int32_t spins = nextRoundSpinTimes_;
    const std::string collected =
        std::to_string(spins) + (spins == 1 ? " spin" : " spins") + " collected for the next bout";
    // Before the free game's first spin no bout is known yet.
    std::string line = bout == 0   ? collected
                       : bout == 3 ? std::string("bout 3 of 3, the last")
                                   : "bout " + std::to_string(bout) + " of 3, " + collected;
    if (remaining_ > 0) line += " (" + std::to_string(remaining_) + " more on the way)";
    lines.push_back(std::move(line));
}

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::NextRoundCountView, "Korvane.Slot.Hesperyn.NextRoundCountView") {
    using Korvane::Slot::Hesperyn::NextRoundCountView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &NextRoundCountView::mediator, {{"inject"}})
        .Field("soundService", &NextRoundCountView::soundService, {{"inject"}})
        .Field("nextRoundLabel", &NextRoundCountView::nextRoundLabel)
        .Field("symbolView", &NextRoundCountView::symbolView)
        .Field("symbolSettingCollection", &NextRoundCountView::symbolSettingCollection)
        .Field("scatterFlyTargetPos", &NextRoundCountView::scatterFlyTargetPos)
        .Field("scatterLayer", &NextRoundCountView::scatterLayer)
        .Field("scatterOrder", &NextRoundCountView::scatterOrder)
        .Field("scatterFlyDuration", &NextRoundCountView::scatterFlyDuration)
        .Field("scatterFlyInterval", &NextRoundCountView::scatterFlyInterval)
        .Field("collectSoundClipPrefix", &NextRoundCountView::collectSoundClipPrefix)
        .Field("extraRoundBoardAnimator", &NextRoundCountView::extraRoundBoardAnimator)
        .Field("collectTrigger", &NextRoundCountView::collectTrigger);
}
