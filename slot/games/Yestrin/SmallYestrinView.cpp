/*
 * Shows Yestrin, flies chilies from reel cells to him and plays his reactions. InitSymbol supplies
 * the cell positions that Fly starts from. Each Fly adds to a count of chilies under way, normal
 * or power, and a timed Arrive takes it down and tells the mediator. PlayClip keeps one callback
 * that EndReaction gives back once. Hiding ends a pending reaction, and disabling also settles the
 * flights, so that waiting commands get their answer.
 */
#include "slot/games/Yestrin/SmallYestrinView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Yestrin/FeatureClip.h"
#include "slot/games/Yestrin/SmallYestrinViewMediator.h"

#include <algorithm>

namespace Korvane::Slot::Yestrin {

void SmallYestrinView::Awake() {
    Injector::Inject(this);
    // The first chili's scale serves for the whole pool; Fly restores it before each flight.
    if (!flyChilis.empty() && flyChilis.front()) orginalChiliScale = flyChilis.front()->transform()->localScale();
}

void SmallYestrinView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void SmallYestrinView::OnDisable() {
    // Killed first, so that no timed arrival is left to fire for the flights settled by hand
    // below. Fly's tweens all carry this view as their target.
    engine::Tweens::Kill(this);
    // Flights and a reaction cut short still end, so the round waiting for them goes on.
    while (arrivingChili_ > 0) Arrive(false);
    while (arrivingPower_ > 0) Arrive(true);
    EndReaction();
    // Must stay last: the arrivals above report through the mediator.
    if (mediator) mediator->Deregister(this);
}

void SmallYestrinView::Show() {
    if (smallYestrin) smallYestrin->Show();
}

void SmallYestrinView::Hide() {
    if (smallYestrin) smallYestrin->Hide();
    // A reaction the hiding cuts short still ends.
    EndReaction();
}

void SmallYestrinView::InitSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells) {
    // Replaces the earlier positions. They are indexed by reel, then row, and reels may differ in
    // their number of rows.
    symbolPositions.assign(cells.size(), {});
    for (size_t reel = 0; reel < cells.size(); ++reel)
        for (const SymbolViewInfo& cell : cells[reel]) symbolPositions[reel].push_back(cell.position);
}

bool SmallYestrinView::HasCell(int32_t reel, int32_t row) const {
    return reel >= 0 && static_cast<size_t>(reel) < symbolPositions.size() && row >= 0 &&
           static_cast<size_t>(row) < symbolPositions[static_cast<size_t>(reel)].size();
}

// An idle clip has no callback and leaves a pending reaction's callback in place.
void SmallYestrinView::PlayIdleClip(const std::string& name) {
    clip_ = name;
    if (smallYestrin) smallYestrin->PlayAnimation(name, 0);
}

void SmallYestrinView::PlayClip(const std::string& name, std::function<void()> callback) {
    clip_ = name;
    reactionEnd_ = std::move(callback);
    PlayThen(smallYestrin.Get(), name, engine::WeakBind(this, &SmallYestrinView::EndReaction));
}

void SmallYestrinView::EndReaction() {
    if (!reactionEnd_) return;
    std::function<void()> end = std::move(reactionEnd_);
    // Cleared before the call, so the callback may start the next clip with PlayClip without
    // losing the new callback.
    reactionEnd_ = nullptr;
    end();
}

int32_t SmallYestrinView::FlyingChilies() const { return arrivingChili_ + arrivingPower_; }

void SmallYestrinView::ShowCaught(int32_t chilies, bool power, int32_t multiplier) {
    caught_ = chilies;
    caughtPower_ = power;
    caughtTo_ = multiplier;
}

// Counts the chili and schedules its arrival before anything is drawn. An empty pool or an unknown
// cell therefore costs only the picture, and the mediator still hears of the arrival.
void SmallYestrinView::Fly(int32_t reel, int32_t row, bool power) {
    (power ? arrivingPower_ : arrivingChili_) += 1;
    // Counts both kinds still under way, so a third launch with none landed gives 3.
    caught_ = FlyingChilies();
    caughtPower_ = power;
    if (const FeatureProxy* features = mediator ? mediator->featureProxy.get() : nullptr)
        caughtTo_ = power ? features->usedInitOdd : features->currentOdds;
    const auto arrive = engine::WeakBind(this, [power](SmallYestrinView& view) { view.Arrive(power); });
    // The arrival runs on its own timer, a share of the flight time, and doesn't depend on the
    // movement tween's end.
    engine::Tweens::DelayedCall(kArrivalShare * chiliFlyDuration, arrive).SetTarget(this);
    if (flyChilis.empty() || !HasCell(reel, row)) return;
    // Takes the pool in turn: with three chilies, a counter at 2 wraps to 0. The same index picks
    // the matching fire.
    chiliCounter = (chiliCounter + 1) % static_cast<int32_t>(flyChilis.size());
    const auto index = static_cast<size_t>(chiliCounter);
    const engine::Vector2 cell = symbolPositions[static_cast<size_t>(reel)][static_cast<size_t>(row)];
    const engine::Vector3 from{cell.x, cell.y, 0};
    // The fire is optional: a short list or an empty entry skips it and the chili still flies.
    if (index < ChiliFires.size() && ChiliFires[index]) {
        engine::Ref<SymbolView> fire = ChiliFires[index];
        fire->transform()->SetPosition(from);
        fire->Show();
        PlayThen(fire.Get(), FeatureClip::CHILI_FIRE, [fire] {
            if (fire) fire->Hide();
        });
    }
    engine::Ref<SymbolView> chili = flyChilis[index];
    if (!chili) return;
    chili->Show();
    chili->PlayAnimation(FeatureClip::CHILI_FLY, 0);
    chili->transform()->SetPosition(from);
    // The previous flight left this chili at kEndScale, so it must be reset before it shrinks or
    // grows again.
    chili->transform()->SetLocalScale(orginalChiliScale);
    // Without an end marker the chili flies to this view's own position.
    const engine::Vector3 to = chiliEndPosition ? chiliEndPosition->transform()->position() : transform()->position();
    engine::TweenScale(chili->transform(), kEndScale, chiliFlyDuration).SetTarget(this);
    engine::TweenMove(chili->transform(), to, chiliFlyDuration)
        .OnComplete([chili] {
            // The chili is tested again because it may be gone by the time the flight ends.
            if (!chili) return;
            chili->StopAnimation();
            chili->Hide();
        })
        .SetTarget(this);
}

void SmallYestrinView::Arrive(bool power) {
    int32_t& arriving = power ? arrivingPower_ : arrivingChili_;
    // Nothing is reported when no flight of this kind is open, which keeps the count from going
    // below zero.
    if (arriving <= 0) return;
    // Lowered before reporting, so the mediator already sees the remaining number; it is also what
    // ends the loops in OnDisable.
    --arriving;
    if (!mediator) return;
    if (power)
        mediator->OnPowerChiliFlyComplete();
    else
        mediator->OnChiliFlyComplete();
}

namespace {

// Turns the current clip into console wording; a clip not listed, such as an ordinary idle, reads
// as waiting.
std::string Mood(const std::string& clip) {
    if (clip == FeatureClip::YESTRIN_SPICY_1) return "tastes the spice";
    if (clip == FeatureClip::YESTRIN_SPICY_2) return "feels the heat";
    if (clip == FeatureClip::YESTRIN_PANT) return "pants from the heat";
    if (clip == FeatureClip::YESTRIN_FIRE) return "breathes fire";
    if (clip == FeatureClip::YESTRIN_EIGHT_MULTIPLIER) return "blazes at x8";
    if (clip == FeatureClip::YESTRIN_EIGHT_MULTIPLIER_IDLE) return "glows at x8";
    return "waits for chilies";
}

}  // namespace

void SmallYestrinView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (!smallYestrin || !smallYestrin->gameObject()->activeSelf()) return;
    lines.push_back("Yestrin: " + Mood(clip_));
    // Three chilies caught for x5 read "chilies: 3 chilies caught, the multiplier rises to x5"; a
    // count of 1 uses "chili". The power form names the free game's starting multiplier instead.
    if (caught_ > 0) {
        const std::string count = std::to_string(caught_) + (caught_ == 1 ? " chili" : " chilies");
        lines.push_back(caughtPower_
                            ? "chilies: " + count + " of the power bonus, the free game starts at x" +
                                  std::to_string(caughtTo_)
                            : "chilies: " + count + " caught, the multiplier rises to x" + std::to_string(caughtTo_));
    }
    // A separate line, since the caught total stays after the chilies have landed while this count
    // falls to zero.
    if (FlyingChilies() > 0) lines.push_back("chilies: " + std::to_string(FlyingChilies()) + " flying to Yestrin");
}

}  // namespace Korvane::Slot::Yestrin

ENGINE_TYPE(Korvane::Slot::Yestrin::SmallYestrinView, "Korvane.Slot.Yestrin.SmallYestrinView") {
    using Korvane::Slot::Yestrin::SmallYestrinView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &SmallYestrinView::mediator, {{"inject"}})
        .Field("smallYestrin", &SmallYestrinView::smallYestrin)
        .Field("chiliFlyDuration", &SmallYestrinView::chiliFlyDuration)
        .Field("flyChilis", &SmallYestrinView::flyChilis)
        .Field("ChiliFires", &SmallYestrinView::ChiliFires)
        .Field("chiliEndPosition", &SmallYestrinView::chiliEndPosition);
}
