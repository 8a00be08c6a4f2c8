/*
 * Declares the free board with its mediator, the game's scene transition and its win cell. The
 * board view holds the engine objects, sounds and timings, while its mediator holds the injected
 * models and the steps of the wild, light and level-up sequences. View and mediator refer to each
 * other, and the mediator keeps the pot counts and hidden cells between steps.
 */
#pragma once

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "slot/framework/ui/TransitionView.h"
#include "slot/framework/ui/TransitionViewMediator.h"
#include "slot/framework/win/WinSymbolView.h"
#include "slot/games/Ombrettu/RespinViews.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Ombrettu {

// The free game's animation states; each is played by its name.
enum class FreeGameClipName : int32_t {
    // Since a state is played by its name, a renamed enumerator, its ClipName text and the
    // animator's state have to stay in step.
    Free_SymbolFoodLvUp = 0,
    Free_SymbolWWEXShow = 1,
    Free_SymbolWWHit = 2,
    Free_SymbolFoodLvUpOver = 3,
};
const char* ClipName(FreeGameClipName clip);

// Declared ahead because the view holds a pointer to its mediator and the mediator a reference
// back to the view.
class Slot82_FreeGameViewMediator;

// The free board: the figure, the expanding wild and a light over every cell.
class Slot82_FreeGameView : public engine::Behaviour, public IView {
public:
    engine::Ref<SymbolView> bigOmbrettu;
    engine::Ref<SymbolView> WildExtend;
    engine::Ref<engine::GameObject> lightAnimationRoot;
    engine::Ref<SymbolView> symbolViewPrefab;
    std::shared_ptr<engine::RuntimeAnimatorController> animator;
    // The outer vector is the reel, the inner one the row, the same order as Light's arguments.
    std::vector<std::vector<engine::Ref<SymbolView>>> lightPool;  // [reel][row]
    std::shared_ptr<Slot82_FreeGameViewMediator> mediator;        // injected
    std::string lightLayerName;
    int32_t lightSort = 0;
    float waitTime = 0.1f;
    float lightInterval = 0.1f;
    std::string ombrettuShow_Sound;
    std::string lightShow_Sound;
    std::string wildHit_Sound;
    std::string freeGameBg2_Sound;
    std::string WildEX_Sound;
    bool IsShowFeatrue = true;

    // Has to be spelled out: declaring the copy constructor below suppresses the implicit default
    // one.
    Slot82_FreeGameView() = default;
    // A memberwise copy shares the animator and the mediator with its source, but has its own
    // lightPool vectors.
    Slot82_FreeGameView(const Slot82_FreeGameView&) = default;

    void InitLightPool(const CellPositions& positions);
    // The result is a plain pointer and gives the caller no ownership.
    SymbolView* Light(int32_t reel, int32_t row) const;
    // Called by the scene's animations.
    void ShakeScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The public handlers take no arguments, so what a step needs has to come from the injected
// proxies or the fields below.
class Slot82_FreeGameViewMediator : public IMediator {
public:
    engine::Ref<Slot82_FreeGameView> view;
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<LuckyWinProxy> luckyWinProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;          // injected
    std::shared_ptr<WinProxy> winproxy;            // injected
    std::shared_ptr<SoundService> soundService;    // injected
    int32_t curPotCount = 0;
    int32_t targetPotCount = 0;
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

// The transition: it animates into and out of a free game and passes at once for a respin.
class Slot82_TransitionView : public TransitionView {
public:
    Slot82_TransitionView() = default;
    Slot82_TransitionView(const Slot82_TransitionView&) = default;
};

class Slot82_TransitionViewMediator : public TransitionViewMediator {
public:
    // Gives access to the pending kind, which tells a respin from a free game.
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Register(IView* view) override;

protected:
    bool ShowsTransition() const override;
};

// A win cell with smoke over M-symbol wins.
class Slot82_WinSymbolView : public WinSymbolView {
public:
    engine::Ref<engine::GameObject> smoke;

    Slot82_WinSymbolView() = default;
    Slot82_WinSymbolView(const Slot82_WinSymbolView&) = default;

    void Show() override;
    void Hide() override;
    void SetForegroundSpriteActive(bool active) override;
};

}  // namespace Korvane::Slot::Ombrettu
