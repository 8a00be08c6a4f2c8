/*
 * Declares the view and mediator pairs of the respin board and the base scene, along with the clip
 * names and cell types that the free board uses too. A view holds scene references and settings,
 * while its mediator holds the injected proxies and the progress of the feature. The base view
 * gets its mediator by injection, registers with it when enabled and deregisters when disabled, so
 * the mediator has a view to work on only between those two calls. The button bar is tied to the
 * respin board's mediator type instead of one of its own.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/games/Ombrettu/FeatureProxy.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {
class SoundService;
}  // namespace Korvane

namespace Korvane::Slot {
class GameStateProxy;
class LuckyWinProxy;
class ReelProxy;
class SpinProxy;
class WinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Ombrettu {

// The respin's animation states; each is played by its name.
enum class RespinClipName : int32_t {
    // The free board plays this clip on its own expanding wild as well, so a rename has to suit
    // both boards' animators.
    Base_SymbolWWEX = 0,
    Base_RespinHit = 1,
    Base_RespinPot = 2,
    RespinPot_End = 3,
    Base_RespinWWEXShow = 4,
    Base_SymbolC1Hit = 5,
    RespinPot_Loop_Normal = 6,
    RespinPot_Loop_LuckyWin = 7,
    RespinPot_LuckyWinPreOpen = 8,
    // Played on the base scene's wild after a respin that won, until the next roll of the reels
    // stops and hides it.
    Base_SymbolWWEXLoop = 9,
};
// The enum's type picks between this overload and the free game's. Both enums count from 0, so
// value 1 is Base_RespinHit here but Free_SymbolWWEXShow there.
const char* ClipName(RespinClipName clip);

using CellPositions = std::vector<std::vector<SymbolViewInfo>>;
using Cell = std::pair<int32_t, int32_t>;  // reel, row

// Views point to their mediators and mediators refer back to their views. A shared_ptr member
// needs no complete type, so declaring the mediators first breaks the circle.
class Slot82_RespinViewMediator;
class Slot82_RespinBaseViewMediator;

// One view per cell of every reel from a template, under `root`; `sort` gives each its render
// order. Nothing is made twice.
void MakeCellViews(std::vector<std::vector<engine::Ref<SymbolView>>>& pool, const CellPositions& positions,
                   const SymbolView* prefab, engine::GameObject* root, engine::Transform* fallback,
                   const std::shared_ptr<engine::RuntimeAnimatorController>& controller, const std::string& layer,
                   const std::function<int32_t(int32_t reel, int32_t row)>& sort,
                   const std::function<bool(int32_t reel)>& wanted);

// The respin board: the figure, the expanding wild and the pots over the M symbols.
class Slot82_RespinView : public engine::Behaviour, public IView {
public:
    engine::Ref<SymbolView> bigOmbrettu;
    engine::Ref<SymbolView> WildExtend;
    engine::Ref<engine::GameObject> PotAnimationRoot;
    engine::Ref<SymbolView> symbolViewPrefab;
    std::shared_ptr<engine::RuntimeAnimatorController> animator;
    engine::Ref<SymbolView> wildSymbol;
    std::vector<std::vector<engine::Ref<SymbolView>>> potPool;  // [reel][row]; none on the wild reel
    std::string potLayerName;
    int32_t potSort = 0;
    float waitTime = 0.1f;
    std::string reSpinPotEnd_Sound;
    std::string reSpinPotStart_Sound;
    std::string respinWWEX_Sound;
    std::string respinWWEXShow_Sound;
    std::string respinHit_Sound;
    bool isChangedSymbol = false;
    std::shared_ptr<Slot82_RespinViewMediator> mediator;  // injected

    Slot82_RespinView() = default;
    // Copies member by member, so a copied view shares its source's mediator and animator through
    // the shared pointers.
    Slot82_RespinView(const Slot82_RespinView&) = default;

    void InitPotPool(const CellPositions& positions);
    void InitWildSymbol(const std::vector<std::vector<int32_t>>& screen, const CellPositions& positions);
    // The pot of a cell, or null where there is none.
    SymbolView* Pot(int32_t reel, int32_t row) const;
    void ShowOmbrettu(std::function<void()> expansionDone);
    // Called by the figure's show animation.
    void StartShowPot();
    void ResetPots();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class Slot82_RespinViewMediator : public IMediator {
public:
    engine::Ref<Slot82_RespinView> view;
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<LuckyWinProxy> luckyWinProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;          // injected
    std::shared_ptr<SoundService> soundService;    // injected
    int32_t curPotCount = 0;
    int32_t targetPotCount = 0;
    CellPositions symbolsPos;
    std::deque<Cell> tempHideSymbolViews;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    // Stores a copy, so later changes to the caller's positions are not seen here until this is
    // called again.
    void SetSymbolPos(const CellPositions& positions) { symbolsPos = positions; }

    void OnPreSpinShowOmbrettu();
    void OnSymbolSetUp();
    // Adds nothing to OnPreSpinShowPot, so both names start the same step.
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
    bool expansionDone_ = false;
    bool reelsRolling_ = false;
    std::vector<engine::Tween> delays_;
};

// The base scene's side of the respin: the pause before it starts and the looping wild after it.
class Slot82_RespinBaseView : public engine::Behaviour, public IView {
public:
    // Filled by the injection in Awake. OnEnable and OnDisable skip registration while it is null.
    std::shared_ptr<Slot82_RespinBaseViewMediator> mediator;  // injected
    // Delay between the respin trigger and its complete notice, applied only when the spin has a
    // win; without one the notice goes out at once.
    float respinWaitforScene = 1.0f;
    // May be left unset: the mediator tests it before showing or hiding the wild.
    engine::Ref<SymbolView> extendWild;

    Slot82_RespinBaseView() = default;
    Slot82_RespinBaseView(const Slot82_RespinBaseView&) = default;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class Slot82_RespinBaseViewMediator : public IMediator {
public:
    // Set in Register and given up in Deregister. Notices can arrive outside that span, so the
    // handlers test it first.
    engine::Ref<Slot82_RespinBaseView> view;
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    // Its haveWin decides whether the trigger is followed by a pause.
    std::shared_ptr<WinProxy> winProxy;              // injected
    // Its preScene tells Register whether the base scene is being entered from the free scene.
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    // Answers the trigger with ON_RESPIN_TRIGGER_COMPLETE, either within the call or after the
    // view's pause.
    void OnRespinTrigger();
    void HideWildExtend();

private:
    // The pending pause, kept so that Deregister can kill it; its callback uses this mediator.
    engine::Tween wait_;
};

// The respin board's button bar.
class Slot82_RespinButtonView : public engine::Behaviour, public IView {
public:
    engine::Ref<engine::GameObject> btn_MaxBet;
    engine::Ref<engine::GameObject> btn_FreeSpinTime;
    std::shared_ptr<Slot82_RespinViewMediator> mediator;  // injected

    Slot82_RespinButtonView() = default;
    Slot82_RespinButtonView(const Slot82_RespinButtonView&) = default;

    void OnRespinInit();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Korvane::Slot::Ombrettu
