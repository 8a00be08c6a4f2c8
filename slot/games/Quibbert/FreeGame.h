#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/flows/FreeInitFlowCmd.h"
#include "slot/framework/ui/FreeBoardView.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Quibbert/FeatureProxy.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane {
class SoundService;
}  // namespace Korvane

namespace Korvane::Slot {
class RecoveryProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Quibbert {

class LuckyWheelMediator;

// The Free scene's Init: the base game's first strips on the reels while the respins wait.
class FreeInitFlow_Quibbert : public FreeInitFlowCmd {
public:
    int32_t Reel_X = 3;
    int32_t Reel_Y = 3;
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void SetupFreeDefaultStrip(int32_t roundIndex) override;
};

// The Free scene's FeatureStart: the start board (or the nine-sevens intro), then the respins
// from Idle, or straight to the result when nine sevens leave nothing to respin.
class FeatureStartCmd_Quibbert : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SoundService> soundService;      // injected

    void Execute(engine::Behaviour* host) override;
    void OnWaitClickBoardShow();
    void OnClickScreen();
};

// The start board of the respins; the framework's boards with the game's own sequence.
class FeatureStartView_Quibbert : public FreeBoardView {};

// Opens the start board; when it closes the lock cells switch to their respin look, and the
// wait-for-touch board follows the switch.
class FeatureStartMediator_Quibbert : public FreeBoardViewMediator {
public:
    void ShowStartBoard() override;
    void ChangeReelBoardComplete();

protected:
    void OnStartBoardComplete() override;

private:
    engine::Tween click_;
};

// A respin cell spins the scene's strip, with each reel's stop symbol in place.
class ChangeFreeGameStripCmd : public ICommand {
public:
    static constexpr int32_t RANDOM_SYMBOL_FROM = 1;
    static constexpr int32_t RANDOM_SYMBOL_TO = 10;  // excluded

    std::shared_ptr<SpinProxy> spinProxy;  // injected
    std::string changeStripStr;
    std::vector<int32_t> changeStrip;

    void Execute(engine::Behaviour*) override {}
    void ChangeStrip();
    // Reads `changeStripStr` (decimal ids between commas) into `changeStrip`.
    void SetStrip();
};

// The round label of the respins.
class FreeGameInfoView : public engine::Behaviour {
public:
    static constexpr float LABEL_DROP = 31.0f;
    static constexpr const char* LABEL_TEXT_ID = "FEATURE_BONUSGAME";

    engine::Ref<engine::GameObject> FreeSpinTimesGroup;
    engine::Ref<engine::Text> TMP_FreeSpinRound;
    bool isSetup = false;

protected:
    void Start() override;
};

// Runs the wheel after the lock of the last round when the model asks for it.
class LuckyWheelStartCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void StartLuckyWheel();
    void WheelRollingCompleted();
};

// The lucky wheel: six segments, a spin by a value tween to the stop segment, and the chosen seven.
class LuckyWheelView : public engine::Behaviour, public IView {
public:
    static constexpr float SEGMENT_DEGREES = 60.0f;

    std::shared_ptr<LuckyWheelMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;    // injected
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::SpriteRenderer>> rotationItems;
    int32_t plusRollingCount = 7;
    engine::Ref<engine::GameObject> rollingRoot;
    std::vector<engine::AnimationCurve> spinCurves;
    std::vector<float> spinDuration;
    std::vector<int32_t> spinRounds;
    std::vector<engine::AnimationCurve> spinCurves_plus;
    std::vector<float> spinDuration_plus;
    std::vector<int32_t> spinRounds_plus;
    engine::Ref<engine::GameObject> bingoRoot;
    engine::Ref<engine::SpriteRenderer> bingoMask;
    engine::Ref<engine::GameObject> bingoParticle;
    engine::Ref<engine::SpriteRenderer> bingoSR;
    engine::Ref<engine::SpriteRenderer> bingo7SR;
    engine::Ref<engine::GameObject> lightSweepA;
    engine::Ref<engine::GameObject> lightSweepB;
    std::vector<std::shared_ptr<engine::Sprite>> bingoMaskSprites;
    std::vector<std::shared_ptr<engine::Sprite>> wheelSevenSprite;
    float beforeWheelEnter = 0.5f;
    float beforeStartRolling = 0.5f;
    float afterRollingComplete = 1.0f;
    float afterRollingComplete_nothing = 0.5f;
    float afterHideWheel = 0.5f;

    int32_t changeSymbolId = 0;
    int32_t targetIndex = 0;
    int32_t segmentValue = -1;  // the stop segment's value once the wheel rests

    LuckyWheelView() = default;
    LuckyWheelView(const LuckyWheelView&) = default;

    // The angle the wheel comes to rest at for `rounds` whole turns and stop segment `target`.
    static float FinalAngle(int32_t rounds, int32_t target) {
        return -(360.0f * rounds + SEGMENT_DEGREES * target + 360.0f);
    }

    void WheelEnter(const std::vector<int32_t>& layout, int32_t stop, int32_t changeSymbol, int32_t sevens);
    void ChangeToDefault();
    float angle() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Spin(int32_t rounds, float duration, const engine::AnimationCurve* curve);
    void OnRollingComplete();
    void Later(float seconds, std::function<void()> step);
    void PlayLayer(const char* state, int32_t layer);
    void Broadcast(const char* name);
    std::vector<int32_t> layout_;
    float angle_ = 0;
    std::vector<engine::Tween> steps_;
};

class LuckyWheelMediator : public KeptViewMediator<IMediator, LuckyWheelView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void StartShowWheel();
    void ChangeSymbolCompleted();
    void ChangeToDefault();
    // The wheel has gone: recolour the locks, or report the wheel done.
    void AfterHideWheel();
};

}  // namespace Korvane::Slot::Quibbert
