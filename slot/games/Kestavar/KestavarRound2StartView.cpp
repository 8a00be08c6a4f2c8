/*
 * Shows round 2's two half-boards and drives two timed sequences on them. PlayCountUp raises the
 * spin figure one step per delay and passes each step to the mediator. PlayStartAnimation cuts
 * that count short, sends a slash across and, after a delay, lets PlayBoardMove start the slide.
 * FixedUpdate moves slash and boards from stored start times, while delayed tweens handle the
 * waiting. The count's tweens use the address of countingUp_ as target and the others use the view
 * itself, so the count can be killed alone. ResetView is the common end state: boards centred,
 * opaque and hidden.
 */
#include "slot/games/Kestavar/KestavarRound2StartView.h"

#include "core/Injector.h"
#include "engine/loop/Time.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "slot/games/Kestavar/KestavarRound2StartViewMediator.h"
#include "slot/games/Kestavar/Kestavar_R2StartViewGroup.h"

namespace Korvane::Slot::Kestavar {

namespace {

// Clamps t, so callers may pass a fraction past 1 and still land exactly on b.
engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

// ResetView needs no mediator, so the boards are hidden before injection takes place.
void KestavarRound2StartView::Awake() {
    ResetView();
    Injector::Inject(this);
}

void KestavarRound2StartView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void KestavarRound2StartView::OnDisable() {
    if (mediator) mediator->Deregister(this);
    // This kills only tweens aimed at the view. The count-up's delay has &countingUp_ as its
    // target, so clearing the flag is what makes a pending step do nothing.
    engine::Tweens::Kill(this);
    countingUp_ = false;
}

void KestavarRound2StartView::OnDestroy() { engine::Tweens::Kill(this); }

// The right board speaks for both, because ShowBoard and ResetView switch the two together. A true
// result also means rightRoot can be dereferenced.
bool KestavarRound2StartView::BoardsShown() const { return rightRoot && rightRoot->gameObject()->activeSelf(); }

// Clearing startAlpha first stops FixedUpdate from moving or fading the boards again after they
// are put back.
void KestavarRound2StartView::ResetView() {
    startAlpha = false;
    for (Kestavar_R2StartViewGroup* board : {rightRoot.Get(), leftRoot.Get()})
        if (board) {
            board->transform()->SetLocalPosition({0, 0, 0});
            // The boards must be active while SetAlpha runs: it searches active children only, and
            // a hidden board would keep the zero alpha of its last fade. They are hidden again
            // below.
            board->gameObject()->SetActive(true);
        }
    SetAlpha(1);
    for (Kestavar_R2StartViewGroup* board : {rightRoot.Get(), leftRoot.Get()})
        if (board) board->gameObject()->SetActive(false);
}

void KestavarRound2StartView::ShowBoard() {
    for (Kestavar_R2StartViewGroup* board : {rightRoot.Get(), leftRoot.Get()})
        if (board) board->gameObject()->SetActive(true);
}

void KestavarRound2StartView::SetBoardValue(int32_t spinTimes, int32_t figures) {
    for (Kestavar_R2StartViewGroup* board : {rightRoot.Get(), leftRoot.Get()})
        if (board) board->SetBoardValue(spinTimes, figures);
}

// Counts from 5 to targetTimes, one per countUpDelay. With a target of 8 and a delay of 0.5, the
// boards read 6, 7 and 8 after 0.5, 1 and 1.5 seconds. The figure count stays the same throughout.
void KestavarRound2StartView::PlayCountUp(int32_t targetTimes, int32_t figures) {
    kestavarCount = figures;
    targetSpinTime = targetTimes;
    currentSpinTime = 5;
    // Drops a step still waiting from an earlier count, which would otherwise run beside the new
    // one and raise the number twice per delay.
    engine::Tweens::Kill(&countingUp_);
    countingUp_ = true;
    CountUpStep();
}

// Schedules one step, and that step calls this method again, so at most one delay of a count is
// waiting at a time. The flag falls once the target is reached.
void KestavarRound2StartView::CountUpStep() {
    // The count only rises: a total of five or less has nothing to count.
    if (currentSpinTime >= targetSpinTime) {
        countingUp_ = false;
        return;
    }
    engine::Tweens::DelayedCall(countUpDelay,
                                engine::WeakBind(this,
                                                 [](KestavarRound2StartView& view) {
                                                     // OnDisable clears the flag without killing this
                                                     // tween, so the step has to check it before touching
                                                     // the boards.
                                                     if (!view.countingUp_) return;
                                                     view.currentSpinTime += 1;
                                                     view.SetBoardValue(view.currentSpinTime, view.kestavarCount);
                                                     // The round counter outside the boards gets the same
                                                     // number in the same step, so the two rise together.
                                                     if (view.mediator)
                                                         view.mediator->UpdateCBWUI(view.currentSpinTime);
                                                     view.CountUpStep();
                                                 }),
                                false)
        .SetTarget(&countingUp_);
}

// With delays of 0.2 before the slide, 0.3 for the slash and 0.5 for the slide, the slash is two
// thirds across when the boards begin to part, and they are gone 0.7 seconds after the start.
void KestavarRound2StartView::PlayStartAnimation() {
    if (countingUp_) {
        // A start during the count jumps to its end: the pending step is killed and the boards get
        // the total at once, so they never slide off showing a partial number.
        engine::Tweens::Kill(&countingUp_);
        countingUp_ = false;
        SetBoardValue(targetSpinTime, kestavarCount);
    }
    // Each start of round 2 has a slash of its own; the last one's is let go.
    if (slashObj) engine::Object::Destroy(slashObj.Get());
    // The slash is made a child of this view, so SetAlpha reaches its sprites too and it fades
    // along with the boards.
    slashObj = slashPrefab ? engine::Object::Instantiate(*slashPrefab.Get(), transform()) : nullptr;
    if (slashObj && startPosition) slashObj->transform()->SetPosition(startPosition->position());
    ShowBoard();
    startSlash = true;
    slashTimer = engine::Time::time();
    // The delays wait on the game's clock, which the slide and the slash move by.
    engine::Tweens::DelayedCall(boardOpenDelay, engine::WeakBind(this, &KestavarRound2StartView::PlayBoardMove), false)
        .SetTarget(this);
}

// Only records the start time and raises the flag; the movement itself is done in FixedUpdate.
void KestavarRound2StartView::PlayBoardMove() {
    startAlpha = true;
    alphaTimer = engine::Time::time();
    engine::Tweens::DelayedCall(boardMoveDuration, engine::WeakBind(this, &KestavarRound2StartView::ResetView), false)
        .SetTarget(this);
}

void KestavarRound2StartView::FixedUpdate() {
    const float now = engine::Time::time();
    if (startAlpha) {
        // A duration of zero or less gives 2, which counts as finished on the first step and
        // avoids dividing by zero.
        const float t = boardMoveDuration > 0 ? (now - alphaTimer) / boardMoveDuration : 2;
        // The halves part in opposite directions. Halfway through, with distances 4 and 2, the
        // right board is at (2, 1), the left at (-2, -1), and alpha is 0.5.
        if (rightRoot)
            rightRoot->transform()->SetLocalPosition(Lerp({0, 0, 0}, {boardXMoveDistance, boardYMoveDistance, 0}, t));
        if (leftRoot)
            leftRoot->transform()->SetLocalPosition(Lerp({0, 0, 0}, {-boardXMoveDistance, -boardYMoveDistance, 0}, t));
        SetAlpha(1 - std::clamp(t, 0.0f, 1.0f));
        if (t > 1) {
            startAlpha = false;
            ResetView();
            // The boards are already hidden and back at the centre when the mediator is told, so
            // it may start something new on them.
            if (mediator) mediator->OnStartComplete();
        }
    }
    if (startSlash) {
        // The slash keeps its own timer because it starts before the boards do and runs for its
        // own duration.
        const float t = slashMoveDuration > 0 ? (now - slashTimer) / slashMoveDuration : 2;
        if (slashObj && startPosition && endPosition)
            slashObj->transform()->SetPosition(Lerp(startPosition->position(), endPosition->position(), t));
        if (t > 1) startSlash = false;
    }
}

// Covers every active sprite and label below this view, not just those of the boards. Inactive
// children are skipped and keep the alpha they had.
void KestavarRound2StartView::SetAlpha(float alpha) {
    for (engine::SpriteRenderer* sprite : GetComponentsInChildren<engine::SpriteRenderer>(false))
        sprite->color.a = alpha;
    // The boards' numbers and captions fade with them.
    for (engine::Text* label : GetComponentsInChildren<engine::Text>(false)) {
        // This label's colour is read as a copy, so it must be written back through SetColor; the
        // other two kinds are changed in place.
        engine::Color color = label->color();
        color.a = alpha;
        label->SetColor(color);
    }
    for (engine::TextMesh* label : GetComponentsInChildren<engine::TextMesh>(false)) label->color.a = alpha;
}

// What the boards read: their values are set before the count-up takes them over.
void KestavarRound2StartView::AppendConsoleLines(std::vector<std::string>& lines) const {
    // This check also guards the dereference of rightRoot just below.
    if (!BoardsShown()) return;
    const Kestavar_R2StartViewGroup& board = *rightRoot;
    const std::string spins = board.spinTimeValue ? board.spinTimeValue->text() : std::to_string(currentSpinTime);
    const std::string figures =
        board.kestavarCountValue ? board.kestavarCountValue->text() : std::to_string(kestavarCount);
    // The singular is chosen by comparing the text, so a board reading 1 gives "round 2 boards: 6
    // spins, 1 figure (counting up)" while the count runs.
    lines.push_back("round 2 boards: " + spins + " spins, " + figures + (figures == "1" ? " figure" : " figures") +
                    (countingUp_ ? " (counting up)" : ""));
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::KestavarRound2StartView, "Korvane.Slot.Kestavar.KestavarRound2StartView") {
    using Korvane::Slot::Kestavar::KestavarRound2StartView;
    using V = KestavarRound2StartView;
    // Scene references, durations and distances are registered; running state such as the timers,
    // flags and counters is not.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("rightRoot", &V::rightRoot)
        .Field("leftRoot", &V::leftRoot)
        .Field("slashPrefab", &V::slashPrefab)
        .Field("startPosition", &V::startPosition)
        .Field("endPosition", &V::endPosition)
        .Field("slashMoveDuration", &V::slashMoveDuration)
        .Field("boardMoveDuration", &V::boardMoveDuration)
        .Field("boardOpenDelay", &V::boardOpenDelay)
        .Field("boardXMoveDistance", &V::boardXMoveDistance)
        .Field("boardYMoveDistance", &V::boardYMoveDistance)
        .Field("countUpDelay", &V::countUpDelay);
}
