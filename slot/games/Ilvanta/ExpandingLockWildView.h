#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/framework/win/WinSymbolView.h"
#include "slot/games/Ilvanta/ButterflyPassByView.h"
#include "slot/games/Ilvanta/ExpandingLockWildViewMediator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Ilvanta {

// Over the reels: per reel the wild that covers a locked reel and the butterfly that lands on
// it, and per reel (plus one to the right) the butterflies that run down a spinning reel.
class ExpandingLockWildView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    engine::Ref<WinSymbolView> symbolPrefab;
    engine::Ref<engine::Transform> symbolRoot;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    std::vector<engine::Ref<WinSymbolView>> symbolViews;
    std::string expandWildClipName = "Expansion";
    std::string expandWildShowWinClipName = "ExpansionWild";
    std::string butterflyHitClipName = "WildButterflyHit";
    std::string butterflyPassByClipName = "WildButterflyLight";
    std::string butterflyFlyClipName = "WildButterfly";
    std::string defaultLayer = "Game2";
    std::string showWinLayer = "Game5";
    std::string butterflyPassByLayer = "Game4";
    std::string expandingSound = "Sound_ExpandWild";
    engine::Ref<SymbolView> butterflyHitPrefab;
    std::vector<engine::Ref<SymbolView>> ins_butterflyHits;
    engine::Ref<ButterflyPassByView> butterflyPassByPrefab;
    std::vector<engine::Ref<ButterflyPassByView>> ins_butterflyPassBys;
    std::shared_ptr<ExpandingLockWildViewMediator> mediator;  // injected

    ExpandingLockWildView() = default;
    ExpandingLockWildView(const ExpandingLockWildView&) = default;

    // Builds the copies on the first call and lays them out on every call, from each reel's
    // first cell.
    void InitWinSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells);

    // A reel expanded in an earlier round: its wild's background covers it from the spin start.
    void ShowExpandedWild(int32_t reel);
    void SetWildBackgroundAlpha(int32_t reel, float alpha);
    void PlayButterflyHit(int32_t reel);
    void PlayPassBy(int32_t reel);
    // Plays the expansion; `onEnd` runs when it has played out. False when it cannot play, so
    // no end will come.
    bool PlayNewLockWild(int32_t reel, std::function<void()> onEnd);
    void PlayShowWin(int32_t reel);
    // The layer of every wild on screen.
    void SetShownWildsLayer(const std::string& layerName);
    void ClearWin();
    // Stops and hides every wild.
    void ResetView();

    // "expanded wilds: reel 2, reel 4 (expanding)": the reels a wild covers, from the left.
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    WinSymbolView* Wild(int32_t reel) const;
    template <class T>
    T* Copy(const engine::Ref<T>& prefab, int32_t index);
};

}  // namespace Korvane::Slot::Ilvanta
