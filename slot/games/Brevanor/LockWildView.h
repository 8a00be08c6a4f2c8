#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Brevanor/LockWildViewMediator.h"
#include "slot/games/Brevanor/ReelLockWild.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Brevanor {

// The stacked sword wilds over the reels: a pool handed out in turn, the wilds standing on the
// reels oldest first, and those playing their disappearance.
class LockWildView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    engine::Ref<ReelLockWild> reelLockWildPrefab;
    engine::Ref<engine::Transform> showLockRoot;
    int32_t swordSymbolsToInit = 5;
    std::string winLayer = "Game7";
    std::string show_Hide_Layer = "Game6";
    std::string rollingLayer = "Game2";
    bool useFullEffect = false;
    std::vector<engine::Ref<ReelLockWild>> lockWildSymbolPools;
    std::vector<engine::Vector3> reelPotisions;  // each reel's top visible cell
    int32_t repeatCounter = 0;
    std::deque<engine::Ref<ReelLockWild>> currentLockedWilds;
    std::deque<engine::Ref<ReelLockWild>> currentDisappearLockWilds;
    std::shared_ptr<LockWildViewMediator> mediator;  // injected

    LockWildView() = default;
    LockWildView(const LockWildView&) = default;

    // Makes the pool and records the reel positions, once.
    void Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbols);
    void ResetAllSymbols();
    ReelLockWild* GetReelLockWild();
    // For each new index the oldest wild on the reels disappears and a new one shows on that reel;
    // the end of the first show reports the show complete (at once when nothing can play).
    void ShowLockWild(const std::vector<int32_t>& indexes);
    // Every wild to its place at once.
    void EmgShowLockWild();
    void OnLockWildShowComplete();
    void PlayLockWildWinAnimation(int32_t reel);
    void StopWinAnimation();
    void PlayFullEffect(int32_t reel);
    void StopFullEffect();

    // "sword wilds locked on: reel 1, reel 2": the reels the wilds stand on, from the left; while
    // a show plays, "sword wilds moving onto: reel 3", the reels it brings wilds to.
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    std::vector<int32_t> movingOnto_;  // the reels of the show playing, in the order it placed them
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Brevanor
