#pragma once

#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Zellarine/FeatureProxy.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Zellarine {

class LockWildViewMediator;

// Over the reels: one wild per reel cell, shown while the cell's wild is held; new wilds fall onto
// their cells one by one, each landing with a camera shake and a sound.
class HobrevinLockWildView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    using Cells = std::vector<engine::Vector2>;

    engine::Ref<SymbolView> symbolPrefab;
    engine::Ref<engine::Transform> symbolRoot;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    std::vector<std::vector<engine::Ref<SymbolView>>> symbolViews;  // [reel][row]
    std::shared_ptr<SymbolSettingCollection> symbolSettingCollection;
    std::shared_ptr<SymbolSettingCollection> runtimeSymbolSettingCollection;
    std::shared_ptr<LockWildViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundservice;      // injected
    std::string fallingLayer = "Game3";
    std::string normalLayer = "Game2";
    int32_t wildSortingLayer = 100;  // not read: the overlay's order offset is fixed
    std::string fallingSymbolClip01;
    std::string fallingSymbolClip02;
    std::string lockedSymbolClip03;
    float fallingShowForEachTime = 0.2f;
    float fallingLockedSymbolMinTime = 0.1f;
    float gapOfFallingLockedSymbol = 0.06f;
    float standardTimeOfFallingLockedSymbol = 0.4f;
    // The pause after the k-th fall; a longer fall list keeps the last.
    std::array<float, 9> fallingTimeArray{0.34f, 0.28f, 0.22f, 0.16f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};

    HobrevinLockWildView() = default;
    HobrevinLockWildView(const HobrevinLockWildView&) = default;

    float FallingLockedSymbolTimeEvaluation(float standard, int32_t n) const;
    void InitWinSymbol(const std::vector<std::vector<SymbolViewInfo>>& positions);
    void ShowLockedSymbols(const FeatureProxy::LockGrid& grid);
    void SetReelAlpha(int32_t reel, bool dim);
    void ToggleLockWild(int32_t reel, int32_t row, bool on);
    void ResetAllSymbol();
    void DoFallingLockedSymbols(SymbolView& symbol);
    void ShakeCameraAndplayFallingSymbol02(SymbolView& symbol);
    // Drops every cell of `cells` in random order; `count` picks the pauses between the falls.
    engine::Coroutine DoPlayFallingSymbol(Cells cells, int32_t count);
    // Starts the falls after `delay` seconds of real time, ending any earlier fall sequence.
    void PlayFalls(Cells cells, int32_t count, float delay);
    void Show();
    void Hide();
    // The overlay of a cell; null outside the grid.
    SymbolView* Cell(int32_t reel, int32_t row) const;
    // "locked wilds: reel 1 row 2, ..." (from 1) for the overlays shown.
    std::string ConsoleLine() const;
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopFalls();

    engine::Tween fallDelay_;
    engine::CoroutineHandle falls_;
    std::vector<engine::Tween> fallTweens_;
};

}  // namespace Korvane::Slot::Zellarine
