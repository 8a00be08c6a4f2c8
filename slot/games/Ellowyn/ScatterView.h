#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Ellowyn/ScatterSymbolView.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Ellowyn {

class ScatterMediator;

// The free game's scatter flight: a figure on each scatter cell plays its clip, then all fly,
// shrinking and fading, to the next-stage counter. The pool holds one figure per reel.
class ScatterView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    static constexpr const char* SOUND_SCATTER_FLYING = "Sound_FreeScatterFlying";
    static constexpr const char* SCATTER_ANIMATION_NAME = "Free_SymbolC1";

    std::shared_ptr<ScatterMediator> mediator;   // injected
    std::shared_ptr<SoundService> soundService;  // injected
    engine::Ref<ScatterSymbolView> symbolview;
    std::deque<engine::Ref<ScatterSymbolView>> scatterPool;  // empty until built
    int32_t scatterID = 1;
    float moveDuration = 0.5f;
    engine::Vector2 moveFix;
    float smallerDuration = 0.5f;
    engine::AnimationCurve smallAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);
    float alphaDuration = 0.5f;
    engine::AnimationCurve alphaAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float delayComplete = 0.2f;
    bool IsScatterAnimationCompletedTriggered = false;
    bool IsScatterMoveCompletedTriggered = false;

    ScatterView() = default;
    ScatterView(const ScatterView&) = default;

    void SetScatterSymbol(int32_t reelLength);
    bool scatterPoolInitialized() const { return !scatterPool.empty(); }
    // Figures on the first cells of `positions`, as many as the pool holds, then the flight to
    // `target`; the mediator hears when it ends.
    void ShowScatter(const std::deque<engine::Vector2>& positions, engine::Vector2 target);
    void HideAll();
    int32_t ShownCount() const { return shown_; }

    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitScatterSymbol(int32_t reelLength);
    void OnScatterAnimationCompleted();
    void DoScatterMove();
    void OnScatterMoveCompleted();
    void Report();

    engine::Vector2 target_;
    int32_t shown_ = 0;
    bool flying_ = false;  // a flight is under way and its end not yet reported
};

}  // namespace Korvane::Slot::Ellowyn
