#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Ombrettu {

class Slot82_RespinViewMediator;

// The respin's animation states; each is played by its name.
enum class RespinClipName : int32_t {
    Base_SymbolWWEX = 0,
    Base_RespinHit = 1,
    Base_RespinPot = 2,
    RespinPot_End = 3,
    Base_RespinWWEXShow = 4,
    Base_SymbolC1Hit = 5,
    RespinPot_Loop_Normal = 6,
    RespinPot_Loop_LuckyWin = 7,
    RespinPot_LuckyWinPreOpen = 8,
    Base_SymbolWWEXLoop = 9,
};
const char* ClipName(RespinClipName clip);

using CellPositions = std::vector<std::vector<SymbolViewInfo>>;
using Cell = std::pair<int32_t, int32_t>;  // reel, row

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

}  // namespace Korvane::Slot::Ombrettu
