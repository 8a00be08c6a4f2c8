/*
 * Declares the view that shows a pool of balls over the scatters of a retrigger and sends them to
 * a common target. Its mediator first hands it the symbol positions through InitView, then the
 * screen through ShowBallAndMove, and is told when the last ball has landed.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Fennick {

class ScatterMediator;

// The retrigger balls: one on every scatter, shown one after another, then all flying to the
// free-spin counter together.
class ScatterView : public engine::Behaviour, public IView {
public:
    static constexpr int32_t kPoolSize = 8;
    static constexpr const char* RETRIGGERED = "Free_Retriggered";
    // Added to the ball's index as its sorting order, so the pool of eight spans 100 to 107.
    static constexpr int32_t kBallSortingBase = 100;

    std::shared_ptr<ScatterMediator> mediator;   // injected
    std::shared_ptr<SoundService> soundService;  // injected
    engine::Ref<engine::GameObject> symbolRoot;
    engine::Ref<SymbolView> prefab;
    engine::Ref<engine::GameObject> tweenTarget;
    float moveDuration = 1;
    float showInterval = 0.1f;
    float soundDelayTime = 0.8f;
    std::vector<std::string> soundList;
    std::vector<engine::Ref<SymbolView>> symbolList;
    // Positions by reel, then row, copied when the pool is built.
    std::vector<std::vector<SymbolViewInfo>> symbolsPos;
    // Animations ended since the last ShowBallAndMove; the flight starts when this reaches
    // `targetIndex`.
    int32_t curIndex = 0;
    // Balls placed by the last ShowBallAndMove, at most the pool's size.
    int32_t targetIndex = 0;

    ScatterView() = default;
    ScatterView(const ScatterView&) = default;

    void InitView(const std::vector<std::vector<SymbolViewInfo>>& allSymbols);
    void ShowBallAndMove(const SpinProxy::Grid& screen);
    // The trigger's sound for `scatterCount` scatters, after `soundDelayTime`; none outside the list.
    void PlaySound(int32_t scatterCount);
    int32_t ActiveBalls() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBallShown();
    void OnBallArrived(SymbolView* ball);
};

}  // namespace Korvane::Slot::Fennick
