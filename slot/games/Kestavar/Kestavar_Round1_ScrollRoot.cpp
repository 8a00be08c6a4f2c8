/*
 * Counts shurikens into an open scroll one dart at a time and files each full scroll in a row.
 * ShootSuriken starts a count; Fly and Landed repeat until the darts run out or the scroll is
 * full, then FullScroll, CheckNeedChangeText, ResetScroll, Fold and Filed put it away and NewStart
 * opens the next. alreadyCount is the open scroll's fill, needCount the darts still to fly and
 * kestavarCount the scrolls filed. Each step is started by the end of the one before, and Finished
 * tells the view that the count is over.
 */
#include "slot/games/Kestavar/Kestavar_Round1_ScrollRoot.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Kestavar/KestavarLockWildView.h"
#include "slot/games/Kestavar/KestavarLockWildViewMediator.h"

namespace Korvane::Slot::Kestavar {

namespace {

// The times of the bar's steps, in seconds.
constexpr float kMaskSlideLeft = 0.5f, kOpenTurn = 0.6f, kOpenPause = 0.25f, kOpenSlide = 1.0f;
// The first dart lands 0.5 seconds after the start and each later one 0.11 after the last, so
// three darts take 0.72 seconds.
constexpr float kFirstDart = 0.4f, kNextDart = 0.01f, kDartFlight = 0.1f, kFlash = 0.1f, kFlashBack = 0.05f;
// Rolling up, folding and the way to the holder run one after another, a full second in all.
constexpr float kRollUp = 0.7f, kFold = 0.1f, kToHolder = 0.2f, kHolderSlide = 0.2f;
constexpr float kScaleWait = 0.3f, kScaleTime = 0.2f;
// A distance, not a time: the row of filed scrolls moves this far left for each scroll, in Filed
// and in RecoveryTopUI alike.
constexpr float kFiledStep = 0.5f;
// Where the bar's pieces go, in its own units.
constexpr float kMaskSlideLeftBy = 2, kDartStartRight = 8, kRolledUpX = -6;
constexpr float kFoldTurn = -30, kFoldLift = 0.15f, kFiledOffsetX = -0.24f, kFiledOffsetY = 0.13f;
// The mask's turn while the scroll is still closed; ResetView sets it and NewStart turns away from
// it.
const engine::Vector3 kMaskClosedTurn{0, 0, 90};

// World Euler angles straight from where they stand to `end`: a turn of more than half a circle
// goes the long way round, as the mask's opening turn is drawn.
engine::Tween TurnAllTheWay(engine::Transform* transform, const engine::Vector3& end, float duration) {
    // The angles are tweened as plain numbers: from 90 to 350 the turn sweeps 260 degrees up, not
    // 100 down.
    engine::Ref<engine::Transform> ref(transform);
    return engine::Tweens::To([ref] { return engine::detail::LiveTransform(ref).eulerAngles(); },
                              [ref](const engine::Vector3& v) { engine::detail::LiveTransform(ref).SetEulerAngles(v); },
                              end, duration);
}

}  // namespace

void Kestavar_Round1_ScrollRoot::Awake() {
    // Parented before scrollInitPos is read, because a local position only has meaning under its
    // final parent.
    if (scroll && ScrollRoot) scroll->SetParent(ScrollRoot.Get());
    if (scrollMask) scrollMaskInitPos = scrollMask->localPosition();
    if (scroll) scrollInitPos = scroll->localPosition();
    if (CloseScrollRoot) closeScrollInitPosl = CloseScrollRoot->localPosition();
}

void Kestavar_Round1_ScrollRoot::OnEnable() { ResetView(); }

void Kestavar_Round1_ScrollRoot::OnDisable() {
    // Killed before the report, so no dart or fold of the old count goes on after the view has
    // been told.
    engine::Tweens::Kill(this);
    DropFlyingShuriken();
    // A count cut short still ends, so the spin waiting for it goes on.
    if (counting_) Finished();
}

void Kestavar_Round1_ScrollRoot::OnDestroy() {
    engine::Tweens::Kill(this);
    DropFlyingShuriken();
}

// Removes the dart in flight, if there is one, and clears the reference, so calling it twice does
// no harm.
void Kestavar_Round1_ScrollRoot::DropFlyingShuriken() {
    if (flying_) engine::Object::Destroy(flying_.Get());
    flying_ = {};
}

// Lights the first slots and hides the rest: with 3, slots 0, 1 and 2 are on; with 0, none is.
void Kestavar_Round1_ScrollRoot::ShowSlots(int32_t lit) {
    for (size_t slot = 0; slot < surikenTarget.size(); ++slot)
        if (surikenTarget[slot]) surikenTarget[slot]->SetActive(static_cast<int32_t>(slot) < lit);
}

// Collects what fades with the bar: the sprites under the scroll, hidden ones on request, and the
// title, which is added separately.
std::vector<engine::SpriteRenderer*> Kestavar_Round1_ScrollRoot::Sprites(bool hiddenToo) const {
    std::vector<engine::SpriteRenderer*> sprites =
        scroll ? scroll->GetComponentsInChildren<engine::SpriteRenderer>(hiddenToo)
               : std::vector<engine::SpriteRenderer*>{};
    if (ScrollTitle) sprites.push_back(ScrollTitle.Get());
    return sprites;
}

// Clears the counters and puts the pieces back for a new round, with no scroll filed and the mask
// closed. It relies on the positions recorded in Awake.
void Kestavar_Round1_ScrollRoot::ResetView() {
    // Tweens go first, or one still running would move a piece again after it was put back.
    engine::Tweens::Kill(this);
    DropFlyingShuriken();
    if (scroll && ScrollRoot) scroll->SetParent(ScrollRoot.Get());
    alreadyCount = needCount = kestavarCount = 0;
    isBig = false;
    awaitingNewScroll_ = counting_ = false;
    ShowSlots(0);
    // A flash cut short would leave its slot enlarged.
    for (const auto& slot : surikenTarget)
        if (slot) slot->transform()->SetLocalScale({1, 1, 1});
    if (newScrollEffect) newScrollEffect->SetActive(false);
    if (CloseScrollRoot) CloseScrollRoot->SetLocalPosition(closeScrollInitPosl);
    for (const auto& filed : closeScrolls)
        if (filed) filed->SetActive(false);
    if (scrollMask) {
        scrollMask->SetLocalPosition(scrollMaskInitPos);
        scrollMask->SetLocalEulerAngles(kMaskClosedTurn);
    }
    if (ScrollRoot) ScrollRoot->SetLocalScale({1, 1, 1});
    if (scroll) {
        scroll->SetLocalPosition(scrollInitPos);
        scroll->SetLocalScale({1, 1, 1});
        scroll->gameObject()->SetActive(true);
    }
    // Undoes FadeOutView; hidden sprites are included because they may have been visible when the
    // fade ran.
    for (engine::SpriteRenderer* sprite : Sprites(true)) sprite->color = engine::Color::white();
}

// Opens the scroll: the mask slides aside and turns for 0.6 seconds, rests 0.25 and slides open
// for 1.0, 1.85 in all. The callbacks are written last step first, since each one captures its
// successor.
void Kestavar_Round1_ScrollRoot::NewStart() {
    // Darts left over from the scroll before carry on here; with none the scroll just stays open.
    auto counts = engine::WeakBind(this, [](Kestavar_Round1_ScrollRoot& bar) {
        if (bar.needCount != 0) bar.ShootSuriken(false);
    });
    auto slideOpen = engine::WeakBind(this, [counts](Kestavar_Round1_ScrollRoot& bar) {
        if (bar.view && bar.view->mediator) bar.view->mediator->PlayFX(bar.view->onScrollOpen_Sound);
        if (!bar.scrollMask) {
            engine::Tweens::DelayedCall(kOpenSlide, counts).SetTarget(&bar);
            return;
        }
        engine::TweenLocalMoveAxis(bar.scrollMask.Get(), engine::Axis::X, bar.scrollMaskTargetPos.x, kOpenSlide)
            .OnComplete(counts)
            .SetTarget(&bar);
    });
    auto turned = engine::WeakBind(this, [slideOpen](Kestavar_Round1_ScrollRoot& bar) {
        engine::Tweens::DelayedCall(kOpenPause, slideOpen).SetTarget(&bar);
    });
    // Without a mask the same times are waited out, so the count keeps its pace.
    if (!scrollMask) {
        engine::Tweens::DelayedCall(kOpenTurn, turned).SetTarget(this);
        return;
    }
    engine::TweenMoveAxis(scrollMask.Get(), engine::Axis::X, scrollMask->position().x - kMaskSlideLeftBy,
                          kMaskSlideLeft)
        .SetTarget(this);
    // The turn outlasts the slide by 0.1 seconds, so the next step hangs on the turn.
    TurnAllTheWay(scrollMask.Get(), scrollMaskTargetRote, kOpenTurn)
        .SetEase(engine::Ease::InSine)
        .OnComplete(turned)
        .SetTarget(this);
}

// Starts a count of new darts. A count of zero or less is reported at once, so the caller always
// gets its answer.
void Kestavar_Round1_ScrollRoot::ShootSuriken(int32_t count) {
    needCount = count;
    if (needCount <= 0) return Finished();
    // The bool picks the other overload, which sends one dart and leaves needCount alone; an int
    // here would begin a new count.
    ShootSuriken(false);
}

void Kestavar_Round1_ScrollRoot::ShootSuriken(bool isFast) {
    counting_ = true;
    // Called for each dart, but only the first has an effect, as ChangeScale ignores a size the
    // bar already has.
    ChangeScale(true);
    engine::Tweens::DelayedCall(isFast ? kNextDart : kFirstDart,
                                engine::WeakBind(this, &Kestavar_Round1_ScrollRoot::Fly))
        .SetTarget(this);
}

void Kestavar_Round1_ScrollRoot::Fly() {
    // The fill doubles as the index of the next free slot: with 3 filled, the dart flies to slot
    // 3, the fourth.
    const auto index = static_cast<size_t>(alreadyCount);
    engine::GameObject* slot = index < surikenTarget.size() ? surikenTarget[index].Get() : nullptr;
    auto landed = engine::WeakBind(this, &Kestavar_Round1_ScrollRoot::Landed);
    // Without a slot or a prefab nothing is drawn, but the flight time passes and Landed still
    // counts the dart.
    if (!slot || !smallSuriken_Prefab) {
        engine::Tweens::DelayedCall(kDartFlight, landed).SetTarget(this);
        return;
    }
    DropFlyingShuriken();
    engine::Transform* under = ScrollRoot ? ScrollRoot.Get() : transform();
    flying_ = engine::Object::Instantiate(*smallSuriken_Prefab.Get(), under);
    flying_->SetActive(true);
    const engine::Vector3 at = slot->transform()->position();
    // The dart starts 8 units right of its slot at the same height, so only x has to be tweened.
    flying_->transform()->SetPosition({at.x + kDartStartRight, at.y, 0});
    engine::TweenMoveAxis(flying_->transform(), engine::Axis::X, at.x, kDartFlight).OnComplete(landed).SetTarget(this);
}

// Lights a slot with a short swell: sprite 1 while it grows to 1.1, then sprite 0 as it returns to
// 1. Either sprite may be missing, and the picture then stays as it is.
void Kestavar_Round1_ScrollRoot::Flash(engine::GameObject& slot) {
    slot.SetActive(true);
    auto* picture = slot.GetComponent<engine::SpriteRenderer>();
    if (picture && smallSurikenSprites.size() > 1) picture->SetSprite(smallSurikenSprites[1]);
    engine::Ref<engine::GameObject> lit(&slot);
    engine::TweenScale(slot.transform(), {1.1f, 1.1f, 1.1f}, kFlash)
        .OnComplete(engine::WeakBind(this,
                                     [lit](Kestavar_Round1_ScrollRoot& bar) {
                                         // The slot may be gone by the time the swell ends, so it
                                         // is held by reference and tested here.
                                         if (!lit) return;
                                         auto* shown = lit->GetComponent<engine::SpriteRenderer>();
                                         if (shown && !bar.smallSurikenSprites.empty())
                                             shown->SetSprite(bar.smallSurikenSprites[0]);
                                         engine::TweenScale(lit->transform(), {1, 1, 1}, kFlashBack).SetTarget(&bar);
                                     }))
        .SetTarget(this);
}

void Kestavar_Round1_ScrollRoot::Landed() {
    DropFlyingShuriken();
    const auto index = static_cast<size_t>(alreadyCount);
    // Flashed before the count goes up, while the index still names the slot just hit.
    if (index < surikenTarget.size() && surikenTarget[index]) Flash(*surikenTarget[index]);
    alreadyCount += 1;
    if (view && view->mediator) view->mediator->PlayFX(view->surikenHid_Sound);
    needCount -= 1;
    // Tested before the darts run out: a last dart that also fills the scroll must still file it,
    // and Filed then reports the end.
    if (alreadyCount >= kSlots) return FullScroll();
    if (needCount <= 0) return Finished();
    ShootSuriken(true);
}

void Kestavar_Round1_ScrollRoot::FullScroll() {
    if (view && view->mediator) view->mediator->PlayFX(view->onScrollFilled_Sound);
    if (newScrollEffect) newScrollEffect->SetActive(true);
    // Set before the animation starts or CheckNeedChangeText is called, because that method does
    // nothing without it.
    awaitingNewScroll_ = true;
    // The animation's end calls CheckNeedChangeText; without one the bar goes on at once.
    if (Free_R1ScrollUI && Free_R1ScrollUI->isInitialized() && Free_R1ScrollUI->isActiveAndEnabled())
        Free_R1ScrollUI->Play("Free_R1GetNewScroll_New", 0, 0);
    else
        CheckNeedChangeText();
}

void Kestavar_Round1_ScrollRoot::CheckNeedChangeText() {
    // Called by name from the animation, so a call with no full scroll waiting is ignored, and one
    // scroll is not filed twice.
    if (!awaitingNewScroll_) return;
    awaitingNewScroll_ = false;
    if (newScrollEffect) newScrollEffect->SetActive(false);
    // The first scroll is announced by the big message. This path returns with the scroll still
    // full, and filing goes on when ResetScroll is called after the message.
    if (kestavarCount == 0 && view && view->mediator) {
        engine::Log::Info("Kestavar_Round1_ScrollRoot", "RequestShowBigActive");
        view->mediator->RequestShowBigActive();
        return;
    }
    ResetScroll();
}

// Begins to file the full scroll: the bar shrinks back while the scroll rolls up to the left. The
// fill is cleared here, but kestavarCount stays until Filed, as Fold still needs it as an index.
void Kestavar_Round1_ScrollRoot::ResetScroll() {
    ChangeScale(false);
    alreadyCount = 0;
    auto rolledUp = engine::WeakBind(this, &Kestavar_Round1_ScrollRoot::Fold);
    if (!scroll) {
        engine::Tweens::DelayedCall(kRollUp, rolledUp).SetTarget(this);
        return;
    }
    engine::TweenLocalMoveAxis(scroll.Get(), engine::Axis::X, kRolledUpX, kRollUp).OnComplete(rolledUp).SetTarget(this);
}

// The rolled-up scroll is folded into the mask, which carries it to its place in the row.
void Kestavar_Round1_ScrollRoot::Fold() {
    if (scroll) scroll->gameObject()->SetActive(false);
    if (Free_R1ScrollUI && Free_R1ScrollUI->isInitialized()) Free_R1ScrollUI->Play("idle", 0, 0);
    auto filed = engine::WeakBind(this, &Kestavar_Round1_ScrollRoot::Filed);
    if (!scrollMask) {
        // Stands in for both steps, the fold and the way to the holder, 0.3 seconds together.
        engine::Tweens::DelayedCall(kFold + kToHolder, filed).SetTarget(this);
        return;
    }
    engine::TweenMoveAxis(scrollMask.Get(), engine::Axis::Y, scrollMask->position().y + kFoldLift, kFold)
        .SetTarget(this);
    engine::TweenRotate(scrollMask.Get(), {0, 0, kFoldTurn}, kFold)
        .OnComplete(engine::WeakBind(
            this,
            [filed](Kestavar_Round1_ScrollRoot& bar) {
                // The scroll being filed is not counted yet, so the count is the index of its free
                // place: the first goes to place 0.
                const auto index = static_cast<size_t>(bar.kestavarCount);
                const engine::Transform* place =
                    index < bar.closeScrollsTarget.size() ? bar.closeScrollsTarget[index].Get() : nullptr;
                if (!bar.scrollMask || !place) {
                    engine::Tweens::DelayedCall(kToHolder, filed).SetTarget(&bar);
                    return;
                }
                const engine::Vector3 at = place->position();
                engine::TweenMove(bar.scrollMask.Get(), {at.x + kFiledOffsetX, at.y + kFiledOffsetY, 0}, kToHolder)
                    .OnComplete(filed)
                    .SetTarget(&bar);
            }))
        .SetTarget(this);
}

// Swaps the travelling mask for the filed scroll in the row, sets out an empty open scroll, and
// either ends the count or opens the next scroll.
void Kestavar_Round1_ScrollRoot::Filed() {
    // Asked for before the row starts to slide, so a listener that answers at once reads the row's
    // place before the move.
    if (view && view->mediator) view->mediator->RequestUIMoveLeft();
    if (CloseScrollRoot)
        engine::TweenLocalMoveAxis(CloseScrollRoot.Get(), engine::Axis::X,
                                   CloseScrollRoot->localPosition().x - kFiledStep, kHolderSlide)
            .SetTarget(this);
    if (scrollMask) {
        scrollMask->SetLocalPosition(scrollMaskInitPos);
        scrollMask->SetLocalEulerAngles(scrollMaskTargetRote);
    }
    if (scroll) {
        scroll->SetLocalPosition(scrollInitPos);
        scroll->gameObject()->SetActive(true);
    }
    if (static_cast<size_t>(kestavarCount) < closeScrolls.size() && closeScrolls[static_cast<size_t>(kestavarCount)])
        closeScrolls[static_cast<size_t>(kestavarCount)]->SetActive(true);
    ShowSlots(0);
    // Raised after closeScrolls was indexed with the old value; from here on it is the number
    // filed.
    kestavarCount += 1;
    // The fifth scroll ends the counting, whatever darts remain.
    if (kestavarCount >= kScrolls) return Finished();
    NewStart();
    // The dart that filled the scroll was the last, so the view is told now and need not wait for
    // the opening to play out.
    if (needCount <= 0) Finished();
}

void Kestavar_Round1_ScrollRoot::Finished() {
    // Cleared before the view is told, so a bar disabled during that call does not report again
    // from OnDisable.
    counting_ = false;
    if (view) view->OnUIAllComplete();
}

void Kestavar_Round1_ScrollRoot::ChangeScale(bool big) {
    if (big == isBig) return;
    isBig = big;
    engine::Tweens::DelayedCall(
        kScaleWait,
        engine::WeakBind(
            this,
            [big](Kestavar_Round1_ScrollRoot& bar) {
                if (!bar.ScrollRoot) return;
                // The move is relative to where the root stands after the wait: from (1, 2)
                // growing leads to (-2, 2.3) and shrinking back to (1, 2). The two cancel out only
                // if the first has finished before the second reads the position.
                const engine::Vector3 at = bar.ScrollRoot->localPosition();
                const float sign = big ? 1.0f : -1.0f;
                engine::TweenScale(bar.ScrollRoot.Get(),
                                   big ? engine::Vector3{1.45f, 1.45f, 1} : engine::Vector3{1, 1, 1}, kScaleTime)
                    .SetTarget(&bar);
                engine::TweenLocalMove(bar.ScrollRoot.Get(), {at.x - 3 * sign, at.y + 0.3f * sign, at.z}, kScaleTime)
                    .SetTarget(&bar);
            }))
        .SetTarget(this);
}

void Kestavar_Round1_ScrollRoot::FadeOutView() {
    std::vector<engine::Ref<engine::SpriteRenderer>> fading;
    // Only sprites on show are gathered, once at the start, as references that are tested at each
    // step in case one goes away during the second.
    for (engine::SpriteRenderer* sprite : Sprites(false)) fading.emplace_back(sprite);
    engine::Tweens::Value(1.0f, 0.0f, 1.0f, [fading](float alpha) {
        for (const auto& sprite : fading)
            if (sprite) sprite->color = engine::Color{1, 1, 1, alpha};
    }).SetTarget(this);
}

// Sets the bar to a saved total without animation. If kSlots were 10, a count of 23 would give two
// filed scrolls and three lit slots.
void Kestavar_Round1_ScrollRoot::RecoveryTopUI(int32_t count) {
    // Held between nothing and all scrolls full; at the upper end every scroll is filed and the
    // open one is empty.
    const int32_t c = std::clamp(count, 0, kSlots * kScrolls);
    alreadyCount = c % kSlots;
    kestavarCount = c / kSlots;
    for (size_t filed = 0; filed < closeScrolls.size(); ++filed)
        if (closeScrolls[filed]) closeScrolls[filed]->SetActive(static_cast<int32_t>(filed) < kestavarCount);
    ShowSlots(alreadyCount);
    if (CloseScrollRoot) {
        const engine::Vector3 at = CloseScrollRoot->localPosition();
        // The shift starts from where the row stands, so this belongs after ResetView and once
        // only; two filed scrolls move it 1.0 to the left.
        CloseScrollRoot->SetLocalPosition({at.x - kFiledStep * static_cast<float>(kestavarCount), at.y, 0});
    }
    if (scrollMask) {
        // The scroll is shown already open, where NewStart's slide would have ended.
        scrollMask->SetLocalEulerAngles(scrollMaskTargetRote);
        scrollMask->SetLocalPosition(scrollMaskTargetPos);
    }
}

// Adds one line with the fill and the filed scrolls and changes nothing, so it can be called in
// mid-count.
void Kestavar_Round1_ScrollRoot::AppendConsoleLines(std::vector<std::string>& lines) const {
    lines.push_back("scroll bar: " + std::to_string(alreadyCount) + " of " + std::to_string(kSlots) +
                    " shurikens in the open scroll, " + std::to_string(kestavarCount) + " of " +
                    std::to_string(kScrolls) + " scrolls filed");
}

}  // namespace Korvane::Slot::Kestavar

// CheckNeedChangeText is registered because the animation's end calls it by name; renaming it here
// would leave a full scroll waiting. The counters and recorded positions are not listed, as they
// are set at run time.
ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_Round1_ScrollRoot, "Korvane.Slot.Kestavar.Kestavar_Round1_ScrollRoot") {
    using Korvane::Slot::Kestavar::Kestavar_Round1_ScrollRoot;
    using B = Kestavar_Round1_ScrollRoot;
    type.Base<engine::Behaviour>()
        .Field("view", &B::view)
        .Field("CloseScrollRoot", &B::CloseScrollRoot)
        .Field("ScrollRoot", &B::ScrollRoot)
        .Field("scrollMask", &B::scrollMask)
        .Field("scroll", &B::scroll)
        .Field("closeScrolls", &B::closeScrolls)
        .Field("closeScrollsTarget", &B::closeScrollsTarget)
        .Field("surikenTarget", &B::surikenTarget)
        .Field("smallSuriken_Prefab", &B::smallSuriken_Prefab)
        .Field("Free_R1ScrollUI", &B::Free_R1ScrollUI)
        .Field("newScrollEffect", &B::newScrollEffect)
        .Field("ScrollTitle", &B::ScrollTitle)
        .Field("smallSurikenSprites", &B::smallSurikenSprites)
        .Field("scrollMaskTargetPos", &B::scrollMaskTargetPos)
        .Field("scrollMaskTargetRote", &B::scrollMaskTargetRote)
        .Method("CheckNeedChangeText", &B::CheckNeedChangeText);
}
