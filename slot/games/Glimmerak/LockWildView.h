#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteMask.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Glimmerak/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Glimmerak {

class LockWildViewMediator;

// Over the reels: one cell per reel cell showing a locked wild, and one extra column left of the
// first reel where a wild that left the fifth reel comes back in.
class LockWildView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    using Grid = FeatureProxy::WildGrid;

    float shiftDelayPerSymbol = 0.1f;
    engine::Ref<SymbolView> symbolPrefab;
    engine::Ref<engine::Transform> symbolRoot;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    std::vector<std::vector<engine::Ref<SymbolView>>> symbolViews;  // [reels + 1][rows]
    std::shared_ptr<SymbolSettingCollection> symbolSettingCollection;
    std::shared_ptr<SymbolSettingCollection> runtimeSymbolSettingCollection;
    std::shared_ptr<LockWildViewMediator> mediator;  // injected
    std::string shiftLayer = "Game4";
    std::string normalLayer = "Game2";
    engine::Ref<engine::SpriteMask> mask;
    std::vector<engine::Ref<engine::GameObject>> maskParts;
    engine::Ref<engine::GameObject> lockViewMask;
    int32_t glimmerakShowCounter = 0;
    int32_t glimmerakShiftCounter = 0;

    LockWildView() = default;
    LockWildView(const LockWildView&) = default;

    virtual void InitWinSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells);
    // Plays the lock on the first reel's set rows; false when none can play, so no end will come.
    bool PlayNewLockWildAnimation(const std::vector<bool>& wildPosition);
    // Plays the moves of `shiftPosition` ([reels + 1][rows]); false when none can play.
    bool PlayShiftAnimation(const Grid& shiftPosition);
    void ToggleLockWild(engine::Vector2 pos, bool toggle);
    void SetReelAphla(int32_t reelIndex, bool isAphla);
    void ResetAllSymbol();
    void Show();
    void Hide();
    // The overlay cell of column `column`, row `row`; null outside the grid.
    SymbolView* Cell(int32_t column, int32_t row) const;
    // "locked wilds: reel 1 row 2, ..." (from 1) for the overlay cells over the reels on screen.
    std::string ConsoleLine() const;
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnShowOneComplete(SymbolView* cell);
    void OnShiftOneComplete(int32_t column, int32_t row);
    void ShowWild(SymbolView& cell, const std::string& layer);
    void SetMasksActive(bool active);
    void KillDelays();

    std::vector<engine::Tween> delays_;
};

}  // namespace Korvane::Slot::Glimmerak
