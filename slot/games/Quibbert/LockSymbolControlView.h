/*
 * Declares the view that owns the grid of lock cells, with the prefab, sprite settings, clip names
 * and delays it works from. Its methods take grids from the mediator; ChangeAllLockSymbol also
 * writes into the one it is given, so that grid and the cells end up with the same ids.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/link/LinkRespinTimesView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/state/GameState.h"
#include "slot/games/Quibbert/FeatureProxy.h"
#include "slot/games/Quibbert/LockSymbolView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {
class SoundService;
}  // namespace Korvane

namespace Korvane::Slot {
struct SymbolViewInfo;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Quibbert {

// Declared here without its header, which the source file includes.
class LockSymbolMediator;

// The grid of lock cells over the reels.
class LockSymbolControlView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<LockSymbolMediator> mediator;                       // injected
    std::shared_ptr<SoundService> soundService;                         // injected
    // Empty until InitSymbol has run, which also serves as the sign that the grid is still to be
    // built.
    std::vector<std::vector<engine::Ref<LockSymbolView>>> symbolViews;  // [reel][row]
    engine::Ref<LockSymbolView> symbolPrefab;
    engine::Ref<engine::GameObject> symbolRoot;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    std::shared_ptr<SymbolSettingCollection> baseSymbolSetting;
    std::shared_ptr<SymbolSettingCollection> freeSymbolSetting;
    std::string hitClipName = "Hit_{0}";
    std::string changeSymbolClipName = "Change_{0}";
    // Wait before the locks appear; afterFirstLockDelay starts when they have been shown.
    float beforeFirstLockDelay = 0.5f;
    float afterFirstLockDelay = 1.0f;
    // Wait between the last recoloured cell, or the call itself when no cell changes, and
    // ON_CHANGE_SYMBOL_COMPLETED.
    float waitChangeSymbolTime = 0.5f;
    std::string hit7Sound;
    std::string firstLockSound;
    // Cells that the running recolour waits for. Both counters go back to 0 at each
    // ChangeAllLockSymbol, so one recolour should end before the next begins.
    int32_t totalWaitChangeSymbolCount = 0;
    int32_t changeDoneSymbolCount = 0;

    LockSymbolControlView() = default;
    LockSymbolControlView(const LockSymbolControlView&) = default;

    void InitSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells);
    void ChangeSymbol(LockSymbolView& cell, int32_t id);
    void FirstTimeLockSymbol(const FeatureProxy::Grid& screen);
    // Leaves cells without a lock untouched and calls `done`, if set, before returning.
    void LockSymbol(const FeatureProxy::Grid& state, std::function<void()> done);
    // Recolours every locked cell to `id`, writing the new ids into `state`.
    void ChangeAllLockSymbol(int32_t id, FeatureProxy::Grid& state);
    void SwitchSymbolState(GameScene scene, const FeatureProxy::Grid& screen);
    void ShowAfterRespinSymbol(const FeatureProxy::Grid& screen);
    void HideAllSymbol();
    void PlayHit7Sound();
    // The cell, or null past the grid.
    LockSymbolView* Cell(size_t reel, size_t row) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Broadcast(const char* name);
    void OneChangeDone(int32_t id, LockSymbolView* cell);
    // Handles of the delays started so far; finished ones stay in the list until OnDisable clears
    // it.
    std::vector<engine::Tween> delays_;
};

}  // namespace Korvane::Slot::Quibbert
