/*
 * Keeps the copies that lie over the reels and plays their clips on the mediator's orders. Awake
 * injects the mediator and OnEnable registers with it; InitWinSymbol must then run before the
 * other calls have anything to act on, as they do nothing for a reel without a copy. A wild starts
 * hidden, shows its foreground while it expands or wins, falls back to its background alone in
 * ClearWin, and is hidden again by ResetView.
 */
#include "slot/games/Ilvanta/ExpandingLockWildView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Ilvanta {

// Injection has to come before OnEnable, which registers only when a mediator is there.
void ExpandingLockWildView::Awake() { Injector::Inject(this); }

void ExpandingLockWildView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void ExpandingLockWildView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// Makes a copy under symbolRoot, or under this view when no root is set, and ends its name with
// the index, as in "_2". An unset prefab gives null, and the layout then leaves that piece out.
template <class T>
T* ExpandingLockWildView::Copy(const engine::Ref<T>& prefab, int32_t index) {
    if (!prefab) return nullptr;
    T* copy = engine::Object::Instantiate(*prefab.Get(), symbolRoot ? symbolRoot.Get() : transform());
    if (copy) copy->gameObject()->SetName(copy->gameObject()->name() + "_" + std::to_string(index));
    return copy;
}

void ExpandingLockWildView::InitWinSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells) {
    const auto reels = static_cast<int32_t>(cells.size());
    // The lists only grow, so a later call with fewer reels keeps the copies that already exist.
    if (symbolViews.size() < cells.size()) symbolViews.resize(cells.size());
    if (ins_butterflyHits.size() < cells.size()) ins_butterflyHits.resize(cells.size());
    // One more than the reels: the last pair stands to the right of them.
    if (ins_butterflyPassBys.size() < cells.size() + 1) ins_butterflyPassBys.resize(cells.size() + 1);
    // Each reel's first cell places its copies; a reel without cells keeps what it had.
    std::vector<engine::Vector3> places;
    for (int32_t r = 0; r < reels; ++r) {
        const std::vector<SymbolViewInfo>& reel = cells[static_cast<size_t>(r)];
        // An empty reel still needs an entry in `places`, as the pass-by loop below indexes it by
        // reel. It takes the place of the reel before it, or the origin when it is the first.
        if (reel.empty()) {
            places.push_back(places.empty() ? engine::Vector3(0, 0, 0) : places.back());
            continue;
        }
        const SymbolViewInfo& cell = reel.front();
        const engine::Vector3 at(cell.position.x, cell.position.y, 0);
        places.push_back(at);
        auto& wild = symbolViews[static_cast<size_t>(r)];
        // Only a missing copy is made, so laying out again moves the old ones instead of adding
        // more.
        if (!wild) wild = Copy(symbolPrefab, r);
        auto& hit = ins_butterflyHits[static_cast<size_t>(r)];
        if (!hit) hit = Copy(butterflyHitPrefab, r);
        if (wild) {
            wild->SetSortingOrder(cell.sortingOrder + 100);  // background o + 100, foreground o + 101
            wild->SetLayer(cell.sortingLayerName);
            wild->transform()->SetPosition(at);
            wild->SetRuntimeAnimatorController(animatorController);
            wild->Hide();
        }
        if (hit) {
            hit->SetLayer(cell.sortingLayerName);
            // Above the wild's 100 and 101, so the butterfly lands in front of it.
            hit->SetSortingOrder(cell.sortingOrder + 150);
            hit->transform()->SetPosition(at);
            hit->SetRuntimeAnimatorController(animatorController);
            hit->Hide();
        }
    }
    for (int32_t k = 0; k <= reels; ++k) {
        auto& passBy = ins_butterflyPassBys[static_cast<size_t>(k)];
        if (!passBy) passBy = Copy(butterflyPassByPrefab, k);
        if (!passBy) continue;
        passBy->SetLayer(butterflyPassByLayer);
        engine::Vector3 at = k < reels ? places[static_cast<size_t>(k)] : engine::Vector3(0, 0, 0);
        if (k == reels && reels > 0) {
            // One reel spacing to the right of the last reel.
            at = places.back();
            // With the last two reels at x 6 and 8, the extra pair goes to 8 + (8 - 6) = 10. With
            // a single reel there is no spacing to take, and it stays on that reel.
            if (reels >= 2) at.x += places[static_cast<size_t>(reels - 1)].x - places[static_cast<size_t>(reels - 2)].x;
        }
        passBy->transform()->SetPosition(at);
        passBy->SetRuntimeAnimatorController(animatorController);
        passBy->Hide();
    }
}

// Null for a reel out of range as well as for one without a copy, so callers need just one check.
WinSymbolView* ExpandingLockWildView::Wild(int32_t reel) const {
    if (reel < 0 || static_cast<size_t>(reel) >= symbolViews.size()) return nullptr;
    return symbolViews[static_cast<size_t>(reel)].Get();
}

void ExpandingLockWildView::ShowExpandedWild(int32_t reel) {
    if (WinSymbolView* wild = Wild(reel)) {
        // The foreground is what the clips animate; a reel that expanded earlier is covered by the
        // background alone.
        wild->SetForegroundSpriteActive(false);
        wild->Show();
    }
}

void ExpandingLockWildView::SetWildBackgroundAlpha(int32_t reel, float alpha) {
    WinSymbolView* wild = Wild(reel);
    if (!wild || !wild->background) return;
    // The background takes over the foreground's colour and differs from it in alpha alone.
    // Without a foreground it keeps its own colour.
    engine::Color color = wild->foreground ? wild->foreground->color : wild->background->color;
    color.a = alpha;
    wild->background->color = color;
}

void ExpandingLockWildView::PlayButterflyHit(int32_t reel) {
    if (reel < 0 || static_cast<size_t>(reel) >= ins_butterflyHits.size()) return;
    if (SymbolView* hit = ins_butterflyHits[static_cast<size_t>(reel)].Get()) {
        // Shown first, since an animation needs an active object to run on.
        hit->Show();
        hit->PlayAnimation(butterflyHitClipName, 0);
    }
}

void ExpandingLockWildView::PlayPassBy(int32_t reel) {
    // The list is one longer than the reels, so the index just past the last reel is valid here.
    if (reel < 0 || static_cast<size_t>(reel) >= ins_butterflyPassBys.size()) return;
    if (ButterflyPassByView* passBy = ins_butterflyPassBys[static_cast<size_t>(reel)].Get()) {
        passBy->Show();
        passBy->PlayAnimation(butterflyPassByClipName, 0);
    }
}

// The caller must act on the result: after false `onEnd` will not run, so whatever waits for the
// end has to be released by the caller.
bool ExpandingLockWildView::PlayNewLockWild(int32_t reel, std::function<void()> onEnd) {
    WinSymbolView* wild = Wild(reel);
    if (!wild) return false;
    wild->SetForegroundSpriteActive(true);
    wild->Show();
    wild->PlayAnimation(expandWildClipName, 0, [onEnd = std::move(onEnd)](SymbolView* played) {
        // The clip is stopped before `onEnd`, so the code it runs finds the wild at rest.
        played->StopAnimation();
        if (onEnd) onEnd();
    });
    // Without an animator, a controller or an active object the wait never starts.
    return static_cast<bool>(wild->callBackCoroutine);
}

// Raises the wild to the win layer and leaves it there; ClearWin takes it back to the default
// layer.
void ExpandingLockWildView::PlayShowWin(int32_t reel) {
    if (WinSymbolView* wild = Wild(reel)) {
        wild->SetForegroundSpriteActive(true);
        wild->SetLayer(showWinLayer);
        wild->PlayAnimation(expandWildShowWinClipName, 0);
    }
}

void ExpandingLockWildView::SetShownWildsLayer(const std::string& layerName) {
    // Hidden wilds are passed over, so they keep the layer they were given at the layout.
    for (const auto& wild : symbolViews)
        if (wild && wild->gameObject()->activeSelf()) wild->SetLayer(layerName);
}

// Ends the win display but not the lock: a shown wild stays on its reel with the background alone,
// as ShowExpandedWild leaves it. The butterfly that landed on it is hidden.
void ExpandingLockWildView::ClearWin() {
    for (size_t r = 0; r < symbolViews.size(); ++r) {
        if (WinSymbolView* wild = symbolViews[r].Get(); wild && wild->gameObject()->activeSelf()) {
            wild->SetLayer(defaultLayer);
            wild->StopAnimation();
            wild->SetForegroundSpriteActive(false);
            if (r < ins_butterflyHits.size() && ins_butterflyHits[r]) ins_butterflyHits[r]->Hide();
        }
    }
}

void ExpandingLockWildView::ResetView() {
    for (const auto& wild : symbolViews)
        if (wild) wild->Hide();
}

// Reels are counted from 1 in the text, so index 1 reads "reel 2". No line is added when no wild
// is shown.
void ExpandingLockWildView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::string shown;
    for (size_t r = 0; r < symbolViews.size(); ++r) {
        WinSymbolView* wild = symbolViews[r].Get();
        if (!wild || !wild->gameObject()->activeSelf()) continue;
        shown += (shown.empty() ? "" : ", ") + std::string("reel ") + std::to_string(r + 1);
        if (wild->isPlaying() && wild->IsPlayClipName(expandWildClipName)) shown += " (expanding)";
    }
    if (!shown.empty()) lines.push_back("expanded wilds: " + shown);
}

}  // namespace Korvane::Slot::Ilvanta

// The lists of copies are not described here, as InitWinSymbol fills them at run time.
ENGINE_TYPE(Korvane::Slot::Ilvanta::ExpandingLockWildView, "Korvane.Slot.Ilvanta.ExpandingLockWildView") {
    using Korvane::Slot::Ilvanta::ExpandingLockWildView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &ExpandingLockWildView::mediator, {{"inject"}})
        .Field("symbolPrefab", &ExpandingLockWildView::symbolPrefab)
        .Field("symbolRoot", &ExpandingLockWildView::symbolRoot)
        .Field("animatorController", &ExpandingLockWildView::animatorController)
        .Field("expandWildClipName", &ExpandingLockWildView::expandWildClipName)
        .Field("expandWildShowWinClipName", &ExpandingLockWildView::expandWildShowWinClipName)
        .Field("butterflyHitClipName", &ExpandingLockWildView::butterflyHitClipName)
        .Field("butterflyPassByClipName", &ExpandingLockWildView::butterflyPassByClipName)
        .Field("butterflyFlyClipName", &ExpandingLockWildView::butterflyFlyClipName)
        .Field("defaultLayer", &ExpandingLockWildView::defaultLayer)
        .Field("showWinLayer", &ExpandingLockWildView::showWinLayer)
        .Field("butterflyPassByLayer", &ExpandingLockWildView::butterflyPassByLayer)
        .Field("expandingSound", &ExpandingLockWildView::expandingSound)
        .Field("butterflyHitPrefab", &ExpandingLockWildView::butterflyHitPrefab)
        .Field("butterflyPassByPrefab", &ExpandingLockWildView::butterflyPassByPrefab);
}
