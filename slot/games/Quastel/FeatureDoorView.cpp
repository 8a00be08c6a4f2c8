/*
 * Drives one door's visuals: balls fly into its slots, the light shows for a while, and the door's
 * clip plays before the door is hidden. Progress is kept in the scene objects themselves, as
 * active slots and a shown or hidden door, so ResetDoor and ShowCollected can set any state
 * directly without animation. Missing scene objects skip their visuals, but the callers' callbacks
 * still run.
 */
#include "slot/games/Quastel/FeatureDoorView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Korvane::Slot::Quastel {

// Cancels the delayed switch-off from DoBallLight, which carries this view as its target.
void FeatureDoorView::OnDestroy() { engine::Tweens::Kill(this); }

void FeatureDoorView::DoDoorAnimation(Callback callback) {
    if (!door) {
        if (callback) callback();
        return;
    }
    door->Show();
    // The clip's end works on its own reference and checks it again, since the door object may be
    // gone by then. Hiding the door is what leaves it open, the same state ShowCollected sets for
    // an open door.
    const engine::Ref<SymbolView> closed = door;
    PlayThen(door.Get(), DOOR_ANIMATION, [closed, callback = std::move(callback)] {
        if (closed) {
            closed->StopAnimation();
            closed->Hide();
        }
        if (callback) callback();
    });
}

void FeatureDoorView::DoBallLight(float time) {
    if (!ballLight) return;
    ballLight->SetActive(true);
    const engine::Ref<engine::GameObject> light = ballLight;
    engine::Tweens::DelayedCall(time, [light] {
        if (light) light->SetActive(false);
    }).SetTarget(this);
}

void FeatureDoorView::DoFlyBall(int32_t ballNumber, engine::Ref<SymbolView> symbolBall, Callback playFX,
                                Callback callback) {
    const auto at = static_cast<size_t>(ballNumber);
    // A negative or too large number gives no slot, which makes the ball land at once below.
    const engine::Ref<engine::GameObject> slot = ballNumber >= 0 && at < ball.size() ? ball[at] : nullptr;
    const engine::Ref<SymbolView> fx = ballNumber >= 0 && at < ballLightFX.size() ? ballLightFX[at] : nullptr;
    // Shared by the immediate landing and the end of the flight, so the callbacks run in the same
    // order on both paths.
    auto land = [this, slot, fx, symbolBall, playFX = std::move(playFX), callback = std::move(callback)] {
        if (symbolBall) symbolBall->Hide();
        if (slot) slot->SetActive(true);
        PlayFlyBallFX(fx);
        if (playFX) playFX();
        if (callback) callback();
    };
    if (!symbolBall || !slot) {
        land();
        return;
    }
    engine::Transform* flying = symbolBall->transform();
    engine::TweenScale(flying, smallScale, smallerTime).SetUpdate(true);
    const engine::Vector3 target = slot->transform()->position();
    if (fx) fx->transform()->SetPosition(target);
    const engine::Vector3 start = flying->position();
    // movePercentage tells how far the bend lies back from the target towards the start: 0 is the
    // target, 1 the start. From (0, 0) to (10, 4), the default 0.5 and 0.5 give (5, 2), on the
    // straight line; 0.2 and 0.5 give (8, 2), which curves the path.
    const engine::Vector3 bend{target.x - (target.x - start.x) * movePercentage.x,
                               target.y - (target.y - start.y) * movePercentage.y, target.z};
    // The path runs in the ball's parent's space.
    const auto local = [flying](const engine::Vector3& world) {
        return flying->parent() ? flying->parent()->InverseTransformPoint(world) : world;
    };
    // Landing waits for the path alone; the shrinking runs beside it with its own smallerTime.
    engine::TweenLocalPath(flying, {local(bend), local(target)}, moveTime, engine::PathType::CatmullRom, 10)
        .SetUpdate(true)
        .OnComplete(std::move(land));
}

void FeatureDoorView::PlayFlyBallFX(engine::Ref<SymbolView> symbolBallFX) {
    if (!symbolBallFX) return;
    symbolBallFX->Show();
    PlayThen(symbolBallFX.Get(), FLYBALL_FX_ANIMATION, [symbolBallFX] {
        if (!symbolBallFX) return;
        symbolBallFX->StopAnimation();
        symbolBallFX->Hide();
    });
}

void FeatureDoorView::ResetDoor() {
    if (door) door->Show();
    for (const engine::Ref<engine::GameObject>& slot : ball)
        if (slot) slot->SetActive(false);
}

void FeatureDoorView::ShowCollected(int32_t balls, bool open) {
    if (door) {
        if (open)
            door->Hide();
        else
            door->Show();
    }
    // With balls at 2, slots 0 and 1 are shown and slot 2 is hidden; 0 empties the door, and a
    // count above the number of slots fills them all.
    for (size_t slot = 0; slot < ball.size(); ++slot)
        if (ball[slot]) ball[slot]->SetActive(static_cast<int32_t>(slot) < balls);
}

// Counts the slots switched on, so a ball still in flight is not included until it lands.
int32_t FeatureDoorView::BallsShown() const {
    return static_cast<int32_t>(
        std::count_if(ball.begin(), ball.end(),
                      [](const engine::Ref<engine::GameObject>& slot) { return slot && slot->activeSelf(); }));
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::FeatureDoorView, "Korvane.Slot.Quastel.FeatureDoorView") {
    using Korvane::Slot::Quastel::FeatureDoorView;
    type.Base<engine::Behaviour>()
        .Field("door", &FeatureDoorView::door)
        .Field("ball", &FeatureDoorView::ball)
        .Field("ballLightFX", &FeatureDoorView::ballLightFX)
        .Field("ballLight", &FeatureDoorView::ballLight)
        .Field("moveTime", &FeatureDoorView::moveTime)
        .Field("smallerTime", &FeatureDoorView::smallerTime)
        .Field("smallScale", &FeatureDoorView::smallScale)
        .Field("movePercentage", &FeatureDoorView::movePercentage);
}
