/*
 * Builds three wilds from a template, shows those of a bout and slides the newest one in from a
 * wild already in place. Init has to come first: until then Wild returns null, showing does
 * nothing and a move ends at once. A slide runs from MoveLockWild through the tween to FadeOut, a
 * delayed call and ReportMoveEnd. The moving_ flag keeps that to one report per slide, even when
 * the view is disabled midway.
 */
#include "slot/games/Hesperyn/LockWildView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/games/Hesperyn/LockWildViewMediator.h"

namespace Korvane::Slot::Hesperyn {

namespace {

void OutOfDefine() { engine::Log::Error("LockWildView", "[LockWildView] currentBout out of define"); }

}  // namespace

void LockWildView::Awake() {
    Injector::Inject(this);
    if (wildMask) wildMask->SetActive(false);
}

void LockWildView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LockWildView::OnDisable() {
    if (mediator) mediator->Deregister(this);
    // Covers both the slide and the delayed call after it, as each was given this view as its
    // target; neither is left to fire into a later slide.
    engine::Tweens::Kill(this);
    if (wildMask) wildMask->SetActive(false);
    // A slide cut short still ends, so the spin waiting for it goes on.
    if (moving_) ReportMoveEnd();
}

void LockWildView::OnDestroy() { engine::Tweens::Kill(this); }

engine::Animator* LockWildView::Wild(int32_t wild) const {
    // Null for an index out of range, and for every index before Init, so callers test the pointer
    // and not the size of lockWild.
    return InRange(lockWild, wild) ? lockWild[Index(wild)].Get() : nullptr;
}

bool LockWildView::IsShown(int32_t wild) const {
    const engine::Animator* animator = Wild(wild);
    return animator && animator->gameObject()->activeSelf();
}

void LockWildView::Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbols) {
    // A filled lockWild makes a repeated call do nothing, so the wilds are neither doubled nor
    // placed again.
    if (!lockWild.empty() || !symbolView) return;
    for (int32_t k = 0; k < kWilds; ++k) {
        engine::GameObject* wild = engine::Object::Instantiate(*symbolView.Get(), transform());
        wild->SetName(symbolView->name() + "_" + std::to_string(k));
        wild->SetActive(false);
        // Reels count from 0 here, so wild 0 takes the first cell of the second reel. With that
        // reel missing or empty, the wild stays where it was instantiated.
        if (InRange(allSymbols, k + 1) && !allSymbols[Index(k + 1)].empty()) {
            const engine::Vector2 top = allSymbols[Index(k + 1)].front().position;
            wild->transform()->SetPosition({top.x, top.y, 0});
        }
        for (engine::SpriteRenderer* sprite : wild->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            sprite->SetSortingLayerName(kLayer);
            // Each sliding wild has a higher order than the one it starts from, so it is drawn on
            // top: wild 2 (205) leaves wild 0 (200), and wild 1 (210) leaves wild 2 (205).
            sprite->SetSortingOrder(kOrders[Index(k)]);
        }
        // Pushed without a check, so that the position in lockWild stays equal to the wild's
        // number.
        lockWild.push_back(wild->GetComponent<engine::Animator>());
    }
}

void LockWildView::SetLockWild(int32_t currentBout) {
    // Also guards the table lookup below, which uses currentBout - 1 as its row.
    if (currentBout < 1 || currentBout > kWilds) return OutOfDefine();
    // Bout 2 adds the wild over the fourth reel, bout 3 the one over the third.
    static constexpr std::array<std::array<bool, kWilds>, kWilds> shown{
        {{true, false, false}, {true, false, true}, {true, true, true}}};
    // Rows are bouts and columns are wilds: bout 2 reads row 1 and shows wilds 0 and 2. A false
    // entry leaves its wild as it is, so going back to fewer wilds needs Hide first.
    for (int32_t k = 0; k < kWilds; ++k)
        if (engine::Animator* wild = Wild(k); wild && shown[Index(currentBout - 1)][Index(k)])
            wild->gameObject()->SetActive(true);
}

void LockWildView::Hide() {
    for (int32_t k = 0; k < kWilds; ++k)
        if (engine::Animator* wild = Wild(k)) wild->gameObject()->SetActive(false);
}

void LockWildView::MoveLockWild(int32_t currentBout) {
    // Set before any way out, because ReportMoveEnd does nothing while this is false and the spin
    // waiting for the slide would not go on.
    moving_ = true;
    if (currentBout < 1 || currentBout > kWilds) OutOfDefine();
    // Bout 2 slides wild 2 out from wild 0, and bout 3 slides wild 1 out from wild 2. For any
    // other bout the wild below is null and the move ends at once.
    const int32_t movingIndex = currentBout == 2 ? 2 : 1;
    const int32_t sourceIndex = currentBout == 2 ? 0 : 2;
    engine::Animator* wild = currentBout == 2 || currentBout == 3 ? Wild(movingIndex) : nullptr;
    engine::Animator* source = wild ? Wild(sourceIndex) : nullptr;
    if (!wild || !source) return ReportMoveEnd();
    if (wildMask) wildMask->SetActive(true);
    engine::Transform* moved = wild->transform();
    // The wild's own x is where the slide ends, so it must be read before the wild is put on top
    // of its source. Only x is tweened; y and z stay those of the source.
    const float x = moved->position().x;
    moved->SetPosition(source->transform()->position());
    // Nothing here activates the wild, so SetLockWild must have shown it for the slide to be seen.
    wild->SetTrigger(moveTriggerName);
    if (soundService) soundService->PlayFX(moveWildClip);
    engine::TweenMoveAxis(moved, engine::Axis::X, x, moveDurations)
        .OnComplete(engine::WeakBind(this, &LockWildView::FadeOut))
        .SetTarget(this);
}

void LockWildView::FadeOut() {
    for (int32_t k = 0; k < kWilds; ++k)
        if (engine::Animator* wild = Wild(k)) wild->SetTrigger(fadeOutTriggerName);
    // The end is reported only after the fade-out: with the default durations, 0.8 for the slide
    // and 1.0 for the fade, the spin waits about 1.8 seconds.
    engine::Tweens::DelayedCall(fadeOutDuration, engine::WeakBind(this,
                                                                  [](LockWildView& view) {
                                                                      if (view.wildMask)
                                                                          view.wildMask->SetActive(false);
                                                                      view.ReportMoveEnd();
                                                                  }))
        .SetTarget(this);
}

void LockWildView::ReportMoveEnd() {
    if (!moving_) return;
    // Cleared before the mediator is told, so that a disable set off by that call does not report
    // the same slide twice.
    moving_ = false;
    if (mediator) mediator->OnLockWildMoveComplete();
}

void LockWildView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::vector<int32_t> reels;
    // Listed left to right: wild k stands over reel k + 1, counted from 1 for the player.
    for (int32_t k = 0; k < kWilds; ++k)
        if (IsShown(k)) reels.push_back(k + 2);
    if (reels.empty()) return;
    std::string line = reels.size() == 1 ? "lock wild: over reel " : "lock wilds: over reels ";
    // The last reel is joined with "and", earlier ones with commas: "2 and 4", or "2, 3 and 4" in
    // bout 3.
    for (size_t i = 0; i < reels.size(); ++i)
        line += (i == 0 ? "" : i + 1 == reels.size() ? " and " : ", ") + std::to_string(reels[i]);
    if (moving_) line += " (a new one sliding in)";
    lines.push_back(std::move(line));
}

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::LockWildView, "Korvane.Slot.Hesperyn.LockWildView") {
    using Korvane::Slot::Hesperyn::LockWildView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &LockWildView::mediator, {{"inject"}})
        .Field("soundService", &LockWildView::soundService, {{"inject"}})
        .Field("symbolView", &LockWildView::symbolView)
        .Field("moveDurations", &LockWildView::moveDurations)
        .Field("fadeOutDuration", &LockWildView::fadeOutDuration)
        .Field("moveWildClip", &LockWildView::moveWildClip)
        .Field("moveTriggerName", &LockWildView::moveTriggerName)
        .Field("fadeOutTriggerName", &LockWildView::fadeOutTriggerName)
        .Field("wildMask", &LockWildView::wildMask);
}
