/*
 * Plays a spin's collection on the door panel: cells of the last reel light up, balls fly from
 * them into door slots, and the mediator hears whether a door filled. DoFeatureLight reports
 * through its callback, while SendFeatureBallFly starts CheckDoorEvent beside itself and the two
 * meet on isFlyEnd. A door's shine, the timed cue after it and the shake hand over through the
 * mediator. SetReelPosition has to come before the lights and flights, which take their places
 * from it. RestoreCollection sets the panel in one go and must follow OnEnable, which clears the
 * same state.
 */
#include "slot/games/Quastel/FeatureUIControlView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Quastel/FeatureUIControlMediator.h"
#include "slot/games/Quastel/PositionShake.h"
#include "slot/games/Quastel/SymbolID.h"

#include <algorithm>

namespace Korvane::Slot::Quastel {

namespace {

// Replaces the first "{0}" and leaves a text without one unchanged: "Sound_C2CollectingLv{0}" with
// 2 gives "Sound_C2CollectingLv2".
std::string WithNumber(const std::string& text, int32_t number) {
    std::string out = text;
    const size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, std::to_string(number));
    return out;
}

}  // namespace

void FeatureUIControlView::Awake() {
    Injector::Inject(this);
    // One ball and one light are made per row, so an index into either vector is the row it
    // serves. A missing template leaves its vector empty, and the coroutines check the size before
    // they index it.
    for (int32_t i = 0; i < kRows; ++i) {
        if (flyBallTemplate) {
            SymbolView* made = engine::Object::Instantiate(*flyBallTemplate.Get(), transform());
            made->Hide();
            made->SetLayer("Game8");
            // Row 0 gets order 0, row 1 gets -2 and row 2 gets -4, so a ball of a higher row index
            // sorts behind the others.
            made->SetSortingOrder(-2 * i);
            flyBall.push_back(made);
        }
        if (flyBallLightTemplate) {
            SymbolView* made = engine::Object::Instantiate(*flyBallLightTemplate.Get(), transform());
            made->Hide();
            made->SetLayer("Game3");
            made->SetSortingOrder(60);
            flyBallLight.push_back(made);
        }
    }
}

void FeatureUIControlView::OnEnable() {
    if (mediator) mediator->Register(this);
    saveFeatureSymbolCount = 0;
    // Sized to the doors actually set, which may differ from kDoors; writers and readers of
    // doorSymbols_ therefore check the index first.
    doorSymbols_.assign(featureDoorView.size(), 0);
    if (featureGroup) featureGroup->SetActive(false);
    for (const engine::Ref<FeatureDoorView>& door : featureDoorView)
        if (door) door->ResetDoor();
    for (const engine::Ref<SymbolView>& shine : doorShine)
        if (shine) shine->Hide();
}

void FeatureUIControlView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void FeatureUIControlView::OnDestroy() { engine::Tweens::Kill(this); }

void FeatureUIControlView::PlayFX(const std::string& name) {
    if (soundService) soundService->PlayFX(name);
}

void FeatureUIControlView::SetReelPosition(const std::vector<std::vector<SymbolViewInfo>>& cells) {
    // The first non-empty layout is kept for the view's life, so later calls change nothing.
    if (!ReelPosition.empty()) return;
    for (const std::vector<SymbolViewInfo>& reel : cells) {
        std::vector<engine::Vector3>& column = ReelPosition.emplace_back();
        for (const SymbolViewInfo& cell : reel) column.push_back({cell.position.x, cell.position.y, 0});
    }
}

// The row is checked against its own reel's column, since columns may differ in length. Before
// SetReelPosition has run there are no reels and the answer is false.
bool FeatureUIControlView::HasCell(int32_t reel, int32_t row) const {
    return reel >= 0 && static_cast<size_t>(reel) < ReelPosition.size() && row >= 0 &&
           static_cast<size_t>(row) < ReelPosition[static_cast<size_t>(reel)].size();
}

// Gives null for a number outside the list, and the entry itself may be null too, so callers test
// the result.
engine::Ref<FeatureDoorView> FeatureUIControlView::Door(int32_t doorNumber) const {
    return doorNumber >= 0 && static_cast<size_t>(doorNumber) < featureDoorView.size()
               ? featureDoorView[static_cast<size_t>(doorNumber)]
               : nullptr;
}

engine::Ref<SymbolView> FeatureUIControlView::Shine(int32_t doorNumber) const {
    return doorNumber >= 0 && static_cast<size_t>(doorNumber) < doorShine.size()
               ? doorShine[static_cast<size_t>(doorNumber)]
               : nullptr;
}

void FeatureUIControlView::DoPartileDoor() {
    // Shared by both paths below: at once when there is no opening animation, otherwise when it
    // ends. It holds a plain this, which is why the delayed path wraps it in WeakBind.
    const auto showDoors = [this] {
        if (particleDoor) {
            particleDoor->StopAnimation();
            particleDoor->Hide();
        }
        if (featureGroup) featureGroup->SetActive(true);
    };
    if (!particleDoor) {
        showDoors();
        return;
    }
    particleDoor->Show();
    PlayThen(particleDoor.Get(), ANIMATION_FEATURE_SHOW_UP,
             engine::WeakBind(this, [showDoors](FeatureUIControlView&) { showDoors(); }));
}

// Three added balls with two rows give 2, and a negative count gives 0. The loops can thus take
// rows.front() without finding the queue empty.
int32_t FeatureUIControlView::BallsToFly(const std::deque<int32_t>& rows, int32_t addFeatureSymbolCount) {
    return std::min(static_cast<int32_t>(rows.size()), std::max(addFeatureSymbolCount, 0));
}

// Takes the rows by value because it pops them and they must outlive its waits. The callback comes
// with the last light, or at once when there is none to show, so whoever waits for it is not left
// hanging.
engine::Coroutine FeatureUIControlView::DoFeatureLight(std::deque<int32_t> rows, int32_t, int32_t addFeatureSymbolCount,
                                                       Callback callback) {
    const int32_t lights = BallsToFly(rows, addFeatureSymbolCount);
    // A record that counts more balls than the last reel shows ends its lights with the last row.
    if (lights == 0 && callback) callback();
    for (int32_t addedBall = 0; addedBall < lights; ++addedBall) {
        // The sound's level climbs with the balls of this spin: the first plays Lv1, the second
        // Lv2.
        PlayFX(WithNumber(SOUND_C2_COLLECTING, addedBall + 1));
        const int32_t row = rows.front();
        rows.pop_front();
        const bool last = addedBall + 1 == lights;
        const engine::Ref<SymbolView> light = row >= 0 && static_cast<size_t>(row) < flyBallLight.size()
                                                  ? flyBallLight[static_cast<size_t>(row)]
                                                  : nullptr;
        // Earlier lights end without effect; the last one reports and then hides the whole set.
        const auto done = [this, last, callback] {
            if (!last) return;
            if (callback) callback();
            for (const engine::Ref<SymbolView>& each : flyBallLight)
                if (each) each->Hide();
        };
        if (light && HasCell(kLastReel, row)) {
            light->transform()->SetPosition(ReelPosition[kLastReel][static_cast<size_t>(row)]);
            light->Show();
            PlayThen(light.Get(), FLY_BALL_LIGHT_ANIMATION,
                     engine::WeakBind(this, [done](FeatureUIControlView&) { done(); }));
        } else {
            // A light that can't be shown counts as finished, or a missing last one would keep the
            // callback from running.
            done();
        }
        if (!last) co_yield engine::WaitForSecondsRealtime(delayBetweenBalls);
    }
}

engine::Coroutine FeatureUIControlView::SendFeatureBallFly(std::deque<int32_t> rows, int32_t featureSymbolCount,
                                                           int32_t addFeatureSymbolCount) {
    // Cleared before CheckDoorEvent starts, as a true left from the spin before would let its wait
    // pass before a ball has flown.
    isFlyEnd = false;
    StartCoroutine(CheckDoorEvent(featureSymbolCount, addFeatureSymbolCount));
    const int32_t balls = BallsToFly(rows, addFeatureSymbolCount);
    // With nothing to fly no landing will raise the flag, so it is raised here.
    if (balls == 0) isFlyEnd = true;
    for (int32_t addedBall = 0; addedBall < balls; ++addedBall) {
        const int32_t row = rows.front();
        rows.pop_front();
        // The ball's number in the whole free game, from 0; the record's counts keep it below 15.
        const int32_t number = featureSymbolCount + addedBall - addFeatureSymbolCount;
        const bool last = addedBall + 1 == balls;
        const engine::Ref<SymbolView> ball =
            row >= 0 && static_cast<size_t>(row) < flyBall.size() ? flyBall[static_cast<size_t>(row)] : nullptr;
        if (ball && HasCell(kLastReel, row)) {
            // The ball is placed before Show, so it doesn't appear where its last flight ended.
            ball->transform()->SetPosition(ReelPosition[kLastReel][static_cast<size_t>(row)]);
            co_yield Waiter::endOffFrame;
        }
        Callback landed;
        // Just the last ball carries a landing callback; for the others it stays empty.
        if (last) landed = engine::WeakBind(this, [](FeatureUIControlView& view) { view.isFlyEnd = true; });
        // The count already includes this spin's balls. With three balls to a door, a count of 7
        // with 2 added gives numbers 5 and 6: the last slot of door 1, then the first slot of door
        // 2, doors counted from 0.
        const engine::Ref<FeatureDoorView> door = Door(number / kBallsPerDoor);
        if (ball && door) {
            ball->Show();
            door->DoFlyBall(number % kBallsPerDoor, ball,
                            engine::WeakBind(this, [](FeatureUIControlView& view) { view.PlayFX(SOUND_C2_COLLECT); }),
                            std::move(landed));
        } else if (landed) {
            // Without a ball or a door there is no flight, so the landing is reported directly and
            // CheckDoorEvent can go on.
            landed();
        }
        if (!last) co_yield engine::WaitForSecondsRealtime(delayBetweenBalls);
    }
}

// Waits for the last landing, then gives the mediator one of two answers, door filled or not, and
// clears the flying balls away.
engine::Coroutine FeatureUIControlView::CheckDoorEvent(int32_t featureSymbolCount, int32_t addFeatureSymbolCount) {
    co_yield engine::WaitUntil([this] { return isFlyEnd; });
    // Fewer balls wait longer. The launches take (added - 1) delays and this adds (kRows - added),
    // so a collection lasts about the same for one ball as for a full reel.
    co_yield engine::WaitForSecondsRealtime(retriggerWaitTime +
                                            static_cast<float>(kRows - addFeatureSymbolCount) * delayBetweenBalls);
    // The record's own counts decide, not the count this panel saw: a free game recovered part-way
    // starts the panel at 0 and must not open a door the server did not fill.
    const bool fills =
        (featureSymbolCount - addFeatureSymbolCount) / kBallsPerDoor < featureSymbolCount / kBallsPerDoor;
    // With three balls to a door, going from 5 to 7 crosses a boundary (1 < 2) and fills a door;
    // going from 4 to 5 does not (1 and 1).
    if (fills) {
        PlayFX(featureSymbolCount == kMostBalls ? SOUND_ADD_FREE_SPINS_MAX : SOUND_ADD_FREE_SPINS);
        if (mediator) mediator->OnFeatureBallComplete();
    } else if (mediator) {
        mediator->OnFeatureNoBallComplete();
    }
    for (const engine::Ref<SymbolView>& ball : flyBall) {
        if (!ball) continue;
        ball->Hide();
        // The scale is put back so that the next flight starts at full size, whatever the last one
        // left.
        ball->transform()->SetLocalScale(engine::Vector3::one());
    }
    saveFeatureSymbolCount = featureSymbolCount;
}

void FeatureUIControlView::SendBallLightEvent(int32_t doorNumber) {
    if (const engine::Ref<FeatureDoorView> door = Door(doorNumber)) door->DoBallLight(ballLightTime);
}

// Symbol IDs run two ahead of the M numbers, so ID 3 gives "DownFeatureM1". AppendConsoleLines
// relies on the same offset.
std::string FeatureUIControlView::GetDoorAnimationName(int32_t changeSymbolID) {
    return "DownFeatureM" + std::to_string(changeSymbolID - 2);
}

// Opens a filled door on its symbol. The symbol is noted before the shine is looked up, so the
// console lines know it even for a door without one.
void FeatureUIControlView::DoDoorShine(int32_t doorNumber, int32_t changeSymbolID) {
    if (doorNumber == static_cast<int32_t>(kSecondBackgroundDoor)) {
        if (soundService) soundService->PlayBGM(BGM_BACKGROUND_2);
        if (mediator) mediator->SetBackGroundAnimation2();
    }
    if (doorNumber >= 0 && static_cast<size_t>(doorNumber) < doorSymbols_.size())
        doorSymbols_[static_cast<size_t>(doorNumber)] = changeSymbolID;
    const engine::Ref<SymbolView> shine = Shine(doorNumber);
    if (!shine) {
        // Without the door's shine the shake follows at once.
        if (mediator) mediator->CallShakeEvent();
        return;
    }
    shine->Show();
    shine->PlayAnimation(GetDoorAnimationName(changeSymbolID), 0);
    // Started after PlayAnimation because the wait is worked out from the clip now playing.
    StartCoroutine(CheckShakeEventTime(doorNumber));
}

// The number of balls sets the filled slots, but the length of doorSymbols decides which doors are
// open.
void FeatureUIControlView::RestoreCollection(int32_t balls, const std::vector<int32_t>& doorSymbols) {
    saveFeatureSymbolCount = balls;
    for (int32_t number = 0; number < kDoors; ++number) {
        const auto at = static_cast<size_t>(number);
        const bool open = at < doorSymbols.size();
        // Each door takes its share of the total: 7 balls at three to a door give 3, 3, 1, 0 and
        // 0.
        if (const engine::Ref<FeatureDoorView> door = Door(number))
            door->ShowCollected(std::clamp(balls - number * kBallsPerDoor, 0, kBallsPerDoor), open);
        if (!open) continue;
        if (at < doorSymbols_.size()) doorSymbols_[at] = doorSymbols[at];
        // The symbol as its shine ends: the clip's last frame.
        if (const engine::Ref<SymbolView> shine = Shine(number)) {
            shine->Show();
            shine->PlayAnimation(GetDoorAnimationName(doorSymbols[at]), 1);
        }
    }
    if (featureGroup) featureGroup->SetActive(true);
    // Past the third door the game plays on its second background and music, as when that door
    // opened.
    if (doorSymbols.size() > kSecondBackgroundDoor) {
        // The size test holds once the list reaches that door's index, the same door at which
        // DoDoorShine makes this switch.
        if (soundService) soundService->PlayBGM(BGM_BACKGROUND_2);
        if (mediator) mediator->SetBackGroundAnimation2();
    }
}

engine::Coroutine FeatureUIControlView::CheckShakeEventTime(int32_t doorNumber) {
    const engine::Ref<SymbolView> shine = Shine(doorNumber);
    const float length = shine ? shine->GetAnimationDuration() : 0;
    const float played = shine ? shine->GetCurrentPlayFrame() : 0;
    // The shake is called at three quarters of the clip's remaining time, before the shine ends. A
    // clip of 2 seconds just started waits 1.5 seconds; one already half played waits 0.75.
    const float wait = (1 - played) * (length * 0.75f);
    if (wait > 0) co_yield engine::WaitForSecondsRealtime(wait);
    if (mediator) mediator->CallShakeEvent();
}

// OnShakeEnd is reported with or without a shine to move, so the flow continues either way. The z
// strength of 0 keeps the shake in the panel's plane.
void FeatureUIControlView::DoDoorShake(int32_t doorNumber) {
    const engine::Ref<SymbolView> shine = Shine(doorNumber);
    const auto ended = engine::WeakBind(this, [](FeatureUIControlView& view) {
        if (view.mediator) view.mediator->OnShakeEnd();
    });
    if (!shine) {
        ended();
        return;
    }
    ShakePosition(shine->transform(), shakeTime, {shakeStr.x, shakeStr.y, 0}, shakeVibrato, ended);
}

// Ball counts come from the proxy but open symbols from this panel, so a door can read "full"
// until DoDoorShine or RestoreCollection notes its symbol.
void FeatureUIControlView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (!mediator || !mediator->featureProxy) return;
    const FeatureProxy& feature = *mediator->featureProxy;
    const int32_t balls = feature.featureSymbolCount();
    std::string doors = "doors:";
    for (int32_t door = 0; door < kDoors; ++door) {
        const int32_t in = std::clamp(balls - door * kBallsPerDoor, 0, kBallsPerDoor);
        const size_t at = static_cast<size_t>(door);
        const int32_t behind = at < doorSymbols_.size() ? doorSymbols_[at] : 0;
        // The order of the cases matters, as the last two take a full door for granted. With 7
        // balls at three to a door and symbol ID 4 noted for the first door alone, the line reads
        // "1 open on M2, 2 full, 3 holds 1 ball, 4 empty, 5 empty".
        std::string state = in == 0                  ? "empty"
                            : in == 1                ? "holds 1 ball"
                            : in < kBallsPerDoor     ? "holds " + std::to_string(in) + " balls"
                            : behind >= SymbolID::M1 ? "open on M" + std::to_string(behind - 2)
                                                     : "full";
        doors += std::string(door == 0 ? " " : ", ") + std::to_string(door + 1) + " " + state;
    }
    lines.push_back(doors + " (" + std::to_string(balls) + " of " + std::to_string(kMostBalls) + " balls)");
    std::string gold;
    const std::vector<int32_t>& marks = feature.mSymbolToWild();
    // The index is the M number less one: marks of 0, 1, 1 give "M2, M3".
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i] != 0) gold += std::string(gold.empty() ? "" : ", ") + "M" + std::to_string(i + 1);
    lines.push_back("gold symbols (wild on reels 2 to 5): " + (gold.empty() ? std::string("none") : gold));
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::FeatureUIControlView, "Korvane.Slot.Quastel.FeatureUIControlView") {
    using Korvane::Slot::Quastel::FeatureUIControlView;
    // The members filled at run time, such as flyBall, ReelPosition and isFlyEnd, are not
    // registered as fields.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &FeatureUIControlView::mediator, {{"inject"}})
        .Field("soundService", &FeatureUIControlView::soundService, {{"inject"}})
        .Field("particleDoor", &FeatureUIControlView::particleDoor)
        .Field("featureGroup", &FeatureUIControlView::featureGroup)
        .Field("featureDoorView", &FeatureUIControlView::featureDoorView)
        .Field("doorShine", &FeatureUIControlView::doorShine)
        .Field("flyBallTemplate", &FeatureUIControlView::flyBallTemplate)
        .Field("flyBallLightTemplate", &FeatureUIControlView::flyBallLightTemplate)
        .Field("ballLightTime", &FeatureUIControlView::ballLightTime)
        .Field("delayBetweenBalls", &FeatureUIControlView::delayBetweenBalls)
        .Field("retriggerWaitTime", &FeatureUIControlView::retriggerWaitTime)
        .Field("shakeTime", &FeatureUIControlView::shakeTime)
        .Field("shakeStr", &FeatureUIControlView::shakeStr)
        .Field("shakeVibrato", &FeatureUIControlView::shakeVibrato);
}
