/*
 * Keeps one figure object per reel cell, built once and hidden, then switched on, animated and
 * switched off as the mediator asks. InitSymbolView has to run first, because Figure returns null
 * for every cell until the grid exists. Arrivals, shots and deaths each end in a report to the
 * mediator, which counts reports against the number it expects, so a path that cannot animate
 * reports as well. A volley goes from WildShoot through delayed Throw calls, comes back through
 * the mediator into AddTopShuriken, and ends in OnUIAllComplete.
 */
#include "slot/games/Kestavar/KestavarLockWildView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Kestavar/FeatureClip.h"
#include "slot/games/Kestavar/FeatureProxy.h"
#include "slot/games/Kestavar/KestavarLockWildViewMediator.h"
#include "slot/games/Kestavar/Kestavar_Round1_ScrollRoot.h"
#include "slot/games/Kestavar/ShootShuriken.h"

namespace Korvane::Slot::Kestavar {

namespace {

// Animator states are named by the clip's number, so a clip whose value is 3 plays the state "3".
std::string State(KestavarClip clip) { return std::to_string(static_cast<int32_t>(clip)); }

}  // namespace

void KestavarLockWildView::Awake() {
    // The mediator that OnEnable registers with comes from this injection; OnEnable skips
    // registration while it is null.
    Injector::Inject(this);
    if (lockViewMask) lockViewMask->SetActive(false);
}

void KestavarLockWildView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void KestavarLockWildView::OnDisable() {
    if (mediator) mediator->Deregister(this);
    // Cancels the throws WildShoot still has queued; they carry this view as their target.
    engine::Tweens::Kill(this);
}

void KestavarLockWildView::OnDestroy() { engine::Tweens::Kill(this); }

SymbolView* KestavarLockWildView::Figure(int32_t x, int32_t y) const {
    // Besides a cell outside the grid, a cell whose prefab had no SymbolView also gives null, so
    // callers test the result. With 5 reels of 3 rows, (4, 2) is the last valid cell and (5, 0)
    // gives null.
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= symbolViews.size() ||
        static_cast<size_t>(y) >= symbolViews[static_cast<size_t>(x)].size())
        return nullptr;
    return symbolViews[static_cast<size_t>(x)][static_cast<size_t>(y)].Get();
}

void KestavarLockWildView::InitSymbolView(const std::vector<std::vector<SymbolViewInfo>>& allSymbols) {
    // Once the grid holds columns a later call changes nothing, so a repeated setup message does
    // not stack a second set of figures over the first.
    if (!symbolViews.empty() || !symbolPrefab) return;
    engine::Transform* parent = symbolRoot ? symbolRoot.Get() : transform();
    for (size_t reel = 0; reel < allSymbols.size(); ++reel) {
        auto& column = symbolViews.emplace_back();
        for (size_t row = 0; row < allSymbols[reel].size(); ++row) {
            engine::GameObject* made = engine::Object::Instantiate(*symbolPrefab.Get(), parent);
            made->SetName("_" + std::to_string(reel) + "x" + std::to_string(row));
            const engine::Vector2 at = allSymbols[reel][row].position;
            made->transform()->SetPosition({at.x, at.y, 0});
            auto* figure = made->GetComponent<SymbolView>();
            if (figure) {
                if (animatorController) figure->SetRuntimeAnimatorController(animatorController);
                figure->SetLayer(normalLayer);
                // Ten orders per reel keep the reels' ranges apart for up to ten rows: reel 2 row
                // 1 gets 1 + 20 + 1 = 22, above all of reel 1's figures.
                figure->SetSortingOrder(1 + 10 * static_cast<int32_t>(reel) + static_cast<int32_t>(row));
            }
            // The thrower takes its target, duration and sound from this view, so one setting
            // serves all figures.
            if (auto* shot = made->GetComponent<ShootShuriken>()) {
                shot->target = shurikenTarget;
                shot->diration = surikenDuration;
                shot->shootShurikenSound = shootShurikenSound;
            }
            // Built figures start hidden, because the active flag is what IsShown reads to tell
            // whether a figure stands on the cell.
            made->SetActive(false);
            // Pushed even when null, so that an index into the column stays equal to the row.
            column.push_back(figure);
        }
    }
}

bool KestavarLockWildView::IsShown(int32_t x, int32_t y) const {
    SymbolView* figure = Figure(x, y);
    // Reads the figure's own flag, so a standing figure still counts as shown while the whole view
    // is hidden.
    return figure && figure->gameObject()->activeSelf();
}

void KestavarLockWildView::PlayNewWild(int32_t x, int32_t y) {
    SymbolView* figure = Figure(x, y);
    if (!figure) {
        // The mediator has already counted this cell in newWildCount, so a missing figure reports
        // too; otherwise the two counts could not meet.
        if (mediator) mediator->OnNewWildShown();
        return;
    }
    // IsShown is true for the cell from here on, before the entrance has finished, so another pass
    // over the screen does not start this figure again.
    figure->gameObject()->SetActive(true);
    engine::Ref<SymbolView> kept = figure;
    const auto shown = engine::WeakBind(this, [](KestavarLockWildView& view) {
        if (view.mediator) view.mediator->OnNewWildShown();
    });
    // The entrance plays the Hide clip, then settles into Loop, and only then does the mediator
    // hear that the figure has arrived.
    PlayThen(figure, State(KestavarClip::Hide), [kept, shown] {
        if (kept) kept->PlayAnimation(State(KestavarClip::Loop), 0);
        shown();
    });
}

void KestavarLockWildView::WildShoot() {
    SetMask(1);
    // Both counts restart with each volley, since AddTopShuriken compares them for equality.
    needShootCount = 0;
    curShootCount = 0;
    // The first reel's height stands for all reels; where another reel is shorter, Figure returns
    // null and the cell is skipped.
    const size_t rows = symbolViews.empty() ? 0 : symbolViews.front().size();
    // Bottom row first, each row from the left.
    for (size_t row = rows; row-- > 0;)
        for (size_t reel = 0; reel < symbolViews.size(); ++reel) {
            SymbolView* figure = Figure(static_cast<int32_t>(reel), static_cast<int32_t>(row));
            if (!figure || !figure->gameObject()->activeSelf()) continue;
            ++needShootCount;
            engine::Ref<SymbolView> kept = figure;
            // Throws are spaced by their number: with a delay of 0.5 the first three leave after
            // 0.5, 1.0 and 1.5 seconds. The loop has therefore finished counting needShootCount
            // before the first of them leaves.
            engine::Tweens::DelayedCall(static_cast<float>(needShootCount) * kestavarShootDelay,
                                        engine::WeakBind(this,
                                                         [kept](KestavarLockWildView& view) {
                                                             if (kept) view.Throw(kept.Get());
                                                         }))
                .SetTarget(this);
        }
    // With no figure standing no shot will ever reach AddTopShuriken, so the volley is closed
    // here.
    if (needShootCount == 0) OnUIAllComplete();
}

void KestavarLockWildView::Throw(SymbolView* figure) {
    auto* shot = figure->GetComponent<ShootShuriken>();
    // Armed before the animation starts, because the callback below asks thrown() about this
    // throw.
    if (shot) shot->Arm();
    engine::Ref<ShootShuriken> keptShot = shot;
    engine::Ref<SymbolView> kept = figure;
    PlayThen(figure, State(KestavarClip::Shoot), [kept, keptShot] {
        // A throw animation without its throw frame still throws, so every shot is counted.
        if (keptShot && !keptShot->thrown()) keptShot->Shoot();
        if (kept) kept->PlayAnimation(State(KestavarClip::Loop), 0);
    });
    // A figure without a ShootShuriken still counts as one shot, which lets curShootCount reach
    // needShootCount.
    if (!shot && mediator) mediator->OnShuriKenShooted();
}

void KestavarLockWildView::AddTopShuriken() {
    ++curShootCount;
    // Only the last shot of the volley passes. With three figures the first two return here and
    // the third hands 3 to the bar.
    if (curShootCount != needShootCount) return;
    // With a bar the volley stays open until the bar has counted; without one there is nothing to
    // wait for.
    if (scrollUIRoot)
        scrollUIRoot->ShootSuriken(curShootCount);
    else
        OnUIAllComplete();
}

void KestavarLockWildView::OnUIAllComplete() {
    if (scrollUIRoot) scrollUIRoot->ChangeScale(false);
    if (mediator) mediator->OnShootAllComplete();
}

void KestavarLockWildView::LetKestavarDaeth(int32_t x, int32_t y) {
    SymbolView* figure = Figure(x, y);
    // The reel's own symbol becomes a wild before the death animation starts, and also when the
    // cell has no figure.
    if (mediator) mediator->RequestChangeSymbol(x, y, SymbolID::Wild);
    if (!figure) {
        if (mediator) mediator->OnDeathShown();
        return;
    }
    engine::Ref<SymbolView> kept = figure;
    PlayThen(figure, State(KestavarClip::Death), engine::WeakBind(this, [kept](KestavarLockWildView& view) {
                 // A dead figure stays active and is only noted here; OnShowWinToHideSymbole
                 // switches it off when the win is shown. Until then IsShown still reports it.
                 if (kept) view.hideSymboleView.push_back(kept);
                 if (view.mediator) view.mediator->OnDeathShown();
             }));
}

void KestavarLockWildView::SetReelAphla(int32_t reel, bool half) {
    if (reel < 0 || static_cast<size_t>(reel) >= symbolViews.size()) return;
    // Inactive sprites are included, so a figure that is hidden now has the right alpha when it
    // appears. Only alpha is written; the tint is kept.
    for (const auto& figure : symbolViews[static_cast<size_t>(reel)])
        if (figure)
            for (engine::SpriteRenderer* sprite : figure->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                sprite->color.a = half ? 0.5f : 1.0f;
            }
}

// Hides the figures without destroying them, so the same grid serves the next round and
// InitSymbolView need not build again.
void KestavarLockWildView::ResetAllSymbol() {
    for (const auto& column : symbolViews)
        for (const auto& figure : column)
            if (figure) {
                figure->StopAnimation();
                figure->gameObject()->SetActive(false);
            }
    hideSymboleView.clear();
}

void KestavarLockWildView::OnShowWinToHideSymbole() {
    for (const auto& figure : hideSymboleView)
        if (figure) {
            figure->StopAnimation();
            figure->gameObject()->SetActive(false);
        }
    // Figures are reused per cell, so an entry left in the list would switch off a newly arrived
    // figure at the next win.
    hideSymboleView.clear();
}

void KestavarLockWildView::SetMask(int32_t act) {
    // Only 1 shows the mask and any other value hides it: WildShoot passes 1, and the mediator
    // passes 0 once the shots are counted.
    if (lockViewMask) lockViewMask->SetActive(act == 1);
}

void KestavarLockWildView::Show() { gameObject()->SetActive(true); }

void KestavarLockWildView::Hide() { gameObject()->SetActive(false); }

void KestavarLockWildView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::string figures;
    int32_t count = 0;
    for (size_t reel = 0; reel < symbolViews.size(); ++reel)
        for (size_t row = 0; row < symbolViews[reel].size(); ++row)
            if (IsShown(static_cast<int32_t>(reel), static_cast<int32_t>(row))) {
                // Reels and rows are printed from 1, so the cell [0][1] reads "reel 1 row 2".
                figures += (count++ == 0 ? "" : ", ") + std::string("reel ") + std::to_string(reel + 1) + " row " +
                           std::to_string(row + 1);
            }
    // Without a mediator or its proxy the line reports 0 shurikens.
    const int32_t darts = mediator && mediator->featureProxy ? mediator->featureProxy->surikenCount : 0;
    const int32_t scrolls = FeatureProxy::Scrolls(darts);
    // The dart number is capped at kMostDarts for display, while the scroll number above comes
    // from the uncapped count.
    lines.push_back("round 1: " + (count == 0 ? std::string("no figure standing") : "figures on " + figures) +
                    "; shurikens " + std::to_string(std::min(darts, FeatureProxy::kMostDarts)) + " of " +
                    std::to_string(FeatureProxy::kMostDarts) + ", " + std::to_string(scrolls) +
                    (scrolls == 1 ? " scroll" : " scrolls"));
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::KestavarLockWildView, "Korvane.Slot.Kestavar.KestavarLockWildView") {
    using Korvane::Slot::Kestavar::KestavarLockWildView;
    using V = KestavarLockWildView;
    // The grid, the two shot counts and hideSymboleView are not registered; they are working state
    // filled while the round runs.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("symbolPrefab", &V::symbolPrefab)
        .Field("symbolRoot", &V::symbolRoot)
        .Field("animatorController", &V::animatorController)
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("normalLayer", &V::normalLayer)
        .Field("lockViewMask", &V::lockViewMask)
        .Field("scrollUIRoot", &V::scrollUIRoot)
        .Field("shurikenTarget", &V::shurikenTarget)
        .Field("kestavarShootDelay", &V::kestavarShootDelay)
        .Field("surikenDuration", &V::surikenDuration)
        .Field("shootShurikenSound", &V::shootShurikenSound)
        .Field("surikenHid_Sound", &V::surikenHid_Sound)
        .Field("kestavarHide_Sound", &V::kestavarHide_Sound)
        .Field("kestavarDeath_Sound", &V::kestavarDeath_Sound)
        .Field("onScrollOpen_Sound", &V::onScrollOpen_Sound)
        .Field("onScrollFilled_Sound", &V::onScrollFilled_Sound)
        .Field("earlyGotoR2_Sound", &V::earlyGotoR2_Sound)
        .Field("r2BGM_Sound", &V::r2BGM_Sound)
        .Field("skipFeatrue", &V::skipFeatrue);
}
