/*
 * Shows stacked wilds on locked reels, using a pool of reused objects. Init records the reel
 * places and fills the pool, so it has to run before ShowLockWild. A show sends standing wilds
 * away and brings new ones in; whether it runs its course or EmgShowLockWild cuts it short, it
 * ends in OnLockWildShowComplete, which tells the mediator. Win animations and full effects then
 * work on the wilds listed as locked.
 */
#include "slot/games/Brevanor/LockWildView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Brevanor/FeatureClip.h"

#include <algorithm>
#include <memory>

namespace Korvane::Slot::Brevanor {

void LockWildView::Awake() { Injector::Inject(this); }

void LockWildView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LockWildView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void LockWildView::Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbols) {
    // Recorded places mean Init has already run; a second call must not add reels or fill the pool
    // again.
    if (!reelPotisions.empty()) return;
    // An empty reel still takes an entry, at the origin, so an index into this list stays the reel
    // number.
    for (const std::vector<SymbolViewInfo>& reel : allSymbols)
        reelPotisions.push_back(reel.empty() ? engine::Vector3(0, 0, 0)
                                             : engine::Vector3(reel.front().position.x, reel.front().position.y, 0));
    if (!reelLockWildPrefab) return;
    engine::Transform* parent = showLockRoot ? showLockRoot.Get() : transform();
    for (int32_t i = 0; i < swordSymbolsToInit; ++i) {
        ReelLockWild* wild = engine::Object::Instantiate(*reelLockWildPrefab.Get(), parent);
        if (!wild) continue;
        wild->gameObject()->SetName("SwordSymbol_" + std::to_string(i));
        wild->SetMaskEnable(false);
        lockWildSymbolPools.emplace_back(wild);
    }
}

// Hides the whole pool, not just the locked wilds, so one in the middle of disappearing goes too.
void LockWildView::ResetAllSymbols() {
    currentLockedWilds.clear();
    movingOnto_.clear();
    for (const auto& wild : lockWildSymbolPools)
        if (wild) wild->Hide();
}

ReelLockWild* LockWildView::GetReelLockWild() {
    if (lockWildSymbolPools.empty()) return nullptr;
    // The pool is used in turn, stepping before reading: with five wilds, 4 is followed by 0. A
    // wild still in use can come up, which ShowLockWild allows for.
    repeatCounter = (repeatCounter + 1) % static_cast<int32_t>(lockWildSymbolPools.size());
    return lockWildSymbolPools[static_cast<size_t>(repeatCounter)].Get();
}

void LockWildView::ShowLockWild(const std::vector<int32_t>& indexes) {
    movingOnto_.clear();
    // One standing wild leaves for each index, the longest standing first, until none are left.
    // Three standing wilds and two new reels leave one in place.
    for (size_t i = 0; i < indexes.size() && !currentLockedWilds.empty(); ++i) {
        engine::Ref<ReelLockWild> old = currentLockedWilds.front();
        currentLockedWilds.pop_front();
        if (!old) continue;
        old->Show();
        old->SetLayer(show_Hide_Layer);
        old->SetSortingOrder(50);
        old->ShowWildAnimation();
        ReelLockWild* leaving = old.Get();
        old->PlayAnimation(FeatureClip::LOCK_WILD_DISAPPEAR, [leaving] {
            leaving->HideWildAnimation();
            leaving->Hide();
        });
        // Listed so that EmgShowLockWild can hide it before its animation ends.
        currentDisappearLockWilds.push_back(old);
    }
    // The show's end is the first wild's (at once when it cannot play), reported once.
    auto reported = std::make_shared<bool>(false);
    // The flag is shared because the animation callback can outlive this call, and it must see the
    // same value as the fallback at the end.
    const auto report = [this, reported] {
        if (*reported) return;
        *reported = true;
        OnLockWildShowComplete();
    };
    bool firstShows = false;
    for (size_t j = 0; j < indexes.size(); ++j) {
        const int32_t reel = indexes[j];
        ReelLockWild* wild = GetReelLockWild();
        if (!wild || reel < 0 || static_cast<size_t>(reel) >= reelPotisions.size()) continue;
        // A small pool hands out a wild still disappearing: it stands on the reels now, and the end
        // of the show must not take it away.
        std::erase_if(currentDisappearLockWilds,
                      [wild](const engine::Ref<ReelLockWild>& w) { return w.Get() == wild; });
        // Keeps a wild from being listed twice. With a pool of two and three reels, the third reel
        // takes the first one's wild, which is then listed under the third reel alone.
        std::erase_if(currentLockedWilds, [wild](const engine::Ref<ReelLockWild>& w) { return w.Get() == wild; });
        wild->SetLayer(show_Hide_Layer);
        wild->SetMaskEnable(true);
        wild->transform()->SetPosition(reelPotisions[static_cast<size_t>(reel)]);
        wild->Reelindex = reel;
        wild->Show();
        wild->ShowWildAnimation();
        // Sorted above the leaving wilds, which have 50 on the same layer.
        wild->SetSortingOrder(100);
        currentLockedWilds.emplace_back(wild);
        // If the first wild's animation ended at once, the report has already emptied this list,
        // and later reels must not be added to a show that is over.
        if (!*reported) movingOnto_.push_back(reel);
        // This means the first index, not the first wild shown. If index 0 is skipped, no callback
        // reports, and the fallback ends the show although later wilds still animate.
        const bool first = j == 0;
        firstShows = firstShows || first;
        wild->PlayAnimation(FeatureClip::LOCK_WILD_SHOW, [report, wild, first, rest = rollingLayer] {
            if (first) report();
            wild->SetRest(rest);
        });
    }
    // Nothing to show, or no wild for the first reel: the show is over now.
    if (!firstShows) report();
}

// Leaving wilds vanish and new ones settle before the end is reported, because reporting empties
// the list of leaving wilds.
void LockWildView::EmgShowLockWild() {
    for (const auto& wild : currentDisappearLockWilds)
        if (wild) {
            wild->HideWildAnimation();
            wild->Hide();
        }
    for (const auto& wild : currentLockedWilds)
        if (wild) wild->SetRest(rollingLayer);
    OnLockWildShowComplete();
}

void LockWildView::OnLockWildShowComplete() {
    // Both lists are emptied before the mediator is told, so a call it makes back into the view
    // finds the show finished.
    currentDisappearLockWilds.clear();
    movingOnto_.clear();
    if (mediator) mediator->OnShowLockWildComplete();
}

// Nothing follows the end of the win animation: the wild stays on the win layer until
// StopWinAnimation puts it back on the rolling layer.
void LockWildView::PlayLockWildWinAnimation(int32_t reel) {
    for (const auto& wild : currentLockedWilds) {
        if (!wild || wild->Reelindex != reel) continue;
        wild->SetLayer(winLayer);
        wild->SetSortingOrder(50);
        wild->ShowWildAnimation();
        wild->PlayAnimation("win", {});
    }
}

void LockWildView::StopWinAnimation() {
    for (const auto& wild : currentLockedWilds) {
        if (!wild) continue;
        wild->SetLayer(rollingLayer);
        wild->StopAnimation();
        wild->SetIdle();
    }
}

// The switch gates the start alone. StopFullEffect ignores it, so an effect already running can
// still be ended.
void LockWildView::PlayFullEffect(int32_t reel) {
    if (!useFullEffect) return;
    for (const auto& wild : currentLockedWilds)
        if (wild && wild->Reelindex == reel) wild->PlayFullEffect();
}

void LockWildView::StopFullEffect() {
    for (const auto& wild : currentLockedWilds)
        if (wild) wild->StopFullEffect();
}

void LockWildView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::vector<int32_t> reels;
    for (const auto& wild : currentLockedWilds)
        if (wild && wild->IsShown()) reels.push_back(wild->Reelindex);
    // Takes the list by value, so sorting leaves the view's own order alone, and counts reels from
    // one: reels 2 and 0 read "reel 1, reel 3".
    const auto named = [](std::string text, std::vector<int32_t> listed) {
        std::sort(listed.begin(), listed.end());
        for (size_t i = 0; i < listed.size(); ++i) text += (i ? ", reel " : " reel ") + std::to_string(listed[i] + 1);
        return text;
    };
    if (!reels.empty()) lines.push_back(named("sword wilds locked on:", reels));
    if (!movingOnto_.empty()) lines.push_back(named("sword wilds moving onto:", movingOnto_));
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::LockWildView, "Korvane.Slot.Brevanor.LockWildView") {
    using Korvane::Slot::Brevanor::LockWildView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &LockWildView::mediator, {{"inject"}})
        .Field("reelLockWildPrefab", &LockWildView::reelLockWildPrefab)
        .Field("showLockRoot", &LockWildView::showLockRoot)
        .Field("swordSymbolsToInit", &LockWildView::swordSymbolsToInit)
        .Field("winLayer", &LockWildView::winLayer)
        .Field("show_Hide_Layer", &LockWildView::show_Hide_Layer)
        .Field("rollingLayer", &LockWildView::rollingLayer)
        .Field("useFullEffect", &LockWildView::useFullEffect);
}
