/*
 * Declares the mediator that steps the free board through its feature, from the start notice to
 * the complete notice. The public handlers are entry points for notices and for the view, and the
 * private methods are the steps that call one another in turn.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "slot/framework/ui/TransitionView.h"
#include "slot/framework/ui/TransitionViewMediator.h"
#include "slot/framework/win/WinSymbolView.h"
#include "slot/games/Ombrettu/Slot82_FreeGameView.h"
#include "slot/games/Ombrettu/Slot82_RespinView.h"

#include <deque>
#include <memory>
#include <vector>

namespace Korvane::Slot::Ombrettu {

class Slot82_FreeGameViewMediator : public IMediator {
public:
    engine::Ref<Slot82_FreeGameView> view;
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<LuckyWinProxy> luckyWinProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;          // injected
    std::shared_ptr<WinProxy> winproxy;            // injected
    std::shared_ptr<SoundService> soundService;    // injected
    // Lights that have ended out of targetPotCount. Both are set together for each run and return
    // to 0 when it ends or is reset.
    int32_t curPotCount = 0;
    int32_t targetPotCount = 0;
    // Cells whose symbol is about to change, as reel and row; its size gives targetPotCount.
    std::deque<Cell> tempHideSymbolViews;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void OnFeatrueStart();
    void OnSymbolSetUp();
    void RespinViewReset();
    void ShakeScreen();

private:
    void Complete();
    void OnWildHitComplete();
    void ShowFigure();
    void Expand();
    void OnWildEXComplete();
    void LightUp(int32_t reel, int32_t row);
    void OnLightOver(SymbolView* light);
    void OnFoodUpComplete();
    bool SkipsLevelUp() const;
    std::vector<engine::Tween> delays_;
};

}  // namespace Korvane::Slot::Ombrettu
