/*
 * Declares the mediator between the respin board and the reels, which runs the respin's steps as
 * messages arrive. Public methods are entry points for messages and for the view; the private ones
 * are mostly callbacks that continue a step once a clip has ended. The counters and the list of
 * hidden cells belong to the pot phase in progress.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/games/Ombrettu/FeatureProxy.h"
#include "slot/games/Ombrettu/Slot82_RespinView.h"

#include <deque>
#include <memory>
#include <vector>

namespace Korvane {
class SoundService;
}  // namespace Korvane

namespace Korvane::Slot {
class LuckyWinProxy;
class ReelProxy;
class SpinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Ombrettu {

class Slot82_RespinViewMediator : public IMediator {
public:
    engine::Ref<Slot82_RespinView> view;
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<LuckyWinProxy> luckyWinProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;          // injected
    std::shared_ptr<SoundService> soundService;    // injected
    // Pots finished in the current phase; the phase ends when it equals targetPotCount.
    int32_t curPotCount = 0;
    int32_t targetPotCount = 0;
    CellPositions symbolsPos;
    // Cells whose reel symbol the current phase has hidden and still has to show again.
    std::deque<Cell> tempHideSymbolViews;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    // Call this before the board is enabled if its pots should exist right after registration.
    void SetSymbolPos(const CellPositions& positions) { symbolsPos = positions; }

    void OnPreSpinShowOmbrettu();
    void OnSymbolSetUp();
    void StartShowPot() { OnPreSpinShowPot(); }
    void OnPreSpinShowPot();
    void ShowPotOpen();
    void RespinViewReset();
    void ChackLuckyWin();
    void ChackHasLuckyWin();
    void PlayStartSound();
    void OnRespinInit() {}
    void OnReelStartRolling();

private:
    void OnWildExpanded();
    void OnPotCovered();
    void OnPotOpened(SymbolView* pot);
    void OnPotBeforeOpenEnded(SymbolView* pot);
    void ShowChangeSymbol();
    void CoverCellWithPot(int32_t reel, int32_t row, RespinClipName clip);
    void Finish(const char* notice);
    void ChangeCell(int32_t reel, int32_t row, int32_t id, bool visible);
    void ToggleCell(int32_t reel, int32_t row, bool visible);
    // The reels may stop only when this and reelsRolling_ are both true.
    bool expansionDone_ = false;
    bool reelsRolling_ = false;
    // Kept so that Deregister can kill delays still running.
    std::vector<engine::Tween> delays_;
};

}  // namespace Korvane::Slot::Ombrettu
