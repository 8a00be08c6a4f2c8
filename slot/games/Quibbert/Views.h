/*
 * Declares the game's scene views and their mediators: the lock grid, the respin counter, the
 * full-win display, the reel board and the background. A view keeps its mediator in an injected
 * shared_ptr, and the mediator points back to the view through an engine::Ref. Game data reaches a
 * view by way of its mediator, whose handlers take no arguments, so the proxies have to be up to
 * date before an event goes out. The views hold the assets, clip names and delays.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/link/LinkRespinTimesView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/state/GameState.h"
#include "slot/games/Quibbert/FeatureProxy.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {
// Forward declarations are enough here because these types appear just behind shared_ptr or inside
// a reference parameter. A source file that uses their members has to include the full headers.
class SoundService;
}  // namespace Korvane

namespace Korvane::Slot {
class GameStateProxy;
class ReelProxy;
class SpinProxy;
struct SymbolViewInfo;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Quibbert {

// Views and mediators name each other, so one side must be declared first. The views come before
// their mediators and need no more than the name for a shared_ptr.
class LockSymbolMediator;
class FullWinMediator;
class ReelBoardViewMediator;
class BackgroundControlMediator;
class RespinTimesMediator;

// One lock cell: the base look in the foreground, the respin look behind it.
class LockSymbolView : public SymbolView {
public:
    engine::Ref<engine::SpriteRenderer> freeGameSymbol;
    engine::Ref<engine::SpriteRenderer> baseBG;

    // The declared copy constructor suppresses the implicit default constructor, so both are
    // spelled out. It also suppresses the implicit move constructor, so moving a view copies it.
    LockSymbolView() = default;
    LockSymbolView(const LockSymbolView&) = default;

    void SetMidSprite(const std::shared_ptr<engine::Sprite>& sprite);
    // Fades to the scene's look over a second; then hides unless a seven or wild in a respin.
    void SwitchSymbolState(GameScene scene, int32_t id, std::function<void()> callback);

private:
    engine::Tween switch_;
};

// The grid of lock cells over the reels.
class LockSymbolControlView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<LockSymbolMediator> mediator;                       // injected
    std::shared_ptr<SoundService> soundService;                         // injected
    // Indexed like FeatureProxy::Grid, so [1][2] is the same cell in both. It is empty until the
    // symbol setup has built the cells; Cell() then returns null for any index.
    std::vector<std::vector<engine::Ref<LockSymbolView>>> symbolViews;  // [reel][row]
    engine::Ref<LockSymbolView> symbolPrefab;
    engine::Ref<engine::GameObject> symbolRoot;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    std::shared_ptr<SymbolSettingCollection> baseSymbolSetting;
    std::shared_ptr<SymbolSettingCollection> freeSymbolSetting;
    // Patterns, not finished clip names: {0} marks the place of the part that varies.
    std::string hitClipName = "Hit_{0}";
    std::string changeSymbolClipName = "Change_{0}";
    // In seconds. With 0.5 the cells are still hidden 0.4 s after the first-lock request and stand
    // on the board at 0.6 s.
    float beforeFirstLockDelay = 0.5f;
    float afterFirstLockDelay = 1.0f;
    float waitChangeSymbolTime = 0.5f;
    std::string hit7Sound;
    std::string firstLockSound;
    int32_t totalWaitChangeSymbolCount = 0;
    int32_t changeDoneSymbolCount = 0;

    LockSymbolControlView() = default;
    LockSymbolControlView(const LockSymbolControlView&) = default;

    void InitSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells);
    void ChangeSymbol(LockSymbolView& cell, int32_t id);
    // Covers the whole board and not just the sevens: after the first delay each cell is active
    // with the screen's id. The later switch to the respins takes away the cells that do not stay.
    void FirstTimeLockSymbol(const FeatureProxy::Grid& screen);
    void LockSymbol(const FeatureProxy::Grid& state, std::function<void()> done);
    // Recolours every locked cell to `id`, writing the new ids into `state`.
    void ChangeAllLockSymbol(int32_t id, FeatureProxy::Grid& state);
    // For the respins a cell stays when its id is 0, 1 or 2, so a reel showing 1, 5, 0 keeps its
    // rows 0 and 2. For the base game no cell stays.
    void SwitchSymbolState(GameScene scene, const FeatureProxy::Grid& screen);
    void ShowAfterRespinSymbol(const FeatureProxy::Grid& screen);
    void HideAllSymbol();
    void PlayHit7Sound();
    // The cell, or null past the grid.
    LockSymbolView* Cell(size_t reel, size_t row) const;

protected:
    // Fields such as symbolPrefab should be set while the object is inactive, so that they are in
    // place when it is first enabled.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Broadcast(const char* name);
    void OneChangeDone(int32_t id, LockSymbolView* cell);
    std::vector<engine::Tween> delays_;
};

class LockSymbolMediator : public IMediator {
public:
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    engine::Ref<LockSymbolControlView> view;

    // The parameter has the same name as the member and hides it, here and in the other mediators:
    // inside these two methods plain `view` is the argument and the member needs `this->view`.
    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void OnSymbolSetup();
    void OnFirstLock();
    void OnLockSymbol();
    void OnChangeSymbol();
    void OnResetLockState();
    void OnSwitchForFreeGame();
    void OnSwitchForBaseGame();
    void OnShowAfterRespinSymbol();
    void OnSingleReelStop();
    void OnAllReelStop();
};

// The respin counter: the hold-and-spin counter's panel and states.
class RespinTimesView : public LinkRespinTimesView {
public:
    std::shared_ptr<RespinTimesMediator> respinMediator;  // injected

    // This counter has no collect board behind it: its exit only plays, nothing waits for it.
    void HidePanel();

protected:
    void OnEnable() override;
};

class RespinTimesMediator : public IMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<RespinTimesView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void ShowPanel();
    // Shows the model's hasRespinTimes as it stands at the call: with 2 respins left the animator
    // plays the state named "2". The model must therefore be updated first.
    void SwitchSpinTime();
    void HidePanel();
};

// The full-win and nine-sevens presentations.
class FullWinView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<FullWinMediator> mediator;   // injected
    std::shared_ptr<SoundService> soundService;  // injected
    engine::Ref<SymbolView> symbolView;
    engine::Ref<LockSymbolView> lockSymbolView;
    std::shared_ptr<SymbolSettingCollection> baseSymbolSetting;
    float delayFullWinTime = 3.0f;
    std::string fullWinSoundClip;
    std::string fullSevenSoundClip;
    std::string mixFullWinSoundClip;
    std::string baseFullWin = "FullWin_{0}";
    std::string hideFullWin = "FullWin_Hide";
    std::string fullWinLucky7 = "FullWin_Lucky7";
    // Has no default, unlike the clip names above, so it stays empty until it is filled from
    // outside.
    std::vector<std::string> mixFullWin;
    bool showing = false;

    FullWinView() = default;
    FullWinView(const FullWinView&) = default;

    void PlayBaseFullWin(int32_t id);
    void ShowMixFullWin(int32_t idx);
    void HideFullWin();
    void PlayFullSeven();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Broadcast(const char* name);
    engine::Tween done_;
};

class FullWinMediator : public IMediator {
public:
    // Its fullWinSymbolId() gives -1 for no full win and 0 for the mixed win, so a plain truth
    // test would take one for the other.
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<FullWinView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void ShowBaseFullWin();
    void HideFullWin();
    void PlayFullSeven();
};

// The base game's reel board, faded out for the respins.
class ReelBoardView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<ReelBoardViewMediator> mediator;  // injected
    engine::Ref<engine::SpriteRenderer> baseReelBoard;

    ReelBoardView() = default;
    ReelBoardView(const ReelBoardView&) = default;
    void SwitchReelBoard(GameScene scene);

protected:
    void Awake() override;
    void OnEnable() override;
};

class ReelBoardViewMediator : public IMediator {
public:
    engine::Ref<ReelBoardView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    // With no proxy to ask, the scene is settled by which of the two handlers is called.
    void SwitchForFreeGame();
    void SwitchForBaseGame();
};

// The animated background: base, respin, wheel entry and the chosen seven.
class BackgroundControlView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<BackgroundControlMediator> mediator;  // injected
    engine::Ref<engine::Animator> animator;
    std::string baseIdleClip = "Base_Idle";
    std::string freeTransitionClip = "Free_Transition";
    std::string freeIdleClip = "Free_Idle";
    std::string wheelEnterClip = "Wheel_Enter";
    std::string blue7Clip = "Blue7";
    std::string red7Clip = "Red7";

    BackgroundControlView() = default;
    BackgroundControlView(const BackgroundControlView&) = default;
    void SwitchBackground(GameScene scene);
    void WheelEnter();
    void ShowBackground7(int32_t id);
    // The state last asked for (what the console shows).
    const std::string& shown() const { return shown_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Play(const std::string& state);
    // shown() returns a reference to this string, so a caller that keeps it sees later changes and
    // must not outlive the view. Copy it to compare states over time.
    std::string shown_;
};

class BackgroundControlMediator : public IMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    engine::Ref<BackgroundControlView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    // One handler serves both directions here; gameStateProxy is at hand to tell the scene.
    void SwitchBackground();
    void WheelEnter();
    void ShowBackground7();
};

}  // namespace Korvane::Slot::Quibbert
