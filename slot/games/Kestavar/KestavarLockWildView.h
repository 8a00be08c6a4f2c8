#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Kestavar {

class KestavarLockWildViewMediator;
class Kestavar_Round1_ScrollRoot;

// Round 1's figures over the reels, one per cell: shown from the wild they stand on until they
// die, throwing a shuriken to the bar at each spin's start, bottom row first.
class KestavarLockWildView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    engine::Ref<engine::GameObject> symbolPrefab;  // a SymbolView with a ShootShuriken
    engine::Ref<engine::Transform> symbolRoot;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    std::vector<std::vector<engine::Ref<SymbolView>>> symbolViews;  // [reel][row]
    std::shared_ptr<KestavarLockWildViewMediator> mediator;         // injected
    std::string normalLayer = "Game6";
    engine::Ref<engine::GameObject> lockViewMask;
    engine::Ref<Kestavar_Round1_ScrollRoot> scrollUIRoot;
    engine::Ref<engine::Transform> shurikenTarget;
    float kestavarShootDelay = 0.5f;
    float surikenDuration = 0.7f;
    std::string shootShurikenSound;
    std::string surikenHid_Sound;
    std::string kestavarHide_Sound;
    std::string kestavarDeath_Sound;
    std::string onScrollOpen_Sound;
    std::string onScrollFilled_Sound;
    std::string earlyGotoR2_Sound;
    std::string r2BGM_Sound;
    bool skipFeatrue = false;
    int32_t needShootCount = 0;
    int32_t curShootCount = 0;
    std::vector<engine::Ref<SymbolView>> hideSymboleView;

    KestavarLockWildView() = default;
    KestavarLockWildView(const KestavarLockWildView&) = default;

    void InitSymbolView(const std::vector<std::vector<SymbolViewInfo>>& allSymbols);
    bool IsShown(int32_t x, int32_t y) const;
    void PlayNewWild(int32_t x, int32_t y);
    void WildShoot();
    void AddTopShuriken();
    // The bar has counted the darts: it shrinks back and the shots are all counted.
    void OnUIAllComplete();
    void LetKestavarDaeth(int32_t x, int32_t y);
    void SetReelAphla(int32_t reel, bool half);
    void ResetAllSymbol();
    void OnShowWinToHideSymbole();
    void SetMask(int32_t act);
    void Show();
    void Hide();

    // "round 1: figures on reel 1 row 2, reel 3 row 1; shurikens 12 of 50, 1 scroll".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    SymbolView* Figure(int32_t x, int32_t y) const;
    void Throw(SymbolView* figure);
};

}  // namespace Korvane::Slot::Kestavar
