#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/ReelSetting.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Varnholt/FeatureProxy.h"
#include "slot/games/Varnholt/TransitSingleReelView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Varnholt {

class TransitReelViewMediator;

// A second set of five still reels laid over the game's during a reel swap: its cells take
// symbols and animate, and each reel scales and moves as a whole. Hidden otherwise.
class TransitReelView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    using Grid = FeatureProxy::Grid;
    using Done = std::function<void()>;

    std::shared_ptr<TransitReelViewMediator> mediator;  // injected
    std::shared_ptr<SymbolSettingCollection> symbolSettingCollection;
    std::shared_ptr<SymbolSettingCollection> runtimeSymbolSettingCollection;
    std::vector<engine::Ref<TransitSingleReelView>> singleReelViews;  // index = the reel in that place
    engine::Vector2 reelLayout{4, 5};
    std::shared_ptr<ReelSetting> reelSetting;
    float reelFiveScale = 1.2f;
    float otherReelScale = 1.1f;
    std::vector<engine::Ref<engine::GameObject>> backGroundObjects;

    TransitReelView() = default;
    TransitReelView(const TransitReelView&) = default;

    void InitSingleReels();
    void ResetReelSortingOrder();
    void SetReelSortingOrder(int32_t reelIndex, int32_t sortingLayer);
    // Null for a reel the layer lacks.
    TransitSingleReelView* GetSingleReel(int32_t reelIndex) const;
    int32_t ReelCount() const { return static_cast<int32_t>(singleReelViews.size()); }
    // After a swap the reel in the last place is the one named `targetReelIndex` before.
    void SwitchReelData(int32_t targetReelIndex);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void SetActive(bool value);
    bool IsShown() const { return shown_; }
    void StopAllGlowReelEffect();
    // Scales the reel's root to `targetScale` over `duration`, starting at the end of this frame.
    void DoScaleEffect(TransitSingleReelView* reelView, float targetScale, float duration, Done callBack);
    void DoTransitEffect(TransitSingleReelView* reelView, const engine::Vector3& targetPosition, float duration,
                         Done callBack);
    // Lights every cell of `screenSymbols` that holds `requestSymbol` or a wild; the mediator
    // hears once the last of them has played. False when no cell lights, so no report comes.
    bool PlayGlowEffect(const Grid& screenSymbols, int32_t requestSymbol);
    void StopAllSymbolAnimation();
    void ChangeSymbolLayer(int32_t reel, int32_t symbol, const std::string& layerName);
    int32_t GlowsLeft() const { return glowsLeft_; }

    // "reel swap: reels 2 and 5 trade places" while the layer is shown.
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Coroutine ScaleAtEndOfFrame(engine::Ref<engine::Transform> root, float targetScale, float duration,
                                        Done callBack);
    void OnGlowEnded(SymbolView* cell);

    bool shown_ = false;
    int32_t glowsLeft_ = 0;
};

}  // namespace Korvane::Slot::Varnholt
