#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameState.h"
#include "slot/framework/ui/IConsoleEarlierWins.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Ellowyn/ReplaceSymbolView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Ellowyn {

class ReplaceSymbolControlMediator;

// The overlay of one replacement cell per reel cell. A step shakes the winning cells, shatters
// them, darkens their backgrounds and lets the new symbols fall in; it runs on one clock in
// Update, so a frame moves every cell of the step without allocating.
class ReplaceSymbolControlView : public engine::Behaviour,
                                 public IView,
                                 public IConsoleLines,
                                 public IConsoleEarlierWins {
public:
    static constexpr int32_t kReels = 5;
    static constexpr int32_t kRows = 4;
    static constexpr const char* BASE_SHATTER_ANIMATION = "Base_SymbolBGShatter";
    static constexpr const char* DARK_BASE_SHATTER_ANIMATION = "Base_SymbolBGShatterDark";
    static constexpr const char* FREE_SHATTER_ANIMATION = "Free_SymbolBGShatter";
    static constexpr const char* DARK_FREE_SHATTER_ANIMATION = "Free_SymbolBGShatterDark";
    static constexpr const char* SOUND_SHATTER = "Sound_BaseSymbolShatter";

    std::shared_ptr<ReplaceSymbolControlMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;              // injected
    GameScene curGameScene = GameScene::Base;
    std::vector<engine::Vector2> hitPos;  // (reel, row) of the cells the step shatters
    engine::Ref<ReplaceSymbolView> symbolview;
    std::vector<std::vector<engine::Ref<ReplaceSymbolView>>> replaceSymbol;  // [reel][row]; empty until built
    std::vector<std::shared_ptr<engine::Sprite>> symbol;                     // by symbol id
    std::shared_ptr<engine::Sprite> baseSymbolBG1, baseSymbolBG2, freeSymbolBG1, freeSymbolBG2;
    float shakeDuration = 0.3f;
    float shakeStrength = 0.1f;
    int32_t shakeVibrato = 10;
    float shakeRandomness = 90;
    float delayCallShatterDuration = 0.1f;
    float alphaDuration = 0.3f;
    float delayFallDuration = 0.3f;
    float fallDuration = 0.3f;
    float delayFallCompleted = 0.2f;
    float fixYToFallSymbol = 2;
    engine::AnimationCurve shatterAlphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve symbolAlphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve symbolFallCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float recoverDelayDueation = 0.2f;
    float recoverAlphaDuration = 0.3f;
    engine::AnimationCurve symbolRecoverAlphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool needClearSymbolBackground = false;

    ReplaceSymbolControlView() = default;
    ReplaceSymbolControlView(const ReplaceSymbolControlView&) = default;

    // Builds the cells once, one per reel cell.
    void CheckReplaceSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells, GameScene gameScene);
    bool InsteadSymbolInitialized() const { return !replaceSymbol.empty(); }
    // Starts a step: the cells of `hits` shatter from `now` and the symbols of `next` fall in.
    void StartStep(const std::vector<std::vector<bool>>& hits, const std::vector<std::vector<int32_t>>& now,
                   const std::vector<std::vector<int32_t>>& next);
    bool StepRunning() const { return stepRunning_; }
    // The darkened backgrounds fade back; the mediator hears when they are.
    void ResetBackground();
    void QuikeResetBackground();
    // Darkens the cells `cells` marks ([reel][row]) at once, as the clearings a resumed free game
    // played before left them.
    void Darken(const std::vector<std::vector<bool>>& cells);

    // "cells: 3 shattering; 5 darkened".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;
    // The wins of the clearings the round showed before the screen in view.
    std::vector<WinInfo> ConsoleEarlierWins(GameScene scene) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ReplaceSymbolView* Cell(int32_t reel, int32_t row) const;
    const std::shared_ptr<engine::Sprite>& SymbolPicture(int32_t id) const;
    void Shatter();
    void EndStep();
    void UpdateStep(float elapsed);
    void UpdateClearing(float elapsed);
    void EndClearing();

    bool stepRunning_ = false;
    bool shattered_ = false;
    bool falling_ = false;
    float stepTime_ = 0;
    bool clearing_ = false;
    float clearTime_ = 0;
    std::vector<engine::Vector2> clearingCells_;  // the dark cells that fade back
};

}  // namespace Korvane::Slot::Ellowyn
