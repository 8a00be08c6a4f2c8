#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Wexalon/FeatureProxy.h"
#include "slot/games/Wexalon/SymbolPositions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvane::Slot::Wexalon {

class LockWildViewMediator;

// The free game's locked wilds laid over the reel cells: held ones still, new ones playing their
// lock first.
class LockWildView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<LockWildViewMediator> mediator;  // injected
    engine::Ref<SymbolView> symbolViewPrefab;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    std::vector<std::vector<engine::Ref<SymbolView>>> symbols;  // [reel][row]
    SymbolPositions symbolPosition;
    std::shared_ptr<engine::Sprite> lockWildSymbolSprite;
    std::string newLockWildlayer = "Game4";
    std::string normalLockWildlayer = "Game2";

    // Builds the overlay once; a later call does nothing.
    void SetUpSymbolPosition(const SymbolPositions& table);
    void ShowLockWild(const FeatureProxy::Grid& grid);
    // Plays the lock on every marked cell; the first one's end reports to the mediator, at once
    // when it cannot play.
    void ShowNewLock(const FeatureProxy::Grid& grid);
    void HideAllSymbols();
    SymbolView* Cell(int32_t reel, int32_t row) const;
    // "locked wilds: reel 1 row 2, ...", the cells the overlay shows, and while new ones play their
    // lock, "wilds locking: ..." with those.
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::pair<int32_t, int32_t>> locking_;  // (reel, row) of the new locks playing, until the first ends
};

}  // namespace Korvane::Slot::Wexalon
