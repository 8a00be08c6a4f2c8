#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardView.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Zellarine/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Zellarine {

class HeroAndBowMediator;
class ArrowAnimationMediator;
class HobrevinShowEffectMediator;
class HugeBirdMediator;
class Zellarine_FreeBoardViewMediator;

// An animated piece of the show: its animator's controller is taken when created and detached, so
// nothing plays until a show attaches it again.
class AnimatedShowPart : public engine::Behaviour, public IView {
public:
    engine::Ref<engine::Animator> ani;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;

    AnimatedShowPart() = default;
    AnimatedShowPart(const AnimatedShowPart&) = default;

    bool Attached() const { return ani && ani->runtimeAnimatorController(); }
    // The state playing, or empty while detached.
    std::string PlayingState() const;

protected:
    void TakeAnimator();
    void Attach();
    void Detach();
    void Play(const std::string& state);
};

// The archer: steps out of the archer symbol's cell on the fifth reel, draws and shoots.
class HeroAndBowView : public AnimatedShowPart {
public:
    static constexpr float ROW_HEIGHT = 2.31f;

    std::shared_ptr<HeroAndBowMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;    // injected
    std::string heroStartClip;
    std::string heroHoldClip;
    std::string heroShotClip;
    std::vector<std::string> zellarineShoot;                  // shooting one, two, or three or more arrows
    engine::Ref<engine::SpriteRenderer> flameEffectRenderer;  // not used
    engine::Ref<engine::GameObject> extraSparkle;             // not used
    engine::Ref<engine::GameObject> ViewMask;                 // not used
    engine::Vector3 Origin{4.04f, 3.38f, 0};

    HeroAndBowView() = default;
    HeroAndBowView(const HeroAndBowView&) = default;

    void CheckShowPosition(int32_t row);
    void PlayHeroStart(int32_t row);
    // Animation calls.
    void PlayHeroHoldThenShot();
    void PlayHeroShot();
    void Hide();
    void CompleleHeroAnimation();

    void PlayZellarineShootArrow(int32_t count);
    void playHeroAndBow(int32_t row);
    void Show();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The arrow: holds while the archer draws, then flies, grows and vanishes.
class ArrowAnimationView : public AnimatedShowPart {
public:
    // The powerful hold follows the hold this long after, in real time, from three wilds up.
    static constexpr float POWERFUL_DELAY = 1.53f;

    std::shared_ptr<ArrowAnimationMediator> mediator;  // injected
    engine::Ref<engine::GameObject> ViewMask;          // not used
    std::string ArrowStartClip;
    std::string ArrowHoldClip;
    std::string ArrowShotClip;
    std::string ArrowHoldPowerFul;
    engine::Vector3 ArrowStartScale{1, 1, 1};  // not used
    engine::Vector3 ArrowTargetScale{1, 1, 1};
    float ArrowDuration = 0.05f;
    engine::Vector3 ArrowAngles{0, 0, 0};

    ArrowAnimationView() = default;
    ArrowAnimationView(const ArrowAnimationView&) = default;

    // Animation call.
    void PlayArrowStart();
    void PlayArrowHolding(int32_t count);
    void PlayArrowShot();
    void playArrowAnimation();
    void Show();
    void Hide();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<engine::Tween> tweens_;
};

// The huge fire bird that flies once a free game when the middle reels are covered.
class HugeBirdView : public AnimatedShowPart {
public:
    static constexpr const char* HUGE_BIRD_STATE = "Free_SymbolWWBig";

    std::shared_ptr<HugeBirdMediator> mediator;  // injected

    HugeBirdView() = default;
    HugeBirdView(const HugeBirdView&) = default;

    void PlayHugeBirdAnimation();
    // Animation call.
    void StopHugeBirdsAnimation();
    void Show();
    void Hide();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The group of archer, arrow and huge bird; plays the start and fire-bird sounds.
class HobrevinShowEffectView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<HobrevinShowEffectMediator> mediator;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;            // injected
    std::shared_ptr<SoundService> soundService;            // injected
    engine::Ref<engine::GameObject> Hero;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::GameObject> HugeBirdEffect;
    engine::Ref<HeroAndBowView> heroAndBowView;
    engine::Ref<ArrowAnimationView> arrowView;
    engine::Ref<HugeBirdView> hugeBirdView;

    HobrevinShowEffectView() = default;
    HobrevinShowEffectView(const HobrevinShowEffectView&) = default;

    void PlayHeroAtFirstTimeEnterFreeGame();
    void playHeroAndBow();
    // Animation call.
    void PlayHeroHolding();
    void PlayFireBird();
    void PlayHugeBirdAnimation();
    void FinishHugeBird();
    void Show();
    void Hide();
    // "archer: <state>", "arrow: <state>", "huge bird: <state>" for the parts playing.
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartArrow();
};

class HeroAndBowMediator : public IMediator {
public:
    engine::Ref<HeroAndBowView> view;
    std::shared_ptr<SoundService> soundService;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void PlayHeroHolding();
    void PlayFireBird();
    void PlayHeroShot();
    void CompleleHeroAnimation();
    void HideOriginC2();
    void ShowOriginC2();
    int32_t GetNewLockSymbolCount() const;
    void Show();
    void Hide();

private:
    void Broadcast(const char* name);
};

class ArrowAnimationMediator : public IMediator {
public:
    engine::Ref<ArrowAnimationView> view;
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<SoundService> soundService;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void OnHobrevinHolding();
    void OnHobrevinShot();
    void OnPlayArrow();
    void Show();
    void Hide();
};

class HobrevinShowEffectMediator : public IMediator {
public:
    engine::Ref<HobrevinShowEffectView> view;
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<SoundService> soundService;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void OnStartShowAtFirstTimeEnterFreeGame();
    void OnPlayHeroAndBow();
    void OnPlayFireBird();
    void OnShowHugeFireBird();
    void FinishHugeBird();
    void CompleleArrowAnimation();
    void RequestChangeSymbol(engine::Vector2 cell, int32_t symbol);
    void Show();
    void Hide();
};

class HugeBirdMediator : public IMediator {
public:
    engine::Ref<HugeBirdView> view;
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void FinishHugeBirdAnimation();
    void Show();
    void Hide();
};

// The free game's boards, and the background and reel frame images: index 0 base, 1 free.
class Zellarine_FreeBoardView : public FreeBoardView {
public:
    std::shared_ptr<Zellarine_FreeBoardViewMediator> zellarineMediator;  // injected
    engine::Ref<engine::SpriteRenderer> _background;
    engine::Ref<engine::SpriteRenderer> _reelBoard;
    std::vector<std::shared_ptr<engine::Sprite>> backgroundsp;
    std::vector<std::shared_ptr<engine::Sprite>> reelBoardsp;

    Zellarine_FreeBoardView() = default;
    Zellarine_FreeBoardView(const Zellarine_FreeBoardView&) = default;

    void SetBaseSceneSprite();
    void SetFreeSceneSprite();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetSprites(size_t index);
};

class Zellarine_FreeBoardViewMediator : public FreeBoardViewMediator {
public:
    engine::Ref<Zellarine_FreeBoardView> zellarineView;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void OnHideFreeSceneBackground();
};

}  // namespace Korvane::Slot::Zellarine
