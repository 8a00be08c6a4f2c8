/*
 * Declares the view that shows round 2's locked wild figures, together with its tuning values, its
 * mover pools and the counters that tell when a phase is over. The mediator drives it through the
 * public methods and gets called back at each phase end. InitSymbolView must come before the
 * animation calls, which find their cells in symbolViews.
 */
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Kestavar/FeatureClip.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Kestavar {

// Forward declarations are enough here, because the header only names these types inside Ref and
// shared_ptr; the .cpp includes their full definitions.
class KestavarRound2LockWildViewMediator;
class Kestavar_JumpInMove;
class Kestavar_JumpOutMove;

// Round 2's figures over the reels: one overlay symbol per cell standing as the wild, and pooled
// movers that carry figures off the board and onto it, phase by phase.
class KestavarRound2LockWildView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    // Shifts the start of a jump-out only; a jump-in heads for the overlay's own position.
    engine::Vector2 symbolCenterOffset;
    // Applied to each side, so the two figures of a winning cell start 0.6 apart by default.
    float twoKestavarOffSetX = 0.3f;
    // The second figure of a pair flies with x negated and y unchanged.
    engine::Vector2 kestavarJumpOutOffSet{0, 6};
    engine::Ref<engine::GameObject> symbolPrefab;
    engine::Ref<engine::Transform> symbolRoot;
    engine::Ref<engine::Transform> kestavarRoot;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    std::shared_ptr<engine::Sprite> wildForeground;  // the wild's picture
    engine::Ref<engine::GameObject> lockMask;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;  // six at least
    // Indexed by reel, then row; an entry may be null, so read it through Overlay.
    std::vector<std::vector<engine::Ref<SymbolView>>> symbolViews;
    engine::Ref<engine::GameObject> kestavarInPrefab;
    std::vector<engine::Ref<Kestavar_JumpInMove>> kestavarJumpInPool;
    engine::Ref<engine::GameObject> kestavarOutPrefab;
    std::vector<engine::Ref<Kestavar_JumpOutMove>> kestavarJumpOutPool;
    float kestavarJumpOutDelay = 0.5f;
    float kestavarJumpOutDuration = 1;
    float randomKestavarJumpInDelay = 0.2f;
    float kestavarJumpOutRowDelay = 0.1f;
    std::vector<engine::Vector2> kestavarJumpInSymbolPosition;
    float kestavarJumpInDuration = 1;
    std::shared_ptr<KestavarRound2LockWildViewMediator> mediator;  // injected
    std::string multiplyLayer = "Game7";
    std::string normalLayer = "Game6";
    // Animations still running in the current phase or win display; reaching zero ends it.
    int32_t animationCounter = 0;
    // Jump-ins that haven't landed yet, counted apart because landing and finishing are separate
    // callbacks.
    int32_t animationExtraCounter = 0;
    int32_t kestavarInPoolCounter = 0;
    int32_t kestavarOutPoolCounter = 0;
    engine::Ref<engine::GameObject> dummyDoor;

    KestavarRound2LockWildView() = default;
    KestavarRound2LockWildView(const KestavarRound2LockWildView&) = default;

    void InitSymbolView(const std::vector<std::vector<SymbolViewInfo>>& allSymbolPos);
    void ResetAllSymbol();
    void HideAllSymbol();
    void SetMaskVisible(bool visible);
    void SetDoorVisible(bool visible);
    void Show();
    void Hide();
    void ReelEffectCallBack(int32_t reelIndex, int32_t counter);
    void PlayWinWildAnimation(const FigureGrid& grid);
    // Grid cells hold 0 for empty, 1 for a figure and 2 for one that leaves as two.
    void PlayFeatureAnimation(const FigureGrid& grid, Round2State state, bool isFullKestavar);
    void PlayRandomJumpInAnimation(std::vector<engine::Vector2> cells, bool isFullKestavar);
    engine::Vector3 DefineSpawnPoint(int32_t x, int32_t y) const;
    // Columns 0 and 1 give side 0, column 2 gives 1, and columns 3 and up give 2.
    static int32_t DefineSide(int32_t x) { return x <= 1 ? 0 : x == 2 ? 1 : 2; }
    SymbolView* Overlay(int32_t x, int32_t y) const;

    // "round 2: locked wild figures on reel 1 row 2, reel 4 row 3".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAnimationComplete(SymbolView* symbol, Round2State state);
    void StandAsWild(SymbolView* symbol, const std::string& layer);
    void PhaseEnded(Round2State state);
    void JumpIn(engine::Vector2 cell, bool isFullKestavar);

    bool winAnimating_ = false;
};

}  // namespace Korvane::Slot::Kestavar
