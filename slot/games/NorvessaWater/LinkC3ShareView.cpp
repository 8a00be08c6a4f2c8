/*
 * Shares the number of each C3 symbol with the C2 cells and the other C3 cells already showing,
 * one C3 after another. InitShareView must come first, as it stores the cell positions and builds
 * the hidden copies that later fly. ShareAllPoint then plays a C3's entrance, ShowShareSymbol
 * picks the targets and FlyShareSymbol moves a copy to each and raises its number. The coroutine
 * and the tween callbacks meet in c3ShowComplete: the coroutine clears it and waits, and an
 * arriving copy sets it.
 */
#include "slot/games/NorvessaWater/LinkC3ShareView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/win/WinView.h"
#include "slot/games/NorvessaWater/FeatureEvent.h"
#include "slot/games/NorvessaWater/LinkC3ShareViewMediator.h"

#include <cctype>

namespace {

namespace Water = Korvane::Slot::Norvessa_Water;

}  // namespace

namespace Korvane::Slot::Norvessa_Water {

// Injection fills soundService and mediator. Both are tested before use, so without them sounds,
// shakes and registration are skipped, and a share finds no targets.
void LinkC3ShareView::Awake() {
    Injector::Inject(this);
    InitBlurMask();
}

// The ripple surface draws above the grid.
void LinkC3ShareView::InitBlurMask() {
    // The ripple control is optional, here and where the wave is started.
    if (!rippleWaterCollisionControl) return;
    if (auto* sprite = rippleWaterCollisionControl->gameObject()->GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSortingLayerName("Game9");
        sprite->SetSortingOrder(50);
    }
}

// Registration follows the enabled state, paired with OnDisable, so the mediator is told whenever
// this view stops being active.
void LinkC3ShareView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LinkC3ShareView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// Delayed calls and flights in this class are tagged with SetTarget(this), which is what lets this
// one call end them. A new tween needs the same tag.
void LinkC3ShareView::OnDestroy() { engine::Tweens::Kill(this); }

void LinkC3ShareView::InitShareView(const std::vector<std::vector<SymbolViewInfo>>& allSymbolPos) {
    // The positions are replaced on each call, while the copies below are built only as long as
    // none exist. A later call can therefore move the cells but does not rebuild or resize the
    // copies.
    symbolViewInfo = allSymbolPos;
    if (singleShareSymbolViews_.empty() && shareSymbolPrefab) {
        engine::Transform* parent = root ? root->transform() : transform();
        singleShareSymbolViews_.resize(allSymbolPos.size());
        for (size_t i = 0; i < allSymbolPos.size(); ++i) {
            const auto rows = static_cast<int32_t>(allSymbolPos[i].size());
            for (size_t j = 0; j < allSymbolPos[i].size(); ++j) {
                LinkSingleC3ShareView* copy = engine::Object::Instantiate(*shareSymbolPrefab.Get(), parent);
                copy->transform()->SetPosition(transform()->position());
                // Each reel gets its own band of orders, with lower rows in front and later reels
                // behind. With a start layer of 100 and 3 rows, reel 0 gets 98, 99, 100 and reel 1
                // gets 95, 96, 97. The bands stay apart when the reels have equal row counts.
                copy->SetSortingOrder(singleShareSymbolStartLayer + 1 + static_cast<int32_t>(j) -
                                      rows * static_cast<int32_t>(i + 1));
                copy->Hide();
                singleShareSymbolViews_[i].emplace_back(copy);
            }
        }
    }
    // Taken from the control view once and then kept; while the list is empty, Cell returns null
    // and the steps on cells are skipped.
    if (symbolViews.empty() && linkLockSymbolControlView) symbolViews = linkLockSymbolControlView->symbolViews();
}

// Gives null outside the grid or for an empty entry, so callers test the result instead of the
// indices.
LinkLockSymbolView* LinkC3ShareView::Cell(size_t reel, size_t row) const {
    return reel < symbolViews.size() && row < symbolViews[reel].size() ? symbolViews[reel][row].Get() : nullptr;
}

// Accepts both layouts of symbolViewInfo and gives the zero vector when the position lies outside
// it.
engine::Vector2 LinkC3ShareView::PositionOf(size_t reel, size_t row) const {
    // The Link scene's reels are one cell each, in cell order (row * 5 + reel).
    const bool cells = symbolViewInfo.size() == LinkRespinGameResult::kCells && !symbolViewInfo.empty() &&
                       symbolViewInfo.front().size() == 1;
    // Only the first reel's size is tested, so the single-cell layout must hold for the whole
    // list. Reel 2, row 1 then maps to 1 * 5 + 2 = cell 7, read at row 0 of that entry.
    if (cells) {
        const size_t cell = row * LinkRespinGameResult::kReels + reel;
        return cell < symbolViewInfo.size() ? symbolViewInfo[cell][0].position : engine::Vector2{};
    }
    return reel < symbolViewInfo.size() && row < symbolViewInfo[reel].size() ? symbolViewInfo[reel][row].position
                                                                             : engine::Vector2{};
}

void LinkC3ShareView::PlayFX(const char* name) {
    if (soundService) soundService->PlayFX(name, Sound::Channel::Effets);
}

void LinkC3ShareView::RequestShareAllPoint(Positions thisRoundC3Pos, std::function<void()> callBack) {
    // The list and callback are moved into the coroutine's by-value parameters, so they live in
    // its frame for as long as it runs.
    StartCoroutine(ShareAllPoint(std::move(thisRoundC3Pos), std::move(callBack)));
}

// Handles the positions strictly in order, each waiting for the one before. An empty list goes
// straight to callBack.
engine::Coroutine LinkC3ShareView::ShareAllPoint(Positions thisRoundC3Pos, std::function<void()> callBack) {
    for (const engine::Vector2 pos : thisRoundC3Pos) {
        const auto x = static_cast<size_t>(pos.x), y = static_cast<size_t>(pos.y);
        // Cleared before anything is scheduled; a value left over from the previous C3 would end
        // the wait below at once.
        c3ShowComplete = false;
        const engine::Vector2 cellPos = PositionOf(x, y);
        // Without a reelSetting the size is zero, and the ripple starts at the cell position
        // itself.
        const engine::Vector2 size = reelSetting ? reelSetting->symbolSize : engine::Vector2{};
        engine::Tweens::DelayedCall(beforeShowBlurDelay,
                                    engine::WeakBind(this,
                                                     [cellPos, size](LinkC3ShareView& view) {
                                                         // Moves from the cell position half a symbol right
                                                         // and half a symbol down. Position (100, 300) with
                                                         // size (80, 60) gives (140, 270).
                                                         if (view.rippleWaterCollisionControl)
                                                             view.rippleWaterCollisionControl->UpdateWave(
                                                                 cellPos.x + size.x * 0.5f, cellPos.y - size.y * 0.5f,
                                                                 RippleWaterCollisionControl::kRandomMagnitude);
                                                     }))
            .SetTarget(this);
        if (mediator) mediator->ShakeCamera(static_cast<int32_t>(ShakeTypes::LinkC3ShakeLv1));
        PlayFX(SoundName::sound_LinkSymbolC3Start01);
        if (LinkLockSymbolView* c3 = Cell(x, y)) {
            c3->SetlinkGameSymbolLayer(c3ShowLayer);
            c3->SetLayer(c3ShowLayer);
            // The animation may end after the cell is gone, so the callback holds a Ref it can
            // test rather than the raw pointer.
            engine::Ref<LinkLockSymbolView> kept(c3);
            // When the animation ends, the cell gets the foreground from its C3 setting, if one is
            // found, and both its layers drop from c3ShowLayer to c3EndLayer.
            c3->PlayAnimation(AnimationName::link_SymbolC3, 0.0f,
                              engine::WeakBind(this, [kept](LinkC3ShareView& view, SymbolView*) {
                                  if (!kept) return;
                                  kept->StopAnimation();
                                  if (const SymbolSetting* setting =
                                          LinkLockSymbolView::SettingOf(view.linkSymbolSettingCollection, kC3))
                                      kept->SetForeground(setting->foreground);
                                  kept->SetlinkGameSymbolLayer(view.c3EndLayer);
                                  kept->SetLayer(view.c3EndLayer);
                              }));
        }
        // Timed from the same moment as the ripple delay, not from the end of the C3 animation, so
        // the number can appear while the animation still plays.
        engine::Tweens::DelayedCall(
            beforeShowC3NmuberDelay,
            engine::WeakBind(
                this,
                [pos](LinkC3ShareView& view) {
                    view.PlayFX(SoundName::sound_LinkSymbolC3Start02);
                    if (view.mediator) view.mediator->ShakeCamera(static_cast<int32_t>(ShakeTypes::LinkC3ShakeLv2));
                    if (LinkLockSymbolView* c3 = view.Cell(static_cast<size_t>(pos.x), static_cast<size_t>(pos.y))) {
                        c3->SetTextMaterial(kC3);
                        c3->ShowNumber();
                    }
                    view.ShowShareSymbol(
                        pos, engine::WeakBind(&view, [](LinkC3ShareView& shown) { shown.c3ShowComplete = true; }));
                }))
            .SetTarget(this);
        while (!c3ShowComplete) co_yield nullptr;
        // Runs on real time, unaffected by the time scale. The pause follows the last C3 too, so
        // callBack comes after it.
        co_yield engine::WaitForSecondsRealtime(afterC3CompleteDelay);
    }
    if (callBack) callBack();
}

void LinkC3ShareView::ShowShareSymbol(engine::Vector2 c3Pos, std::function<void()> callBack) {
    // Without a mediator or a lock state there are no targets, and callBack runs at once.
    const LinkProxy::Grid* state = mediator ? mediator->GetScreenLockState() : nullptr;
    const auto cx = static_cast<size_t>(c3Pos.x), cy = static_cast<size_t>(c3Pos.y);
    const engine::Vector2 from = PositionOf(cx, cy);
    LinkLockSymbolView* c3 = Cell(cx, cy);
    // Read when the copies appear, for display only; the amount added to a target is read from the
    // C3 again after the flight.
    const int64_t share = c3 ? c3->currentNumber() : 0;
    bool first = true;
    const size_t reels = state ? state->size() : 0;
    for (size_t i = 0; i < reels; ++i)
        for (size_t j = 0; j < (*state)[i].size(); ++j) {
            const int32_t code = (*state)[i][j];
            const LinkLockSymbolView* target = Cell(i, j);
            // A C3 is a target only if it is another cell and already showing. Including the
            // source itself would add its number to itself.
            const bool c3Showing = code == kC3 && (i != cx || j != cy) && target && target->isShowing;
            if (code != kC2 && !c3Showing) continue;
            // Targets without a copy are passed over and leave first unchanged, so the fallback at
            // the end still fires if no copy could be used.
            if (i >= singleShareSymbolViews_.size() || j >= singleShareSymbolViews_[i].size() ||
                !singleShareSymbolViews_[i][j])
                continue;
            // The copies start from the C3's own position, and the last argument is true for just
            // one of them.
            singleShareSymbolViews_[i][j]->RequestShow(from, animatorController, share, first);
            const auto x = static_cast<int32_t>(i), y = static_cast<int32_t>(j);
            engine::Tweens::DelayedCall(
                beforeShareSymbolFlyDelay,
                engine::WeakBind(
                    this,
                    [x, y, c3Pos, first, callBack](LinkC3ShareView& view) {
                        // The indices were checked when this call was scheduled, so the nested
                        // lists must keep their shape until it runs.
                        if (auto& copy = view.singleShareSymbolViews_[static_cast<size_t>(x)][static_cast<size_t>(y)])
                            copy->RequestShare();
                        view.FlyShareSymbol(x, y, c3Pos, first, callBack);
                    }))
                .SetTarget(this);
            // Cleared only after a flight is scheduled, which limits the arrival sound to one
            // flight and marks that callBack will come from an arrival.
            first = false;
        }
    // A C3 with no value to share with would wait for an arrival that never comes.
    if (first && callBack) callBack();
}

// Moves one copy to its target cell, then plays the target's reaction and schedules its new
// number. Every flight of a share carries the same callBack, so four targets run it four times; it
// must tolerate repeats, as setting a flag does.
void LinkC3ShareView::FlyShareSymbol(int32_t x, int32_t y, engine::Vector2 c3Pos, bool isFirstPlusSound,
                                     std::function<void()> callBack) {
    const auto i = static_cast<size_t>(x), j = static_cast<size_t>(y);
    if (i >= singleShareSymbolViews_.size() || j >= singleShareSymbolViews_[i].size() || !singleShareSymbolViews_[i][j])
        return;
    LinkSingleC3ShareView* copy = singleShareSymbolViews_[i][j].Get();
    const engine::Vector2 to = PositionOf(i, j);
    engine::Sequence flight = engine::Tweens::Sequence();
    flight.Append(engine::TweenMove(copy->transform(), engine::Vector3(to.x, to.y, 0), shareSymbolFlyDuration))
        .AppendCallback(engine::WeakBind(this, [i, j, c3Pos, isFirstPlusSound, callBack](LinkC3ShareView& view) {
            if (isFirstPlusSound) view.PlayFX(SoundName::sound_LinkSymbolC3Add);
            if (auto& arrived = view.singleShareSymbolViews_[i][j]) arrived->OnFlyComplete();
            if (LinkLockSymbolView* target = view.Cell(i, j)) {
                // The qualified call picks the version in SymbolView, bypassing any override or
                // hiding overload in LinkLockSymbolView.
                if (target->id() == kC2) target->SymbolView::PlayAnimation(AnimationName::link_SymbolC2Plus, 0.0f);
                if (target->id() == kC3) target->SymbolView::PlayAnimation(AnimationName::link_SymbolC3Plus, 0.0f);
            }
            engine::Tweens::DelayedCall(
                view.beforeSetLinkNumber,
                engine::WeakBind(&view,
                                 [i, j, c3Pos](LinkC3ShareView& arrivedAt) {
                                     // Both cells are looked up again because time has passed
                                     // since the arrival. A target at 20 with a C3 at 5 becomes
                                     // 25; if the C3 cell is missing, 0 is added.
                                     LinkLockSymbolView* target = arrivedAt.Cell(i, j);
                                     const LinkLockSymbolView* c3 =
                                         arrivedAt.Cell(static_cast<size_t>(c3Pos.x), static_cast<size_t>(c3Pos.y));
                                     if (target)
                                         target->SetLinkNum(target->currentNumber() + (c3 ? c3->currentNumber() : 0));
                                 }))
                .SetTarget(&view);
            // Completion is reported on arrival, before the delayed number change. For the next C3
            // to pass on a total raised by this share, beforeSetLinkNumber has to run out before
            // that C3 reads its number, that is within afterC3CompleteDelay plus
            // beforeShowC3NmuberDelay.
            if (callBack) callBack();
        }));
    flight.SetTarget(this);
}

}  // namespace Korvane::Slot::Norvessa_Water
// Registers the class and its configurable fields for reflection. Data that names a field depends
// on these strings, not on the C++ member names, so their spelling has to stay in step with that
// data. Working state such as symbolViewInfo, symbolViews and c3ShowComplete is left out because
// it is filled at run time.
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::LinkC3ShareView, "Korvane.Slot.Norvessa_Water.LinkC3ShareView") {
    using V = Water::LinkC3ShareView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("rippleWaterCollisionControl", &V::rippleWaterCollisionControl)
        .Field("root", &V::root)
        .Field("shareSymbolPrefab", &V::shareSymbolPrefab)
        .Field("singleShareSymbolStartLayer", &V::singleShareSymbolStartLayer)
        .Field("linkLockSymbolControlView", &V::linkLockSymbolControlView)
        .Field("animatorController", &V::animatorController)
        .Field("linkSymbolSettingCollection", &V::linkSymbolSettingCollection)
        .Field("reelSetting", &V::reelSetting)
        .Field("beforeShowC3NmuberDelay", &V::beforeShowC3NmuberDelay)
        .Field("beforeShowBlurDelay", &V::beforeShowBlurDelay)
        .Field("beforeShareSymbolFlyDelay", &V::beforeShareSymbolFlyDelay)
        .Field("shareSymbolFlyDuration", &V::shareSymbolFlyDuration)
        .Field("beforeSetLinkNumber", &V::beforeSetLinkNumber)
        .Field("afterC3CompleteDelay", &V::afterC3CompleteDelay)
        .Field("c3ShowLayer", &V::c3ShowLayer)
        .Field("c3EndLayer", &V::c3EndLayer);
}
