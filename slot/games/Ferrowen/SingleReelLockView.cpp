/*
 * Shows one reel's lock in three parts: a static symbol with its frame, a lock animation that can
 * swell, and an effect that runs through the cells one after another. Awake prepares the curve and
 * the cells and hides the animated parts. The swell and the delayed cell starts are tweens kept in
 * members, so disabling or destroying the view can stop them.
 */
#include "slot/games/Ferrowen/SingleReelLockView.h"

#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ferrowen/CurveKeys.h"

#include <utility>

namespace Korvane::Slot::Ferrowen {

namespace {
// A part that is not set counts as hidden.
bool Shown(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
}  // namespace

// The swell and the pending cell starts are not copied; they stay with the view that began them.
SingleReelLockView::SingleReelLockView(const SingleReelLockView& other)
    : engine::Behaviour(other),
      lockAnimationSymbolRoot(other.lockAnimationSymbolRoot),
      lockAnimationSymbol(other.lockAnimationSymbol),
      expandCurve(other.expandCurve),
      expandCurveKeys(other.expandCurveKeys),
      expandDuration(other.expandDuration),
      maxExpandSize(other.maxExpandSize),
      lockSymbol(other.lockSymbol),
      frame(other.frame),
      fullLockEffectViews(other.fullLockEffectViews),
      fullEffectDelay(other.fullEffectDelay) {}

SingleReelLockView::~SingleReelLockView() { KillAll(); }

void SingleReelLockView::Awake() {
    // Keys, when present, replace the curve; without them the curve stays as it is.
    if (!expandCurveKeys.empty()) expandCurve = CurveOf(expandCurveKeys);
    if (fullLockEffectViews.empty()) GetCustom();
    if (lockAnimationSymbol) lockAnimationSymbol->Hide();
    for (const engine::Ref<SymbolView>& cell : fullLockEffectViews)
        if (cell) cell->Hide();
}

void SingleReelLockView::OnDisable() { KillAll(); }

// Covers the swell and the cell starts still pending. A cell whose clip has begun has already
// cleared its entry.
void SingleReelLockView::KillAll() {
    if (expansion_) expansion_.Kill();
    expansion_ = {};
    for (engine::Tween& start : cellStarts_)
        if (start) start.Kill();
    cellStarts_.clear();
}

// Only cells under the child with this name are taken. Without that child the list stays empty,
// and PlayFullLockEffect then completes at once.
void SingleReelLockView::GetCustom() {
    fullLockEffectViews.clear();
    if (engine::Transform* root = transform()->Find("SymbolEffectRoot"))
        for (SymbolView* cell : root->GetComponentsInChildren<SymbolView>(true)) fullLockEffectViews.emplace_back(cell);
}

void SingleReelLockView::ShowLockSymbol() {
    if (lockSymbol) lockSymbol->Show();
    SetFrameVisible(true);
}

void SingleReelLockView::HideLockSymbol() {
    if (lockSymbol) lockSymbol->Hide();
    SetFrameVisible(false);
}

void SingleReelLockView::SetFrameVisible(bool value) {
    if (frame) frame->gameObject()->SetActive(value);
}

// True gives alpha 0.5 and false gives 1, which is what IsHalfTransparent reads back.
void SingleReelLockView::SetAlpha(bool value) {
    if (lockSymbol && lockSymbol->foreground) lockSymbol->foreground->color = engine::Color(1, 1, 1, value ? 0.5f : 1);
}

void SingleReelLockView::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (lockSymbol) lockSymbol->SetForeground(sprite);
}

void SingleReelLockView::PlayLockAnimatoin(std::function<void()> callback, bool expand) {
    if (lockAnimationSymbol) lockAnimationSymbol->Show();
    if (expand && lockAnimationSymbolRoot) {
        // A swell still running is stopped first, so that two tweens do not write the same scale.
        if (expansion_) expansion_.Kill();
        engine::Ref<engine::Transform> holder(lockAnimationSymbolRoot->transform());
        expansion_ = engine::Tweens::Value(0.0f, 1.0f, expandDuration,
                                           [this, holder](float value) {
                                               if (!holder) return;
                                               // The curve blends from size 1 to maxExpandSize:
                                               // with a maximum of 1.5, a curve value of 0.5 gives
                                               // 1 + 0.5 * 0.5 = 1.25.
                                               const float s = 1 + (maxExpandSize - 1) * expandCurve.Evaluate(value);
                                               holder->SetLocalScale({s, s, 0});
                                           })
                         .SetEase(engine::Ease::Linear)
                         .OnComplete([this] { expansion_ = {}; });
    }
    engine::Ref<SymbolView> symbol = lockAnimationSymbol;
    // The callback runs while the animation symbol is still on show, so whatever it puts in place
    // is there before the symbol disappears.
    PlayThen(lockAnimationSymbol.Get(), kLockClip, [symbol, callback = std::move(callback)] {
        if (callback) callback();
        if (symbol) symbol->Hide();
    });
}

void SingleReelLockView::PlayFullLockEffect(std::function<void()> onComplete) {
    // A repeated call drops the starts still pending from the previous one, so those cells do not
    // start twice.
    for (engine::Tween& start : cellStarts_)
        if (start) start.Kill();
    // One empty handle per cell has to exist before the loop, which fills them by cell index from
    // the back.
    cellStarts_.assign(fullLockEffectViews.size(), {});
    const size_t cells = fullLockEffectViews.size();
    if (cells == 0) {
        if (onComplete) onComplete();
        return;
    }
    // The last cell starts one delay in, each cell before it one delay later; the first one's end
    // is the reel's.
    for (size_t k = 0; k < cells; ++k) {
        // With three cells and a delay of 0.1, cell 2 starts at 0.1, cell 1 at 0.2 and cell 0 at
        // 0.3.
        const size_t cell = cells - 1 - k;
        // Only cell 0 carries the callback, so it is not repeated for the other cells.
        std::function<void()> done = cell == 0 ? onComplete : nullptr;
        cellStarts_[cell] = engine::Tweens::DelayedCall(
            static_cast<float>(k + 1) * fullEffectDelay, engine::WeakBind(this, [cell, done](SingleReelLockView& view) {
                // An empty handle marks the cell as started; from here on its visibility shows
                // that it is playing.
                view.cellStarts_[cell] = {};
                engine::Ref<SymbolView> effect = view.fullLockEffectViews[cell];
                // A missing cell plays nothing, but if it is cell 0 the callback still has to run,
                // or the caller would wait forever.
                if (!effect) {
                    if (done) done();
                    return;
                }
                effect->Show();
                PlayThen(effect.Get(), kFullLockClip, [effect, done] {
                    if (effect) effect->Hide();
                    if (done) done();
                });
            }));
    }
}

bool SingleReelLockView::IsLockShown() const { return Shown(lockSymbol.Get()); }

bool SingleReelLockView::IsFrameVisible() const { return Shown(frame.Get()); }

bool SingleReelLockView::IsHalfTransparent() const {
    return lockSymbol && lockSymbol->foreground && lockSymbol->foreground->color.a < 1;
}

bool SingleReelLockView::IsAnimating() const { return Shown(lockAnimationSymbol.Get()); }

// Both checks are needed: a waiting cell has a handle but is still hidden, while a playing one is
// shown but has no handle left.
bool SingleReelLockView::IsPlayingFullLockEffect() const {
    for (const engine::Tween& start : cellStarts_)
        if (start) return true;
    for (const engine::Ref<SymbolView>& cell : fullLockEffectViews)
        if (Shown(cell.Get())) return true;
    return false;
}

}  // namespace Korvane::Slot::Ferrowen

// The curve itself is not registered, only its keys, from which Awake builds it.
ENGINE_TYPE(Korvane::Slot::Ferrowen::SingleReelLockView, "Korvane.Slot.Ferrowen.SingleReelLockView") {
    using Korvane::Slot::Ferrowen::SingleReelLockView;
    using V = SingleReelLockView;
    type.Base<engine::Behaviour>()
        .Field("lockAnimationSymbolRoot", &V::lockAnimationSymbolRoot)
        .Field("lockAnimationSymbol", &V::lockAnimationSymbol)
        .Field("expandCurveKeys", &V::expandCurveKeys)
        .Field("expandDuration", &V::expandDuration)
        .Field("maxExpandSize", &V::maxExpandSize)
        .Field("lockSymbol", &V::lockSymbol)
        .Field("frame", &V::frame)
        .Field("fullLockEffectViews", &V::fullLockEffectViews)
        .Field("fullEffectDelay", &V::fullEffectDelay);
}
